// One current tensor on screen, through the real widgets: whatever changes the tensor the
// optimisation tab shows (a magnitude, R or an axis typed in its box, a paste of stress
// parameters, a change of tab, Next, Previous, Apply Stress), the "Current solution" record, its
// row in the solution management window, the separation dialog and the file's current solution
// line show that tensor; a file saved so and opened again shows it on the tab.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Journey.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingCurrentTensor.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cShearTensorBoxes.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

// A tensor as plunge and azimuth of its three axes and R.
struct ShownTensor {
  // Axis k keeps its plunge at index 2k and its azimuth at 2k + 1, so an odd index is an azimuth;
  // ExpectSame relies on this to wrap azimuths only.
  std::array<float, 6> angles{};
  // Negative values stand for a missing R: -1 for an empty text, -5 when the file has no current
  // solution line.
  float r = 0;
  // The place read and its texts before conversion, printed by ExpectSame so that a failure shows
  // both sides as they stood on screen or in the file.
  std::string source;
};

float Number(const std::string& text) { return mOrvaneMain::SingleFromString(text); }

// "PP/AAA" into plunge and azimuth.
void Axis(const std::string& text, float& plunge, float& azimuth) {
  const auto slash = text.find('/');
  // Without a slash both values become -1000, so an empty box or cell cannot pass for a real axis:
  // no plunge lies within 0.6 of that.
  plunge = slash == std::string::npos ? -1000.0f : Number(text.substr(0, slash));
  azimuth = slash == std::string::npos ? -1000.0f : Number(text.substr(slash + 1));
}

ShownTensor Of(const std::string& source, const std::array<std::string, 3>& axes, const std::string& r) {
  ShownTensor t;
  t.source = source + ": " + axes[0] + " " + axes[1] + " " + axes[2] + " R " + r;
  for (std::size_t k = 0; k < 3; ++k) Axis(axes[k], t.angles[2 * k], t.angles[2 * k + 1]);
  // An empty R must not read as a valid 0, hence a value outside the range of R.
  t.r = r.empty() ? -1.0f : Number(r);
  return t;
}

// A stored parameters text ("ROptim: 80/120  05/010  09/280  0.50  0.20").
ShownTensor OfParameters(const std::string& source, const std::string& p) {
  // substr throws when it starts beyond the end of the text. This guard gives an empty string
  // instead, which Of turns into its out-of-range values, so a short record fails the comparison
  // rather than aborting the test.
  auto mid = [&p](std::size_t from, std::size_t n) { return p.size() > from ? p.substr(from, n) : std::string(); };
  // The columns are fixed: in "ROptim: 80/120  05/010  09/280  0.50  0.20" the axes start at 8, 16
  // and 24 and R at 32. A method prefix of another width would shift them all.
  return Of(source, {mid(8, 6), mid(16, 6), mid(24, 6)}, mid(32, 4));
}

// Two tensors alike within the rounding of the stored line (whole degrees, R to 0.01).
void ExpectSame(const ShownTensor& a, const ShownTensor& b, const std::string& road) {
  // Rounding to 0.01 moves R by up to 0.005 and rounding to whole degrees moves an angle by up to
  // 0.5; the limits 0.006 and 0.6 sit just above these.
  bool same = std::fabs(a.r - b.r) < 0.006f;
  for (std::size_t k = 0; k < 6; ++k) {
    float d = std::fabs(a.angles[k] - b.angles[k]);
    // Azimuths are compared round the circle: 359.8 and 0 differ by 359.8, which becomes 0.2.
    // Plunges have no such wrap.
    if (k % 2 == 1) d = std::min(d, 360.0f - d);
    same = same && d < 0.6f;
  }
  EXPECT_TRUE(same) << road << "\n  " << a.source << "\n  " << b.source;
}

// Each reader below turns one place that shows the current solution into a ShownTensor, so that
// all of them can be compared with the tab's by ExpectSame. They only read: the window concerned
// must already be open, or the file saved.
class CurrentTensorJourney : public Journey {
 protected:
  // The tensor the optimisation tab shows in its boxes.
  ShownTensor Tab(frmOrvaneProcessingSheet& p) {
    // The boxes are indexed from 1, as the Sigmas are, while the array starts at 0.
    std::array<std::string, 3> axes;
    for (int k = 1; k <= 3; ++k) axes[static_cast<std::size_t>(k - 1)] = Text(p, "txtShearSigmaOrient", k).toStdString();
    return Of("the tab", axes, Text(p, "txtShearRvalue").toStdString());
  }
  // The magnitudes the tab's boxes show are the tensor's the engine computes with, and the last
  // run's Tsmax (the slip tendency's scale) is the one of those magnitudes.
  void ExpectMagnitudesAgree(frmOrvaneProcessingSheet& p, const std::string& road) {
    // The box values are kept under the Sigma's own number, so box[0] stays unused and box[1] and
    // box[3] below are Sigma 1 and Sigma 3.
    cProcessingShearInterface& engine = p.ShearEngine();
    std::array<float, 4> box{};
    for (int k = 1; k <= 3; ++k) {
      box[static_cast<std::size_t>(k)] = Number(Text(p, "txtShearSigmaMag", k).toStdString());
      EXPECT_FLOAT_EQ(Number(engine.Tensor().MagnitudeText(static_cast<std::size_t>(k - 1))),
                      box[static_cast<std::size_t>(k)])
          << road << ": magnitude of Sigma " << k;
    }
    // Tsmax is compared only after an optimisation; for another kind of last run only the
    // magnitudes are checked. It is recomputed from the magnitudes on screen, so a scale left over
    // from the former ones shows up here.
    if (engine.LastRun().Kind == ShearResultKind::Optimisation) {
      EXPECT_FLOAT_EQ(engine.LastRun().Tsmax, cShearSearch::TsmaxOf(box[1], box[3])) << road;
    }
  }
  // Solution 0 is the "Current solution" record; its parameters text is rounded as the stored line
  // is.
  ShownTensor Record(frmOrvaneProcessingSheet& p) { return OfParameters("the record", p.Solutions().Solution(0).parameters); }
  ShownTensor Management(const forms::Form& d) {
    std::array<std::string, 3> axes;
    // Row 1 holds the current solution, with its axes in columns 3 to 5 and R in column 6.
    for (int k = 0; k < 3; ++k) axes[static_cast<std::size_t>(k)] = CellText(d, "fgrSolutions", 1, 3 + k).toStdString();
    return Of("Manage Solutions", axes, CellText(d, "fgrSolutions", 1, 6).toStdString());
  }
  ShownTensor Separation(const forms::Form& s) {
    return Of("Process & Separate",
              {Text(s, "lblSigma1", 1).toStdString(), Text(s, "lblSigma2", 1).toStdString(),
               Text(s, "lblSigma3", 1).toStdString()},
              Text(s, "lblRpsd", 1).toStdString());
  }
  // The file's current solution line (name, method, three axes, R, ...), read as its fields.
  ShownTensor FileLine(const std::string& path) {
    std::istringstream in(ReadFile(path));
    for (std::string line; std::getline(in, line);) {
      // The tab in the prefix makes the whole first field match, so a solution whose name merely
      // begins with these words is passed over.
      if (line.rfind("Current solution\t", 0) != 0) continue;
      std::vector<std::string> f;
      std::stringstream fields(line);
      for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
      // R is field 5, counted from 0, so a line of fewer than six fields cannot be read and counts
      // as missing.
      if (f.size() < 6) break;
      return Of("the file", {f[2], f[3], f[4]}, f[5]);
    }
    ShownTensor none;
    none.source = "the file: no current solution line";
    // No R on screen comes near -5, so the comparison fails and its message names the missing
    // line.
    none.r = -5;
    return none;
  }
  void Save() {
    // The answer is set before the menu command because a modal box holds up ChooseMenu until it
    // is closed. Yes is tried before OK, and the ampersand that marks a button's shortcut key is
    // taken out before the texts are compared.
    OnEveryModal("Sav", [this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      for (const QString b : {"Yes", "OK"})
        for (QAbstractButton* button : box->buttons())
          if (button->text().remove('&') == b) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
          }
    });
    ChooseMenu({"File", "Save"});
    Settle(50);
    // The standing answer is withdrawn, so that a later box is not clicked away unnoticed.
    StopAnswering("Sav");
  }
  // The optimisation tab in front, its data optimised.
  void Optimise(frmOrvaneProcessingSheet& p) {
    ClickTab(p, "sstProcessing", 6);
    Settle(50);
    Click(p, "cmdSigmaOptimize", 0);
    Settle(50);
  }
};

}  // namespace

// Each road that changes the tab's tensor: every view of the current solution shows the tab's.
TEST_F(CurrentTensorJourney, EveryViewOfTheCurrentSolutionShowsTheTabsTensorAfterEachCommand) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  RejectFocalMechanismRows(p);
  Optimise(p);
  // Makes sure the optimisation has reached the record before the roads start from it.
  ASSERT_EQ(p.Solutions().Solution(0).parameters.substr(0, 6), "ROptim") << p.Solutions().Solution(0).parameters;
  ExpectMagnitudesAgree(p, "Optimize");

  auto& grid = p.Ctl<forms::Grid>("DataNew");
  // The first data row is scrolled into view, since the click that follows needs it on screen.
  grid.TopRow(pg::kFirstDataRow);
  Settle();
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& s = FormNamed("frmDialog_SeparateFSD");
  ASSERT_TRUE(Window(s)->isVisible());
  // Both this window and the separation dialog stay open through all the roads, so each must
  // follow the tensor by itself, without being opened again.
  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");

  const int told = p.CurrentTensorValue().Revision();
  struct Road {
    const char* what;
    std::function<void()> act;
  };
  // The roads run in this order on one worksheet, each from the state the former left: Previous
  // goes back from the separation Next made, and Apply Stress comes last.
  const std::vector<Road> roads = {
      {"magnitude of Sigma 3 typed and entered",
       [&] {
         Click(p, "txtShearSigmaMag", 3);
         Type("10", Widget(p, "txtShearSigmaMag", 3));
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearSigmaMag", 3));
         Settle(50);
         EXPECT_EQ(Text(p, "txtShearSigmaMag", 3), "10");
         EXPECT_EQ(p.ShearEngine().LastRun().S3mag, 10.0f) << "the entered magnitude is processed";
       }},
      {"paste of stress parameters",
       [&] {
         QApplication::clipboard()->setText("5\t120\r\n85\t300\r\n2\t30\r\n0.55");
         Click(p, "txtShearSigmaOrient", 1);
         ChooseMenu({"Edit", "Paste stress parameters"});
       }},
      {"R typed and entered",
       [&] {
         Click(p, "txtShearRvalue");
         Type("0.35", Widget(p, "txtShearRvalue"));
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearRvalue"));
         Settle(50);
         EXPECT_FLOAT_EQ(Number(Text(p, "txtShearRvalue").toStdString()), 0.35f);
         EXPECT_EQ(p.CurrentTensor().RText(), Text(p, "txtShearRvalue").toStdString()) << "the typed R is the tensor's";
         EXPECT_FLOAT_EQ(p.ShearEngine().Tensor().sngR, 0.35f) << "the engine computes with the typed R";
       }},
      {"Sigma 1 typed and entered",
       [&] {
         Click(p, "txtShearSigmaOrient", 1);
         Type("60/200", Widget(p, "txtShearSigmaOrient", 1));
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearSigmaOrient", 1));
         Settle(50);
         EXPECT_EQ(Text(p, "txtShearSigmaOrient", 1), "60/200");
         float plunge = 0, azimuth = 0;
         // The axis is compared as numbers, so the padding of the tensor's own text does not
         // matter.
         Axis(p.CurrentTensor().AxisText(0), plunge, azimuth);
         EXPECT_FLOAT_EQ(plunge, 60.0f) << p.CurrentTensor().AxisText(0);
         EXPECT_FLOAT_EQ(azimuth, 200.0f) << p.CurrentTensor().AxisText(0);
       }},
      {"change of tab (P-B-T, then back)",
       [&] {
         ClickTab(p, "sstProcessing", 4);
         Settle(50);
         // The optimisation tab must be in front again, since the next roads click its boxes.
         ClickTab(p, "sstProcessing", 6);
       }},
      {"Next",
       [&] {
         Optimise(p);
         auto& bar = p.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
         // Steps the bar until at least one datum is non-compatible, so that Next has data to
         // separate. The bar's maximum and the limit of 200 clicks both end the loop if the count
         // stays at 0.
         for (int i = 0; i < 200 && Text(p, "lblShearNonCompatibleData") == "0" && bar.Value() < bar.Max(); ++i)
           ClickScrollArrow(p, "vscFunctionStep", 0, true);
         Click(p, "cmdShearNextSeparation", 0);
       }},
      {"Previous", [&] { Click(p, "cmdShearPreviousSeparation", 0); }},
      {"Apply Stress", [&] { Click(s, "cmdApplyStress"); }},
  };
  for (const Road& road : roads) {
    const ShownTensor before = Tab(p);
    road.act();
    Settle(50);
    const ShownTensor tab = Tab(p);
    ExpectSame(Record(p), tab, road.what);
    ExpectSame(Management(d), tab, road.what);
    ExpectSame(Separation(s), tab, road.what);
    ExpectMagnitudesAgree(p, road.what);
    (void)before;
  }
  // The views could agree on a tensor that never changed; a higher revision proves that the roads
  // did change it.
  EXPECT_GT(p.CurrentTensorValue().Revision(), told);
  Click(s, "cmdOK");

  // The file keeps the tensor the tab shows as its current solution.
  const ShownTensor tab = Tab(p);
  const std::string path = p.Lifecycle().FilePathName();
  Save();
  ExpectSame(FileLine(path), tab, "save");
}

// A file whose current solution is a strike-slip tensor: opened again, the optimisation tab takes
// it whole (R' from its R), and saved again it keeps the same line.
TEST_F(CurrentTensorJourney, AReopenedFileShowsItsCurrentSolutionOnTheTab) {
  const std::string path = Sample();
  {
    std::string text = ReadFile(path);
    const std::string heading = "Solution name\tMethod\tSigma1\tSigma2\tSigma3\tR\tPsi\tSubsets\tComments\tInit_Data\tProcess_Param";
    const auto at = text.find(heading);
    ASSERT_NE(at, std::string::npos);
    const auto lineEnd = text.find('\n', at);
    const auto next = text.find('\n', lineEnd + 1);
    // Replaces the first line under the heading together with its line feed, which is why the new
    // text brings its own line end. With line feeds at 100 and 180, the 80 characters from 101 to
    // 180 go.
    text.replace(lineEnd + 1, next - lineEnd,
                 "Current solution\tROptim\t05/120\t85/300\t00/030\t0.55\t0.20\t1,0\t\t46\t\r\n");
    // Binary mode keeps the "\r\n" as written, and the temporary stream closes at the end of this
    // statement, before the program opens the file.
    std::ofstream(path, std::ios::binary) << text;
  }
  frmOrvaneProcessingSheet& p = StartInProcessing(path);
  TickSampleSubsets(p);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);

  // Nothing is optimised in this test, so the tensor on the tab can only come from the file.
  ExpectSame(Tab(p), Of("the stored line", {"05/120", "85/300", "00/030"}, "0.55"), "reopen");
  // Sigma 2 is the steep axis here, at 85 degrees, so the regime is strike-slip and R' = 2 - R = 2
  // - 0.55 = 1.45.
  EXPECT_NEAR(Number(Text(p, "txtShearRPrimeValue").toStdString()), 1.45f, 0.006f)
      << "a strike-slip tensor of R 0.55 has R' 1.45";
  ExpectSame(Record(p), Tab(p), "reopen");
  ExpectMagnitudesAgree(p, "reopen");
  Save();
  ExpectSame(FileLine(path), Tab(p), "save after reopening");
}

// The tab's tensor boxes and bars show the current tensor after each command that changes it
// through them: an axis, R typed and entered, the R and Phi bars moved, a paste of stress
// parameters, Next and Previous; the file saved keeps the tensor they show.
TEST_F(CurrentTensorJourney, TheTensorBoxesAndBarsShowTheCurrentTensorAfterEachCommand) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  RejectFocalMechanismRows(p);
  Optimise(p);

  auto bar = [&p](const char* name, int index = -1) { return p.Ctl<forms::ScrollBar>(name, index).Value(); };
  // A box clicked, emptied with Backspace and typed in.
  auto retype = [&](const char* name, int index, const char* text) {
    Click(p, name, index);
    QWidget* box = Widget(p, name, index);
    Key(Qt::Key_End, Qt::NoModifier, box);
    // Twelve strokes outnumber the characters of any text these boxes show, such as "70/150";
    // those left over do nothing in an empty box. Return is left to the caller, who may check the
    // box before the entry.
    for (int i = 0; i < 12; ++i) Key(Qt::Key_Backspace, Qt::NoModifier, box);
    Type(text, box);
  };
  auto expectShown = [&](const std::string& road) {
    // The expected texts and bar positions are derived from the current tensor and must match
    // exactly, unlike the tolerant ExpectSame: a box or bar left at its former value fails even if
    // the difference is small.
    const GivenStressTensor shown = cShearTensorBoxes::Shown(p.CurrentTensor());
    for (int k = 1; k <= 3; ++k) {
      const auto f = static_cast<std::size_t>(k - 1);
      EXPECT_EQ(Text(p, "txtShearSigmaOrient", k).toStdString(), cShearTensorBoxes::AxisText(shown, f)) << road << " axis " << k;
      EXPECT_EQ(Text(p, "txtShearSigmaMag", k).toStdString(), cShearTensorBoxes::MagnitudeText(shown, f)) << road << " S" << k;
    }
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ(Text(p, "txtShearPhiValue", i).toStdString(), cShearTensorBoxes::PhiText(shown)) << road << " Phi";
      EXPECT_EQ(bar("hscShearPhi", i), cShearTensorBoxes::PhiBar(shown)) << road << " Phi bar";
    }
    EXPECT_EQ(Text(p, "txtShearRvalue").toStdString(), cShearTensorBoxes::RText(shown)) << road << " R";
    EXPECT_EQ(bar("hscShearR"), cShearTensorBoxes::RBar(shown)) << road << " R bar";
    EXPECT_EQ(Text(p, "txtShearRPrimeValue").toStdString(), cShearTensorBoxes::RPrimeText(shown)) << road << " R'";
    EXPECT_EQ(bar("hscShearRPrime"), cShearTensorBoxes::RPrimeBar(shown)) << road << " R' bar";
    ExpectSame(Record(p), Tab(p), road);
  };
  expectShown("Optimize");

  struct Road {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Road> roads = {
      {"Sigma 1 typed and entered",
       [&] {
         retype("txtShearSigmaOrient", 1, "70/150");
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearSigmaOrient", 1));
         EXPECT_EQ(Text(p, "txtShearSigmaOrient", 1), "70/150");
       }},
      {"R typed and entered",
       [&] {
         retype("txtShearRvalue", -1, "0.4");
         EXPECT_EQ(Text(p, "txtShearRvalue"), "0.4") << "the box keeps what is typed";
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearRvalue"));
         Settle(50);
         EXPECT_EQ(Text(p, "txtShearRvalue"), "0.40");
         // The bar counts hundredths of R: 0.40 stands at 40.
         EXPECT_EQ(bar("hscShearR"), 40);
       }},
      {"R typed beyond 1",
       [&] {
         retype("txtShearRvalue", -1, "1.5");
         // The tensor already holds R limited to 1 while the box is being typed in, before Return.
         EXPECT_EQ(p.CurrentTensor().RText(), "1.00");
         Key(Qt::Key_Return, Qt::NoModifier, Widget(p, "txtShearRvalue"));
       }},
      {"R bar moved",
       [&] {
         const int before = bar("hscShearR");
         // The former road left R at 1, so the bar has room to move down.
         ClickScrollArrow(p, "hscShearR", -1, false);
         Settle(50);
         EXPECT_LT(bar("hscShearR"), before);
       }},
      {"Phi bar moved",
       [&] {
         const int before = bar("hscShearPhi", 0);
         ClickScrollArrow(p, "hscShearPhi", 0, true);
         Settle(50);
         EXPECT_GT(bar("hscShearPhi", 0), before);
       }},
      {"paste of stress parameters",
       [&] {
         QApplication::clipboard()->setText("10\t45\r\n80\t225\r\n0\t135\r\n0.62");
         Click(p, "txtShearSigmaOrient", 1);
         ChooseMenu({"Edit", "Paste stress parameters"});
         Settle(50);
         // The pasted azimuth 45 is shown padded to three digits.
         EXPECT_EQ(Text(p, "txtShearSigmaOrient", 1), "10/045");
         EXPECT_EQ(Text(p, "txtShearRvalue"), "0.62");
       }},
      {"Next",
       [&] {
         Optimise(p);
         auto& steps = p.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
         for (int i = 0; i < 200 && Text(p, "lblShearNonCompatibleData") == "0" && steps.Value() < steps.Max(); ++i)
           ClickScrollArrow(p, "vscFunctionStep", 0, true);
         Click(p, "cmdShearNextSeparation", 0);
       }},
      {"Previous", [&] { Click(p, "cmdShearPreviousSeparation", 0); }},
  };
  for (const Road& road : roads) {
    road.act();
    Settle(50);
    expectShown(road.what);
  }

  // Read before saving, so the file is compared with what the tab showed when Save was chosen.
  const ShownTensor tab = Tab(p);
  const std::string path = p.Lifecycle().FilePathName();
  Save();
  ExpectSame(FileLine(path), tab, "save");
}
