#pragma once
// "Digitize (Orvane)": the stereonet image digitiser. A picture of a stereonet is loaded, pasted
// or dropped (step 1), the drawing colours, symbol size and row defaults are set (step 2), the
// net's centre and radius are marked on the picture (step 3), and planes, poles, lines, beach
// balls, tangent lineations and P and T axes are read off it (step 4) into the results grid, from
// which they are handed to the data worksheet that opened the window last as input rows.
//
// One window for the whole program (the main frame holds it). The window reads positions on the
// picture with the drawer's own projection and hemisphere, so what is read is what is drawn.
#include <array>
#include <memory>
#include <string>

#include "datasheet/cDataDigitizer.h"
#include "datasheet/mDigitizer.h"
#include "platform/forms/Form.h"

class cStereonet;
class cOrvaneSub;
class cDataConversion;
class Picture;
class frmDialog_DataDigitize_DefaultValues;
namespace forms {
class Grid;
class PictureBox;
class TextBox;
}  // namespace forms

class frmDialog_DataDigitize : public forms::Form, public cDataDigitizer {
 public:
  // defaultFolder: where the picture-open dialog starts (the main frame's default data folder).
  explicit frmDialog_DataDigitize(std::string defaultFolder = "");
  // The window's design size (twips): the step frames are wide enough for the type lists to show
  // their longest entries whole beside the options and in front of the step buttons.
  static constexpr int kDesignWidth = 12315, kDesignHeight = 10290;
  // The step frames' left edge and width, the results table's width, at the design size.
  static constexpr int kStepsLeft = 5760, kStepsWidth = 6345, kResultsWidth = 11985, kCommentsWidth = 5800;
  ~frmDialog_DataDigitize() override;
  void CreateControls();

  // ---- cDataDigitizer ------------------------------------------------------------------------
  void MagneticDeclination(const std::string& text) override;
  void Hemisphere(bool v) override { bHemisphere = v; }
  void PROJECTION(bool v) override { bPROJECTION = v; }
  void DataFormat(const std::string& format) override;
  void DefaultValues(int index, const std::string& value) override;
  void FaultIDConstruction(bool v) override { bFaultIDConstruction = v; }
  void OutcropCode(const std::string& code) override { strOutcropCode = code; }
  void InitId(int v) override { lngInitId = v; }
  void FooterRows(int v) override { intFooterRows = v; }
  void ShowFor(cDataDigitizerOpener& opener) override;
  bool CloseFor(cDataDigitizerOpener& opener) override;
  void TransferDigitizedDataToDataSheet(forms::Grid& grid, bool bAtBottom) override;
  void BringToFront() override { ZOrder(0); }

  // ---- read back by tests and the worksheet --------------------------------------------------
  int intDeclination = 0;
  const std::string& DataFormat() const { return strDataFormat; }
  const std::string& DefaultValues(int index) const { return strDefaultValues.at(index); }
  bool FaultIDConstruction() const { return bFaultIDConstruction; }
  int InitId() const { return lngInitId; }
  cDataDigitizerOpener* Opener() const { return opener_; }
  cStereonet* Drawer() const { return oStereonet.get(); }
  forms::PictureBox& PicCtl() const;
  forms::Grid& Results() const;
  forms::TextBox& txtCoordonnees() const;

  // ---- commands ------------------------------------------------------------------------------
  void ShowDefaultValuesDialog();
  void fDefaultValues_OK();
  void Invert();
  void hMirror();
  void vMirror();
  void Zoom(float FacteurZoom);
  void txtEdit_KeyPress(int& KeyAscii);
  void txtEdit_KeyDown(int& KeyCode, int Shift);

  void cmdLoad_Click();
  void cmdPaste_Click();
  void cmdDataChangeImage_Click();
  void cmdCenter_Click();
  void CornerCtl_Click();
  void cmdColor_Click(int index);
  void VScSymbolSize_Change();
  void chkSymbolSize_Click();
  void cmdStep3Start_Click();
  void cmdStep3Reset_Click();
  void cmdStep3Validate_Click();
  void optStep4_Click(int index);
  void optStep4GreatCircleMode_Click(int index);
  void optNetDefinitionMode_Click(int index);
  void cmdEndDigitalisation_Click();
  void cmdRestartDigitalisation_Click();
  // Returns false when the question was cancelled.
  bool cmdInitializeDigitalisation_Click();
  void cmdInitializeRefresh_Click();
  void cmdTransferData_Click(int index);
  void cmdInvertSlipSense_Click();
  void PicCtl_MouseDown(int Button, int Shift, float X, float Y);
  void PicCtl_MouseMove(int Button, int Shift, float X, float Y);
  void PicCtl_MouseUp(int Button, int Shift, float X, float Y);

  // Loads an image file as the picture (the load command after its dialog, and a dropped file).
  bool LoadImageFile(const std::string& path);

  // ---- state ---------------------------------------------------------------------------------
  int DigitizeStep = 0;
  int PointIndex = 0;
  int intDigitType = 0;
  std::string strSelectedDataType = "1";
  int intUntransferredCount = 0;
  bool bTransferring = false;
  int lngTransferStartRow = 0, lngTransferEndRow = 0;
  mDigitizer::Net net;
  bool bResultsEmpty = true;
  // The datum under way.
  mDigitizer::Orientation LineA, LineB, LineC, CursorLine, PlaneA, PlaneB;
  std::string strSlip, strSlip2, strMecaType, strDataType;

 private:
  void WireEvents();
  void Form_Load();
  void Form_QueryUnload(int& Cancel, int UnloadMode);
  void Form_Unload();
  void Form_Resize();
  // The controls for the window's size: a window larger than its design (maximised) gives the
  // extra width and height to the picture's viewport; the right-hand steps and the results table
  // move with its edges.
  void LayoutForSize();
  // The width of the results grid's comments column: its design width and what the grid gained.
  int CommentsWidth() const;
  void ApplyTypeSelection();
  int GreatCircleSubMode() const;
  void SetStatus(const std::string& text);
  int Colour(int index) const;
  int SymbolSizeText() const;
  // Asks what to do with untransferred data; false on Cancel (nothing changed).
  bool AskTransferBeforeEmptying();
  void InitializeNet();

  // Net definition (steps 0 and 1).
  void NetMouseMove(float X, float Y);
  void NetMouseDown(float X, float Y);
  void NetMouseUp();
  void DrawNetOutline();

  // Point capture (step 2).
  void CaptureMouseDown(float X, float Y);
  void CaptureMouseMove(float X, float Y);
  void CaptureMouseUp(float X, float Y);
  mDigitizer::Orientation LineUnder(float X, float Y);
  mDigitizer::Orientation PlaneThrough(mDigitizer::Orientation l1, mDigitizer::Orientation l2);
  void CrossHair(float X, float Y);
  void DrawGreatCircle(mDigitizer::Orientation plane, int colour);
  void DrawPole(mDigitizer::Orientation plane, int colour);
  void DrawLine(mDigitizer::Orientation line, int symbol, int colour);
  void DrawLineMark(mDigitizer::Orientation line, int colour);
  void DrawSlipArrow(mDigitizer::Orientation plane, mDigitizer::Orientation line, const std::string& code, int colour);
  void DrawTangent(mDigitizer::Orientation plane, mDigitizer::Orientation line, const std::string& code, int colour);
  void DrawBeachBall(mDigitizer::Orientation p1, mDigitizer::Orientation p2, const std::string& meca);
  void ChooseQuadrant(float X, float Y);
  void RecordDigitizedDatum();
  void DrawDigitizedRow(int row, int colour, int increment);
  void RedrawDigitizedData();

  // Results grid.
  void InitialiseResultsGrid();
  void SetResultsColumnCaptions(const std::string& typeCode);
  void MarkCurrentRow();
  void UnmarkRow(int row);
  void DeleteResultsRow();
  void HighlightCurrentDatum();
  void PlaceEditor();
  void HideEditor();
  void WriteEditor();
  void ClearResults();
  void WireResults();

  // Viewport.
  void PictureLoaded();
  void ResizePictureFrame();
  void TakeCleanCopy();
  void RestoreCleanCopy();
  void ZoomButtons();

  // Transfer.
  void TransferResults(bool bAtBottom);

  // Opener's settings.
  bool bHemisphere = false, bPROJECTION = false, bFaultIDConstruction = false;
  std::string strDataFormat = "11";
  std::array<std::string, 15> strDefaultValues{};
  std::string strOutcropCode;
  int lngInitId = 0;
  int intFooterRows = 0;
  cDataDigitizerOpener* opener_ = nullptr;

  std::string strDefaultFolder;
  std::unique_ptr<cOrvaneSub> oSub;
  std::unique_ptr<cStereonet> oStereonet;
  std::unique_ptr<cDataConversion> oConversion;
  std::unique_ptr<frmDialog_DataDigitize_DefaultValues> fDefaultValues;
  std::unique_ptr<::Picture> PicBuffer2;
  bool bHasPicture = false;
  std::array<int, 4> lngRememberedColour{};

  bool bNetPressed = false;
  float sngBorderX = 0;
  int intBorderY = 0;
  bool bQuadrantPhase = false, bQuadrantMoved = false;
  float QuadrantAnchorX = 0, QuadrantAnchorY = 0;
  bool bRedrawing = false;
  // Zoom, mirroring and inverting wait for the next Initialize net once Start was pressed.
  bool bPictureLocked = false;

  int intLeftRow = 2;
  bool bCellChanged = false;
  bool bQuiet = false;
  // The viewport's largest sides (twips) for the window's present size.
  int intViewportWidth = mDigitizer::kFrameSide, intViewportHeight = mDigitizer::kFrameSide;
  // The inner size at the design size, measured when the controls are made.
  int intDesignScaleWidth = 0, intDesignScaleHeight = 0;
};
