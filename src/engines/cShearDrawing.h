#pragma once

#include <functional>
#include <memory>

#include "engines/ShearUncertainties.h"
#include "engines/cShearSearch.h"
#include "engines/ShearSheetControls.h"
#include "engines/ShearDrawingView.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "platform/services/LongRun.h"

class cStereonet;

// The drawing of the optimisation: the result net with its insert, legends, tendency domains and
// misfit histogram, the uncertainty layers and table, the stress arrows and the Frohlich triangle,
// the stability and range curves, the lookup of the net under the pointer and the grab of an axis.
// It draws what the engine's view it is given shows, with the search's evaluation of the data.
class cShearDrawing : public ShearNetFigures {
 public:
  cShearDrawing(const ShearDrawingView& view, cShearSearch& search) : mView(view), mSearch(search) {}
  cShearDrawing(const cShearDrawing&) = delete;
  cShearDrawing& operator=(const cShearDrawing&) = delete;
  // Asked for the Mohr point of a datum the net marks (grid row).
  void HighlightReceiver(std::function<void(int)> receiver) {
    mHighlightReceiver = std::move(receiver);
  }
  // ---- Result net, stability curves and uncertainties (drawing) --------------------------------
  // The controls it draws on, handed by the engine when it is given its worksheet.
  void Controls(const ShearSheetControls& controls) { mControls = controls; }
  // The result net with its insert, legends, tendency scale and misfit histogram; gives the
  // colours of the R' it was drawn with (none when R' is not a number or nothing was drawn).
  std::optional<ShearBoxColours> ShearDrawPlot();
  // While a progress is set, ShearDrawPlot reports its drawing of the data to it and cuts the
  // drawing of the data short once it answers false (Stopped says so until the next drawing).
  void ReportTo(StepProgress progress) { mProgress = std::move(progress); }
  bool Stopped() const { return mStopped; }
  // The uncertainty layers over the result net (only while the uncertainties are current), the
  // SH arrows and the Frohlich triangle; closes the exported texts of the net and the insert.
  // Gives the mean SHmax as the table shows it when its error bars were drawn.
  std::optional<std::string> ShearPlotUncertainties();
  // Whether the uncertainties were computed for the tensor shown: set by ProcessUncertainties,
  // cleared with the result labels and by ClearUncertainties, which the worksheet calls where it
  // empties the deviation labels (a new optimisation, a separation step, a changed tensor). The
  // deviations the results line takes from the tab are emptied with them.
  bool UncertaintiesCurrent() const { return mUncertaintiesCurrent; }
  void ClearUncertainties() { mUncertaintiesCurrent = false; }
  // The uncertainties the stability part computed, drawn from now on.
  void Uncertainties(const ShearUncertainties& u);
  // Marks the datum of a grid row on the result net (temporary layer) and asks for its Mohr point.
  void NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow);
  // Orientation of the line under a point of the result net.
  void NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az);
  // Direction cosines of the line under a point of the result net; false off the net.
  bool NetDirection(float Xcoord, float Ycoord, DirectionCosines& V);
  // -k for a point within 3 degrees of stress axis k, else the grid row of the nearest datum
  // (highlighted), else 0.
  int ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance);
  // The interactive rotation: the axes at the grab, then one drag step.
  void RotationAxisSet();
  void DrawStressArrowsOnNet();
  void DrawFrohlich();
  // Slip or dilation tendency of the planes whose poles sample the net.
  void TendencyDomains(float TsmaxValue);
  // One stability or range curve on the optimisation tab ("OptimTab") or the curves tab.
  void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                const std::vector<float>& Yx, int nx, int intRotObject,
                                bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
                                float optimY, float sngFctVarAmp,
                                float sngAntiClockRotUncertainty, float sngClockRotUncertainty,
                                float YvarLevel);
  // The drawers of the result net, the insert and the curves (made on first use).
  cStereonet& NetStereonet();
  cStereonet& InsertStereonet();
  cStereonet& CurveStereonet();
  // Vector texts recorded by the last drawing with the matching switch on: 0 result net, 1
  // stress-symbol insert, 2-4 stability curves about Sigma 1, 2, 3, 5 the curve of R. Index
  // outside 0-6 throws std::out_of_range. The second-flavour texts are never recorded.
  std::string EPSgraphic(int i) const;
  std::string DXFgraphic(int i) const;
  std::string SVGgraphic(int i) const;
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;
  // What the last drawings of the result net measured (its geometry, the tensor symbol, the
  // tendency domains and the uncertainties).
  const ShearNetFigures& NetFigures() const { return *this; }
  // A caller may set the tensor symbol by hand before DrawStressArrowsOnNet (a test).
  ShearNetFigures& NetFigures() { return *this; }

  // ---- What the engine's other parts read -------------------------------------------------------
  // Lateral projection of the horizontal stresses and its side labels.
  float sngSHmaxLateral = 0, sngShminLateral = 0;
  std::string strLateralRight, strLateralLeft;
  // Tendency domains (entries 1 to the count).
  std::vector<float> sngDomainAzimuth, sngDomainPlunge, sngDomainTmag, sngDomainNmag,
      sngDomainDilationTendency;
  // Uncertainties: axes [m][k] of the 343 perturbed tensors, SHmax samples and histogram, means.
  std::vector<std::array<float, 4>> sngUncAxisPlunge, sngUncAxisAzimuth;
  std::vector<int> intSHmaxSamples;
  int intSHClassNumber = 0;
  float sngSHClassInterval = 0;
  std::array<float, 73> sngSHFrequency{};
  float sngSHmaxSD = 0;
  std::array<float, 4> sngUncMeanPlunge{}, sngUncMeanAzimuth{};
  // Axes recorded at the grab of an axis.
  std::array<std::string, 4> strRotationAxes{};
  std::array<float, 4> sngRotAxisPlunge{}, sngRotAxisAzimuth{};
  bool mUncertaintiesCurrent = false;
  std::shared_ptr<cStereonet> oNetStereonet, oInsertStereonet, oCurveStereonet;
  // The curve drawing the searches reach through CurveDisplay unless a test plugs in its own.
  std::shared_ptr<cShearCurveDisplay> oCurveDrawing;
  void InitialiseShearPicture(forms::PictureBox& pctNet, bool bInsert);
  int DatumDrawColour(int i);
  std::string DatumIdentifier(int i) const;
  bool AxesShown(int i) const;
  void CloseResultTexts();
  void AttachCurveDrawing();

 private:
  const ShearDrawingView mView;
  cShearSearch& mSearch;
  cOrvaneFunctions mFunctions;
  cOrvaneSub mSub;
  ShearSheetControls mControls;
  std::array<std::string, 7> strEPSgraphic{}, strDXFgraphic{}, strSVGgraphic{};
  std::function<void(int)> mHighlightReceiver;
  StepProgress mProgress;
  bool mStopped = false;
  void HighlightDataOnMohrCircle(int row) {
    if (mHighlightReceiver) mHighlightReceiver(row);
  }
};
