#pragma once
// The run state's processing-option strings (the common head and the method tab's own) written
// again for the tab in front before a run records them. The method settings implement it; the tab
// driver, which runs the tabs, is handed it.
class cRunOptionsStrings {
 public:
  virtual ~cRunOptionsStrings() = default;

  virtual void SetProcessingOptionsStrings() = 0;
};
