#pragma once
// The pointer on the processing worksheet's pictures: which picture is marked (pressed, until the
// focus leaves it: the copy and export target), which graph's button is held, the read-out of what
// lies under the cursor while it is held, the datum picked there, and the drag of a stress axis on
// the optimisation net. The worksheet owns one and wires the pictures' handlers to it; the
// worksheet's other parts reach it through cProcessingPointerLink. The part reaches the pictures,
// labels and grid through the worksheet's views.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <string>

#include "processing/cProcessingPointerLink.h"

class cProcessingWorksheetLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingPictureFocus;
class cProcessingGridEditorLink;
class cProcessingStressControlsLink;
class cProcessingTabControlsLink;

class Picture;
namespace forms {
class PictureBox;
}  // namespace forms

// The read-out's cross through (X, Y) in the picture's scale, of `colour` edged by its contrast
// colour, so that it shows on any fill.
void DrawCursorCross(::Picture& p, float X, float Y, int colour);

class cProcessingPointer : public cProcessingPointerLink {
 public:
  cProcessingPointer(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                     ProcessingEngines& engines, EngineSettings& display, ProcessingOptionValues& options,
                     cProcessingSheetFlags& flags, ProcessingPictureFocus& focus,
                     cProcessingGridEditorLink& gridEditor, cProcessingStressControlsLink& stressControls,
                     cProcessingTabControlsLink& tabControls)
      : views_(views), worksheet_(worksheet), engines_(engines), display_(display), options_(options), flags_(flags), focus_(focus),
        gridEditor_(gridEditor), stressControls_(stressControls), tabControls_(tabControls) {}
  cProcessingPointer(const cProcessingPointer&) = delete;
  cProcessingPointer& operator=(const cProcessingPointer&) = delete;

  // ---- The read-out (cProcessingPointer_Readout.cpp) ------------------------------------------
  // The read-out of every graph while a button is held on it (tabs 1, 3, 4, 5, 6, 8, 9): the
  // picture under the cursor, its index in its control array, the cursor in its own scale.
  void DisplayCursorPosition(forms::PictureBox& pct, int Index, float X, float Y);

  // ---- The pictures of the stereonet, statistics, P-B-T, rose and rotation tabs ---------------
  // (cProcessingPointer.cpp)
  void pctPBT_GotFocus(int Index);
  void pctPBT_LostFocus(int Index);
  void pctPBT_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctPBT_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctPBT_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void pctStereonet_DragOver(int Index);
  void pctStereonet_LostFocus(int Index);
  void pctStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_LostFocus(int Index);
  void PctRotation_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PctRotation_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void pctStat_LostFocus(int Index);
  void pctStat_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctStat_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctStat_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void pctRose_MouseDown(int Index, int Button);
  void pctRose_LostFocus(int Index);
  // The right dihedron's result net (0) reads out while its button is held; the tab's own
  // commands take its presses.
  void pctDiederStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y);

  // ---- The optimisation net and the Mohr tab's diagram (cProcessingPointer_NetMouse.cpp) ------
  void pctShearStereonet_GotFocus(int Index);
  void pctShearStereonet_LostFocus(int Index);
  void pctShearStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void pctShearStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void pctShearStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void pctMohr_LostFocus();
  void pctMohr_MouseDown(int Button, int Shift, float X, float Y);
  void pctMohr_MouseMove(int Button, int Shift, float X, float Y);
  void pctMohr_MouseUp(int Button, int Shift, float X, float Y);

  // ---- State --------------------------------------------------------------------------------
  // Grid row of the datum picked on a graph (0: none), published in the pictures' focus marks.
  const int& ClosestDataRow() const;
  // The axis drag on the result net: the grabbed axis (0 none), the axis it turns about, the angle.
  int AxisToRotate() const { return intAxisToRotate; }
  int RotationAxis() const { return intRotationAxis; }
  float RotationAngle() const { return sngRotationAngle; }
  // The net of the P-B-T tab that took the focus last (0 the main net, 1-3 the p, b and t nets).
  const int& CurrentPBTPicture() const override;
  // The pressed flags the read-out runs under.
  bool StereonetMouseDown() const { return bStereonetMouseDown; }
  bool RotationMouseDown(int i) const { return bRotationMouseDown.at(static_cast<std::size_t>(i)); }
  // Marked pictures of the stereonet, rose, statistics, P-B-T, optimisation and rotation tabs and
  // the Mohr diagram: True from a press until the focus leaves. The graphic export and copy take
  // the marked one and clear its mark.
  std::array<bool, 3>& StereonetHasFocus() override { return bStereonetHasFocus; }
  std::array<bool, 6>& RoseHasFocus() override { return bRoseHasFocus; }
  std::array<bool, 2>& StatHasFocus() override { return bStatHasFocus; }
  std::array<bool, 5>& PBTHasFocus() override { return bPBTHasFocus; }
  std::array<bool, 3>& ShearStereonetHasFocus() override { return bShearStereonetHasFocus; }
  std::array<bool, 4>& RotationHasFocus() override { return bRotationHasFocus; }
  bool& MohrHasFocus() override { return bMohrHasFocus; }
  bool MohrHasFocus() const override { return bMohrHasFocus; }

 private:
  static void RaisePicture(forms::PictureBox& picture, bool raised);
  // The data-detail text of the grid's current row: its key, "/ ", identifier, ": ", comments.
  // The read-out at the cursor, the reject command enabled by what it found, the Graphics menu.
  void GraphicsPopup(forms::PictureBox& picture, int Index, float X, float Y);
  // The datum the read-out found becomes the grid's current, highlighted row.
  void MakeReadoutRowCurrent();

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  ProcessingOptionValues& options_;

  cProcessingSheetFlags& flags_;

  ProcessingPictureFocus& focus_;

  cProcessingGridEditorLink& gridEditor_;

  cProcessingStressControlsLink& stressControls_;

  cProcessingTabControlsLink& tabControls_;
  // The last picked row the read-out showed.
  int IntPreviousClosestDataRow = 0;
  int intAxisToRotate = 0;
  int intRotationAxis = 0;
  float sngRotationAngle = 0;
  std::array<bool, 3> bShearStereonetHasFocus{};
  bool bShearStereonetMouseDown = false;
  bool bMohrStereonetMouseDown = false;
  bool bMohrMouseDown = false;
  bool bMohrHasFocus = false;
  std::array<bool, 3> bStereonetHasFocus{};
  std::array<bool, 6> bRoseHasFocus{};
  std::array<bool, 2> bStatHasFocus{};
  std::array<bool, 5> bPBTHasFocus{};
  std::array<bool, 4> bRotationHasFocus{};
  bool bStereonetMouseDown = false, bFrohlichMouseDown = false;
  std::array<bool, 2> bStatMouseDown{};
  std::array<bool, 4> bPBTMouseDown{};
  std::array<bool, 2> bRotationMouseDown{};
  int intPBTLastButton = 0;
  // The axis, 1 to 3, whose subsets the P-B-T tab's count caption names (0 before any).
  int intPBTSubsetsCaption = 0;
};
