#pragma once
// What the drawing of the optimisation reads of the engine, and nothing more: the display
// settings, the data taken in and their results, the current tensor, the result panel's texts
// and the few method and display values the drawings follow. Each member refers to the value the
// engine keeps (read-only; the engine outlives its drawing), so a drawing always shows what the
// engine holds when it is made.
#include "engines/EngineSettings.h"
#include "engines/MisfitFunction.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "graphics/ExportSwitches.h"

#include <optional>
#include <string>

class cProcessingSheetLink;

struct ShearDrawingView {
  const EngineSettings& Settings;
  const ShearDataTables& Data;
  const ShearTensorState& Tensor;
  // The result panel's texts and nT as the worksheet holds it (none without a worksheet).
  const ShearResultTexts& Texts;
  const std::optional<float>& InitialCount;
  // The vector export switches and the files the exported texts are named after.
  const ExportSwitches& Exports;
  const std::string& FilePathName;
  const std::string& GraphicFileName;
  // The method in force: the function, faults judged as joints, weighting (its mode 0 factor, 1
  // factor squared, 2 ten to the factor) and the virtual symmetry.
  const MisfitFunction& Function;
  const bool& FaultsAsNISDJoint;
  const bool& Weighting;
  const int& WeightingMode;
  const bool& Symmetry;
  // The optimisation's display: the tendency drawn, the modelled shear and its colour (red + 256
  // green + 65536 blue), the histogram of F rather than of the misfit.
  const bool& SlipTendency;
  const bool& DilationTendency;
  const bool& PlotShear;
  const int& ModelledShearColor;
  const bool& ShearHistoFunction;
  // SHmax and Shmin azimuths of the current tensor, degrees 0 to 360.
  const float& StressSHmax;
  const float& StressShmin;
  // The worksheet's link, which draws the subset legend (none without a worksheet).
  cProcessingSheetLink* const& Link;

  // The graphic property arrays of the settings; an index outside 0-31 throws std::out_of_range.
  bool GraphicBooleans(int i) const { return BooleanOf(Settings, i); }
  int GraphicIntegers(int i) const { return IntegerOf(Settings, i); }
  float GraphicSingles(int i) const { return SingleOf(Settings, i); }
  int GraphicLongs(int i) const { return LongOf(Settings, i); }
  static bool BooleanOf(const EngineSettings& s, int i);
  static int IntegerOf(const EngineSettings& s, int i);  // the 16-bit value the worksheet keeps
  static float SingleOf(const EngineSettings& s, int i);
  static int LongOf(const EngineSettings& s, int i);
  // Hands slots 0 to 31 as these give them to a drawer with the four slot setters (a Boolean as
  // -1 or 0).
  template <class Drawer>
  void HandGraphicSlots(Drawer& d) const {
    for (int k = 0; k <= 31; ++k) {
      d.GraphicBooleans(k, GraphicBooleans(k) ? -1 : 0);
      d.GraphicIntegers(k, GraphicIntegers(k));
      d.GraphicSingles(k, GraphicSingles(k));
      d.GraphicLongs(k, GraphicLongs(k));
    }
  }
};
