// The workbook layout of the data file: writer (.xlsx, every cell as text) and reader (.xlsx and
// legacy .xls).
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/cWorkbookReader.h"
#include "fileformats/mDelimitedText.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "fileformats/DataRowTexts.h"

using namespace mOrvaneDataFileText;

namespace {

const char* const kWorkbookLabels[16] = {
    "Project Code",         "Outcrop Code",        "Area Name",
    "Geologist",            "Field Date",          "Incoding date",
    "Magnetic North",       "Latitude",            "Longitude",
    "Outcrop Quality",      "Outcrop Stratigraphy", "Outcrop Lithology",
    "Outcrop Structure",    "Probable age of movement", "Half dieder angle p axis",
    "Default Input Mode"};

constexpr int kLastDataColumn = 46;  // AT

struct Heading {
  int col;
  const char* row20;
  const char* row21;
  const char* row22;
};
const Heading kHeadings[] = {
    {1, "   Fault-slip data", "", " Id "},
    {2, "", "Properties", " Format "},
    {3, "", "", " Type "},
    {4, "    Input row data (User format)", " Orientation 1", " Ori1A "},
    {5, "", "", " Ori1B "},
    {6, "", " Orientation 2", " Ori2A "},
    {7, "", "", " Ori2B "},
    {8, "", " Slip ", " Sense "},
    {9, "", " Conf.", " Level "},
    {10, "", " Weight ", " Factor "},
    {11, "", " Activ.", " Type"},
    {12, "", " Striae ", " Intens."},
    {13, "", " Subset", " Index  "},
    {14, "", " Comments ", ""},
    {15, "    Compiled data Set 1 (Standard format)", "  Fault Plane", " Dip "},
    {16, "", "", " Dip-Dir "},
    {17, "", "    Slip Line", " Plunge "},
    {18, "", "", " Azim. "},
    {19, "", " Slip ", " Sense "},
    {20, "", " Subsets", " Temp. "},
    {21, "", "", " Final "},
    {22, "    Compiled data Set 2 (Standard format)", "  Fault Plane", " Dip "},
    {23, "", "", " Dip-Dir "},
    {24, "", "    Slip Line", " Plunge "},
    {25, "", "", " Azim. "},
    {26, "", " Slip", " Sense "},
    {27, "", " Subsets", " Temp. "},
    {28, "", "", " Final "},
    {29, "    Planes in Strike-Dip-Rake/Pitch format", " Plane 1", " Strike"},
    {30, "", "", " Dip"},
    {31, "", "", " Rake"},
    {32, "", "", " Pitch"},
    {33, "", " Plane 2", " Strike"},
    {34, "", "", " Dip"},
    {35, "", "", " Rake"},
    {36, "", "", " Pitch"},
    {37, "    Kinematic axes", " P", " Incl. "},
    {38, "", " P", " Azim. "},
    {39, "", " B", " Incl. "},
    {40, "", " B", " Azim. "},
    {41, "", " T", " Incl. "},
    {42, "", " T", " Azim. "},
    {43, "    WSM Regime ", " SHmax", " Azim."},
    {44, "", " Shmin", " Azim."},
    {45, "", " Regime", " Index"},
    {46, "", " Regime", " Code"},
};

// Formatting of one cell: bold, horizontal alignment (0 none, 1 left, 2 centre) and medium
// borders.
struct CellStyle {
  bool bold = false;
  int align = 0;
  bool left = false, right = false, bottom = false;
  auto Key() const { return std::make_tuple(bold, align, left, right, bottom); }
  bool Plain() const { return !bold && align == 0 && !left && !right && !bottom; }
};

// The texts of the worksheet's heading and closing blocks by (row, column), both from 1; the
// data rows between them are written from the grid as they are reached.
struct SheetImage {
  std::map<std::pair<int, int>, std::string> text;
  void Set(int r, int c, const std::string& t) {
    if (!t.empty()) text[{r, c}] = t;
  }
};

// The formatting of cell (r, c) of a worksheet whose data rows end at row R.
CellStyle StyleOf(int r, int c, int R) {
  CellStyle st;
  if (r >= 3 && r <= 18) {
    if (c == 6) st.align = 1;
    if (c == 5 || c == 28) st.right = true;
    if (c == 1) st.left = true;
  }
  if (r == 20 && c <= 28) st.bold = true;
  if (r == 2 && c <= 28) st.bottom = true;
  if ((r == 18 || r == 19 || r == 20 || r == 22) && c <= kLastDataColumn) st.bottom = true;
  if (r >= 20 && r <= R &&
      (c == 3 || c == 14 || c == 21 || c == 28 || c == 36 || c == 42 || c == 46))
    st.right = true;
  if (r >= 21 && r <= R && (c == 19 || c == 26)) st.right = true;
  if (r >= 22 && r <= R && c <= 28) st.align = 2;
  if (r >= 21 && r <= R && c == 14) st.align = 1;
  return st;
}

// Grid columns whose numeric workbook cells get a fixed number of digits back.
int DigitWidth(int c) {
  switch (c) {
    case 15: case 17: case 22: case 24: case 30: case 32: case 34: case 36: case 39: case 41:
    case 43:
      return 2;
    case 16: case 18: case 23: case 25: case 29: case 33: case 38: case 40: case 42: case 44:
    case 45:
      return 3;
    case 31: case 35:
      return 4;
    default:
      return 0;
  }
}

bool IsDecimalColumn(int c) {
  return c == 10 || c == 13 || c == 20 || c == 21 || c == 27 || c == 28 || c == 47;
}

// Truth value of a "Selected" cell; false when the text is none.
bool ParseChecked(const std::string& text, bool& value) {
  std::string t = Trim(text);
  if (t == "Vrai") t = "True";
  if (t == "Faux") t = "False";
  if (EqualsNoCase(t, "true")) return value = true, true;
  if (EqualsNoCase(t, "false")) return value = false, true;
  if (mOrvaneMain::IsNumericText(t)) return value = mOrvaneMain::SingleFromString(t) != 0, true;
  return false;
}

// Number of digits at the start of a text.
int LeadingDigits(const std::string& s) {
  int n = 0;
  while (n < static_cast<int>(s.size()) && s[n] >= '0' && s[n] <= '9') ++n;
  return n;
}

}  // namespace

bool cOrvaneDataSheetInterface::SaveToExcelFile(SiteProperties& strProperties,
                                                const DataRowTexts& fgData,
                                                const SubsetsAndSolutions& blocks,
                                                const std::string& strOrvaneDataFile,
                                                SaveFeedback& feedback) {
  if (strOrvaneDataFile.empty()) return false;
  const std::string failTitle = "Saving data to Excel file " + strOrvaneDataFile;
  auto fail = [&](const std::string& description) {
    return feedback.Failed(
        "Error while saving Excel data file\r\n" + description + ReadOnlyNote(strOrvaneDataFile), failTitle);
  };

  // An existing workbook keeps its other worksheets (their values) and its first one's name
  // (whose cells, replaced by the save, are not read).
  std::vector<cWorkbookReader::Sheet> keptSheets;
  std::string firstName;
  {
    std::string error;
    cWorkbookReader existing;
    if (existing.Open(strOrvaneDataFile, error, {}, false)) {
      firstName = existing.Sheets().front().name;
      keptSheets.assign(existing.Sheets().begin() + 1, existing.Sheets().end());
    }
  }

  SheetImage s;
  s.Set(1, 1, "EXCEL Orvane Data File");
  for (int i = 0; i < 16; ++i) s.Set(3 + i, 1, kWorkbookLabels[i]);
  std::swap(strProperties[7], strProperties[8]);
  s.Set(1, 6, strOrvaneDataFile);
  for (int i = 0; i < 16; ++i) s.Set(3 + i, 6, strProperties[i]);
  for (const auto& h : kHeadings) {
    s.Set(20, h.col, h.row20);
    s.Set(21, h.col, h.row21);
    s.Set(22, h.col, h.row22);
  }

  const int N = fgData.RowCount() - fgData.FirstRow() - footerRows_;
  const int R = 22 + N;
  int m = 0;
  for (int r = fgData.FirstRow(); r < fgData.RowCount(); ++r)
    if (IsWrittenRow(fgData, r)) ++m;

  const int L = 22 + m;
  int row = L + 2;
  s.Set(row++, 1, "Begin Subset Properties");
  s.Set(row, 1, "Index");
  s.Set(row, 2, "Label");
  s.Set(row, 3, "Color Code");
  s.Set(row++, 4, "Selected");
  auto node = [&](const std::string& name, const std::string& label, int color, bool checked) {
    s.Set(row, 1, name);
    s.Set(row, 2, label);
    s.Set(row, 3, std::to_string(color));
    s.Set(row++, 4, checked ? "-1" : "0");
  };
  for (int i = 0; i < kPrimaryNodes; ++i) {
    if (!blocks.PrimaryNodeLabel(i).empty() || blocks.PrimaryNodeColor(i) != 0 || blocks.PrimaryNodeChecked(i) || blocks.PrimaryNodeStored(i))
      node("Set_" + TwoDigits(i), blocks.PrimaryNodeLabel(i), blocks.PrimaryNodeColor(i), blocks.PrimaryNodeChecked(i));
    for (int j = 0; j < 10; ++j) {
      const int k = 10 * i + j;
      if (!blocks.SecondaryNodeLabel(k).empty() || blocks.SecondaryNodeColor(k) != 0 || blocks.SecondaryNodeChecked(k) ||
          blocks.SecondaryNodeStored(k))
        node("Subset_" + TwoDigits(i) + mOrvaneMain::DecimalSeparator + std::to_string(j),
             blocks.SecondaryNodeLabel(k), blocks.SecondaryNodeColor(k), blocks.SecondaryNodeChecked(k));
    }
  }
  s.Set(row++, 1, "End Subset Properties");
  s.Set(row++, 1, "Begin Solution Properties");
  for (int k = 0; k <= blocks.nSolutions(); ++k) {
    const SolutionRecord& solution = blocks.Solution(k);
    const std::string& p = solution.parameters;
    s.Set(row, 1, solution.name);
    s.Set(row, 2, MidChars(p, 1, 6));
    s.Set(row, 3, MidChars(p, 9, 14));
    s.Set(row, 4, MidChars(p, 17, 22));
    s.Set(row, 5, MidChars(p, 25, 30));
    s.Set(row, 6, MidChars(p, 33, 36));
    s.Set(row, 7, MidChars(p, 39, 42));
    // The subsets take the decimal sign of the node names above, as the reader gives them back.
    s.Set(row, 8, mOrvaneMain::ToLocaleDecimal(solution.subsets));
    s.Set(row, 9, solution.comment);
    s.Set(row, 10, solution.initData);
    const std::string& pp = solution.processParam;
    if (!pp.empty()) {
      auto fields = mDelimitedText::Split(pp, '\t');
      if (pp.back() == '\t') fields.pop_back();
      for (std::size_t f = 0; f < fields.size(); ++f)
        s.Set(row, 11 + static_cast<int>(f), fields[f]);
    }
    ++row;
  }
  s.Set(row, 1, "End Solution Properties");

  const std::string temporary = mTextFile::TemporaryPathBeside(strOrvaneDataFile, ".xlsx");
  if (temporary.empty()) return fail("No temporary file can be made beside the workbook");
  // Row by row: each row goes to the library's temporary storage as the next one starts, so
  // that a large worksheet never stands whole in memory.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(temporary.c_str(), &options);
  if (!wb) return fail("The workbook cannot be created");
  lxw_worksheet* ws = workbook_add_worksheet(wb, firstName.empty() ? nullptr : firstName.c_str());
  if (!ws) {
    workbook_close(wb);
    std::remove(temporary.c_str());
    return fail("The worksheet cannot be created");
  }
  std::map<decltype(CellStyle().Key()), lxw_format*> formats;
  auto formatOf = [&](const CellStyle& st) -> lxw_format* {
    if (st.Plain()) return nullptr;
    auto& f = formats[st.Key()];
    if (!f) {
      f = workbook_add_format(wb);
      if (st.bold) format_set_bold(f);
      if (st.align == 1) format_set_align(f, LXW_ALIGN_LEFT);
      if (st.align == 2) format_set_align(f, LXW_ALIGN_CENTER);
      if (st.left) format_set_left(f, LXW_BORDER_MEDIUM);
      if (st.right) format_set_right(f, LXW_BORDER_MEDIUM);
      if (st.bottom) format_set_bottom(f, LXW_BORDER_MEDIUM);
    }
    return f;
  };
  // Columns fitted to the captions of rows 21 and 22.
  for (int c = 1; c <= kLastDataColumn; ++c) {
    std::size_t chars = 0;
    for (int r : {21, 22}) {
      const auto it = s.text.find({r, c});
      if (it != s.text.end()) chars = std::max(chars, mTextFile::CharCount(it->second));
    }
    if (chars > 0)
      worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                           static_cast<double>(chars) + 1.0, nullptr);
  }
  worksheet_set_selection(ws, 2, 5, 2, 5);

  const int lastRow = std::max(R, s.text.empty() ? 0 : s.text.rbegin()->first.first);
  int gridRow = fgData.FirstRow();
  std::vector<const std::string*> cells;
  std::vector<std::string> dataRow(kLastDataColumn + 1);
  for (int r = 1; r <= lastRow; ++r) {
    cells.assign(kLastDataColumn + 1, nullptr);
    if (r > 22 && r <= L) {
      while (!IsWrittenRow(fgData, gridRow)) ++gridRow;
      for (int c = 1; c <= kLastDataColumn && c < fgData.ColumnCount(); ++c) {
        dataRow[static_cast<std::size_t>(c)] = fgData.Text(gridRow, c);
        cells[static_cast<std::size_t>(c)] = &dataRow[static_cast<std::size_t>(c)];
      }
      ++gridRow;
    } else {
      for (auto it = s.text.lower_bound({r, 0}); it != s.text.end() && it->first.first == r; ++it) {
        const auto c = static_cast<std::size_t>(it->first.second);
        if (c >= cells.size()) cells.resize(c + 1, nullptr);
        cells[c] = &it->second;
      }
    }
    for (std::size_t c = 1; c < cells.size(); ++c) {
      const CellStyle st = StyleOf(r, static_cast<int>(c), R);
      const auto row = static_cast<lxw_row_t>(r - 1);
      const auto col = static_cast<lxw_col_t>(c - 1);
      if (cells[c] && !cells[c]->empty())
        worksheet_write_string(ws, row, col, cells[c]->c_str(), formatOf(st));
      else if (!st.Plain())
        worksheet_write_blank(ws, row, col, formatOf(st));
    }
  }

  for (const auto& kept : keptSheets) {
    lxw_worksheet* other = workbook_add_worksheet(wb, kept.name.c_str());
    if (!other) other = workbook_add_worksheet(wb, nullptr);
    if (!other) continue;
    for (const auto& [rc, cell] : kept.cells)
      worksheet_write_string(other, static_cast<lxw_row_t>(rc.first - 1),
                             static_cast<lxw_col_t>(rc.second - 1), cell.text.c_str(), nullptr);
  }

  errno = 0;
  const lxw_error rc = workbook_close(wb);
  if (rc != LXW_NO_ERROR) {
    // What the system said (a full disk, a file too large) rather than the library's name of
    // its own failure.
    const int systemError = errno;
    std::remove(temporary.c_str());
    return fail(rc == LXW_ERROR_ZIP_FILE_OPERATION && systemError != 0 ? std::strerror(systemError)
                                                                      : lxw_strerror(rc));
  }
  int errorNumber = 0;
  std::string error;
  if (!mTextFile::ReplaceWith(temporary, strOrvaneDataFile, errorNumber, error))
    return fail(error);
  return true;
}

void cOrvaneDataSheetInterface::ParseWorkbook(const ReadTarget& target,
                                              const std::string& strOrvaneDataFile) {
  const bool bAppend = target.append;
  cWorkbookReader workbook;
  std::string error;
  cWorkbookReader::ProgressFunction opening;
  if (progress_)
    opening = [this](double share) {
      try {
        constexpr std::size_t kWhole = 1000;
        Progress(static_cast<std::size_t>(share * kWhole), kWhole);
      } catch (const ReadCancelled&) {
        return false;
      }
      return true;
    };

  // The worksheet comes a row at a time and is not held: the site texts are taken from their
  // rows, a data row becomes a row of the file as it comes, and only the rows after the data
  // (the subset and solution blocks) are kept as cells.
  //
  // The data run from row 23 to the subset block's Begin marker; a workbook without it ends them
  // at the first empty Id. Until the marker comes, the rows from the first empty Id on are kept
  // as cells too, to be taken as data rows if it does come, as the blocks if it does not.
  ParsedFile file;
  SiteProperties site{};
  std::map<int, cWorkbookReader::Row> tail;  // by row number
  int begin = 0;        // the row of the Begin marker, 0 until it comes
  int firstEmptyId = 0; // the first data row without an Id, 0 until one comes
  int nextRow = 23;     // the row after the last data row that came
  int lastRow = 0;
  const auto emptyId = [](const cWorkbookReader::Row& r) {
    const std::string t = Trim(r.Text(1));
    return t.empty() || (mOrvaneMain::IsNumericText(t) && mOrvaneMain::SingleFromString(t) == 0);
  };
  const auto take = [&](const cWorkbookReader::Row& r) {
    bool empty = true;
    for (int c = 1; c <= 47 && empty; ++c) empty = r.Text(c).empty();
    if (empty) return;
    ParsedFile::Row row;
    for (int c = 1; c <= 47; ++c) {
      const auto& cell = r.At(c);
      std::string t = cell.text;
      if (c == 1) {
        // Ids the workbook turned into numbers get their leading zeros back; longer
        // numbers keep every digit.
        if (cell.numeric) t = functions_.StringFormat(t, std::max(3, LeadingDigits(t)));
      } else if (IsDecimalColumn(c)) {
        t = mOrvaneMain::ToLocaleDecimal(t);
        if (cell.numeric && !t.empty() &&
            t.substr(0, t.size() - 1).find_first_of(".,") == std::string::npos)
          t += mOrvaneMain::DecimalSeparator + "0";
      } else if (cell.numeric && DigitWidth(c) > 0) {
        t = functions_.StringFormat(t, DigitWidth(c));
      }
      row.cells[static_cast<std::size_t>(c)] = std::move(t);
    }
    file.rows.push_back(std::move(row));
  };
  const auto onRow = [&](const cWorkbookReader::Row& r) {
    lastRow = r.number;
    if (r.number >= 3 && r.number <= 18) site[static_cast<std::size_t>(r.number - 3)] = r.Text(6);
    if (r.number < 23) return;
    if (begin > 0) {
      tail.emplace(r.number, r);
      return;
    }
    if (Trim(r.Text(1)) == "Begin Subset Properties") {
      // The rows kept after an empty Id were data rows after all.
      for (const auto& kept : tail) take(kept.second);
      tail.clear();
      begin = r.number;
      tail.emplace(r.number, r);
      return;
    }
    if (firstEmptyId == 0 && (r.number > nextRow || emptyId(r)))
      firstEmptyId = r.number > nextRow ? nextRow : r.number;
    nextRow = r.number + 1;
    if (firstEmptyId == 0)
      take(r);
    else
      tail.emplace(r.number, r);
  };
  const bool opened = workbook.ReadFirstSheet(strOrvaneDataFile, error, onRow, opening);
  if (workbook.Cancelled()) {
    progressPercent_ = -1;
    throw ReadCancelled{};
  }
  if (!opened) {
    ReadFailed("Error while reading Excel data file\r\n" + error,
               "Reading data from file " + strOrvaneDataFile);
    return;
  }
  // Without the marker the data end at the first empty Id: the row after the last one when
  // every row has its Id.
  const int E = begin > 0 ? begin - 1 : (firstEmptyId > 0 ? firstEmptyId : nextRow);
  const auto text = [&tail](int r, int c) -> const std::string& {
    static const std::string none;
    const auto it = tail.find(r);
    return it == tail.end() ? none : it->second.Text(c);
  };

  if (!bAppend) {
    for (auto& t : site) t = functions_.RemoveBlanks(t);
    std::swap(site[7], site[8]);
    // Coordinates are kept as typed; a plain number takes the reading system's decimal sign.
    for (int k : {7, 8})
      if (mOrvaneMain::IsNumericText(site[k])) site[k] = mOrvaneMain::ToLocaleDecimal(site[k]);
    file.site = site;
  }

  // Subset entries.
  file.nodeBlockRead = true;
  int y = E + 3;
  for (; !text(y, 1).empty() && text(y, 1) != "End Subset Properties"; ++y) {
    const std::string name = text(y, 1);
    ParsedFile::Node node;
    if (StartsWith(name, "Set_")) {
      const std::string digits = name.substr(4, 2);
      if (!IsDigits(digits)) continue;
      node.primary = true;
      node.index = std::stoi(digits);
    } else if (StartsWith(name, "Subset_")) {
      const std::string part = name.substr(7, 4);
      if (!mOrvaneMain::IsNumericText(part)) continue;
      node.primary = false;
      const double index =
          std::nearbyint(10.0 * static_cast<double>(mOrvaneMain::SingleFromString(part)));
      if (!(index >= 0.0 && index < kSecondaryNodes)) continue;
      node.index = static_cast<int>(index);
    } else {
      continue;
    }
    node.label = text(y, 2);
    int color = 0;
    if (ParseInt32(text(y, 3), color)) node.color = color;
    bool checked = false;
    if (ParseChecked(text(y, 4), checked)) node.checked = checked;
    file.nodes.push_back(std::move(node));
  }

  // Solutions, from two rows below the row that ended the subset entries.
  file.solutionsRead = true;
  // A solution row may have an empty name (a current solution never named, written as an empty
  // row): the block ends at its End row; a sheet without one ends it at the first empty name.
  int solutionsEnd = y + 2;
  while (solutionsEnd <= lastRow && text(solutionsEnd, 1) != "End Solution Properties")
    ++solutionsEnd;
  const bool endRow = solutionsEnd <= lastRow;
  for (int z = y + 2; endRow ? z < solutionsEnd : !text(z, 1).empty(); ++z) {
    ParsedFile::Solution s;
    s.name = text(z, 1);
    s.isCurrentName = s.name == "Current solution";
    s.parameters =
        SolutionParametersText({text(z, 2), text(z, 3), text(z, 4), text(z, 5), text(z, 6), text(z, 7)});
    s.subsets = mOrvaneMain::ToLocaleDecimal(text(z, 8));
    s.comment = text(z, 9);
    s.initData = text(z, 10);
    // Processing parameters: cells from K up to the last one filled, every one of them (an
    // empty field inside the list is kept).
    const auto it = tail.find(z);
    const int lastFilled = it == tail.end() ? 11 : std::max(11, static_cast<int>(it->second.cells.size()));
    s.processParam = text(z, 11);
    for (int c = 12; c <= lastFilled; ++c) s.processParam += "\t" + text(z, c);
    file.solutions.push_back(std::move(s));
  }

  Keep(std::move(file));
}
