#pragma once
// The engine of the stereonet tab of a processing worksheet. It reads the selected rows into a
// StereoInput (intake), draws three pictures through its three drawers: the net with the
// plane-strike and lineament roses behind it (pctStereonet 0), the legend of the subsets shown
// (1) and the Frohlich triangle (2), and finds and marks the datum under the cursor or in the
// grid's current row. What the drawings leave (rose maxima, net and triangle geometry) is kept in
// a StereoResult.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engines/StereoSurfaces.h"
#include "engines/cDataRowLinks.h"
#include "engines/cProcessingStereoInterface_Data.h"
#include "engines/cTabEngineSettings.h"
#include "engines/mSubsetLegend.h"
#include "graphics/ExportSwitches.h"
#include "platform/forms/Event.h"
#include "platform/services/LongRun.h"

class cProcessingSheetLink;
class cStereonet;
class cOrvaneSub;
namespace forms {
class PictureBox;
}  // namespace forms

// The roses drawn behind the net.
enum class StereoNetRose { PlaneStrikes, Lineaments };

class cProcessingStereoInterface : public cTabEngineSettings {
 public:
  cProcessingStereoInterface();
  ~cProcessingStereoInterface();
  cProcessingStereoInterface(const cProcessingStereoInterface&) = delete;
  cProcessingStereoInterface& operator=(const cProcessingStereoInterface&) = delete;

  // The grid, pictures and progress the worksheet's view hands over, and the worksheet's link.
  void TransferForm(const StereoSurfaces& surfaces, cProcessingSheetLink& link);
  const StereoSurfaces& Surfaces() const { return mSurfaces; }
  // Raised by each intake with the data it took in, for the tab to show their count and the
  // switches that apply to them.
  forms::Event<const StereoInput&> DataTaken;
  // Raised as the net's roses are drawn: whether the frame of the roses' boxes shows, and for
  // each rose whether its box shows with the largest class drawn (percent; 0 when not drawn).
  forms::Event<bool> RoseFrameShown;
  forms::Event<StereoNetRose, bool, float> RoseShown;

  // While a progress is set, TransferData reports its reading of the rows and its drawing of the
  // data to it and stops when it answers false: the data read before stay when it stops within
  // the reading, the drawing is cut short after it. Stopped says so until the next
  // TransferData. None is set from creation.
  void ReportTo(StepProgress progress) { mProgress = std::move(progress); }
  bool Stopped() const { return bStopped; }

  // While True the engine reads data but draws nothing (True from creation).
  void FormInitialize(bool v) { bFormInitialize = v; }
  bool FormInitialize() const { return bFormInitialize; }
  // The background roses and the net grid are on from creation (lineament rose colour 16576)
  // until the worksheet's settings arrive.
  bool NetRoseBG() const { return mSettings.Rose.NetRoseBG; }
  bool NetGrid() const { return mSettings.Net.NetGrid; }
  bool NetRoseLineament() const { return mSettings.Rose.NetRoseLineament; }
  int NetRoseLineamentColor() const { return static_cast<int>(mSettings.Rose.NetRoseLineamentColor); }

  // The settings; the lettering size code among them sets TextSizeFactor, by which the legend
  // and the triangle scale their lettering: 0.66667 for code 2, 0.8 for code 1, 1 otherwise
  // (0 until settings are first given).
  using cTabEngineSettings::Settings;
  void Settings(const EngineSettings& s);
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }
  float TextSizeFactor() const { return sngTextSizeFactor; }

  // The method options' weighting switch: weights read from grid column 9 when on; every datum
  // weighs 1 when off.
  // Vector-export switches of the next drawing.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  // The text of picture 0 (net), 1 (legend) or 2 (triangle) made while a switch was on ("" before
  // any); another index throws std::out_of_range.
  const std::string& EPSgraphic(int i) const { return EPSText.at(Slot(i)); }
  const std::string& DXFgraphic(int i) const { return DXFText.at(Slot(i)); }
  const std::string& SVGgraphic(int i) const { return SVGText.at(Slot(i)); }

  // Unless initialising, redraws the net and the triangle (the worksheet shows itself first).
  void FormResize();
  // Hides the result columns 15-23, 38 and 39, column 24 at 1100, no results title.
  void FormatGrid();

  // Reads the selected rows, sets the count and the option boxes of the tab and, unless
  // initialising, draws the net, raises DrawSubsetLegend and draws the triangle.
  void TransferData();
  // Maps the data to their grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();
  // Raised by TransferData after the net is drawn: the worksheet draws the subset legend.
  forms::Event<> DrawSubsetLegend;

  // The net of the data of the last transfer into pctStereonet(0).
  void StereoDrawPlot();
  // The legend of the checked subsets holding selected data, from the subset tree's rows as the
  // worksheet hands them; rows start above intMaxHeightPercent - 5 per cent of the picture's height.
  void DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent,
                        const std::vector<SubsetLegendRow>& subsets,
                        const std::array<int, 100>& intPrimarySubsetSelectedDataNumber,
                        const std::array<int, 1000>& intSecondarySubsetSelectedDataNumber);
  // The height in twips that the last legend drawn on screen needs to show all its rows; 0 before
  // any is drawn.
  int SubsetLegendHeight() const { return intLegendHeight; }
  // The Frohlich triangle of the data with three axes into pctStereonet(2).
  void DrawFrohlich();
  // The offsets (right, up) from the triangle's centre of the point of three plunges; a plunge
  // of -1 leaves them as they are.
  void FrohlichProjection(float pPl, float bPl, float tPl, float& Hpr, float& Vpr) const;
  // The colour the Frohlich triangle gives a datum whose P, B and T axes have the fractions
  // fR, fG, fB (1 minus the squared sine of each plunge).
  void FrohlichColor(float fR, float fG, float fB, int& fColor) const;

  // The datum of a grid row in red on the net and, with its three axes, in the triangle.
  void NetHighlightData(forms::PictureBox& picture, int HighlightedDataRow);
  // Index 0: the plunge and azimuth under the cursor on the net. Index 2: the offsets from the
  // triangle's centre (in plunge and azimuth) and the distances to its corners (Fdistance 1-3).
  void NetCoordinates(int Index, float Xcoord, float Ycoord, float& plunge, float& azimuth,
                      std::array<float, 4>& Fdistance);
  // The grid row of the datum under the cursor (0 for none), which is highlighted.
  int ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance);

  // The data of the last transfer and what the drawings left.
  const StereoInput& Input() const { return mIn; }
  const StereoResult& Result() const { return mResult; }
  float StereoNetCx() const { return mResult.NetCx; }
  float StereoNetCy() const { return mResult.NetCy; }
  float StereoNetRadius() const { return mResult.NetRadius; }

  // The data links to the grid rows (every selected row of a type other than 11 and 12).
  cDataRowLinks Data;

  cStereonet& NetStereo() const { return *oNetStereo; }
  cStereonet& NetLegend() const { return *oNetLegend; }
  cStereonet& NetFrohlich() const { return *oNetFrohlich; }

 private:
  ExportSwitches mExports;
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
  // The worksheet's rows as the user left them (nullptr: none handed).
  cProcessingRows* Rows() const;
  forms::PictureBox* Picture(int index) const;
  // Hands the switches and file names to a drawer, binds it to the picture and sets it up.
  void InitialiseStereoNet(forms::PictureBox& picture, int index);
  // Closes the vector text of picture index; the net ends the second EPS flavour with "%%EOF".
  void CloseVectorText(int index);
  // A drawing that ends before it draws, with a switch on, hands over a complete empty figure.
  void EmptyFigure(int index);
  void PlotRoses();
  void PlotData();
  void PlotAxes();
  // A net drawn on the screen keeps its disc legible whatever the count of data: the data
  // together ink at most half of it. Great circles that would ink more give way to tangent
  // lineations, and the symbols and slip arrows shrink with the count; an export keeps the
  // options' drawing and sizes. The data symbols, their slip arrows and their P, B and T axes
  // share that half, each kind an equal part of it (the SH bars lie outside the disc).
  int ShownDataCount() const;
  int InkKindsPerDatum() const;
  // The ink the data's great circles would take over the disc's share (0 when none are drawn);
  // above 1 they are crowded and drawn first in a tint that lightens as they crowd further.
  float GreatCircleCrowding() const;
  float DataSymbolSize(int symbolsPerDatum) const;
  void BoundSlipArrows();
  // The identifier of datum i in object names.
  const std::string& DatumId(int i) const { return mIn.Data[static_cast<std::size_t>(i)].Id; }

  // The legend on screen: its rows spaced by the height of their own text.
  void DrawSubsetlegendOnScreen(forms::PictureBox& pctLegend, int intMaxHeightPercent,
                                const std::vector<SubsetLegendRow>& subsets, const std::array<int, 100>& primary,
                                const std::array<int, 1000>& secondary);

  std::unique_ptr<cStereonet> oNetStereo, oNetLegend, oNetFrohlich;
  int intLegendHeight = 0;
  std::unique_ptr<cOrvaneSub> oSub;
  StereoSurfaces mSurfaces;
  cProcessingSheetLink* mLink = nullptr;
  bool bFormInitialize = true;
  StepProgress mProgress;
  bool bStopped = false;
  float sngTextSizeFactor = 0;
  StereoInput mIn;
  StereoResult mResult;
  std::array<std::string, 3> EPSText, DXFText, SVGText;
};
