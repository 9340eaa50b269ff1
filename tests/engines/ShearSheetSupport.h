#pragma once
// The optimisation engine on a headless processing worksheet: the worksheet's own controls, its
// grid filled as the fill does, and the recording double of its link.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearTabBinding.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cShearTabPresenter.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shear_test {

using processing_test::DataRow;
using processing_test::Fault;
using processing_test::MakeDataRow;

// The tab in front as the worksheet hands it to its optimisation engine, from the tab's index
// (6 the optimisation tab, 7 the stability curves, 8 the Mohr circle); a test's own engine is
// handed it by the test.
inline ShearTabInFront TabInFrontOf(int tab) {
  switch (tab) {
    case 6: return ShearTabInFront::Optimisation;
    case 7: return ShearTabInFront::Stability;
    case 8: return ShearTabInFront::MohrCircle;
    default: return ShearTabInFront::Other;
  }
}

struct ShearSheet : processing_test::ProcessingSheetFixture {
  // The worksheet's own display of the tabs, for an engine of the test's own.
  cShearTabPresenter display{sheet.Views().shear, sheet.Views().sheet, link.Flags(), sheet.CurrentTensorValue()};
  cProcessingShearInterface engine;

  ShearSheet() {
    BindShearEngine(engine, sheet, link);
    engine.Display(&display);
    // nT as the worksheet hands it to its own engine: at the start and on every change.
    auto& initial = sheet.Ctl<forms::TextBox>("txtShear", 0);
    engine.InitialCount(mOrvaneMain::SingleFromString(initial.Text()));
    initial.Change = [this, &initial] { engine.InitialCount(mOrvaneMain::SingleFromString(initial.Text())); };
  }

  forms::Label& Label(const char* name, int index = -1) {
    return sheet.Ctl<forms::Label>(name, index);
  }
  forms::TextBox& Box(const char* name, int index = -1) {
    return sheet.Ctl<forms::TextBox>(name, index);
  }
  std::string Cell(int r, int c) const { return grid.TextMatrix(r, c); }
  bool Bold(int r, int c) const { return grid.Format(r, c).bold; }
  forms::Color Fore(int r, int c) const { return grid.Format(r, c).fore; }

  // The current tensor given to the engine field by field as the tab's boxes write it (the axes,
  // the magnitudes, the mean stress, Phi and R; R' left as it is), as the tab dispatch gives it.
  struct BoxTexts {
    std::array<std::string, 3> Axes, Magnitudes;
    std::string MeanStress, Phi, R;
  };
  void Tensor(const BoxTexts& t) {
    for (std::size_t k = 0; k < 3; ++k) {
      std::optional<StressAxis> axis;
      int decimals = 0;
      if (!t.Axes[k].empty()) axis = stress_text::ParseAxis(t.Axes[k], &decimals);
      engine.GiveAxis(k, axis, decimals);
    }
    for (std::size_t k = 0; k < 3; ++k) engine.GiveMagnitude(k, stress_text::ParseMagnitude(t.Magnitudes[k]));
    engine.GiveMeanStress(stress_text::ParseMagnitude(t.MeanStress));
    engine.GivePhi(stress_text::ParseRatio(t.Phi));
    engine.GiveR(stress_text::ParseRatio(t.R));
  }
  // Intake and processing as the tab dispatch runs them (the intake weighs the data by the
  // weighting handed before).
  void Run() {
    engine.FormatGrid();
    engine.TransferData(false, false);
    engine.ProcessShear();
  }
};

// Every layer of the result net: data, shear, axes, stress symbol, legends, histogram, title,
// details, triangle, the insert's stress symbol and the slip-tendency colours.
inline void ResultNetLayersOn(cProcessingShearInterface& e) {
  ChangeMethodDisplay(e, [&](MethodDisplaySettings& d) { d.PlotShear = true; });
  ChangeSettings(e, [&](EngineSettings& v) {
    v.Net.PlotData = true;
    v.Net.DisplayGreatCircles = true;
    v.Net.DisplaySlipDirections = true;
    v.Net.DisplayPBTaxes = true;
    v.Net.DisplayPaxis = true;
    v.Net.DisplayBaxis = true;
    v.Net.DisplayTaxis = true;
    v.Net.DisplaySHmax = true;
    v.Net.DisplayShmin = true;
    v.Net.UseAllData = true;
    v.Stress.DrawStressAxis = true;
    v.Stress.DrawStressArrows = true;
    v.Stress.DrawStressSymbol = true;
    v.Stress.DrawAxisLegend = true;
    v.Stress.PlotHistogram = true;
    v.Net.DisplayTitle = true;
    v.Net.DisplayDetails = true;
    v.Net.DisplayFrohlichTriangle = true;
    v.Stress.InsertStressSymbol = 1;
  });
  ChangeMethodDisplay(e, [&](MethodDisplaySettings& d) { d.SlipTendency = true; });
}
// Every uncertainty plot: axes, distribution, frequency bars, deviations, the insert's deviation.
inline void UncertaintyPlotsOn(cProcessingShearInterface& e) {
  ChangeSettings(e, [&](EngineSettings& v) {
    v.Net.Uncertainties = true;
    v.Net.AxisUncertainties = true;
    v.Net.DistributionUncertainties = true;
    v.Net.FrequencyBars = true;
    v.Net.StandardDeviation = true;
    v.Stress.InsertStandardDeviation = true;
  });
}

}  // namespace shear_test
