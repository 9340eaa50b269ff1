// The Mohr engine's seam with the worksheet: it reports the progress of its drawings to the
// feedback it is handed (the tab's bar through the worksheet's binding) and tells the count of
// each intake, which the binding shows on the tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MohrSheetSupport.h"
#include "platform/forms/ProgressBar.h"
#include "processing/MohrTabBinding.h"

namespace {

using namespace mohr_test;

// Flattens the three callbacks into one ordered list of strings, so a single comparison checks the
// count, the order and the closing call together.
struct Recorded {
  std::vector<std::string> calls;
  // The callbacks capture this object's address, so it must stay in place and alive while a
  // drawing can still report through them.
  ProgressFeedback Feedback() {
    ProgressFeedback f;
    f.OnStart = [this](int n) { calls.push_back("start " + std::to_string(n)); };
    f.OnStep = [this](int i) { calls.push_back("step " + std::to_string(i)); };
    f.OnFinish = [this] { calls.push_back("finish"); };
    return f;
  }
};

TEST(MohrSurfaces, EachDrawingReportsEveryDatumToItsFeedbackAndEnds) {
  MohrSheet s;
  s.Magnitudes(100, 60, 20);
  Axes(s.engine, "10/020", "20/290", "66/145", "0.5");
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX"),
          Datum("F3", "1", 40, 70, 40, 70, "NX")},
         {{50, 20}, {40, 10}, {30, 5}});
  ASSERT_EQ(s.engine.DataCount(), 3);

  Recorded r;
  // Only the progress feedback is replaced; the other surfaces stay those of the worksheet's
  // binding.
  MohrSurfaces surfaces = MohrTabSurfaces(s.sheet);
  surfaces.Progress = r.Feedback();
  // Handed over after the load: the expected list relies on the three datums already taken in
  // surviving this call.
  s.engine.TransferForm(surfaces, s.link);
  const std::vector<std::string> expected{"start 3", "step 1", "step 2", "step 3", "finish"};

  s.engine.InitialiseMohrPicture("MohrTab", s.Picture("pctMohr"));
  s.engine.MohrDrawDiagram();
  EXPECT_EQ(r.calls, expected) << "diagram";

  // Without this the second comparison would see the calls of both drawings, ten entries instead
  // of five.
  r.calls.clear();
  s.engine.MohrDrawStereonet();
  EXPECT_EQ(r.calls, expected) << "stereonet";
}

TEST(MohrSurfaces, TheWorksheetsBindingMovesTheTabsBarAndShowsTheIntakeCount) {
  MohrSheet s;
  s.Magnitudes(100, 60, 20);
  Axes(s.engine, "10/020", "20/290", "66/145", "0.5");
  auto& bar = s.sheet.Ctl<forms::ProgressBar>("pgbProgress", 8);
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX")}, {{50, 20}, {40, 10}});
  EXPECT_EQ(s.Label("lblMohrSelectedDataValue").Caption(), "2");
  s.DrawAll();
  // Two datums give a maximum of 2, and the last step leaves the value there even though the bar
  // is hidden.
  EXPECT_FLOAT_EQ(bar.Max(), 2.0f);
  EXPECT_FLOAT_EQ(bar.Value(), 2.0f);
  EXPECT_FALSE(bar.Visible()) << "hidden once the drawing is done";

  // A datum fewer: the count follows at once.
  processing_test::MarkRows(s.grid, [&](int r) { return r == s.FirstDataRow(); });
  // Marking rows alone does not update the label; this new intake does, with no redraw needed.
  s.engine.TransferData(s.run);
  EXPECT_EQ(s.Label("lblMohrSelectedDataValue").Caption(), "1");
}

TEST(MohrSurfaces, AnEngineHandedNoSurfacesTakesNothingInAndDrawsNothing) {
  cProcessingMohrInterface engine;
  processing_test::RecordingSheetLink link;
  // No intake can report -1, so even an intake of 0 datums would show up.
  int told = -1;
  engine.DataTaken = [&told](int n) { told = n; };
  engine.TransferForm(MohrSurfaces{}, link);
  engine.TransferData(ShearResult{});
  EXPECT_EQ(told, -1) << "no grid, no intake";
  EXPECT_EQ(engine.DataCount(), 0);
  engine.MohrDrawStereonet();
  engine.FormResize();
  EXPECT_EQ(engine.StereoPicture(), nullptr);
}

}  // namespace
