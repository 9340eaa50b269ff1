#pragma once
// The engine of the processing worksheet's Mohr tab. It computes no stress of its own: it reads
// back from the processing grid what the rotational optimisation engine wrote there (resolved
// normal and shear stress, failure point) with the datum's orientation and codes, and draws the
// Mohr diagram of the current tensor (large on the Mohr tab, small on the optimisation tab) and a
// companion stereonet. A datum picked on either graph is marked on both and reported to the
// worksheet through HighlightDataOnShearNet.
//
// Per-datum arrays run from 1 to intDataCount (slot 0 unused). The worksheet hands its settings,
// options, run context and tensor in before each use; the engine has no defaults of its own.

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/MohrSurfaces.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingMohrInterface_Values.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/ExportSwitches.h"
#include "platform/forms/Event.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class PictureBox;
}  // namespace forms
class cProcessingSheetLink;
class cStereonet;

class cProcessingMohrInterface {
 private:
  EngineSettings mSettings;
  ProcessingOptionValues mOptions;
  EngineRunContext mContext;
  MohrTensor mTensor;
  MohrInput mInput;
  MohrResult mResult;

 public:
  // The worksheet's display settings (Method holds the diagram's), method options (friction and
  // cohesion of the failure envelope), run context and current tensor, each handed over whole
  // before a run. The read-only members further down that refer into them are the names the
  // drawing code reads.
  void Settings(const EngineSettings& s) { mSettings = s; }
  const EngineSettings& Settings() const { return mSettings; }
  void Options(const ProcessingOptionValues& o) { mOptions = o; }
  const ProcessingOptionValues& Options() const { return mOptions; }
  void Context(const EngineRunContext& c) { mContext = c; }
  const EngineRunContext& Context() const { return mContext; }
  // Magnitudes, then the axes (their angles as AxisPlunge/AxisAzimuth), then the ratio with the horizontal stress
  // azimuths it gives.
  void Tensor(const MohrTensor& t);
  const MohrTensor& Tensor() const { return mTensor; }
  // The axes of a tensor alone (an axis not given as 00/000), R and the rest kept.
  void Axes(const GivenStressTensor& t);
  // The data taken in by the last intake, and the diagram they gave at the last intake or
  // drawing (with the tensor and options in force then).
  const MohrInput& Input() const { return mInput; }
  const MohrResult& LastResult() const { return mResult; }

  cProcessingMohrInterface();
  ~cProcessingMohrInterface();
  cProcessingMohrInterface(const cProcessingMohrInterface&) = delete;
  cProcessingMohrInterface& operator=(const cProcessingMohrInterface&) = delete;

  // Vector-export switches of the next drawing.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  int MohrBackColor() const { return static_cast<int>(mSettings.Method.MohrBackColor); }

  // Index outside 0-31 (graphic arrays) or 0-9 (subset colours) throws std::out_of_range.

  float MohrTsMax() const { return sngMohrTsMax; }
  // The vector texts of graphic 0 (the diagram) and 1 (the stereonet); index outside 0-1 throws.
  std::string EPSgraphic(int i) const;
  std::string DXFgraphic(int i) const;
  std::string SVGgraphic(int i) const;
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;

  // ---- Worksheet and data -----------------------------------------------------------------------
  // The grid, pictures and progress the worksheet's view hands over, and the worksheet's link.
  void TransferForm(const MohrSurfaces& surfaces, cProcessingSheetLink& link);
  void FormatGrid();
  // Takes in the selected rows, each with the normal and shear stress and failure point its datum
  // has in the optimisation run given (as the result columns show them: one decimal; 0 for a row
  // the run has no result for).
  void TransferData(const ShearResult& stresses);
  void RefreshDataRowIndex();

  // ---- Pictures, read-outs and picking ----------------------------------------------------------
  void InitialiseMohrPicture(const std::string& DisplayTab, forms::PictureBox& pct);
  void InitialiseStereoPicture(forms::PictureBox& pct);
  void FormResize();
  void NetCoordinatesMohr(float Xcoord, float Ycoord, float& Nmag, float& Tmag) const;
  void NetCoordinatesStereo(float Xcoord, float Ycoord, float& Plunge, float& Azimuth);
  // Grid row of the datum nearest the point (Index 0 the diagram, 2 the stereonet), or 0.
  int ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance);
  // Marks the datum of a grid row on both pictures (pctNet is not used).
  void NetHighlightData(forms::PictureBox* pctNet, int HighlightedDataRow);

  // ---- Diagram ----------------------------------------------------------------------------------
  float XPlotM(float XMohr) const;
  float YPlotM(float YMohr) const;
  float Xplot(float XMohr) const;
  float Yplot(float YMohr) const;
  float XMohr(float Xplot) const;
  float YMohr(float Yplot) const;
  void MohrDrawDiagram();
  void PlotMohrPoint(float Nmag, float Tmag, float wt, const std::string& Fsense, int Fact,
                     float sngCircleScale, int lngPlotColor, bool bPlotMDist, float Nfailure,
                     float Tfailure);
  void MohrDrawStereonet();

  // Raised by ClosestDataRow after it has marked a datum.
  forms::Event<> HighlightDataOnShearNet;
  // Raised by each intake with the count of data it took in, for the tab to show.
  forms::Event<int> DataTaken;

  // ---- State read by the worksheet's read-outs and by tests --------------------------------------
  // Data taken in by the last intake (1 to DataCount()) and the grid row of datum i.
  int DataCount() const { return mData.Count; }
  int DataRow(int i) const { return mData.Row.at(static_cast<std::size_t>(i)); }
  // The datum of a grid row (0 none; a row outside the map has none).
  int RowDatum(int row) const;
  // The per-datum data of the last intake.
  const MohrGridData& Data() const { return mData; }
  // The stress ratio in force, 0 to 1; the tensor's axes (1 to 3; plunge 0 to 90, azimuth 0 to
  // 360, degrees) and the SHmax and Shmin azimuths they give (degrees, 0 to 180).
  float StressRatio() const { return sngStressRatio; }
  float AxisPlunge(int i) const { return sngAxisPlunge.at(static_cast<std::size_t>(i)); }
  float AxisAzimuth(int i) const { return sngAxisAzimuth.at(static_cast<std::size_t>(i)); }
  float SHmax() const { return sngSHmax; }
  float Shmin() const { return sngShmin; }
  // The diagram's origin and axis length and the symbol size (picture units) as last drawn.
  float XOrigin() const { return sngXOrigin; }
  float YOrigin() const { return sngYOrigin; }
  float AxisLength() const { return sngAxisLength; }
  float SymbolSize() const { return sngSymbolSize; }
  // Centre and radius (pixels) of the companion stereonet as last drawn.
  float NetCx() const { return sngNetCx; }
  float NetCy() const { return sngNetCy; }
  float NetRadius() const { return sngNetRadius; }
  // The tab the diagram was last initialised for ("Mohr" or the optimisation tab's name) and the
  // pictures it draws into (null before).
  const std::string& DisplayTab() const { return strDisplayTab; }
  forms::PictureBox* MohrPicture() const { return pctMohrPicture; }
  // Forgets the diagram's picture (a later pick takes the tab's picture over again).
  void MohrPicture(forms::PictureBox* p) { pctMohrPicture = p; }
  forms::PictureBox* StereoPicture() const { return pctStereoPicture; }

  cStereonet& MohrDrawer() { return *oMohrDrawer; }
  cStereonet& NetDrawer() { return *oNetDrawer; }

 private:
  ExportSwitches mExports;

  // Per-datum data of the last intake, the tensor drawn and the geometry of the pictures.
  MohrGridData mData;
  std::vector<int> intRowDatum;  // grid row -> datum, 0 none
  float sngStressRatio = 0, sngSHmax = 0, sngShmin = 0;
  std::array<float, 4> sngAxisPlunge{}, sngAxisAzimuth{};

  float sngXOrigin = 0, sngYOrigin = 0, sngAxisLength = 0;
  float sngNetCx = 0, sngNetCy = 0, sngNetRadius = 0;
  int intPictureWidth = 0, intPictureHeight = 0;
  float sngSymbolSize = 0;
  std::string strDisplayTab;
  forms::PictureBox* pctMohrPicture = nullptr;
  forms::PictureBox* pctStereoPicture = nullptr;

  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;
  std::unique_ptr<cStereonet> oMohrDrawer, oNetDrawer;
  MohrSurfaces mSurfaces;
  cProcessingSheetLink* Link = nullptr;

  float sngMohrTsMax = 0;
  std::array<std::string, 2> strEPSgraphic{}, strDXFgraphic{}, strSVGgraphic{};

  // The worksheet's rows as the user left them (nullptr: none handed).
  cProcessingRows* Rows() const;
  void ResizeData(int n);
  // Stores R and derives the SHmax and Shmin azimuths from the axes set before. No R leaves R as
  // it was.
  void StressRatio(const ::StressRatio& value);
  // Stores the axes and their angles (AxisPlunge/AxisAzimuth).
  void Axes(const std::array<StressAxis, 3>& axes);
  // The diagram of the data taken in under the tensor and options in force.
  void Evaluate();
  // The Mohr tab's diagram cleared when no datum was taken in, and the count told (DataTaken).
  void WriteIntake();
  // The identifier of datum i: its Id as the intake read it.
  const std::string& DatumIdentifier(int i) const;
  // Hands the drawer's text with its trailer to slot `slot` and turns the drawer's switch off.
  void StoreExport(cStereonet& drawer, int slot);
  void DrawDiagramBody();
};
