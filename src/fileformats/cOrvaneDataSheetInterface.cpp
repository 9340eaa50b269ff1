#include "fileformats/cOrvaneDataSheetInterface.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mOrvaneDataFileText.h"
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
  errorWhenReadingFile_ = true;
  reading_.file.reset();
  reading_.title = title;
  reading_.messages.assign(1, text);
}

void cOrvaneDataSheetInterface::Keep(ParsedFile&& file) {
  reading_.file = std::make_shared<ParsedFile>(std::move(file));
}

template <class Reader>
cOrvaneDataSheetInterface::FileRead cOrvaneDataSheetInterface::Parsing(const std::string& path,
                                                                     Reader reader) {
  reading_ = FileRead{};
  reading_.title = "Reading data from file " + path;
  errorWhenReadingFile_ = false;
  try {
    reader();
  } catch (...) {
    reading_ = FileRead{};
    throw;
  }
  return std::exchange(reading_, FileRead{});
}

std::optional<cOrvaneDataSheetInterface::FileRead> cOrvaneDataSheetInterface::ParseFile(
    const std::string& extension, const ReadTarget& target, const std::string& path) {
  const std::string& e = extension;
  if (e == ".OVX" || e == ".TXT" || e == ".CSV") return Parsing(path, [&] { ParseOwnFile(target, path); });
  if (e == ".XLS" || e == ".XLSX") return Parsing(path, [&] { ParseWorkbook(target, path); });
  if (e == ".DAT") return Parsing(path, [&] { ParseDosFile(target, path); });
  if (e == ".RGF") return ParseSG2PSDataFile(path);
  if (e == ".TSV") return Parsing(path, [&] { ParseOrientFile(target, path); });
  if (e == ".BLN") return Parsing(path, [&] { ParseBln(path); });
  if (e == ".DXF") return Parsing(path, [&] { ParseDXF(path); });
  if (e == ".KML") return Parsing(path, [&] { ParseKML(path); });
  return std::nullopt;
}

void cOrvaneDataSheetInterface::ApplyRead(FileRead& read, SiteProperties& strProperties,
                                          forms::Grid& fgData, bool bAppend, int RowStartInsertingFile) {
  if (read.Failed()) {
    progressPercent_ = -1;
    errorWhenReadingFile_ = true;
    rowsRead_ = 0;
    return;
  }
  errorWhenReadingFile_ = false;
  Apply(*read.file, strProperties, fgData, bAppend, RowStartInsertingFile, read.file->skipEmptyLandingRow);
  if (read.file->clearsSolutions) nSolutions_ = 0;
}

void cOrvaneDataSheetInterface::ShowMessages(const FileRead& read) {
  for (const std::string& text : read.messages) Services::MsgBox(text, vb::vbExclamation, read.title);
}

template <class Reader>
void cOrvaneDataSheetInterface::ReadAndApply(SiteProperties& strProperties, forms::Grid& fgData,
                                             const std::string& path, bool bAppend,
                                             int RowStartInsertingFile, Reader reader) {
  const ReadTarget target{strProperties, bAppend, fgData.Cols()};
  FileRead read = Parsing(path, [&] { reader(target); });
  ApplyRead(read, strProperties, fgData, bAppend, RowStartInsertingFile);
  ShowMessages(read);
}

void cOrvaneDataSheetInterface::ReadDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget& t) { ParseOwnFile(t, path); });
}

void cOrvaneDataSheetInterface::ReadExcelOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget& t) { ParseWorkbook(t, path); });
}

void cOrvaneDataSheetInterface::ReadDatOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget& t) { ParseDosFile(t, path); });
}

void cOrvaneDataSheetInterface::ReadOrientDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget& t) { ParseOrientFile(t, path); });
}

void cOrvaneDataSheetInterface::ReadBlnFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget&) { ParseBln(path); });
}

void cOrvaneDataSheetInterface::ReadDXFFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget&) { ParseDXF(path); });
}

void cOrvaneDataSheetInterface::ReadKMLFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(strProperties, fgData, path, bAppend, RowStartInsertingFile,
               [&](const ReadTarget&) { ParseKML(path); });
}

void cOrvaneDataSheetInterface::ReadSG2PSDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                                  const std::string& path, bool bAppend,
                                                  int RowStartInsertingFile) {
  FileRead read = ParseSG2PSDataFile(path);
  ApplyRead(read, strProperties, fgData, bAppend, RowStartInsertingFile);
  ShowMessages(read);
}

void cOrvaneDataSheetInterface::Progress(std::size_t done, std::size_t total) {
  if (!progress_ || total == 0) return;
  const double share = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
  const int percent = static_cast<int>((progressFrom_ + progressSpan_ * share) * 100.0 + 1e-9);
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
    // A read-only file is left as it is: the message says so and where the work can go.
    Services::MsgBox(failureText + path + "\r\nError number " + std::to_string(errorNumber) +
                         "\r\nDescription " + error + mOrvaneDataFileText::ReadOnlyNote(path),
                     vb::vbExclamation, title);
    return false;
  }
  return true;
}

void cOrvaneDataSheetInterface::Apply(ParsedFile& file, SiteProperties& strProperties,
                                      forms::Grid& fgData, bool bAppend,
                                      int RowStartInsertingFile, bool skipEmptyLandingRow) {
  // The grid fill reports the later share of the read's progress; the next read reports from its
  // start again.
  struct FillShare {
    cOrvaneDataSheetInterface& io;
    ~FillShare() {
      io.progressFrom_ = 0.0;
      io.progressSpan_ = kFileShare;
      io.progressPercent_ = -1;
    }
  } fillShare{*this};
  progressFrom_ = kFileShare;
  progressSpan_ = 1.0 - kFileShare;

  // What a cancelled fill puts back.
  const SiteProperties oldSite = strProperties;
  const int oldRowsRead = rowsRead_;
  const bool oldRedraw = fgData.Redraw();
  const int oldRow = fgData.Row(), oldCol = fgData.Col(), oldRowSel = fgData.RowSel(), oldColSel = fgData.ColSel();
  const int oldTopRow = fgData.TopRow();

  if (!bAppend && file.site) strProperties = *file.site;
  if (file.numbersLineaments) file.lineamentOffset = bAppend ? LineamentNumberOffset(fgData) : 0;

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
  // The rows after the first of an empty worksheet are inserted one after the other from
  // firstInserted; the first lands on the row there, whose texts are kept until the fill is done.
  int firstInserted = -1, inserted = 0;
  std::vector<std::string> overwritten;
  const auto total = static_cast<std::size_t>(std::max(adding, 0));
  const auto take = [&](const ParsedFile::Row& row) {
    Progress(static_cast<std::size_t>(rowsRead_), total);
    ++n;
    ++rowsRead_;
    if (n > 1) {
      fgData.AddItem(std::to_string(n), fixedRows + n - 1);
      if (firstInserted < 0) firstInserted = fixedRows + n - 1;
      ++inserted;
    } else {
      for (int c = 1; c <= lastCol; ++c) overwritten.push_back(fgData.TextMatrix(r0 + n, c));
    }
    for (int c = 1; c <= row.width && c <= lastCol; ++c)
      fgData.TextMatrix(r0 + n, c, row.cells[static_cast<std::size_t>(c)]);
  };
  try {
    for (const auto& row : file.rows) take(row);
    if (file.forEachRow) file.forEachRow(take);
    Progress(total, total);
  } catch (const ReadCancelled&) {
    // Cancelled: the rows come out again (the last first, so that none moves) and the grid, the
    // site texts and the count of rows read are as they were.
    for (int k = inserted; k-- > 0;) fgData.RemoveItem(firstInserted + k);
    for (std::size_t c = 0; c < overwritten.size(); ++c)
      fgData.TextMatrix(fixedRows, static_cast<int>(c) + 1, overwritten[c]);
    strProperties = oldSite;
    rowsRead_ = oldRowsRead;
    fgData.Row(oldRow);
    fgData.Col(oldCol);
    fgData.RowSel(oldRowSel);
    fgData.ColSel(oldColSel);
    fgData.TopRow(oldTopRow);
    fgData.Redraw(oldRedraw);
    throw;
  }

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
