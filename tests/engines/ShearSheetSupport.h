#pragma once
// The optimisation engine on a headless processing worksheet: the worksheet's own controls, its
// grid filled as the fill does, and the recording double of its link.
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"

#include <string>
#include <vector>

namespace shear_test {

using processing_test::DataRow;
using processing_test::Fault;
using processing_test::MakeDataRow;

struct ShearSheet : processing_test::ProcessingSheetFixture {
  cProcessingShearInterface engine;

  ShearSheet() { engine.TransferForm(sheet, link); }

  forms::Label& Label(const char* name, int index = -1) {
    return sheet.Ctl<forms::Label>(name, index);
  }
  forms::TextBox& Box(const char* name, int index = -1) {
    return sheet.Ctl<forms::TextBox>(name, index);
  }
  std::string Cell(int r, int c) const { return grid.TextMatrix(r, c); }
  bool Bold(int r, int c) const { return grid.Format(r, c).bold; }
  forms::Color Fore(int r, int c) const { return grid.Format(r, c).fore; }

  // The current tensor through the setter, slots 1 to 11, as the tab dispatch pushes it.
  void Tensor(const std::vector<std::string>& slots) {
    for (size_t i = 0; i < slots.size() && i < 11; ++i) {
      std::string v = slots[i];
      engine.StressParameter(static_cast<int>(i) + 1, v);
    }
  }
  // Intake and processing as the tab dispatch runs them.
  void Run() {
    engine.FormatGrid();
    engine.TransferData(false, false);
    engine.Weighting(engine.WeightingMode, engine.bWeighting);
    engine.ProcessShear();
  }
};

// Every layer of the result net: data, shear, axes, stress symbol, legends, histogram, title,
// details, triangle, the insert's stress symbol and the slip-tendency colours.
inline void ResultNetLayersOn(cProcessingShearInterface& e) {
  e.PlotData = e.PlotShear = e.DisplayGreatCircles = e.DisplaySlipDirections = true;
  e.DisplayPBTaxes = e.DisplayPaxis = e.DisplayBaxis = e.DisplayTaxis = true;
  e.DisplaySHmax = e.DisplayShmin = e.UseAllData = true;
  e.DrawStressAxis = e.DrawStressArrows = e.DrawStressSymbol = true;
  e.DrawAxisLegend = e.PlotHistogram = e.DisplayTitle = e.DisplayDetails = true;
  e.DisplayFrohlichTriangle = true;
  e.InsertStressSymbol = 1;
  e.SlipTendency = true;
}
// Every uncertainty plot: axes, distribution, frequency bars, deviations, the insert's deviation.
inline void UncertaintyPlotsOn(cProcessingShearInterface& e) {
  e.Uncertainties = e.AxisUncertainties = e.DistributionUncertainties = true;
  e.FrequencyBars = e.StandardDeviation = e.InsertStandardDeviation = true;
}

}  // namespace shear_test
