#pragma once
// The right dihedron tab's commands: the threshold bar, the enabling that follows the count of
// non-compatible data, the separation commands Next, Previous and Auto Reject in their busy
// frame, the initial data count, the shared one-by-one and tendency switches, the presses on the
// result and selection nets (the pointer reads out what lies under a held button and publishes
// the datum it found), and the floating right dihedron box.
//
// The worksheet owns one and wires the tab's controls to it; the worksheet's other parts and the
// floating box reach it through cProcessingDiederCommandsLink. The part reaches the controls
// through the worksheet's views, the worksheet through its links, and is handed the engines,
// settings and parts it drives.
#include <functional>

#include "engines/ObserverList.h"
#include "processing/cProcessingDiederCommandsLink.h"

struct ProcessingSheetViews;
struct ProcessingEngines;
struct EngineSettings;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingPictureFocus;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cIndexColumnUndo;
class cSelectionUpdateCommand;
class frmDialog_DiederOptimisationSeparation;

class cProcessingDiederCommands : public cProcessingDiederCommandsLink {
 public:
  // The sibling parts the commands call, each through its link.
  struct Parts {
    cIndexColumnUndo& indexUndo;
    ObserverList<>& stepEnded;  // told when a separation ended a step
    cSelectionUpdateCommand& update;
    ObserverList<>& shearSeparationRecounted;  // told when the optimisation's one-by-one mode recounted
  };
  cProcessingDiederCommands(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                            cProcessingSheetLink& sheetLink, ProcessingEngines& engines,
                            EngineSettings& display, cProcessingSheetFlags& flags,
                            ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                            ProcessingPictureFocus& focus, const Parts& parts,
                            std::function<void(int command)> runTabCommand)
      : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), engines_(engines), display_(display),
        flags_(flags), dialogs_(dialogs), switches_(switches), focus_(focus), indexUndo_(parts.indexUndo),
        stepEnded_(parts.stepEnded), update_(parts.update),
        shearSeparationRecounted_(parts.shearSeparationRecounted), runTabCommand_(std::move(runTabCommand)) {}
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
  bool SeparationRefused(const char* title, const std::function<bool()>& refuses) override;
  void cmdDiederNextSeparation_Click() override;
  void cmdDiederPreviousSeparation_Click() override;
  void cmdDiederAutomaticSeparation_Click() override;
  // The initial data count box: the key filtered in place; Enter applies the count.
  void txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) override;
  // The shared switches: TsN (0, 1), TdN (2, 3), one by one (5 right dihedron, 6 optimisation,
  // 7 P-B-T).
  void chkSmoothing_Click(int Index);
  void pctDiederStereonet_MouseDown(int Index, int Button, float X, float Y);
  void pctDiederStereonet_MouseUp(int Index, int Button, float X, float Y);
  void pctDiederStereonet_LostFocus(int Index);
  void pctDiederSelNet_MouseDown(int Index, int Button);
  void pctDiederSelNet_MouseUp(int Index, int Button);
  void pctDiederSelNet_LostFocus(int Index);

 private:
  int DiederNonCompatibleCount() const;
  // The pointer on the worksheet, its tab control, grid and subset tree.
  void BusyPointers(int pointer);
  // The tab's read-out block under the result net shown or hidden.
  void ShowCoordReadout(bool visible);

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& worksheet_;
  cProcessingSheetLink& sheetLink_;
  ProcessingEngines& engines_;
  EngineSettings& display_;
  cProcessingSheetFlags& flags_;
  ProcessingDialogState& dialogs_;
  ProcessingSheetSwitches& switches_;
  ProcessingPictureFocus& focus_;
  cIndexColumnUndo& indexUndo_;
  ObserverList<>& stepEnded_;
  cSelectionUpdateCommand& update_;
  ObserverList<>& shearSeparationRecounted_;
  std::function<void(int command)> runTabCommand_;
};
