#pragma once
// What the graphic options ask of their worksheet beyond its controls, the state they are handed
// and the other parts' links. The worksheet implements it.
#include <memory>
#include <vector>

class cGraphicPropertiesDialog;
class cProcessingGraphicOptions;
class cProcessingGraphicOptionsDialog;

class cProcessingGraphicOptionsSheetLink {
 public:
  virtual ~cProcessingGraphicOptionsSheetLink() = default;

  // The graphic options of every loaded processing worksheet, this one's included, taken whole
  // before any of them is redrawn: the dialogs' Apply reaches them all.
  virtual std::vector<cProcessingGraphicOptions*> LoadedGraphicOptions() const = 0;
  // The inner width of the main frame the worksheet is a child of, 0 without one (the dialogs
  // place themselves by it).
  virtual int FrameInnerWidth() const = 0;
  // Hands the worksheet's two dialogs to the part and wires their events and the menus that open
  // them (either may be missing).
  virtual void AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                                    std::unique_ptr<cGraphicPropertiesDialog> properties) = 0;
};
