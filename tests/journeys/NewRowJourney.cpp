// A new row at the bottom of the data worksheet, through the real grid: locked, the row below the
// last is grey like the rows under it and takes no key; unlocked, it shows white cells, a click
// below the last row lands on it, where
// typing appends a data row (its Id numbered by the program), Down from the last row goes there
// too, and no key reaches the last row unless the user chose its cell. Undo takes an appended row
// back whole, the count box and the status bar agree, a saved file holds no empty row, and the
// processing worksheet's rows see the new one.
#include <QAbstractButton>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Journey.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"
#include "platform/forms/Grid.h"
#include "platform/forms/StatusBar.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

using namespace DataGridColumns;

class NewRowJourney : public Journey {
 protected:
  static const forms::Grid& G(const frmOrvaneDataSheet& s) { return s.Ctl<forms::Grid>("fgData"); }
  static int LastRow(const frmOrvaneDataSheet& s) { return G(s).Rows() - kFooterRows - 1; }
  // The input cells (Id to comments) of every live data row (a deleted row stays hidden in the
  // grid, marked).
  static std::vector<std::vector<std::string>> Inputs(const frmOrvaneDataSheet& s) {
    std::vector<std::vector<std::string>> out;
    for (int r = G(s).FixedRows(); r <= LastRow(s); ++r) {
      if (G(s).TextMatrix(r, colNumber) == IsDeleted) continue;
      std::vector<std::string> row;
      for (int c = colId; c <= colComments; ++c) row.push_back(G(s).TextMatrix(r, c));
      out.push_back(row);
    }
    return out;
  }
  // The first row where two sets of rows differ, "" when they are the same.
  static std::string Diff(const std::vector<std::vector<std::string>>& a, const std::vector<std::vector<std::string>>& b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      auto text = [](const std::vector<std::vector<std::string>>& v, std::size_t k) {
        std::string t;
        if (k >= v.size()) return std::string("(none)");
        for (const std::string& c : v[k]) t += c + "|";
        return t;
      };
      if (i >= a.size() || i >= b.size() || a[i] != b[i]) return "row " + std::to_string(i + 1) + ": " + text(a, i) + " against " + text(b, i);
    }
    return {};
  }
  static std::vector<std::string> AllButFirst(std::vector<std::string> v) {
    if (!v.empty()) v.erase(v.begin());
    return v;
  }
  // The rows but the last.
  static std::vector<std::vector<std::string>> AllButLast(std::vector<std::vector<std::string>> v) {
    if (!v.empty()) v.pop_back();
    return v;
  }
  // The colour the grid shows inside cell (row, col), off its centre (away from any text).
  QRgb CellColour(const frmOrvaneDataSheet& s, int row, int col) {
    auto* v = dynamic_cast<QtGridView*>(View(s).ViewOf(*s.Find("fgData")));
    const QPoint p = v->CellCentre(row, col);
    const QImage image = Grab(v->Table()->viewport()).convertToFormat(QImage::Format_RGB32);
    return image.pixel(p + QPoint(0, 5));
  }
  void ExpectCounts(frmOrvaneDataSheet& s, int n) {
    EXPECT_EQ(Text(s, "txtValidData", 1).toStdString(), std::to_string(n));
    EXPECT_EQ(s.sbrDataSheet().PanelText(3), "Data:  " + std::to_string(n));
  }
  // The orientation of a row typed where the cursor stands (the first value), then each further
  // value in its own cell, chosen by a click; each entry ended with Enter.
  void TypeOrientation(frmOrvaneDataSheet& s, int row, int firstCol, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) ClickCell(s, "fgData", row, firstCol + static_cast<int>(i));
      Type(QString::fromStdString(values[i]));
      Key(Qt::Key_Return);
    }
  }
};

}  // namespace

TEST_F(NewRowJourney, TypingBelowTheLastRowAppendsARowAndNothingElse) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  const int last = LastRow(s);
  const int rows = G(s).Rows();
  const auto opened = Inputs(s);
  ASSERT_EQ(opened.size(), 38u);
  ExpectCounts(s, 38);

  // The bottom of the grid in view, as the user scrolls to it.
  s.Ctl<forms::Grid>("fgData").TopRow(last - 4);
  Settle();
  // Locked, the row below the last is grey like the rows below it: no row to type in.
  const QRgb footer = CellColour(s, last + 3, colWeight);
  EXPECT_EQ(CellColour(s, last + 1, colWeight), footer);
  EXPECT_NE(footer, qRgb(255, 255, 255));
  // Locked: a click below the last row and a key append nothing and change nothing.
  ClickCell(s, "fgData", last + 2, colOr1A);
  EXPECT_LE(G(s).Row(), last) << "a locked file offers a row below its last";
  Type("45");
  Key(Qt::Key_Return);
  EXPECT_EQ(G(s).Rows(), rows);
  EXPECT_EQ(Diff(Inputs(s), opened), "") << "a key on a locked file changed a row";

  ChooseMenu({"Edit", "UnLock File"});
  // Unlocked, the row below the last shows white cells to type in; the rows below it stay grey.
  EXPECT_EQ(CellColour(s, last + 1, colWeight), qRgb(255, 255, 255));
  EXPECT_EQ(CellColour(s, last + 3, colWeight), footer);
  // Unlocked: a click below the last row lands on the row below it, not on the last row.
  ClickCell(s, "fgData", last + 3, colOr1A);
  EXPECT_EQ(G(s).Row(), last + 1) << "the click below the last row chose row " << G(s).Row();
  Shot(s, "new-row-chosen");
  // Typing there appends a row; the last row keeps every cell.
  const std::vector<std::string> lastRow = opened.back();
  // The last row's orientation (a row typed in turn takes the cells its type uses).
  std::vector<std::string> typed;
  for (int c = colOr1A; c <= colOr2B; ++c)
    if (!lastRow[static_cast<std::size_t>(c - colId)].empty()) typed.push_back(lastRow[static_cast<std::size_t>(c - colId)]);
  ASSERT_FALSE(typed.empty());
  const int firstTyped = colOr2B - static_cast<int>(typed.size()) + 1;
  ClickCell(s, "fgData", last + 1, colOr1A);
  TypeOrientation(s, last + 1, firstTyped, typed);
  EXPECT_EQ(G(s).Rows(), rows + 1);
  auto now = Inputs(s);
  ASSERT_EQ(now.size(), 39u);
  EXPECT_EQ(Diff(AllButLast(now), opened), "") << "typing below the last row changed an existing row";
  const std::string id = G(s).TextMatrix(last + 1, colId);
  EXPECT_FALSE(id.empty()) << "the new row has no Id";
  std::set<std::string> ids;
  for (const auto& r : opened) ids.insert(r[0]);
  EXPECT_EQ(ids.count(id), 0u) << id << " is an Id already taken";
  EXPECT_EQ(G(s).TextMatrix(last + 1, colNumber), "39");
  for (std::size_t i = 0; i < typed.size(); ++i)
    EXPECT_EQ(std::stoi("0" + G(s).TextMatrix(last + 1, firstTyped + static_cast<int>(i))), std::stoi(typed[i])) << i;
  EXPECT_EQ(CellText(s, "fgData", last + 1, colId).toStdString(), id);
  ExpectCounts(s, 39);
  EXPECT_EQ(CellColour(s, last + 2, colWeight), qRgb(255, 255, 255)) << "no row to type in below the new one";

  // Undo takes the appended row back whole.
  ClickCell(s, "fgData", last + 1, colId);  // the user on the new row, the grid focused
  ChooseMenu({"Edit", "Undo"});
  EXPECT_EQ(Diff(Inputs(s), opened), "");
  ExpectCounts(s, 38);
  EXPECT_FALSE(MenuEntries({"Edit"}).contains("Undo"));

  // Down from the last row goes to the row below it, in the same column; typing there appends.
  const int lastNow = LastRow(s);
  s.Ctl<forms::Grid>("fgData").TopRow(lastNow - 4);
  Settle();
  ClickCell(s, "fgData", lastNow, colOr1A);
  Key(Qt::Key_Down);
  EXPECT_EQ(G(s).Row(), lastNow + 1) << "Down on the last row";
  EXPECT_EQ(G(s).Col(), colOr1A) << "Down on the last row moved right";
  EXPECT_EQ(Diff(Inputs(s), opened), "");
  TypeOrientation(s, lastNow + 1, firstTyped, typed);
  ASSERT_EQ(Inputs(s).size(), 39u);
  EXPECT_EQ(Diff(AllButLast(Inputs(s)), opened), "");
  // Typed the same way, the row is the same but for its Id (the Id of the row taken back stays
  // with it among the deleted rows: the new row takes the next).
  const std::string id2 = Inputs(s).back()[0];
  EXPECT_FALSE(id2.empty());
  EXPECT_EQ(Diff({AllButFirst(Inputs(s).back())}, {AllButFirst(now.back())}), "");
  ExpectCounts(s, 39);
  ChooseMenu({"Data", "Validate data"});
  EXPECT_EQ(Text(s, "txtMsg"), "All data validated");
  const auto appended = Inputs(s);

  // Saved, the file holds the new row and no empty one.
  const std::string saved = Path("appended.ovx");
  OnModal("", [saved](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
    d->selectFile(QString::fromStdString(saved));
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text().remove('&') == "Save") {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no Save button";
  });
  ChooseMenu({"File", "Save As"});
  ASSERT_TRUE(std::filesystem::exists(saved));
  // Data lines: before the subsets' block, with tabs; an empty row has no Id.
  auto dataLines = [](const std::string& text, int& withoutId) {
    int n = 0;
    withoutId = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("Begin Subset Properties", 0) == 0) break;
      if (line.find('\t') == std::string::npos) continue;
      ++n;
      if (line[0] == '\t') ++withoutId;
    }
    return n;
  };
  int emptyBefore = 0, emptyAfter = 0;
  const int before = dataLines(ReadFile(Sample("original.ovx")), emptyBefore);
  const int after = dataLines(ReadFile(saved), emptyAfter);
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(emptyAfter, emptyBefore) << "an empty row was saved";
  EXPECT_NE(ReadFile(saved).find("\n" + id2 + "\t"), std::string::npos) << "the new row " << id2 << " was not saved";

  // The processing worksheet's rows hold the new row.
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  const cProcessingRows* model = cProcessingRowsView::RowsOf(p->Ctl<forms::Grid>("DataNew"));
  ASSERT_NE(model, nullptr);
  bool found = false;
  for (int r = model->FirstRow(); r <= model->LastRow(); ++r) found = found || model->Text(r, ProcessingGridColumns::colId) == id2;
  EXPECT_TRUE(found) << "the processing worksheet's rows have no row " << id2;
  EXPECT_EQ(Diff(Inputs(s), appended), "");
}
