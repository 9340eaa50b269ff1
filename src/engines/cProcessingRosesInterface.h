#pragma once
// The engine of the rose-diagram tab of a processing worksheet: it reads the selected rows into
// its six lists (intake → RoseInput), draws the eight views of six pictures each (roses, small
// nets, apparent dips along a section plane) and writes strike, pitch, rake and apparent dip
// into the grid's result columns. The pictures' tags, titles, counts and largest classes of the
// last drawing are kept in a RoseResult.
#include <array>
#include <memory>
#include <string>

#include "engines/RoseSurfaces.h"
#include "engines/cProcessingRosesInterface_Data.h"
#include "engines/cTabEngineSettings.h"
#include "graphics/ExportSwitches.h"
#include "platform/forms/Event.h"

class cProcessingSheetLink;
class cStereonet;
class cOrvaneSub;
class cOrvaneFunctions;
namespace forms {
class PictureBox;
}  // namespace forms

class cProcessingRosesInterface : public cTabEngineSettings {
 public:
  cProcessingRosesInterface();
  ~cProcessingRosesInterface();
  cProcessingRosesInterface(const cProcessingRosesInterface&) = delete;
  cProcessingRosesInterface& operator=(const cProcessingRosesInterface&) = delete;

  // The grid and pictures the worksheet's view hands over, and the worksheet's link.
  void TransferForm(const RoseSurfaces& surfaces, cProcessingSheetLink& link);
  const RoseSurfaces& Surfaces() const { return mSurfaces; }
  // Raised by each intake with the count of selected data it took in, for the tab to show.
  forms::Event<int> DataTaken;
  // Raised when a plane-strike rose adjusts the section: its strike (degrees, 0 to 360) and the
  // text the section's strike box takes, for the tab's bar and box to show.
  forms::Event<float, const std::string&> SectionAdjusted;

  // The method options, handed over whole: their weighting mode and switch are kept and the
  // plane, line, pitch, rake and axis lists weighed again by them (the current directions keep
  // the weights of their intake). No drawing.
  using cTabEngineSettings::Options;
  void Options(const ProcessingOptionValues& o);
  int WeightingMode() const { return mMethodOptions.WeightingMode; }
  bool Weighting() const { return mMethodOptions.Weighting; }
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }

  // The styles the frames read: net fill and border colours (slots 2 and 3 of GraphicLongs),
  // the border width (slot 3 of GraphicSingles plus 0.01), the rose border and fill colours
  // (slots 18 and 19).
  int lngNet_FillColor() const { return mSettings.Graphics.Long(2); }
  int lngNet_BorderColor() const { return mSettings.Graphics.Long(3); }
  float sngNet_BorderLineWidth() const { return mSettings.Graphics.Single(3) + 0.01f; }
  int lngRose_BorderColor() const { return mSettings.Graphics.Long(18); }
  int lngRose_FillColor() const { return mSettings.Graphics.Long(19); }

  // Vector-export switches of the next drawing.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  // The text of picture 0 to 5 made while a switch was on; another index throws
  // std::out_of_range. The second flavours have no texts of their own: always "".
  const std::string& EPSgraphic(int i) const { return EPSText.at(Slot(i)); }
  const std::string& DXFgraphic(int i) const { return DXFText.at(Slot(i)); }
  const std::string& SVGgraphic(int i) const { return SVGText.at(Slot(i)); }
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;

  // Redraws picture Gr (-1: all six) of the current view, the section adjusted as last asked.
  void FormResize(int Gr);
  // Result titles and widths of the grid's columns 15 to 24, 38 and 39; group title "Results".
  void FormatGrid();

  // Reads the selected rows of the grid into the lists, writes columns 15 to 17 and the count of
  // selected rows, and with bProcess draws the current view.
  void TransferData(bool bProcess);
  // Draws picture Gr (-1: all) of the current view.
  void ProcessRoses(bool AdjustSection, bool RedrawRosesNet, int Gr);
  // Closes the vector text of picture Index with its format's trailer.
  void TerminateEPS(int Index);
  // Prepares one picture and its frame for a rose type, then draws its data (whole or by subset).
  void DrawRose(forms::PictureBox& RosePicture, RoseDiagram diagram, const std::string& title);
  // Draws the data of one rose type: lists of one diagram (the engine's, or one subset's), and
  // the rose's fill colour.
  void DrawRoseSub(forms::PictureBox& RosePicture, RoseDiagram diagram, RoseInput& d, int lngRose_FillColor);
  // Apparent dips of the planes along the section plane, into the lists and column 18.
  void ProcessSection(RoseList<RosePlane>& planes);
  // Distance from the centre of a unit equal-area net of a line plunging angle degrees.
  float NetProjection(float angle) const;

  // The lists of the last intake.
  const RoseInput& Data() const { return mData; }
  // Takes lists made elsewhere, as an intake would leave them (the subsets counted again).
  void Data(RoseInput in);
  // Per picture of the last drawing.
  const RoseResult& Result() const { return mResult; }
  int nRoseSubsets() const { return intRoseSubsets; }
  bool SubsetForRose(int k) const { return bSubsetForRose.at(static_cast<std::size_t>(k)); }
  // The section plane's dip (box 0) and strike (box 1) as their boxes hold them, handed over by the
  // worksheet as they change: the section view reads them, the half frame labels its strike.
  void SectionBox(int i, const std::string& text) { mSectionBoxes.at(Slot(i)) = text; }
  const std::string& SectionBox(int i) const { return mSectionBoxes.at(Slot(i)); }
  float SectionDip() const { return sngSectionDip; }
  float SectionStrike() const { return sngSectionStrike; }
  // The centre of the most frequent class of the last plane-strike rose, in whole degrees: the
  // section's dip direction when the section is adjusted.
  int AdjustDirection() const { return intAdjustDirection; }
  float FrameCx() const { return sngFrameCx; }
  float FrameCy() const { return sngFrameCy; }
  float FrameRadius() const { return sngFrameRadius; }

  // Maps the lists to their grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();

  cStereonet& RoseStereonet() const { return *oRoseStereonet; }

 private:
  ExportSwitches mExports;
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
  // The worksheet's rows as the user left them (nullptr: none handed).
  cProcessingRows* Rows() const;
  void WriteCells(const std::vector<RoseCell>& cells);
  void DrawFrame(forms::PictureBox& pic, int IntRoseType, const std::string& title);
  int DatumColour(int colour) const { return mSettings.Net.DataColorPalette ? colour : 0; }

  std::unique_ptr<cStereonet> oRoseStereonet;
  std::unique_ptr<cOrvaneFunctions> oFunctions;
  std::unique_ptr<cOrvaneSub> oSub;
  RoseSurfaces mSurfaces;
  cProcessingSheetLink* mLink = nullptr;
  RoseInput mData;
  RoseResult mResult;
  std::array<bool, 10> bSubsetForRose{};
  int intRoseSubsets = 0;
  std::array<int, 10> RoseSubsetColor{};
  std::array<std::string, 6> EPSText, DXFText, SVGText;

  bool bAdjustSection = false, bRedrawRosesNet = false;
  float sngSectionDip = 0, sngSectionStrike = 0;
  std::array<std::string, 2> mSectionBoxes{"90", "0"};  // as the boxes first show them
  int intAdjustDirection = 0;
  float sngFrameCx = 0, sngFrameCy = 0, sngFrameRadius = 0, sngLabelHeight = 0;
  // The opposite azimuth of the last half frame's left label.
  int intOppositeStrike = 0;
  // The picture being drawn (its index) and the largest class of its last rose.
  int intCurrentPicture = -1;
  float sngLastFreqMax = 0;
};
