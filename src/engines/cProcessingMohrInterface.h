#pragma once
// The engine of the processing worksheet's Mohr tab. It computes no stress of its own: it reads
// back from the processing grid what the rotational optimisation engine wrote there (resolved
// normal and shear stress, failure point) with the datum's orientation and codes, and draws the
// Mohr diagram of the current tensor (large on the Mohr tab, small on the optimisation tab) and a
// companion stereonet. A datum picked on either graph is marked on both and reported to the
// worksheet through HighlightDataOnShearNet.
//
// Per-datum arrays run from 1 to intDataCount (slot 0 unused). The worksheet pushes every
// setting in before each use; the engine has no defaults of its own.

#include "engines/EngineSettings.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/Event.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class Form;
class Grid;
class PictureBox;
}  // namespace forms
class cProcessingSheetLink;
class cStereonet;

class cProcessingMohrInterface {
 private:
  EngineSettings mSettings;

 public:
  // The worksheet's display settings, handed over whole before each run. The read-only members
  // further down that refer into them are the names the drawing code reads.
  void Settings(const EngineSettings& s) { mSettings = s; }
  const EngineSettings& Settings() const { return mSettings; }

  cProcessingMohrInterface();
  ~cProcessingMohrInterface();
  cProcessingMohrInterface(const cProcessingMohrInterface&) = delete;
  cProcessingMohrInterface& operator=(const cProcessingMohrInterface&) = delete;

  // ---- Settings (stored as pushed in) ----------------------------------------------------------
  std::string GraphicFileName, FilePathName;
  float Sigma1Mag = 0, Sigma2Mag = 0, Sigma3Mag = 0;
  float ShearCOH = 0;  // cohesion of the friction line (diagram units)
  float ShearIFA = 0;  // friction angle, degrees
  const bool& Hemisphere = mSettings.Net.Hemisphere;
  const bool& PROJECTION = mSettings.Net.PROJECTION;
  const int& Declination = mSettings.Net.Declination;
  const forms::Color& S1ArrowColor = mSettings.Stress.S1ArrowColor;
  const forms::Color& S2ArrowColor = mSettings.Stress.S2ArrowColor;
  const forms::Color& S3ArrowColor = mSettings.Stress.S3ArrowColor;
  const bool& DefaultColor = mSettings.Stress.DefaultColor;
  const bool& DisplayMagNorth = mSettings.Net.DisplayMagNorth;
  int AutoRefreshLimit = 0;  // accepted for the common engine interface
  const bool& DataColorPalette = mSettings.Net.DataColorPalette;
  bool EPS = false, DXF = false, EPS2 = false, DXF2 = false, SVG = false;
  bool DisplayDataType = false, DisplayMohrDomains = false, DisplayDataTypeLegend = false;
  const bool& DisplaySlipDirections = mSettings.Net.DisplaySlipDirections;
  const bool& DisplayPoles = mSettings.Net.DisplayPoles;
  const bool& DisplayGreatCircles = mSettings.Net.DisplayGreatCircles;
  const bool& TangentLineation = mSettings.Net.TangentLineation;
  const bool& DrawStressAxis = mSettings.Stress.DrawStressAxis;
  const bool& DrawStressArrows = mSettings.Stress.DrawStressArrows;
  const bool& DisplayDetails = mSettings.Net.DisplayDetails;
  const int& DisplayTextSize = mSettings.Net.DisplayTextSize;
  bool SlipTendency = false, DilationTendency = false;
  const bool& ColorBySubset = mSettings.Subsets.ColorBySubset;
  const bool& ColorByFrohlich = mSettings.Subsets.ColorByFrohlich;
  const forms::Color& FrohlichBackColor = mSettings.Net.FrohlichBackColor;
  int MohrBackColor = 0;

  // Index outside 0-31 (graphic arrays) or 0-9 (subset colours) throws std::out_of_range.

  // Stores the axis text of slot i (0-3) and parses it into sngAxisPlunge/sngAxisAzimuth.
  void StressParameter(int i, const std::string& value);
  const std::string& StressParameter(int i) const;
  // Stores R and derives the SHmax and Shmin azimuths from the axes set before. A text that is
  // not a number leaves R as it was.
  void StressRatio(const std::string& value);

  float MohrTsMax() const { return sngMohrTsMax; }
  // The vector texts of graphic 0 (the diagram) and 1 (the stereonet); index outside 0-1 throws.
  std::string EPSgraphic(int i) const;
  std::string DXFgraphic(int i) const;
  std::string SVGgraphic(int i) const;
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;

  // ---- Worksheet and data -----------------------------------------------------------------------
  void TransferForm(forms::Form& sheet, cProcessingSheetLink& link);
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

  // ---- State (read by the worksheet's read-outs and by tests) ------------------------------------
  int intDataCount = 0;
  std::vector<int> intDataRow, intRowIndex, intRowDatum, intDataType, intActivation;
  std::vector<float> sngWeight, sngDip, sngDipDir, sngPlunge, sngAzimuth;
  std::vector<std::string> strSense;
  std::vector<float> sngPpl, sngBpl, sngTpl, sngNmag, sngTmag, sngNfailure, sngTfailure;
  std::vector<int> lngDataColor;
  float sngStressRatio = 0, sngSHmax = 0, sngShmin = 0;
  std::array<float, 4> sngAxisPlunge{}, sngAxisAzimuth{};

  float sngXOrigin = 0, sngYOrigin = 0, sngAxisLength = 0;
  float sngNetCx = 0, sngNetCy = 0, sngNetRadius = 0;
  int intPictureWidth = 0, intPictureHeight = 0;
  float sngSymbolSize = 0;
  std::string strDisplayTab;
  forms::PictureBox* pctMohrPicture = nullptr;
  forms::PictureBox* pctStereoPicture = nullptr;

  cStereonet& MohrDrawer() { return *oMohrDrawer; }
  cStereonet& NetDrawer() { return *oNetDrawer; }

 private:
  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;
  std::unique_ptr<cStereonet> oMohrDrawer, oNetDrawer;
  forms::Form* fForm = nullptr;
  cProcessingSheetLink* Link = nullptr;

  std::array<std::string, 4> strStressParameter{};
  float sngMohrTsMax = 0;
  const std::array<bool, 32>& bGraphicBooleans = mSettings.Graphics.Booleans;
  const std::array<int, 32>& intGraphicIntegers = mSettings.Graphics.Integers;
  const std::array<float, 32>& sngGraphicSingles = mSettings.Graphics.Singles;
  const std::array<forms::Color, 32>& lngGraphicLongs = mSettings.Graphics.Longs;
  const std::array<forms::Color, 10>& lngSubsetColor = mSettings.Subsets.Colors;
  std::array<std::string, 2> strEPSgraphic{}, strDXFgraphic{}, strSVGgraphic{};

  forms::Grid* Grid() const;
  bool AnyExport() const { return EPS || EPS2 || DXF || DXF2 || SVG; }
  void ResizeData(int n);
  void ComputeMohrTsMax();
  // The identifier of datum i: grid column 3 of its current row.
  std::string DatumIdentifier(int i) const;
  // Hands the drawer's text with its trailer to slot `slot` and turns the drawer's switch off.
  void StoreExport(cStereonet& drawer, int slot);
  void ShowProgress(bool visible);
  void DrawDiagramBody();
};
