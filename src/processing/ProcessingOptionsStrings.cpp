/*
 * Turns the options into tab-separated records without field names, so a value is known only by
 * its position. Each call rebuilds the shared head, then extends it for one tab.
 */
#include "processing/ProcessingOptionsStrings.h"

#include <string>

#include "engines/EngineSettings.h"
#include "engines/MisfitFunction.h"
#include "engines/ProcessingOptionValues.h"
#include "geometry/mOrvaneMain.h"
#include "processing/ProcessingRunState.h"

namespace {

// True becomes -1, not 1; the symmetry field closing the optimisation string is written as 1 or 0
// instead.
std::string Flag(bool v) { return v ? "-1" : "0"; }
std::string Number(float v) { return mOrvaneMain::SingleToLocaleString(v); }

}  // namespace

void WriteProcessingOptionsStrings(ProcessingRunState& run, ProcessingTab tab, const ProcessingOptionValues& options,
                                   const EngineSettings& display, bool symmetry) {
  // Cleared before the tab is tested, so a tab without a branch below leaves all three empty.
  run.strProcessingOptionsPBT.clear();
  run.strProcessingOptionsDieder.clear();
  run.strProcessingOptionsOptim.clear();
  // Index 2, weighting on and mode 1 give 2, -1, 1.
  run.strCommonOptions =
      std::to_string(options.IndexRejectedData) + "\t" + Flag(options.Weighting) + "\t" + std::to_string(options.WeightingMode);
  if (tab == ProcessingTab::PbtAxes) {
    run.strProcessingOptionsPBT =
        run.strCommonOptions + "\t" + Number(display.Stat.LimitAngle) + "\t" + Flag(display.Stat.AutoLimitAngle);
  } else if (tab == ProcessingTab::RightDihedron) {
    // The doubled tab leaves the fifth field empty, keeping FaultsAsMJoint sixth and the cone
    // angle seventh.
    run.strProcessingOptionsDieder = run.strCommonOptions + "\t" + Flag(options.Smoothing) + "\t\t" +
                                     Flag(options.FaultsAsMJoint) + "\t" + std::to_string(options.DiederConeAngle);
  } else if (IsOptimisationTab(tab)) {
    run.strProcessingOptionsOptim = run.strCommonOptions;
    // List order is field order: these fifteen values become fields 4 to 18.
    for (const std::string& f :
         {Flag(options.Smoothing), Flag(options.FaultsAsNISDJoint), Flag(options.FaultsAsMJoint), Number(options.ShearIFA),
          Number(options.ShearCOH), std::to_string(MisfitFunctionCode(options.OptimFct)), Number(options.FctRatio),
          std::to_string(options.FctExp), Number(options.FctMax), std::to_string(options.FctVariabilityPercent),
          Flag(options.UseSlipSense[0]), Flag(options.UseSlipSense[1]), Flag(options.UseSlipSense[2]),
          Flag(options.UseSlipSense[3]), std::to_string(symmetry ? 1 : 0)})
      run.strProcessingOptionsOptim += "\t" + f;
  }
}
