#pragma once
// The two stereonets beside a data worksheet's grid: net 1 shows the datum of one grid row, net 2
// (the global net) all rows or a range of rows together. Each net has its own drawer; the object
// holds the display switches and its copy of the graphic property slots 0 to 21, hands them to
// the drawers, and reads the grid cell by cell in the data grid's column layout without ever
// writing to it.
//
// With one of the export switches on, the same drawing calls append EPS, DXF or SVG text in the
// drawer instead of painting; the object adds the trailer and keeps the finished text of each
// net until the next export of that net replaces it. The worksheet writes the file.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/ExportSwitches.h"

class cStereonet;
namespace forms {
class PictureBox;
}  // namespace forms

class cStereoDataSheet {
 public:
  static constexpr int kSlots = 22;  // graphic property slots 0 to 21

  cStereoDataSheet();
  ~cStereoDataSheet();
  cStereoDataSheet(const cStereoDataSheet&) = delete;
  cStereoDataSheet& operator=(const cStereoDataSheet&) = delete;

  // --- settings (write-only) -----------------------------------------------------------------
  // The site's magnetic declination text ("5W", "3E"); "" gives 0.
  void Declination(const std::string& text);
  // A path: its file name with extension is named in the vector headers; "" keeps the name.
  void GraphicFileName(const std::string& path);
  void Hemisphere(bool v) { bHemisphere = v; }
  void PROJECTION(bool v) { bPROJECTION = v; }
  void S1ArrowColor(long v) { lngS1ArrowColor = v; }
  void S2ArrowColor(long v) { lngS2ArrowColor = v; }
  void S3ArrowColor(long v) { lngS3ArrowColor = v; }
  void DefaultColor(bool v) { bDefaultColor = v; }
  void SNetGeyValueAsConfidenceLevel(bool v) { bSNetGeyValueAsConfidenceLevel = v; }
  void SNetLineWidthAsWeight(bool v) { bSNetLineWidthAsWeight = v; }
  void SNetDisplayPaxis(bool v) { bSNetDisplayPaxis = v; }
  void SNetDisplayBaxis(bool v) { bSNetDisplayBaxis = v; }
  void SNetDisplayTaxis(bool v) { bSNetDisplayTaxis = v; }
  void SNetDisplaySHmax(bool v) { bSNetDisplaySHmax = v; }
  void SNetDisplayShmin(bool v) { bSNetDisplayShmin = v; }
  void GNetDisplayData(bool v) { bGNetDisplayData = v; }
  void GNetTangentLineation(bool v) { bGNetTangentLineation = v; }
  void GNetDisplaySlipDirections(bool v) { bGNetDisplaySlipDirections = v; }
  void GNetDisplayPoles(bool v) { bGNetDisplayPoles = v; }
  void GNetDisplayGreatCircles(bool v) { bGNetDisplayGreatCircles = v; }
  void GNetDisplayPaxis(bool v) { bGNetDisplayPaxis = v; }
  void GNetDisplayBaxis(bool v) { bGNetDisplayBaxis = v; }
  void GNetDisplayTaxis(bool v) { bGNetDisplayTaxis = v; }
  void GNetDisplaySHmax(bool v) { bGNetDisplaySHmax = v; }
  void GNetDisplayShmin(bool v) { bGNetDisplayShmin = v; }
  void DisplayPTaxesInFocalMechanism(bool v) { bDisplayPTaxesInFocalMechanism = v; }
  void DisplaySlipDirectionInFocalMechanism(bool v) { bDisplaySlipDirectionInFocalMechanism = v; }
  void ScaleBeachBall(bool v) { bScaleBeachBall = v; }
  void BBallFillColor(long v) { lngBBallFillColor = v; }

  // --- export switches and texts -------------------------------------------------------------
  // The switches reach the drawers at the next initialisation of a net; the drawing calls never
  // change them, only the caller does.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  // The finished text of the last export of net 1 (index 0) or net 2 (index 1);
  // std::out_of_range for any other index.
  const std::string& EPSgraphic(int index) const { return strEPSgraphics.at(Index2(index)); }
  const std::string& DXFgraphic(int index) const { return strDXFgraphics.at(Index2(index)); }
  const std::string& SVGgraphic(int index) const { return strSVGgraphics.at(Index2(index)); }

  // --- graphic properties (slots 0 to 21; std::out_of_range for any other) -------------------
  void GraphicBooleans(int index, bool value) { Booleans.at(Slot(index)) = value; }
  void GraphicIntegers(int index, int value) { Integers.at(Slot(index)) = value; }
  void GraphicSingles(int index, float value) { Singles.at(Slot(index)) = value; }
  void GraphicLongs(int index, long value) { Longs.at(Slot(index)) = value; }
  // Copies the four arrays, slot by slot, into the drawers of net 1 and net 2.
  void TransferGraphicProperties();

  // --- drawing -------------------------------------------------------------------------------
  // Prepares net 1 on the picture for a row (the grid's current one), given by its cells.
  void pctNet1Initialise(forms::PictureBox& picture, const std::vector<std::string>& cells);
  // Prepares the empty global net on the picture.
  void pctNet2Initialise(forms::PictureBox& picture);
  // Draws one grid row, given by its cells, on net 1 (with an export switch on: finishes net 1's
  // export text).
  void RefreshNet1(forms::PictureBox& picture, const std::vector<std::string>& cells);
  // Adds one grid row, given by its cells, to net 2 (drawn on the picture the last
  // pctNet2Initialise gave).
  void Net2PlotData(forms::PictureBox& picture, const std::vector<std::string>& cells);
  // The "Too many data" notice on net 2.
  void Net2TooManyData(forms::PictureBox& picture);
  // Sizes net 2's slip arrows for a drawing of dataCount rows (after pctNet2Initialise).
  void Net2ArrowsFor(int dataCount);
  // With an export switch on, finishes net 2's export text.
  void EPSNet2Terminate();

  // Read-outs of the drawers (tests, the worksheet's pick of pixels).
  const cStereonet& Stereonet1() const { return *oStereonet1; }
  const cStereonet& Stereonet2() const { return *oStereonet2; }
  int DeclinationDegrees() const { return intDeclination; }

 private:
  static int Slot(int index);
  static int Index2(int index);
  // Steps 1 to 5 of both initialisations; returns the base radius r0.
  float PreparePicture(cStereonet& drawer, forms::PictureBox& picture);
  // The rest of both initialisations: the net of the radius drawn on the prepared picture, its
  // settings given and its document begun with the comment.
  void DrawEmptyNet(cStereonet& drawer, forms::PictureBox& picture, float radius, const std::string& comment);
  // The initialisation of net 1 for a row, its failure reported as "Error when initializing Net 1".
  void InitialiseNet1(forms::PictureBox& picture, const std::vector<std::string>& cells);
  // Draws the datum of a row on net 1 (steps 2 and 4 to 12); throws on a failure.
  void DrawNet1Row(forms::PictureBox& picture, const std::vector<std::string>& cells);
  // Opens and closes a figure group of a drawer, counting the open ones so that a figure ended
  // early can still be closed.
  void Open(cStereonet& drawer, int& depth, const std::string& id);
  void Close(cStereonet& drawer, int& depth);
  // Closes the groups still open and stores the finished export text of net (0 or 1).
  void FinishExport(cStereonet& drawer, int& depth, int net);
  // A failure of a net-2 step: one message per refresh of the global net.
  void Net2Failure(const std::exception& e);
  static void ReportFailure(const std::string& action, const std::exception& e);

  std::unique_ptr<cStereonet> oStereonet1, oStereonet2;
  cOrvaneSub oOrvaneSub;
  cOrvaneFileName oOrvaneFileName;

  int intDeclination = 0;
  std::string strGraphicFileName;
  bool bHemisphere = false, bPROJECTION = false;
  long lngS1ArrowColor = 0, lngS2ArrowColor = 0, lngS3ArrowColor = 0;
  bool bDefaultColor = false;
  bool bSNetGeyValueAsConfidenceLevel = false, bSNetLineWidthAsWeight = false;
  bool bSNetDisplayPaxis = false, bSNetDisplayBaxis = false, bSNetDisplayTaxis = false;
  bool bSNetDisplaySHmax = false, bSNetDisplayShmin = false;
  bool bGNetDisplayData = false, bGNetTangentLineation = false, bGNetDisplaySlipDirections = false;
  bool bGNetDisplayPoles = false, bGNetDisplayGreatCircles = false;
  bool bGNetDisplayPaxis = false, bGNetDisplayBaxis = false, bGNetDisplayTaxis = false;
  bool bGNetDisplaySHmax = false, bGNetDisplayShmin = false;
  bool bDisplayPTaxesInFocalMechanism = false, bDisplaySlipDirectionInFocalMechanism = false;
  bool bScaleBeachBall = true;
  long lngBBallFillColor = 0xFF0000;

  ExportSwitches mExports;
  std::array<std::string, 2> strEPSgraphics, strDXFgraphics, strSVGgraphics;

  std::array<bool, kSlots> Booleans{};
  std::array<int, kSlots> Integers{};
  std::array<float, kSlots> Singles{};
  std::array<long, kSlots> Longs{};

  int net1Depth_ = 0, net2Depth_ = 0;   // groups open in the current figure of each net
  bool net2Reported_ = false;           // a net-2 failure was reported since the last initialisation
};
