#pragma once
// The own controls of four method tabs of the processing worksheet: the P-B-T tab (threshold bar,
// initial data count, the separation commands, the subset count that arms the picking of nuclei on
// an axis net), the statistics tab (the panes' subset counts, the picking of nuclei, its switches),
// the rose tab (view list, section plane) and the rotation tab (axes, reference plane, angles).
// The worksheet owns one and wires its controls here; the other parts reach it through
// cProcessingTabControlsLink. The part reaches the controls through the worksheet's views, the
// worksheet through its links, and is handed the engines, flags and parts it drives.
#include <array>
#include <string>

#include "engines/ObserverList.h"
#include "processing/cProcessingTabControlsLink.h"

struct ProcessingSheetViews;
struct ProcessingEngines;
struct cProcessingSheetFlags;
struct ProcessingSheetSwitches;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cIndexColumnUndo;
class cProcessingDiederCommandsLink;
class cSelectionUpdateCommand;
class cProcessingLayoutStepsLink;

namespace forms {
class TextBox;
}  // namespace forms

class cProcessingTabControls final : public cProcessingTabControlsLink {
 public:
  // The sibling parts the controls call, each through its link, and the notices they give.
  struct Parts {
    cIndexColumnUndo& indexUndo;
    cProcessingDiederCommandsLink& diederCommands;
    // The P-B-T net the pointer chose last (1 to 3, 0 before any), as the worksheet holds it.
    const int& currentPbtPicture;
    cSelectionUpdateCommand& update;
    cProcessingLayoutStepsLink& layout;
    // Told when the rose tab's subset button offers the choice of subsets.
    ObserverList<>& subsetSelectionAsked;
    // The running separation texts of the statistics panes (the P-B-T tab shares the first), as
    // the worksheet holds them for these controls and the method settings.
    std::array<std::string, 2>& statSeparationText;
  };
  cProcessingTabControls(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                         cProcessingSheetLink& sheetLink, ProcessingEngines& engines, cProcessingSheetFlags& flags,
                         ProcessingSheetSwitches& switches, const Parts& parts)
      : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), engines_(engines), flags_(flags),
        switches_(switches), indexUndo_(parts.indexUndo), diederCommands_(parts.diederCommands),
        currentPbtPicture_(parts.currentPbtPicture), update_(parts.update), layout_(parts.layout),
        subsetSelectionAsked_(parts.subsetSelectionAsked), strStatSeparationText(parts.statSeparationText) {}
  cProcessingTabControls(const cProcessingTabControls&) = delete;
  cProcessingTabControls& operator=(const cProcessingTabControls&) = delete;

  // "Nucleus c  Plunge: pp.p  Azim.: aaa.a" with the decimal separator.
  static std::string NucleusLine(int count, float plunge, float azimuth);
  // The whole text of a box selected (the rotation tab's boxes as they take the focus).
  static void SelectAll(forms::TextBox& box);

  // ---- P-B-T tab (cProcessingTabControls_Pbt.cpp) ----------------------------------------------
  void VScPBT_Change();
  void lblPBTValue_Change(int Index);
  void lblPBTValue_Click(int Index);
  // Auto Reject (0), Previous (1), Next (2).
  void CmdPbt_Click(int Index);
  void TxtPBT_KeyPress(int Index, int& KeyAscii);
  // The subset counts of the statistics panes (0, 1) and of the P-B-T axis nets (2).
  void cmbStatSubsets_Click(int Index);
  void PbtNucleusPreview(int set, float X, float Y) override;
  void PbtNucleusPick(int set) override;

  // ---- Statistics tab (cProcessingTabControls_Stat.cpp) ----------------------------------------
  // A pane's subset count taken again: the whole set, or the picking of its nuclei armed.
  void cmbStatSubsets_PaneClick(int Index);
  // "Plane from lines" (0) and "Lineaments" (1).
  void chkStat_Click(int Index);
  void StatNucleusPreview(int Index, float X, float Y) override;
  void StatNucleusPick(int Index) override;

  // ---- Rose and rotation tabs (cProcessingTabControls_RoseRotation.cpp) ------------------------
  void cmbRosesView_Click();
  void txtRosesPlaneSection_KeyPress(int Index, int& KeyAscii);
  void hscPlaneSection_Change(int Index);
  void cmdRoses_Section_Click(int Index);
  void txtRotationAxis_KeyPress(int Index, int& KeyAscii);
  void txtRotationAngle_KeyPress(int Index, int& KeyAscii);
  void txtRotationAngle_GotFocus(int Index);
  void hscRotationAngle_Change(int Index);

  // ---- State --------------------------------------------------------------------------------
  // The picking of nuclei on the P-B-T axis sets 1 (p), 2 (b), 3 (t) and the statistics panes.
  const NucleusPicking& PBTPicking(int set) const override { return PBTPickings.at(static_cast<std::size_t>(set)); }
  const NucleusPicking& StatPicking(int pane) const override { return StatPickings.at(static_cast<std::size_t>(pane)); }
  // The running separation texts of the statistics panes; the P-B-T tab shares the first.
  const std::array<std::string, 2>& StatSeparationText() const { return strStatSeparationText; }

 private:
  void PbtApplyPendingUpdate();
  bool PbtScanForNonCompatible();
  // The mean deviation the tab shows (one decimal), -1 while it shows none.
  float PbtMeanDeviationShown() const;
  bool StatPaneOfPlanes(int Index);
  // The section bar takes its box's whole number quietly; false (bar kept) for no number or one
  // outside the bar's range.
  bool SectionBarFromText(int Index);

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& worksheet_;
  cProcessingSheetLink& sheetLink_;
  ProcessingEngines& engines_;
  cProcessingSheetFlags& flags_;
  ProcessingSheetSwitches& switches_;
  cIndexColumnUndo& indexUndo_;
  cProcessingDiederCommandsLink& diederCommands_;
  const int& currentPbtPicture_;
  cSelectionUpdateCommand& update_;
  cProcessingLayoutStepsLink& layout_;
  ObserverList<>& subsetSelectionAsked_;
  std::array<NucleusPicking, 4> PBTPickings{};  // axis sets 1 (p), 2 (b), 3 (t)
  std::array<NucleusPicking, 2> StatPickings{};  // statistics panes 0 and 1
  std::array<std::string, 2>& strStatSeparationText;
  // The mean deviation from which Auto Reject is offered and makes its passes.
  float sngPBTMinMeanDeviation = 20;
};
