// A text file written by hand, its optional columns left blank, opened from the command line as
// `./run file.txt` opens it: the rows open valid at once, each blank holding its column's default,
// with no message to answer; a file with a wrong dip names the row, the cell and why.
#include <QLabel>
#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Journey.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"

namespace {

using namespace DataGridColumns;

// The bundled five-row example with the level, factor, activation, striae and subset fields of
// every datum emptied (and the first datum's dip set to `dip` when given).
std::string BlankOptionalFields(const std::string& text, const std::string& dip = "") {
  std::istringstream in(text);
  std::string line, out;
  bool first = true;
  while (std::getline(in, line)) {
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      std::vector<std::string> f;
      std::string field;
      std::istringstream fields(line);
      while (std::getline(fields, field, '\t')) f.push_back(field);
      if (line.back() == '\t') f.push_back("");
      for (std::size_t i = colConfidence - 1; i < f.size() && i <= colSubsetInput - 1; ++i) f[i].clear();
      if (first && !dip.empty() && f.size() > colOr1A - 1) f[colOr1A - 1] = dip;
      first = false;
      line.clear();
      for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0) line += '\t';
        line += f[i];
      }
    }
    out += line + (cr ? "\r\n" : "\n");
  }
  return out;
}

}  // namespace

TEST_F(Journey, AHandWrittenFileWithBlankOptionalFieldsOpensValidInOnePass) {
  const std::string example = ReadFile((std::filesystem::path(ORVANE_EXAMPLES) / "five-faults.txt").string());
  const std::string path = Path("mine.txt");
  std::ofstream(path, std::ios::binary) << BlankOptionalFields(example);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  EXPECT_EQ(Text(s, "txtMsg"), "All data validated");
  const auto& grid = s.Ctl<forms::Grid>("fgData");
  for (int r = grid.FixedRows(); r <= s.LastDataRow(); ++r) {
    EXPECT_EQ(grid.TextMatrix(r, colRowState), RowStateValid) << "row " << r;
    EXPECT_FALSE(CellText(s, "fgData", r, colWeight).isEmpty()) << "row " << r;
    EXPECT_FALSE(CellText(s, "fgData", r, colSubsetInput).isEmpty()) << "row " << r;
  }
  EXPECT_EQ(CellText(s, "fgData", grid.FixedRows(), colConfidence), "S");
}

// A dip of 95 in the first datum: one message, naming the row, the cell and why.
TEST_F(Journey, AWrongDipInAHandWrittenFileIsNamedWhenItOpens) {
  const std::string example = ReadFile((std::filesystem::path(ORVANE_EXAMPLES) / "five-faults.txt").string());
  const std::string wrong = Path("wrong.txt");
  std::ofstream(wrong, std::ios::binary) << BlankOptionalFields(example, "95");
  QString said;
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  OnModal("Data Validation", [&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) said = box->text();
    ClickButton(w, "OK");
  });
  Start(wrong);
  EXPECT_EQ(PendingModals(), 0u) << "the wrong dip was not reported";
  EXPECT_TRUE(said.contains("Row 001, Dip: 95 is above 90")) << said.toStdString();
}
