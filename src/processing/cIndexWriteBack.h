#pragma once
// The temporary and working indexes copied back into the data worksheet's rows (its node
// properties and index changes raised). The document side implements it; the tab driver, which
// writes them back when the data worksheet is shown again, is handed it.
class cIndexWriteBack {
 public:
  virtual ~cIndexWriteBack() = default;

  virtual void WriteIndexesToDataSheet() = 0;
};
