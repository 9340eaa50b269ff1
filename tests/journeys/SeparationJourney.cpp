// The commands of the optimisation and right dihedron tabs through their real buttons, scroll
// bars and pictures: Optimize, the threshold, Reject, Previous, Next, Uncertainties, sigma 1
// dragged on the result net with the mouse, and Auto Reject with its Undo; the labels, the
// grid's working indexes and the pictures follow.
#include <QImage>
#include <QWidget>
#include <QListWidget>
#include <QApplication>

#include <cmath>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/qt/QtFormView.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ScrollBar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class SeparationJourney : public Journey {
 protected:
  frmOrvaneProcessingSheet& OpenOnSample() {
    OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
    Start(Sample());
    ChooseMenu({"Tools", "Processing Worksheet"});
    Settle(50);
    frmOrvaneProcessingSheet* p = ProcessingSheet();
    if (!p) throw std::runtime_error("the processing worksheet did not open");
    for (const char* key : {"Root", "Set1", "Subset1,0"})
      if (!NodeTicked(*p, "tvwSubsetManager", key)) TickNode(*p, "tvwSubsetManager", key);
    if (Widget(*p, "cmdUpdate")->isVisible() && Widget(*p, "cmdUpdate")->isEnabled()) Click(*p, "cmdUpdate");
    return *p;
  }
  static std::vector<std::string> Indexes(const frmOrvaneProcessingSheet& p) {
    const auto& g = p.Ctl<forms::Grid>("DataNew");
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(g); ++r) v.push_back(g.TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  static int Rejected(const frmOrvaneProcessingSheet& p) {
    int n = 0;
    for (const std::string& i : Indexes(p)) n += !i.empty() && i.back() == '9';
    return n;
  }
  int Number(const forms::Form& f, const std::string& label, int index = -1) {
    bool ok = false;
    const int n = Text(f, label, index).toInt(&ok);
    EXPECT_TRUE(ok) << label << " shows \"" << Text(f, label, index).toStdString() << "\"";
    return n;
  }
  bool Enabled(const forms::Form& f, const std::string& control, int index = -1) {
    QWidget* w = Widget(f, control, index);
    return w->isVisible() && w->isEnabled();
  }
  // Clicks the arrow of a threshold bar towards a lower threshold until a count label shows
  // data above it (or the bar ends).
  void LowerThresholdUntilSomeAbove(const forms::Form& f, const std::string& bar, int index,
                                    const std::string& count) {
    auto& sb = f.Ctl<forms::ScrollBar>(bar, index);
    for (int i = 0; i < 200 && Number(f, count) == 0 && sb.Value() < sb.Max(); ++i)
      ClickScrollArrow(f, bar, index, true);
  }
};

}  // namespace

TEST_F(SeparationJourney, OptimisationTabCommandsThroughTheirWidgets) {
  frmOrvaneProcessingSheet& p = OpenOnSample();
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  ASSERT_EQ(FindForm("frmDialog_ShearOptimisationSeparation"), nullptr)
      << "the worksheet is too small for its separation frame";
  cProcessingShearInterface& e = p.ShearEngine();
  const int used = e.Data().ne;
  ASSERT_GT(used, 10);
  auto* list = qobject_cast<QListWidget*>(Widget(p, "lstOptimResults"));
  ASSERT_NE(list, nullptr);

  // Optimize: the steps are listed, the net redrawn, Copy Results offered.
  QImage net = Grab(p, "pctShearStereonet", 0);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_GT(list->count(), 1);
  EXPECT_TRUE(list->item(0)->text().startsWith("Rotation    <Sigma1 Sigma2 Sigma3 R> Fct F"));
  EXPECT_TRUE(MenuEntries({"Edit"}).contains("Copy Results to Clipboard")) << MenuEntries({"Edit"}).join(",").toStdString();
  EXPECT_NE(Grab(p, "pctShearStereonet", 0), net) << "the result net was not redrawn";
  Shot(p, "optimised");

  // Uncertainties: the table filled, the buttons disabled until the tensor changes again.
  if (Enabled(p, "cmdShearRegressionCurvesUpdate", 0)) Click(p, "cmdShearRegressionCurvesUpdate", 0);
  for (int k = 0; k <= 2; ++k) EXPECT_FALSE(Widget(p, "cmdShearRegressionCurvesUpdate", k)->isEnabled()) << k;
  EXPECT_FALSE(Text(p, "lblShearUncValue", 1).isEmpty());
  EXPECT_FALSE(Text(p, "lblShearUncValue", 3).isEmpty());

  // The threshold lowered by the bar's arrow: the step, the threshold and the counts follow.
  const QString step = Text(p, "txtFunctionStep", 0), threshold = Text(p, "lblFunctionTreshold");
  ClickScrollArrow(p, "vscFunctionStep", 0, true);
  EXPECT_NE(Text(p, "txtFunctionStep", 0), step);
  EXPECT_NE(Text(p, "lblFunctionTreshold"), threshold);
  LowerThresholdUntilSomeAbove(p, "vscFunctionStep", 0, "lblShearNonCompatibleData");
  const int shown = Number(p, "lblShearNonCompatibleData");
  ASSERT_GT(shown, 0);
  EXPECT_EQ(Number(p, "lblShearCompatibleData") + shown, used);

  // Reject: the data shown above the threshold go to the rejected minor index.
  const std::vector<std::string> before = Indexes(p);
  net = Grab(p, "pctShearStereonet", 0);
  Click(p, "cmdShearSeparate");
  EXPECT_EQ(Rejected(p), shown);
  EXPECT_EQ(Number(p, "lblShearDataAfterSeparationValue"), used - shown);
  EXPECT_TRUE(Enabled(p, "cmdShearPreviousSeparation", 0));
  EXPECT_TRUE(MenuEntries({"Edit"}).contains("Undo Reject data")) << MenuEntries({"Edit"}).join(",").toStdString();
  EXPECT_NE(Grab(p, "pctShearStereonet", 0), net);

  // Previous: every index back.
  Click(p, "cmdShearPreviousSeparation", 0);
  EXPECT_EQ(Indexes(p), before);
  EXPECT_FALSE(Widget(p, "cmdShearPreviousSeparation", 0)->isEnabled());

  // Next: separates at the threshold shown and re-optimises; the uncertainties are out of date
  // no more (Next disables their buttons).
  LowerThresholdUntilSomeAbove(p, "vscFunctionStep", 0, "lblShearNonCompatibleData");
  const int next = Number(p, "lblShearNonCompatibleData");
  Click(p, "cmdShearNextSeparation", 0);
  EXPECT_EQ(Rejected(p), next);
  for (int k = 0; k <= 2; ++k) EXPECT_FALSE(Widget(p, "cmdShearRegressionCurvesUpdate", k)->isEnabled()) << k;
  Click(p, "cmdShearPreviousSeparation", 0);
  EXPECT_EQ(Indexes(p), before);

  // Sigma 1 grabbed on the result net and dragged 10 degrees with the mouse.
  auto at = [&](float pl, float az) {
    const double r = e.NetFigures().sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * M_PI / 360.0);
    return PicturePoint(p, "pctShearStereonet", 0,
                        e.NetFigures().sngNetCx + static_cast<float>(r * std::sin(az * M_PI / 180.0)),
                        e.NetFigures().sngNetCy - static_cast<float>(r * std::cos(az * M_PI / 180.0)));
  };
  const float p1 = e.Tensor().SigmaPlunge[1], a1 = e.Tensor().SigmaAzimuth[1];
  const QString sigma1 = Text(p, "txtShearSigmaOrient", 1);
  net = Grab(p, "pctShearStereonet", 0);
  Drag(Widget(p, "pctShearStereonet", 0), at(p1 > 2 ? p1 - 1 : p1 + 1, a1), at(p1 > 30 ? p1 - 10 : p1 + 10, a1), 10);
  EXPECT_NE(Text(p, "txtShearSigmaOrient", 1), sigma1) << "the drag did not turn sigma 1";
  EXPECT_EQ(e.Tensor().AxisText(0), p.CurrentTensor().AxisText(0)) << "the release did not commit the drag";
  EXPECT_TRUE(Widget(p, "cmdUpdate")->isEnabled());
  EXPECT_TRUE(Widget(p, "cmdShearRegressionCurvesUpdate", 0)->isEnabled());
  EXPECT_NE(Grab(p, "pctShearStereonet", 0), net);
  Shot(p, "dragged");
}

// Optimize, Reject, Previous and Next of the menu bar run the tab's commands: each chosen with
// the mouse, Optimize once more by Alt+O.
TEST_F(SeparationJourney, MenuBarCommandsRunOnTheOptimisationTab) {
  frmOrvaneProcessingSheet& p = OpenOnSample();
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  const int used = p.ShearEngine().Data().ne;
  auto* list = qobject_cast<QListWidget*>(Widget(p, "lstOptimResults"));
  ASSERT_NE(list, nullptr);
  ASSERT_LE(list->count(), 1);
  for (const QString title : {"Optimize", "Reject", "Previous", "Next"})
    EXPECT_TRUE(MenuBarEntries().contains(title)) << title.toStdString();

  ChooseMenu({"Optimize"});
  ASSERT_GT(list->count(), 1) << "Optimize of the menu bar listed no steps";
  EXPECT_TRUE(list->item(0)->text().startsWith("Rotation"));

  LowerThresholdUntilSomeAbove(p, "vscFunctionStep", 0, "lblShearNonCompatibleData");
  const int shown = Number(p, "lblShearNonCompatibleData");
  ASSERT_GT(shown, 0);
  const std::vector<std::string> before = Indexes(p);
  ChooseMenu({"Reject"});
  EXPECT_EQ(Rejected(p), shown);
  EXPECT_EQ(Number(p, "lblShearDataAfterSeparationValue"), used - shown);

  ChooseMenu({"Previous"});
  EXPECT_EQ(Indexes(p), before);

  LowerThresholdUntilSomeAbove(p, "vscFunctionStep", 0, "lblShearNonCompatibleData");
  const int next = Number(p, "lblShearNonCompatibleData");
  ChooseMenu({"Next"});
  EXPECT_EQ(Rejected(p), next);
  ChooseMenu({"Previous"});
  EXPECT_EQ(Indexes(p), before);

  // Alt+O on the worksheet: the bar's mnemonic runs Optimize again, the list is rewritten.
  list->clear();
  QWidget* window = View(Frame()).Window();
  window->activateWindow();
  Settle();
  Key(Qt::Key_O, Qt::AltModifier, QApplication::focusWidget() ? nullptr : window);
  Settle(50);
  EXPECT_GT(list->count(), 1) << "Alt+O ran no optimisation";
}

TEST_F(SeparationJourney, RightDihedronThresholdNextPreviousAutoRejectAndUndo) {
  frmOrvaneProcessingSheet& p = OpenOnSample();
  ClickTab(p, "sstProcessing", 5);
  Settle(50);
  ASSERT_EQ(FindForm("frmDialog_DiederOptimisationSeparation"), nullptr) << "the worksheet is too small for its frame";
  const int all = p.DiederEngine().DataCount();
  ASSERT_GT(all, 20);
  const std::vector<std::string> before = Indexes(p);

  // The threshold lowered three steps by the bar's arrow.
  const QString threshold = Text(p, "txtCDTreshold");
  const int atTop = Number(p, "lblDiederNonCompatibleData");
  for (int i = 0; i < 3; ++i) ClickScrollArrow(p, "vscCDTreshold", -1, true);
  EXPECT_NE(Text(p, "txtCDTreshold"), threshold);
  EXPECT_GE(Number(p, "lblDiederNonCompatibleData"), atTop);
  LowerThresholdUntilSomeAbove(p, "vscCDTreshold", -1, "lblDiederNonCompatibleData");
  const int shown = Number(p, "lblDiederNonCompatibleData");
  ASSERT_GT(shown, 0);
  EXPECT_TRUE(Enabled(p, "cmdDiederNextSeparation"));

  // Next, then Previous.
  QImage net = Grab(p, "pctDiederStereonet", 0);
  Click(p, "cmdDiederNextSeparation");
  EXPECT_EQ(Rejected(p), shown);
  EXPECT_EQ(Number(p, "lblDiederDataAfterSeparationValue"), all - shown);
  EXPECT_TRUE(Enabled(p, "cmdDiederPreviousSeparation"));
  EXPECT_NE(Grab(p, "pctDiederStereonet", 0), net) << "the net was not redrawn";
  Click(p, "cmdDiederPreviousSeparation");
  EXPECT_EQ(Indexes(p), before);
  EXPECT_EQ(p.DiederEngine().DataCount(), all);

  // Auto Reject, then Edit > Undo through the menu bar.
  ASSERT_TRUE(Enabled(p, "cmdDiederAutomaticSeparation"));
  Click(p, "cmdDiederAutomaticSeparation");
  EXPECT_GT(Rejected(p), 0);
  EXPECT_LT(Number(p, "lblDiederDataAfterSeparationValue"), all);
  EXPECT_FALSE(Widget(p, "cmdDiederAutomaticSeparation")->isEnabled());
  Shot(p, "autoreject");
  ChooseMenu({"Edit", "Undo Reject data"});
  EXPECT_EQ(Indexes(p), before);
  EXPECT_EQ(p.DiederEngine().DataCount(), all);
}
