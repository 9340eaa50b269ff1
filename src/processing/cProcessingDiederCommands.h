#pragma once
// The right dihedron tab's commands: the threshold bar, the enabling that follows the count of
// non-compatible data, the separation commands Next, Previous and Auto Reject in their busy
// frame, the initial data count, the shared one-by-one and tendency switches, the mouse on the
// result and selection nets, and the floating right dihedron box.
//
// The worksheet owns one and wires the tab's controls to it; the worksheet's other parts and the
// floating box reach it through cProcessingDiederCommandsLink. The part reaches the worksheet's
// controls by their names and is handed the engines, settings and parts it drives.
#include "processing/ProcessingSheetViews.h"
#include <functional>

#include "processing/cProcessingDiederCommandsLink.h"

class frmOrvaneProcessingSheet;
struct ProcessingEngines;
struct EngineSettings;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingPictureFocus;
class cProcessingIndexCommandsLink;
class cProcessingPointerLink;
class frmDialog_DiederOptimisationSeparation;

class cProcessingDiederCommands : public cProcessingDiederCommandsLink {
 public:
  cProcessingDiederCommands(frmOrvaneProcessingSheet& sheet, ProcessingEngines& engines,
                            EngineSettings& display, cProcessingSheetFlags& flags,
                            ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                            ProcessingPictureFocus& focus, cProcessingIndexCommandsLink& indexCommands,
                            cProcessingPointerLink& pointer,
                            std::function<void(int command)> runTabCommand)
      : ws(sheet), engines_(engines), display_(display), flags_(flags), dialogs_(dialogs),
        switches_(switches), focus_(focus), indexCommands_(indexCommands), pointer_(pointer),
        runTabCommand_(std::move(runTabCommand)) {}
  cProcessingDiederCommands(const cProcessingDiederCommands&) = delete;
  cProcessingDiederCommands& operator=(const cProcessingDiederCommands&) = delete;

  // The floating right dihedron box while it is loaded, else nullptr.
  frmDialog_DiederOptimisationSeparation* DiederOptimisationBox() const;

  // The threshold bar: the multiple of the counting deviation's spread, recounted unless the
  // separation guard is set.
  void vscCDTreshold_Change();
  // Next and Auto Reject follow the count of non-compatible data.
  void lblDiederNonCompatibleData_Change();
  // Runs one separation command in its busy frame; a failure is reported under the title.
  void RunDiederSeparation(const char* title, const std::function<void()>& command) override;
  void cmdDiederNextSeparation_Click() override;
  void cmdDiederPreviousSeparation_Click() override;
  void cmdDiederAutomaticSeparation_Click() override;
  // The initial data count box: the key filtered in place; Enter applies the count.
  void txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) override;
  // The shared switches: TsN (0, 1), TdN (2, 3), one by one (5 right dihedron, 6 optimisation,
  // 7 P-B-T).
  void chkSmoothing_Click(int Index);
  void pctDiederStereonet_MouseDown(int Index, int Button, float X, float Y);
  void pctDiederStereonet_MouseMove(int Index, int Button, float X, float Y);
  void pctDiederStereonet_MouseUp(int Index, int Button, float X, float Y);
  void pctDiederStereonet_LostFocus(int Index);
  void pctDiederSelNet_MouseDown(int Index, int Button);
  void pctDiederSelNet_MouseUp(int Index, int Button);
  void pctDiederSelNet_LostFocus(int Index);

 private:
  int DiederNonCompatibleCount() const;

  frmOrvaneProcessingSheet& ws;

  const ProcessingSheetViews& views_ = ViewsOf(ws);

  ProcessingEngines& engines_;

  EngineSettings& display_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  ProcessingPictureFocus& focus_;

  cProcessingIndexCommandsLink& indexCommands_;

  cProcessingPointerLink& pointer_;

  std::function<void(int command)> runTabCommand_;
};
