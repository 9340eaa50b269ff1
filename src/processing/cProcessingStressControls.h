#pragma once
// The stress tensor controls of the processing worksheet's optimisation tab and their Mohr-tab
// twins, held as data in a stress tensor editor: each handler gives the editor what the user did
// (a bar's position, the text of the box edited) and lets it apply the action to the current
// tensor, whose view (cShearTensorBoxes) shows the tensor boxes and bars; the rotation controls
// are shown from the editor, their handlers finding its angles in force. The friction, cohesion and initial data boxes are handled on their
// controls. Also
// the steps the editor asks of the optimisation engine and of the worksheet, the paste of stress
// parameters and the tensor label dialog of Mark.
//
// The worksheet owns one and wires the stress controls to it; the worksheet's other parts reach it
// through cProcessingStressControlsLink. The part finds the controls through the tab views, the
// optimisation engine among the engines, and asks the worksheet and its other parts through their
// links.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "processing/cProcessingStressControlsLink.h"

class cStressTensorEditor;
class cShearTensorBoxes;
class frmDialog_InputTensorLabel;
class cProcessingWorksheetLink;
struct ProcessingDocument;
class cOptionFormPlacement;
class cProcessingMethodSettingsLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;

class cProcessingStressControls : public cProcessingStressControlsLink {
 public:
  // The links are the worksheet's and its other parts'; they are only called once the worksheet
  // is made.
  cProcessingStressControls(const ProcessingSheetViews& views, cProcessingWorksheetLink& sheet,
                            ProcessingEngines& engines, EngineSettings& display,
                            ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                            ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                            ProcessingRunState& run, const ProcessingDocument& document,
                            cOptionFormPlacement& placement, cProcessingMethodSettingsLink& methodSettings);
  ~cProcessingStressControls();
  cProcessingStressControls(const cProcessingStressControls&) = delete;
  cProcessingStressControls& operator=(const cProcessingStressControls&) = delete;

  // Makes the editor and sets the controls' handlers (once, when the worksheet is made).
  void Wire();
  // The optimisation engine's UpdateStresses shows the optimised tensor (each engine made).
  void ConnectEngineEvents();
  bool ApplyPendingAxes(int kept) override;
  void EndAxisRotation(int axis) override;
  void ResetRotation(int axis) override;
  // What the stress controls ask of the engine and of the worksheet (cStressTensorEditor::Step).
  void RunStep(int step, int arg) override;

  // The stress controls of the optimisation tab as data.
  cStressTensorEditor& Editor() override { return *oStressEditor; }
  float CurrentRPrime() const;

  // Edit > Paste stress parameters: the three axes and R from the clipboard's seven numbers;
  // anything else is refused and changes nothing.
  void PasteStressParameters();

  // Mark's label dialog result: the engine appends a labelled line (false and a message when
  // nothing could be written).
  bool InputTensorLabelOK(const std::string& TensorLabel, const std::string& Comment);
  // Mark: a new label dialog each time, shown modeless; only the newest one's OK stores.
  void MarkTensor();
  // The newest label dialog while it is open, else nullptr.
  frmDialog_InputTensorLabel* InputTensorLabelDialog() const { return fDialog_InputTensorLabel; }

 private:
  // One edit of the editor: the action, then the controls that are no field of the tensor shown
  // from what it holds (their handlers find it in force).
  void Edit(const std::function<void(cStressTensorEditor&)>& action);
  // The three axis boxes as they read.
  std::array<std::string, 4> AxisBoxes() const;
  // The rotation controls as the editor holds them; their handlers find those angles in force.
  void ShowRotationControls();
  // Enter in the initial data box: nT no less than the data left after the separations, the
  // tensor processed again with it and the share of used data shown.
  void InitialDataEnter();
  // The friction angle (box 1) or the cohesion (box 2) as text, entered in its box or given by
  // its bar: held to 0..60 or 0..50, handed to the options and the dialogs, the tab refreshed.
  void FrictionCohesion(int box, const std::string& text, bool entered);

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& sheet_;
  ProcessingEngines& engines_;
  EngineSettings& display_;
  ProcessingOptionValues& options_;
  cProcessingSheetFlags& flags_;
  ProcessingDialogState& dialogs_;
  ProcessingSheetSwitches& switches_;
  ProcessingRunState& run_;
  const ProcessingDocument& document_;
  cOptionFormPlacement& placement_;
  cProcessingMethodSettingsLink& methodSettings_;
  std::unique_ptr<cStressTensorEditor> oStressEditor;
  // The tensor boxes and bars, a view of the current tensor.
  std::unique_ptr<cShearTensorBoxes> tensorBoxes_;
  frmDialog_InputTensorLabel* fDialog_InputTensorLabel = nullptr;
  std::vector<std::unique_ptr<frmDialog_InputTensorLabel>> LabelDialogs;
};
