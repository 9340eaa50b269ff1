// A solution reported on the real screen: a solution defined on the P-B-T tab, Data > Manage
// Solutions, its row clicked and "Report selected solution" pressed; the save dialog answered
// with an SVG name and the confirmation with OK; the page, its pictures, the text report and
// the clipboard checked.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <regex>

#include "Journey.h"
#include "platform/forms/ComboBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"

TEST_F(Journey, ReportTheSelectedSolutionAsHtml) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  OnModal("Definition of a new solution", [this](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    Type("Faults", edit);
    ClickButton(w, "OK");
  });
  auto* combo = qobject_cast<QComboBox*>(Widget(*p, "cboSolutions"));
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, combo);
  Settle(50);
  Click(*p, "cmdSolution", 1);  // Stop
  ASSERT_EQ(p->Solutions().Count(), 1);

  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  ClickCell(d, "fgrSolutions", 2, 1);
  const std::string path = Path("report.svg");
  SaveGraphicsAsSvg(path);
  // The optimisation graphics may ask for the stability check first.
  OnEveryModal("Copying all graphics to Clipboard", [this](QWidget* w) { ClickButton(w, "No"); });
  OnModal("Reporting solution to HTML file", [this](QWidget* w) { ClickButton(w, "OK"); });
  Click(d, "cmdReportToWord");
  Settle(100);
  EXPECT_EQ(PendingModals(), 0u);

  const std::string base = Path("report_1_Faults");
  ASSERT_TRUE(std::filesystem::exists(base + "_Report.html"));
  const std::string page = ReadFile(base + "_Report.html");
  const std::regex src("src=\"([^\"]+)\"");
  int pictures = 0;
  for (auto m = std::sregex_iterator(page.begin(), page.end(), src); m != std::sregex_iterator(); ++m, ++pictures)
    EXPECT_TRUE(std::filesystem::exists(Path((*m)[1].str()))) << (*m)[1].str();
  EXPECT_EQ(pictures, 8);
  const std::string text = ReadFile(base + "_Report.txt");
  EXPECT_NE(text.find("Report for solution-1: Faults\r\n"), std::string::npos);
  const QString copied = QApplication::clipboard()->text();
  EXPECT_EQ(copied.count("\r\n"), 7);
  EXPECT_TRUE(copied.contains("\tFaults\t"));
  EXPECT_TRUE(copied.startsWith("\r\nSiteID\t"));
}
