#pragma once
// The display settings the worksheet hands to the engines of its stereonet, rose, statistics and
// rotation tabs before each run. Each engine keeps them for its next transfer or drawing; they
// start at zero, False or empty until the worksheet sets them.
#include <array>
#include <string>

class cTabEngineSettings {
 public:
  int AutoRefreshLimit = 0;
  std::string FilePathName, GraphicFileName;
  int Declination = 0;  // whole degrees
  bool PROJECTION = false, Hemisphere = false;
  bool DataColorPalette = false, DisplayMagNorth = false, DisplayDetails = false, DisplayTitle = false;
  bool PlotData = false, DisplaySlipDirections = false, DisplayPoles = false, DisplayGreatCircles = false;
  bool TangentLineation = false;
  bool DisplayPBTaxes = false, DisplayPaxis = false, DisplayBaxis = false, DisplayTaxis = false;
  bool DisplaySHmax = false, DisplayShmin = false, UseAllData = false;
  int NetRoseColor = 0, NetGridColor = 0;
  bool RoseProjection = false, RoseType = false, RoseMovingAverageWeighting = false;
  int RoseBinSize = 0, RoseAperture = 0;
  float RoseWeightingFactor = 0;
  int NetRoseOrder = 0;
  bool RoseFrequencyLines = false, RoseBySubset = false, RoseOrder = false, RosesDisplayPoles = false;
  int RoseView = 0;
  bool ColorBySubset = false, ColorByFrohlich = false;
  int FrohlichBackColor = 0;
  bool PlotMeanAxis = false, PlotStatData = false, PlotIntersections = false, PlotGreatCircles = false;
  bool AutoLimitAngle = false;
  float LimitAngle = 0;
  bool PlotSelectedDistribution = false, PlotDistributionGreatCircles = false;
  bool DefaultColor = false;
  int S1ArrowColor = 0, S2ArrowColor = 0, S3ArrowColor = 0;
  bool DrawStressAxis = false, DrawStressArrows = false, DrawStressSymbol = false, DrawAxisLegend = false;
  bool PlotRotationAxis = false, PlotReferencePlane = false;
  int InsertStressSymbol = 0;
  bool DisplayFrohlichTriangle = false;

  // Index outside 0-9 (subset colours) or 0-31 (graphic arrays) throws std::out_of_range and
  // stores nothing.
  void SubsetColor(int i, int colour) { lngSubsetColor.at(Slot(i)) = colour; }
  int SubsetColor(int i) const { return lngSubsetColor.at(Slot(i)); }
  void GraphicBooleans(int i, bool v) { bGraphicBooleans.at(Slot(i)) = v; }
  bool GraphicBooleans(int i) const { return bGraphicBooleans.at(Slot(i)); }
  void GraphicIntegers(int i, int v) { intGraphicIntegers.at(Slot(i)) = v; }
  int GraphicIntegers(int i) const { return intGraphicIntegers.at(Slot(i)); }
  void GraphicSingles(int i, float v) { sngGraphicSingles.at(Slot(i)) = v; }
  float GraphicSingles(int i) const { return sngGraphicSingles.at(Slot(i)); }
  void GraphicLongs(int i, int v) { lngGraphicLongs.at(Slot(i)) = v; }
  int GraphicLongs(int i) const { return lngGraphicLongs.at(Slot(i)); }

 private:
  // A negative index becomes a huge one, which at() refuses.
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
  std::array<int, 10> lngSubsetColor{};
  std::array<bool, 32> bGraphicBooleans{};
  std::array<int, 32> intGraphicIntegers{};
  std::array<float, 32> sngGraphicSingles{};
  std::array<int, 32> lngGraphicLongs{};
};
