#pragma once
// What the method settings ask of their worksheet beyond its controls, the state they are handed
// and the other parts' links. The worksheet implements it.
#include <vector>

class cProcessingMethodSettings;

class cProcessingMethodSettingsSheetLink {
 public:
  virtual ~cProcessingMethodSettingsSheetLink() = default;

  // The method settings of every loaded processing worksheet, this one's included, taken whole
  // before a pass over them: the rejected-data index and the options dialog's Apply reach them all.
  virtual std::vector<cProcessingMethodSettings*> LoadedMethodSettings() const = 0;
  // Shows the worksheet when it is hidden (a stereonet redrawn at a new text size shows it).
  virtual void ShowSheet() = 0;
};
