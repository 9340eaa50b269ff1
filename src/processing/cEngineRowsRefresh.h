#pragma once
// After the grid's rows moved (a sort), each engine that holds data finds its rows again by their
// keys. The tab driver implements it; the grid's editor is handed it alone.
class cEngineRowsRefresh {
 public:
  virtual ~cEngineRowsRefresh() = default;

  virtual void RefreshDataRowIndexOfEngines() = 0;
};
