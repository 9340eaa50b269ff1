// What leaves the processing worksheet, as a new user tries it on the sample: the results text
// of a tab, the site dialog, the results and data copies, the export of the marked graph from the
// optimisation net's pop-up menu, the export of every graph of each tab (looked at by the real
// viewers), the results file, the results window and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "fileformats/mTextFile.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeClock.h"
#include "platform/services/FakePrinter.h"
#include "processing/ProcessingGraphs.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingResultsOutput.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return out;
    at = next + sep.size();
  }
}

std::string Read(const std::string& path) {
  std::string bytes, error;
  mTextFile::ReadBytes(path, bytes, error);
  return bytes;
}

class ResultsWindow : public SampleProcessingWindow {
 protected:
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeClock clock;
  ScopedService<Clock> clockGuard{clock};
  FakePrinter printer;
  ScopedService<Printer> printerGuard{printer};

  void SetUp() override {
    SampleProcessingWindow::SetUp();
    clock.Set(DateTime{2026, 3, 7, 10, 0, 0});
  }
  void Tab(int t) { ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(t); }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
  // The site dialog answered by the user: texts typed into the structure box, then OK or Cancel.
  forms::Application::ModalLoop SiteDialog(const std::string& structure, bool ok, std::string* caption = nullptr) {
    return [this, structure, ok, caption](forms::Form& f) {
      auto& d = dynamic_cast<frmDialog_ResultComments&>(f);
      if (caption) *caption = d.Caption();
      d.txtStructure.Text(structure);
      (ok ? d.OKButton : d.CancelButton).UserClick();
    };
  }
};

TEST_F(ResultsWindow, ResultsCopiesOnEachKindOfTab) {
  OpenSampleInProcessing();
  ps->ResultsOutput().SiteLong("°E");
  ps->ResultsOutput().SiteLat("45°N");
  std::string caption;
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("faults", false, &caption));
    Tab(2);
    Menu("mnuEditCopyResultsHeader").Click();  // the tab hides the item
  }
  EXPECT_EQ(caption, "Copy Tensor parameters to Clipboard with Header :  Site and subset description");
  EXPECT_TRUE(clip.HasText());
  EXPECT_EQ(clip.GetText(), "");
  EXPECT_EQ(ps->ResultsOutput().SiteStructure(), ws->txtProperties(12).Text());  // cancelled: the site's own text stays

  {
    forms::Application::ScopedModalLoop loop(SiteDialog("faults", true, &caption));
    Tab(8);
    Menu("mnuGraphicsCopyResultsNoHeader").UserClick();
  }
  EXPECT_EQ(caption, "Copy Tensor parameters to Clipboard :  Site and subset description");
  EXPECT_TRUE(static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultCommentsAccepted());
  const std::vector<std::string> f = Split(clip.GetText(), "\t");
  ASSERT_EQ(f.size(), 12u);
  EXPECT_EQ(f[1], "");        // "°E" alone is blanked for good
  EXPECT_EQ(ps->ResultsOutput().SiteLong(), "");
  EXPECT_EQ(f[2], "45°N");
  EXPECT_EQ(f[5], "faults");
  EXPECT_EQ(f[8], ps->SubsetUsed(false));

  {
    forms::Application::ScopedModalLoop loop(SiteDialog("faults", true));
    Tab(6);
    ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick();
    Menu("mnuEditCopyResultsHeader").UserClick();
  }
  const std::vector<std::string> lines = Split(clip.GetText(), "\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Split(lines[0], "\t").size(), 64u);
  const std::vector<std::string> v = Split(lines[1], "\t");
  ASSERT_EQ(v.size(), 65u);
  EXPECT_EQ(v[9], "Rot.Optim.");
  cProcessingShearInterface& e = ps->ShearEngine();
  EXPECT_EQ(v[10], std::to_string(e.Data().ne));
  EXPECT_EQ(v[12] + "/" + v[13], ps->Ctl<forms::TextBox>("txtShearSigmaOrient", 1).Text());
  EXPECT_EQ(v[32], "F" + std::to_string(MisfitFunctionCode(e.Options().Function)));
  EXPECT_FALSE(v[29].empty());  // mean misfit
  EXPECT_FALSE(v[43].empty());  // QRw
  // The stability check ran first: the uncertainties are filled and the buttons disabled.
  EXPECT_FALSE(ps->Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled());
  EXPECT_FALSE(v[22].empty());
}

// The results lines of the P-B-T and right dihedron tabs carry what the tabs show, field by field.
TEST_F(ResultsWindow, PbtAndDihedronResultsLinesCarryWhatTheTabsShow) {
  OpenSampleInProcessing();
  struct Field {
    std::size_t at;  // field of the results line
    const char* name;
    int index;
  };
  struct Case {
    int tab;
    const char* method;
    const char* sigma1;  // label of Sigma 1, "PP/AAA": fields 12 and 13
    int sigma1Index;
    std::vector<Field> fields;
  };
  const Case cases[] = {
      {4, "PBT", "lblPBTValue", 4,
       {{10, "lblPBTValue", 16}, {18, "lblPBTValue", 17}, {19, "lblPBTValue", 18}, {20, "lblPBTValue", 33},
        {21, "lblPBTValue", 34}, {22, "lblPBTValue", 39}, {24, "lblPBTValue", 37}, {26, "lblPBTValue", 35},
        {27, "lblPBTValue", 32}, {29, "lblPBTValue", 13}, {30, "lblPBTValue", 14}, {31, "lblPBTValue", 15},
        {40, "lblPBTValue", 20}, {41, "lblPBTValue", 21}, {43, "lblPBTValue", 23}, {46, "lblPBTValue", 26}}},
      {5, "Dieder", "lblOrthogSigma", 1,
       {{10, "lblDiederValidDataValue", -1}, {18, "lblDiederRvalue", -1}, {19, "lblDiederRPrimeValue", 0},
        {20, "lblDiederSHmaxValue", 0}, {21, "lblDiederShminValue", -1}, {22, "lblDiederUncValue", 3},
        {25, "lblDiederRPrimeValue", 1}, {26, "lblDiederSHmaxValue", 1}, {27, "lblDiederWSMRegimeValue", -1},
        {29, "lblDiederCDmean", -1}, {30, "lblDiederCDSD", -1}, {31, "lblDiederCDmax", -1},
        {40, "lblDiederQRValue", 1}, {43, "lblDiederQRValue", 4}, {46, "lblDiederQRValue", 7}}},
  };
  for (const Case& c : cases) {
    {
      forms::Application::ScopedModalLoop loop(SiteDialog("faults", true));
      Tab(c.tab);
      Menu("mnuEditCopyResultsHeader").UserClick();
    }
    const std::vector<std::string> lines = Split(clip.GetText(), "\r\n");
    ASSERT_EQ(lines.size(), 2u) << c.method;
    const std::vector<std::string> v = Split(lines[1], "\t");
    ASSERT_GT(v.size(), 46u) << c.method;
    EXPECT_EQ(v[9], c.method);
    const auto caption = [this](const char* name, int index) { return ps->Ctl<forms::Label>(name, index).Caption(); };
    EXPECT_EQ(v[12] + "/" + v[13], caption(c.sigma1, c.sigma1Index)) << c.method;
    EXPECT_FALSE(v[12].empty()) << c.method;
    for (const Field& f : c.fields) EXPECT_EQ(v[f.at], caption(f.name, f.index)) << c.method << ": " << f.name << "(" << f.index << ")";
    EXPECT_FALSE(v[10].empty() || v[18].empty() || v[27].empty() || v[29].empty() || v[46].empty()) << c.method;
  }
  // The definition of Sigma 1 of the right dihedron line: node count x count value.
  const std::vector<std::string> dihedron = Split(Split(clip.GetText(), "\r\n")[1], "\t");
  EXPECT_EQ(dihedron[33], ps->Ctl<forms::Label>("lblNbrPoints", 1).Caption() + " x " +
                              ps->Ctl<forms::Label>("lblCV", 1).Caption());
}

// The site's Structure property fills the structure of the results and reports, and follows
// the property, until the user types another structure in the site dialog.
TEST_F(ResultsWindow, SiteStructureComesFromTheSiteUnlessTyped) {
  OpenSampleInProcessing();
  const std::string structure = ws->txtProperties(12).Text();
  ASSERT_FALSE(structure.empty()) << "the sample's site has its structure";
  EXPECT_EQ(ps->ResultsOutput().SiteStructure(), structure);
  auto copied = [this](const std::function<void(frmDialog_ResultComments&)>& answer) {
    forms::Application::ScopedModalLoop loop([&answer](forms::Form& f) {
      auto& d = dynamic_cast<frmDialog_ResultComments&>(f);
      answer(d);
      d.OKButton.UserClick();
    });
    Tab(8);
    Menu("mnuGraphicsCopyResultsNoHeader").UserClick();
    const std::vector<std::string> f = Split(clip.GetText(), "\t");
    return f.size() > 5 ? f[5] : std::string("(no field)");
  };
  // Offered in the dialog and copied as it stands.
  std::string offered;
  EXPECT_EQ(copied([&offered](frmDialog_ResultComments& d) { offered = d.txtStructure.Text(); }), structure);
  EXPECT_EQ(offered, structure);
  // The property edited on the data worksheet: followed.
  ws->txtProperties(12).Text("tilted block");
  EXPECT_EQ(ps->ResultsOutput().SiteStructure(), "tilted block");
  // Typed by the user: kept whatever the property does afterwards.
  EXPECT_EQ(copied([](frmDialog_ResultComments& d) { d.txtStructure.Text("graben"); }), "graben");
  ws->txtProperties(12).Text("horst");
  EXPECT_EQ(ps->ResultsOutput().SiteStructure(), "graben");
  EXPECT_EQ(copied([](frmDialog_ResultComments&) {}), "graben");
}

// The results window of the optimisation tab counts the data used as everything else does: joints
// selected with the faults are not among them.
TEST_F(ResultsWindow, ResultsWindowCountsTheDataUsedAsTheTabDoes) {
  OpenSampleInProcessing();
  for (int r = pg::kFirstDataRow; r < pg::kFirstDataRow + 4; ++r) Grid().TextMatrix(r, pg::colSense, "XJ");
  Tab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  ASSERT_GT(e.Data().ne, 0);
  ASSERT_GT(std::stoi(ps->Ctl<forms::Label>("lblShearSelectedDataValue").Caption()), e.Data().ne) << "joints are selected";
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("", true));
    Menu("mnuEditDisplayResults").UserClick();
  }
  const std::string report = static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultsDialog().txtResults.Text();
  const std::string label = " Number of data used (n)    \t\t";
  const std::size_t at = report.find(label);
  ASSERT_NE(at, std::string::npos);
  const std::string n = report.substr(at + label.size(), report.find("\r\n", at) - at - label.size());
  EXPECT_EQ(n, std::to_string(e.Data().ne));
  EXPECT_EQ(n, ps->Ctl<forms::Label>("lblShearValidDataValue").Caption());
  static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultsDialog().cmdExit.UserClick();
}

// The statistics and P-B-T reports come from the engines that made them; the boxes that show them
// take no edits, and a text written into a box by anything else is not what the results report.
TEST_F(ResultsWindow, TheStatisticsReportsAreTheEnginesNotTheBoxes) {
  OpenSampleInProcessing();
  struct Case {
    int tab, box;
    std::function<std::string()> made;
  } const cases[] = {{3, 0, [this] { return ps->StatEngine().ResultsText(0); }},
                     {3, 1, [this] { return ps->StatEngine().ResultsText(1); }},
                     {4, 2, [this] { return ps->PBTEngine().StatisticsReport(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Tab(c.tab);
    auto& box = ps->Ctl<forms::TextBox>("txtStatResults", c.box);
    EXPECT_TRUE(box.Locked());
    const std::string made = c.made();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(box.Text(), made);
    box.Text("written over");
    {
      forms::Application::ScopedModalLoop loop(SiteDialog("", true));
      Menu("mnuEditDisplayResults").UserClick();
    }
    auto& dialog = static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultsDialog();
    const std::string report = dialog.txtResults.Text();
    EXPECT_EQ(report.find("written over"), std::string::npos);
    std::string firstLine = made.substr(0, made.find("\r\n"));
    EXPECT_NE(report.find(firstLine), std::string::npos) << firstLine;
    dialog.cmdExit.UserClick();
  }
}

// The optimisation tab's report shows the current tensor as the tab holds it: axes in whole
// degrees, R and R' in the decimals they were given with.
TEST_F(ResultsWindow, TheOptimisationReportShowsTheTensorAsTheTabHoldsIt) {
  OpenSampleInProcessing();
  Tab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  GivenStressTensor t = e.Tensor();
  t.GiveAxis(0, "80.4/030");
  t.GiveAxis(1, "09.600/279.600");
  t.Given.R = stress_text::ParseRatio("0.473684");
  t.Given.RPrime = stress_text::ParseRegimeIndex("1.50");
  e.TakeTensor(t);
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("", true));
    Menu("mnuEditDisplayResults").UserClick();
  }
  auto& dialog = static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultsDialog();
  const std::string report = dialog.txtResults.Text();
  for (const char* shown : {" Sigma1 (plunge/azimuth)\t\t80/030\r\n", " Sigma2 (plunge/azimuth)\t\t10/280\r\n",
                            " Stress ratio R (S2-S3/S1-S3)\t\t0.473684\r\n",
                            " Stress Regime Index (R')   \t\t1.50\r\n"})
    EXPECT_NE(report.find(shown), std::string::npos) << shown << "\n" << report;
  dialog.cmdExit.UserClick();
}

TEST_F(ResultsWindow, CopyDataTakesTheSelectionOrEverything) {
  OpenSampleInProcessing();
  forms::Grid& g = Grid();
  g.Row(2);
  g.Col(3);
  g.RowSel(2);
  g.ColSel(3);
  Menu("mnuDataCopyData").UserClick();
  std::string all = clip.GetText();
  ASSERT_EQ(all.rfind("Data Id\t\tCompiled fault-slip data\t\t\t\t\t\t\t\tSubsets\t\t\tResults\r\n", 0), 0u);
  EXPECT_NE(all.substr(all.size() - 2), "\r\n");
  const std::vector<std::string> rows = Split(all, "\r\n");
  for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(Split(rows[r], "\t").size(), 23u) << r;
  EXPECT_EQ(rows.back().rfind(g.TextMatrix(g.Rows() - 1, 0), 0), 0u);  // the footer is copied
  {
    // Byte for byte what the grid shows: its titles, the data rows (those of hidden subsets left
    // out) and the footer.
    const bool hidden = !Menu("mnuViewShowNonSelectedSubsets").Checked();
    std::string shown = "Data Id\t\tCompiled fault-slip data\t\t\t\t\t\t\t\tSubsets\t\t\tResults\r\n";
    bool anyRow = false;
    for (int r = 1; r < g.Rows(); ++r) {
      if (hidden && g.TextMatrix(r, pg::colSelected) == "False") continue;
      if (anyRow) shown += "\r\n";
      anyRow = true;
      bool anyCell = false;
      for (int c = 0; c <= pg::colComments; ++c) {
        if (c == pg::colRowKey || c == pg::colSelected) continue;
        if (anyCell) shown += '\t';
        anyCell = true;
        shown += g.TextMatrix(r, c);
      }
    }
    EXPECT_EQ(all, shown);
  }

  // A block dragged either way, starting in the hidden columns, ending past column 36.
  g.Row(3);
  g.Col(1);
  g.RowSel(5);
  g.ColSel(38);
  Menu("mnuDataCopyData").UserClick();
  const std::string forward = clip.GetText();
  g.Row(5);
  g.Col(38);
  g.RowSel(3);
  g.ColSel(1);
  Menu("mnuDataCopyData").UserClick();
  EXPECT_EQ(clip.GetText(), forward);
  const std::vector<std::string> block = Split(forward, "\r\n");
  ASSERT_EQ(block.size(), 3u);
  EXPECT_EQ(Split(block[0], "\t").size(), 34u);  // columns 3 to 36
  EXPECT_EQ(Split(block[0], "\t")[0], g.TextMatrix(3, pg::colId));

  // The dialog, when the option asks for it: Cancel copies nothing, OK with "All" everything.
  ps->ResultsOutput().ShowDialogCopyDataToClipboard(true);
  clip.SetText("before");
  {
    forms::Application::ScopedModalLoop loop([](forms::Form& f) {
      auto& d = dynamic_cast<frmDialog_CopyDataToClipboard&>(f);
      EXPECT_TRUE(d.Ctl<forms::OptionButton>("optApplyToDataSelection", 0).Value());
      d.CancelButton.UserClick();
    });
    Menu("mnuDataCopyData").UserClick();
  }
  EXPECT_EQ(clip.GetText(), "before");
  {
    forms::Application::ScopedModalLoop loop([](forms::Form& f) {
      auto& d = dynamic_cast<frmDialog_CopyDataToClipboard&>(f);
      d.Ctl<forms::OptionButton>("optApplyToDataSelection", 1).UserClick();
      d.OKButton.UserClick();
    });
    Menu("mnuDataCopyData").UserClick();
  }
  EXPECT_EQ(clip.GetText(), all);
}

TEST_F(ResultsWindow, ExportTheMarkedNetFromItsPopUpMenuAndAllGraphsOfTheTab) {
  OpenSampleInProcessing();
  Tab(6);
  ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick();
  const std::string f = "F" + std::to_string(MisfitFunctionCode(ps->ShearEngine().Options().Function));

  // A right click on the net, Export Graphic from its pop-up menu, SVG chosen.
  frame.graphicExportAnswer = Path("net.svg");
  frame.graphicExportFilter = 4;
  std::string popped;
  {
    forms::Application::ScopedPopupHandler popup(
        [&](forms::Form&, forms::Menu& menu, int, std::optional<float>, std::optional<float>) {
          popped = menu.Name();
          return &ps->Ctl<forms::Menu>("mnuGraphicsExport");
        });
    auto& net = ps->Ctl<forms::PictureBox>("pctShearStereonet", 0);
    net.UserMouseDown(forms::vbRightButton, 0, net.Width() / 2.0f, net.Height() / 2.0f);
  }
  EXPECT_EQ(popped, "mnuGraphics");
  EXPECT_EQ(frame.log.back(), "FileNameForGraphicExport " + Path("sample.ovx") + " _Subset" + ps->SubsetUsed(true) +
                                  "_ROptim-" + f);
  EXPECT_EQ(ps->GraphicFileName(), Path("net.svg"));
  EXPECT_EQ(ps->Ctl<forms::PictureBox>("pctShearStereonet", 0).Appearance(), 0);
  const std::string svg = Read(Path("net.svg"));
  ASSERT_GE(svg.size(), 8u);
  EXPECT_EQ(svg.substr(svg.size() - 8), "</svg>\r\n");
  EXPECT_NE(svg.substr(svg.size() - 4), "\r\n\r\n");
  const viewer::Result shown = viewer::Check(viewer::Kind::Svg, svg);
  EXPECT_TRUE(shown.ok) << shown.output;
  EXPECT_GT(shown.image.DrawnShare(), 0.0);

  // Cancel in the dialog: nothing written, the name emptied, the net unmarked.
  frame.graphicExportAnswer = "";
  ps->Ctl<forms::PictureBox>("pctShearStereonet", 0).UserMouseDown(forms::vbLeftButton, 0, 10, 10);
  ps->Ctl<forms::PictureBox>("pctShearStereonet", 0).UserMouseUp(forms::vbLeftButton, 0, 10, 10);
  Menu("mnuGraphicsExport").UserClick();
  EXPECT_EQ(ps->GraphicFileName(), "");
  EXPECT_FALSE(ps->PointerPart().ShearStereonetHasFocus()[0]);

  // Export All as DXF from the stability tab while the curves are out of date: the question
  // comes, No writes them as they are.
  Tab(7);
  ps->Flags().bUncertaintiesOutOfDate = true;
  frame.graphicExportAnswer = Path("all.dxf");
  frame.graphicExportFilter = 3;
  box.Script({vb::vbNo});
  Menu("mnuGraphicsExportAll").UserClick();
  ASSERT_GE(box.Count(), 1);
  EXPECT_EQ(box.Last().title, " Copying all graphics to Clipboard");
  EXPECT_EQ(box.Last().prompt, "Regression curves are not in stability mode !\nDo you want to perform stability check before ?");
  viewer::Batch batch;
  for (const char* s : {"", "_StressSymbol", "_S1-Stability", "_S2-Stability", "_S3-Stability", "_R-Stability", "_Mohr"}) {
    const std::string file = Path("all_ROptim-" + f + s + ".dxf");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    batch.Add(viewer::Kind::Dxf, Read(file));
  }
  batch.Run();
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << i << batch[i].output;
  EXPECT_FALSE(ps->ShearEngine().Exports().Any());
}

TEST_F(ResultsWindow, NoMarkedGraphExportsTheTabsMainGraphOrSaysWhatToClick) {
  OpenSampleInProcessing();
  Tab(4);
  frame.graphicExportAnswer = Path("x.svg");
  frame.graphicExportFilter = 4;
  Menu("mnuGraphicsExport").UserClick();
  EXPECT_EQ(frame.log.back(), "FileNameForGraphicExport " + Path("sample.ovx") + " _Subset" + ps->SubsetUsed(true) +
                                  "_PBT");
  EXPECT_EQ(box.Count(), 0);
  const std::string svg = Read(Path("x.svg"));
  const viewer::Result shown = viewer::Check(viewer::Kind::Svg, svg);
  EXPECT_TRUE(shown.ok) << shown.output;
  EXPECT_GT(shown.image.DrawnShare(), 0.0) << "the P-B-T net was written";
  // With none of the tab's graphs on show, the message says what to click, and nothing is asked.
  for (int i = 0; i <= 4; ++i) ps->Ctl<forms::PictureBox>("pctPBT", i).Visible(false);
  const std::size_t asked = frame.log.size();
  Menu("mnuGraphicsExport").UserClick();
  EXPECT_EQ(frame.log.size(), asked);
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "No graphic selected\nSelect first a graphic by clicking on it");
  EXPECT_EQ(box.Last().title, "Exporting graphic");
  for (int i = 0; i <= 4; ++i) ps->Ctl<forms::PictureBox>("pctPBT", i).Visible(true);
  box.Reset();
  // Tab 0 is never current (it shows the data worksheet); the command's own guard is what a
  // worksheet in that state would meet.
  Menu("mnuDataExtractToFile").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Function to be developed");
  EXPECT_EQ(box.Last().title, "Orvane");
  EXPECT_EQ(box.Last().style, 0);
}

TEST_F(ResultsWindow, EveryGraphOfEveryTabPassesTheViewers) {
  OpenSampleInProcessing();
  viewer::Batch batch;
  std::vector<std::string> names;
  for (int tab = 1; tab <= 9; ++tab) {
    Tab(tab);
    for (const char* ext : {".svg", ".eps", ".dxf", ".bmp"}) {
      box.Responder([](const FakeMessageBox::Call&) { return vb::vbNo; });
      const std::string base = Path("t" + std::to_string(tab));
      ps->ResultsOutput().ExportAllGraphics(base, ext, false);
      for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string file = entry.path().string();
        if (file.rfind(base + "_", 0) != 0 || entry.path().extension() != ext) continue;
        if (std::string(ext) == ".bmp") {
          const auto [w, h] = viewer::BitmapSize(entry.path());
          EXPECT_GT(w, 0) << file;
          EXPECT_GT(h, 0) << file;
        } else {
          batch.Add(std::string(ext) == ".svg" ? viewer::Kind::Svg
                    : std::string(ext) == ".eps" ? viewer::Kind::Eps
                                                 : viewer::Kind::Dxf,
                    Read(file));
          names.push_back(file);
        }
        std::filesystem::remove(entry.path());
      }
    }
  }
  batch.Run();
  EXPECT_GT(batch.size(), 60u);
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << names[i] << "\n" << batch[i].output;
}

TEST_F(ResultsWindow, ResultsFileWindowAndPrinting) {
  OpenSampleInProcessing();
  Tab(5);
  const std::string file = Path("sample/sample_Orvane-Res.txt");
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("joints", false));
    Menu("mnuFileSaveResults").UserClick();
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("joints", true));
    Menu("mnuFileSaveResults").UserClick();
    Menu("mnuFileSaveResults").UserClick();
  }
  const std::vector<std::string> lines = Split(Read(file), "\r\n");
  ASSERT_EQ(lines.size(), 5u);  // dated line, header, two value lines, and the final line end
  const std::string dated = lines[0];
  const std::size_t zone = ((file.size() / 14) + 1) * 14;
  EXPECT_EQ(dated.substr(0, file.size()), file);
  EXPECT_EQ(dated.substr(zone, 28), "          Date of creation :");
  EXPECT_EQ(dated.substr(zone + 42), "07/03/2026");
  EXPECT_EQ(Split(lines[1], "\t")[0], "SiteID");
  EXPECT_EQ(Split(lines[2], "\t")[9], "Dieder");
  EXPECT_EQ(lines[2], lines[3]);
  EXPECT_EQ(lines[4], "");

  // The results window: the report of the tab, edited, copied, saved beside the data file.
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("joints", true));
    Menu("mnuEditDisplayResults").UserClick();
  }
  frmDialog_Results& w = static_cast<cProcessingResultsOutput&>(ps->ResultsOutput()).ResultsDialog();
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Results of sample.ovx");
  EXPECT_EQ(w.Width(), 7200);  // wide enough for every line of the report
  EXPECT_EQ(w.Height(), 10000);
  const std::string report = w.txtResults.Text();
  EXPECT_NE(report.find("Subset used        \t"), std::string::npos);
  EXPECT_NE(report.find("Timing           \t"), std::string::npos);
  EXPECT_NE(report.find("Structure         \tjoints\r\n"), std::string::npos);
  EXPECT_NE(report.find("Stress Tensor parameters\t\tDieder method\r\n"), std::string::npos);
  w.txtResults.Text(report + "my note");
  w.cmdCopy.UserClick();
  EXPECT_EQ(clip.GetText(), report + "my note");
  files.Choose(Path("sample/sample_Orvane-DB.txt"), 1);
  std::filesystem::remove_all(Path("sample"));
  w.cmdSave.UserClick();
  ASSERT_GE(files.Count(), 1);
  EXPECT_EQ(files.Last().request.title, "Saving Results As");
  EXPECT_EQ(Read(Path("sample/sample_Orvane-DB.txt")), mTextFile::Encode(report + "my note\r\n"));
  w.cmdExit.UserClick();
  EXPECT_FALSE(w.Visible());

  // Printing: Cancel prints nothing and says nothing; a confirmed dialog prints one job.
  printer.SetupAnswer(false);
  Menu("mnuFilePrint").Click();
  EXPECT_EQ(printer.Jobs().size(), 0u);
  EXPECT_EQ(box.Count(), 0);
  printer.SetupAnswer(true);
  Menu("mnuFilePrint").Click();
  EXPECT_EQ(printer.Jobs().size(), 1u);
  EXPECT_FALSE(Menu("mnuFilePrint").Visible());
}

TEST_F(ResultsWindow, CopyGraphic) {
  OpenSampleInProcessing();
  Tab(8);
  // The focus leaves the grid for the tab control (with the grid focused the copy takes its data).
  ps->Ctl<forms::TabStrip>("sstProcessing").UserFocus();
  ASSERT_FALSE(ps->GridEditor().GridHasFocus());
  Menu("mnuGraphicsCopyToClipboard").UserClick();
  EXPECT_TRUE(clip.HasImage());  // the Mohr diagram, marked or not
  Tab(1);
  ps->Ctl<forms::TabStrip>("sstProcessing").UserFocus();
  Menu("mnuEditCopy").Click();
  EXPECT_FALSE(clip.HasImage());  // nothing marked: the clipboard was only cleared
  ps->PointerPart().StereonetHasFocus()[0] = true;  // the stereonet marked, as a press in it marks it
  ASSERT_EQ(ps->Ctl<forms::TabStrip>("sstProcessing").Tab(), 1);
  ASSERT_FALSE(ps->GridEditor().GridHasFocus());
  clip.BusyFor(2);
  box.Script({vb::vbRetry, vb::vbRetry});
  Menu("mnuEditCopy").Click();
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Last().prompt, "The Clipboard is busy");
  EXPECT_EQ(box.Last().title, "Copying image to the Clipboard");
  EXPECT_TRUE(clip.HasImage());

  // The grid focused in the working-index column: the indexes of the block, footers left out.
  forms::Grid& g = Grid();
  g.UserFocus();
  g.Row(g.Rows() - 3);
  g.Col(pg::colWorkingIndex);
  g.RowSel(g.Rows() - 1);
  g.ColSel(pg::colWorkingIndex);
  ASSERT_TRUE(ps->GridEditor().GridHasFocus());
  Menu("mnuEditCopy").Click();
  EXPECT_EQ(clip.GetText(), g.TextMatrix(g.Rows() - 3, pg::colWorkingIndex) + "\r\n" +
                                g.TextMatrix(g.Rows() - 2, pg::colWorkingIndex));
}

}  // namespace
}  // namespace datasheet_test

namespace datasheet_test {
namespace {

// The right dihedron's nets of one datum are drawn for the grid's current row; a row that holds
// no datum has none, and the export writes no file for them rather than one with no picture. A
// datum's nets exported earlier are not written again in their place.
TEST_F(ResultsWindow, ExportAllWritesOnlyTheNetsItDrew) {
  OpenSampleInProcessing();
  Tab(5);
  auto& grid = ps->Ctl<forms::Grid>("DataNew");
  auto written = [this](const std::string& base) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().rfind(base + "_", 0) == 0) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  grid.Row(grid.FixedRows());
  ps->ResultsOutput().ExportAllGraphics(Path("datum"), ".svg", false);
  const std::string id = grid.TextMatrix(grid.FixedRows(), pg::colId);
  EXPECT_EQ(written("datum"), (std::vector<std::string>{"datum_Dieder-CountNet_" + id + ".svg",
                                                         "datum_Dieder-DiffNet_" + id + ".svg", "datum_Dieder.svg",
                                                         "datum_Dieder_StressSymbol.svg"}));
  for (const char* ext : {".svg", ".eps", ".dxf"}) {
    SCOPED_TRACE(ext);
    grid.Row(0);
    ps->ResultsOutput().ExportAllGraphics(Path(std::string("none") + (ext + 1)), ext, false);
    const std::vector<std::string> names = written(std::string("none") + (ext + 1));
    EXPECT_EQ(names.size(), 2u);
    viewer::Batch batch;
    for (const std::string& n : names) {
      EXPECT_EQ(n.find("Net_"), std::string::npos) << n;
      batch.Add(std::string(ext) == ".svg" ? viewer::Kind::Svg
                : std::string(ext) == ".eps" ? viewer::Kind::Eps
                                             : viewer::Kind::Dxf,
                Read(Path(n)));
    }
    batch.Run();
    for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << names[i] << "\n" << batch[i].output;
  }
}

TEST_F(ResultsWindow, ExportAllNamesAndFailures) {
  OpenSampleInProcessing();
  Tab(1);
  // The name proposed from the data file and the used subsets, kept as it is: three SVG files.
  const std::string base = "sample_Subset" + ps->SubsetUsed(true);
  frame.graphicExportAnswer = Path(base + ".svg");
  frame.graphicExportFilter = 4;
  Menu("mnuGraphicsExportAll").UserClick();
  EXPECT_EQ(frame.log.back(), "FileNameForGraphicExport " + Path("sample.ovx") + " _Subset" + ps->SubsetUsed(true));
  for (const char* s : {"_Stereo", "_Stereo-SubsetLegend", "_Frohlich"})
    EXPECT_TRUE(std::filesystem::exists(Path(base + s + ".svg"))) << s;
  EXPECT_FALSE(ps->StereoEngine().Exports().Any());

  // The P-B-T tab limited to its nets writes the net and the stress symbol only.
  Tab(4);
  ps->ResultsOutput().ExportAllGraphics(Path("nets"), ".eps", true);
  std::vector<std::string> written;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("nets_", 0) == 0) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"nets_PBT.eps", "nets_PBT_StressSymbol.eps"}));

  // A folder where one of the files would go ends the export with one message naming it, before
  // any file is written.
  const std::string blocked = Path("fail_PBT-Baxes.dxf");
  std::filesystem::create_directory(blocked);
  std::filesystem::create_directory(blocked + "/inside");
  ps->ResultsOutput().ExportAllGraphics(Path("fail"), ".dxf", false);
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt.rfind(blocked + " is a folder", 0), 0u) << box.Last().prompt;
  // The folder is found before anything is written: no half-done export.
  EXPECT_FALSE(std::filesystem::exists(Path("fail_PBT.dxf")));
  EXPECT_FALSE(std::filesystem::exists(Path("fail_PBT-Paxes.dxf")));
  EXPECT_FALSE(std::filesystem::exists(Path("fail_PBT-Taxes.dxf")));
  EXPECT_FALSE(std::filesystem::exists(Path("fail_PBT_StressSymbol.dxf")));
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string().front(), '.') << "a temporary file was left: " << e.path();
}

// Files of the export that exist already: the question is titled with the format written, and
// No keeps those files while the others of the tab are written; Cancel writes none.
TEST_F(ResultsWindow, ExportAllIntoExistingFilesAsksInItsFormatAndNoKeepsThoseOnly) {
  OpenSampleInProcessing();
  Tab(1);
  const std::string base = Path("keep");
  std::ofstream(base + "_Stereo.svg") << "old\n";
  box.Reset();
  box.Script({vb::vbNo});
  ps->ResultsOutput().ExportAllGraphics(base, ".svg", false);
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Saving Graphic to SVG File");
  EXPECT_NE(box.Last().prompt.find(base + "_Stereo.svg already exists.\nDo you want to replace it?"), std::string::npos)
      << box.Last().prompt;
  std::string kept;
  std::getline(std::ifstream(base + "_Stereo.svg"), kept);
  EXPECT_EQ(kept, "old") << "No replaced the file";
  EXPECT_TRUE(std::filesystem::exists(base + "_Frohlich.svg")) << "No cancelled the whole export";
  EXPECT_TRUE(std::filesystem::exists(base + "_Stereo-SubsetLegend.svg"));
  // Cancel: nothing is written.
  std::filesystem::remove(base + "_Frohlich.svg");
  box.Reset();
  box.Script({vb::vbCancel});
  ps->ResultsOutput().ExportAllGraphics(base, ".svg", false);
  EXPECT_FALSE(std::filesystem::exists(base + "_Frohlich.svg"));
  EXPECT_EQ(box.Calls().front().title, "Saving Graphic to SVG File");
}

TEST_F(ResultsWindow, AResultsFileThatCannotBeWrittenIsKeptAndTheFailureSaid) {
  OpenSampleInProcessing();
  Tab(6);
  std::filesystem::create_directory(Path("sample"));
  const std::string file = Path("sample/sample_Orvane-Res.txt");
  {
    std::string error;
    int number = 0;
    ASSERT_TRUE(mTextFile::WriteAtomically(file, "old line\r\n", number, error));
  }
  // Read-only for everybody, whatever mode the file was made with: a file that only lost its
  // owner's write bit is still writable by the superuser through its group or others bits.
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  ASSERT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  {
    forms::Application::ScopedModalLoop loop(SiteDialog("", true));
    Menu("mnuFileSaveResults").UserClick();
  }
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt.rfind("Error while saving file " + file, 0), 0u);
  EXPECT_EQ(Read(file), "old line\r\n");
}

}  // namespace
}  // namespace datasheet_test
