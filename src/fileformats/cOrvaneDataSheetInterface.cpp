#include "fileformats/cOrvaneDataSheetInterface.h"

#include <algorithm>
#include <string>

#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mTextFile.h"
#include "platform/forms/Grid.h"
#include "platform/services/Services.h"

namespace {
constexpr forms::Color kCompiledBackColor = 0xE0E0E0;
constexpr int kFirstCompiledColumn = 15;
}  // namespace

void cOrvaneDataSheetInterface::Store(std::vector<std::string>& a, int i, const std::string& v) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  a.resize(static_cast<std::size_t>(i) + 1);
  a[static_cast<std::size_t>(i)] = v;
}

std::string cOrvaneDataSheetInterface::Fetch(const std::vector<std::string>& a, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= a.size()) return std::string();
  return a[static_cast<std::size_t>(i)];
}

void cOrvaneDataSheetInterface::ReadFailed(const std::string& text, const std::string& title) {
  progressPercent_ = -1;
  Services::MsgBox(text, vb::vbExclamation, title);
  errorWhenReadingFile_ = true;
}

void cOrvaneDataSheetInterface::Progress(std::size_t done, std::size_t total) {
  if (!progress_ || total == 0) return;
  const int percent = static_cast<int>(std::min<std::size_t>(done, total) * 100 / total);
  if (percent == progressPercent_) return;
  progressPercent_ = percent;
  if (!progress_(static_cast<double>(percent) / 100.0)) {
    progressPercent_ = -1;
    throw ReadCancelled{};
  }
}

bool cOrvaneDataSheetInterface::WriteTextFile(const std::string& path, const std::string& text) {
  return WriteTextFile(path, text, "Error while saving file ", "Saving data to Orvane .Dat file");
}

bool cOrvaneDataSheetInterface::WriteTextFile(const std::string& path, const std::string& text,
                                              const std::string& failureText,
                                              const std::string& title) {
  int errorNumber = 0;
  std::string error;
  if (!mTextFile::WriteAtomically(path, mTextFile::Encode(text), errorNumber, error)) {
    Services::MsgBox(failureText + path + "\r\nError number " + std::to_string(errorNumber) +
                         "\r\nDescription " + error,
                     vb::vbExclamation, title);
    return false;
  }
  return true;
}

void cOrvaneDataSheetInterface::Apply(ParsedFile& file, SiteProperties& strProperties,
                                      forms::Grid& fgData, bool bAppend,
                                      int RowStartInsertingFile, bool skipEmptyLandingRow) {
  progressPercent_ = -1;  // the next read reports from its start again
  if (!bAppend && file.site) strProperties = *file.site;

  // Where the rows land.
  fgData.Redraw(false);
  const int fixedRows = fgData.FixedRows();
  const int r0 = fixedRows - 1;
  int n = 0;
  if (bAppend) {
    if (RowStartInsertingFile > fixedRows)
      n = RowStartInsertingFile - 3;
    else
      n = fgData.Rows() - fixedRows - footerRows_;
    // A landing row below the data rows goes after the last data row.
    n = std::clamp(n, 0, std::max(0, fgData.Rows() - fixedRows - footerRows_));
    if (skipEmptyLandingRow && n >= 1 && r0 + n < fgData.Rows()) {
      bool empty = true;
      for (int c = 4; c <= 7 && empty; ++c) empty = fgData.TextMatrix(r0 + n, c).empty();
      if (empty) --n;
    }
  }
  fgData.Row(fgData.Rows() - 1);

  rowsRead_ = 0;
  const int lastCol = fgData.Cols() - 1;
  // Room for the rows at once, so that adding them one by one does not move the cells again
  // and again: the grid grows to its final size and back, keeping its storage.
  const int adding = static_cast<int>(file.rows.size() + file.rowCount);
  if (adding > 1) {
    const int rows = fgData.Rows();
    fgData.Rows(rows + adding);
    fgData.Rows(rows);
  }
  const auto take = [&](const ParsedFile::Row& row) {
    ++n;
    ++rowsRead_;
    if (n > 1) fgData.AddItem(std::to_string(n), fixedRows + n - 1);
    for (int c = 1; c <= row.width && c <= lastCol; ++c)
      fgData.TextMatrix(r0 + n, c, row.cells[static_cast<std::size_t>(c)]);
  };
  for (const auto& row : file.rows) take(row);
  if (file.forEachRow) file.forEachRow(take);

  if (file.nodeBlockRead) {
    nodePropertiesExist_ = false;
    primaryStored_.fill(false);
    secondaryStored_.fill(false);
    for (const auto& node : file.nodes) {
      nodePropertiesExist_ = true;
      if (node.primary) {
        primaryLabel_[node.index] = node.label;
        if (node.color) primaryColor_[node.index] = *node.color;
        if (node.checked) primaryChecked_[node.index] = *node.checked;
        primaryStored_[node.index] = node.checked.has_value();
      } else {
        secondaryLabel_[node.index] = node.label;
        if (node.color) secondaryColor_[node.index] = *node.color;
        if (node.checked) secondaryChecked_[node.index] = *node.checked;
        secondaryStored_[node.index] = node.checked.has_value();
      }
    }
  }

  if (file.solutionsRead) {
    // A new read starts the list afresh; an append continues it, except that a worksheet
    // holding the current solution alone takes the file's list in its place.
    int ns = (!bAppend || nSolutions_ == 0) ? -1 : nSolutions_;
    for (const auto& s : file.solutions) {
      if (s.isCurrentName && ns >= 0) continue;
      ++ns;
      for (auto* a : {&solutionName_, &solutionParameters_, &solutionSubsets_,
                      &solutionInitData_, &solutionComment_, &solutionProcessParam_})
        a->resize(static_cast<std::size_t>(ns) + 1);
      const auto k = static_cast<std::size_t>(ns);
      solutionName_[k] = s.name;
      solutionParameters_[k] = s.parameters;
      solutionSubsets_[k] = s.subsets;
      solutionInitData_[k] = s.initData;
      solutionComment_[k] = s.comment;
      solutionProcessParam_[k] = s.processParam;
    }
    nSolutions_ = ns < 0 ? 0 : ns;
  }

  for (const auto& g : file.groups) {
    subsetLabel_[g.index] = g.label;
    subsetSelect_[g.index] = g.select;
    subsetColor_[g.index] = g.color;
  }

  // The compiled columns of the rows read are shown grey and italic.
  if (r0 + n >= fixedRows && kFirstCompiledColumn <= lastCol) {
    fgData.Row(fixedRows);
    fgData.Col(kFirstCompiledColumn);
    fgData.RowSel(r0 + n);
    fgData.ColSel(lastCol);
    const int fillStyle = fgData.FillStyle();
    fgData.FillStyle(forms::flexFillRepeat);
    fgData.CellBackColor(kCompiledBackColor);
    fgData.CellFontItalic(true);
    fgData.FillStyle(fillStyle);
  }
  fgData.Row(fixedRows);
  fgData.Col(fgData.FixedCols());
}
