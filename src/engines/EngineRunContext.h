#pragma once
// What every engine of the processing worksheet is told about the worksheet before a run,
// besides the display settings and the method options: where its files go and how far it may go
// without asking. A value, handed by const& with the others.
#include <string>

struct EngineRunContext {
  // The data file being processed; the solution file lies beside it. Empty for a worksheet that
  // has no file of its own: such a run stores no tensor.
  std::string FilePathName;
  // Base path of the graphic exports (no extension).
  std::string GraphicFileName;
  // Data count above which a step that redraws after each datum asks first; 0 to 32,767 [500].
  int AutoRefreshLimit = 0;
  // Warnings a run may raise (empty subsets, too few data) are shown [True].
  bool AllowWarningMessages = false;
};
