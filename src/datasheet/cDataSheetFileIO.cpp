/*
 * Brings data files into the worksheet grid and saves the worksheet in several formats. The
 * readers differ in their FileKind alone: ReadAndApply has Parse turn the file into a FileRead,
 * ApplyRead puts it into the worksheet, and the messages gathered on the way are shown last. Apply
 * fills the grid rows first, a stage that a cancel undoes, and then stores node properties,
 * solutions and subsets. The saves wrap the overload of the same name that takes a SaveFeedback,
 * adding the message boxes around it.
 */
#include "datasheet/cDataSheetFileIO.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datamodel/GridColumns.h"
#include "fileformats/DataRowTexts.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "platform/forms/Grid.h"
#include "platform/services/Services.h"

namespace {
constexpr forms::Color kCompiledBackColor = 0xE0E0E0;
constexpr int kFirstCompiledColumn = 15;
namespace dg = DataGridColumns;

// Asks whether to go on with a save the format cannot hold whole, and shows the failure a save
// met.
class AskingFeedback {
 public:
  // The callback returns true on OK alone, so Cancel or closing the box stops the save. It
  // captures nothing and therefore does not depend on this object's lifetime.
  AskingFeedback() {
    feedback.goOnDespite = [](const std::string& prompt, const std::string& title) {
      return Services::MsgBox(prompt, vb::vbOKCancel | vb::vbExclamation, title) == vb::vbOK;
    };
  }
  // Hands the writer's result back unchanged. The writer runs while the argument is evaluated, so
  // its failure text is already in feedback when this body tests it.
  bool Told(bool written) const {
    if (!feedback.failure.empty()) Services::MsgBox(feedback.failure, vb::vbExclamation, feedback.failureTitle);
    return written;
  }
  SaveFeedback feedback;
};

}  // namespace

// A failed read leaves grid, site values and solutions untouched and just sets the error state, so
// callers learn of it from the flag and not from an exception. A cancelled fill does leave as an
// exception, thrown on by Apply.
void cDataSheetFileIO::ApplyRead(FileRead& read, SiteProperties& strProperties, forms::Grid& fgData,
                               bool bAppend, int RowStartInsertingFile) {
  if (read.Failed()) {
    progressPercent_ = -1;
    errorWhenReadingFile_ = true;
    rowsRead_ = 0;
    return;
  }
  errorWhenReadingFile_ = false;
  Apply(*read.file, strProperties, fgData, bAppend, RowStartInsertingFile, read.file->skipEmptyLandingRow);
  // Index 0 is the current solution, so a highest index of 0 leaves no recorded ones. This runs
  // after Apply, so a cancelled fill keeps the solutions.
  if (read.file->clearsSolutions) nSolutions(0);
}

void cDataSheetFileIO::ShowMessages(const FileRead& read) {
  for (const std::string& text : read.messages) Services::MsgBox(text, vb::vbExclamation, read.title);
}

// Messages come after the rows are in place, and also after a failed read, since ApplyRead returns
// normally then. A cancel skips them, because its exception passes through here.
void cDataSheetFileIO::ReadAndApply(FileKind kind, SiteProperties& strProperties, forms::Grid& fgData,
                                  const std::string& path, bool bAppend, int RowStartInsertingFile) {
  FileRead read = Parse(kind, {strProperties, bAppend, fgData.Cols()}, path);
  ApplyRead(read, strProperties, fgData, bAppend, RowStartInsertingFile);
  ShowMessages(read);
}

void cDataSheetFileIO::ReadDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                  const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(FileKind::Own, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadExcelOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                             const std::string& path, bool bAppend,
                                             int RowStartInsertingFile) {
  ReadAndApply(FileKind::Workbook, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadDatOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                           const std::string& path, bool bAppend,
                                           int RowStartInsertingFile) {
  ReadAndApply(FileKind::Dos, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadSG2PSDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                       const std::string& path, bool bAppend,
                                       int RowStartInsertingFile) {
  ReadAndApply(FileKind::SG2PS, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadOrientDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                                        const std::string& path, bool bAppend,
                                        int RowStartInsertingFile) {
  ReadAndApply(FileKind::Orient, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadBlnFile(SiteProperties& strProperties, forms::Grid& fgData,
                                 const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(FileKind::Bln, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadDXFFile(SiteProperties& strProperties, forms::Grid& fgData,
                                 const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(FileKind::Dxf, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

void cDataSheetFileIO::ReadKMLFile(SiteProperties& strProperties, forms::Grid& fgData,
                                 const std::string& path, bool bAppend, int RowStartInsertingFile) {
  ReadAndApply(FileKind::Kml, strProperties, fgData, path, bAppend, RowStartInsertingFile);
}

// Finds the highest lineament number in use, so that appended lineaments can be numbered on from
// it. For the identifier "Lin-12-3" the second dash is at position 6, the text between the dashes
// is "12", and the offset becomes at least 12. "Lin-7" has no second dash and is passed over, as
// is a number that does not parse.
int cDataSheetFileIO::LineamentNumberOffset(const forms::Grid& fgData) const {
  int offset = 0;
  const int first = std::max(0, fgData.FixedRows() - 1);
  const int last = std::min(fgData.Rows() - 1, fgData.Rows() - footerRows_);
  for (int r = first; r <= last; ++r) {
    const std::string id = fgData.TextMatrix(r, dg::colId);
    if (id.compare(0, 4, "Lin-") != 0) continue;
    const std::size_t dash = id.find('-', 4);
    if (dash == std::string::npos) continue;
    const std::string number = id.substr(4, dash - 4);
    if (number.empty()) {
      // "Lin--...": the numbering starts again below this row.
      offset = 0;
      continue;
    }
    int value = 0;
    if (mOrvaneDataFileText::ParseInt32(number, value)) offset = std::max(offset, value);
  }
  return offset;
}

// Writes a parsed file into the worksheet. RowStartInsertingFile counts only when appending;
// otherwise the rows go in from the first data row. strProperties is replaced only by a read that
// does not append and whose file has site values.
void cDataSheetFileIO::Apply(ParsedFile& file, SiteProperties& strProperties,
                                      forms::Grid& fgData, bool bAppend,
                                      int RowStartInsertingFile, bool skipEmptyLandingRow) {
  // The grid fill reports the later share of the read's progress; the next read reports from its
  // start again.
  struct FillShare {
    cDataSheetFileIO& io;
    // The destructor does the reset, so it happens on a normal return and when a cancel is thrown
    // on.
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
  // The offset has to be taken before any row is added, or the file's own lineaments would be
  // counted as existing ones.
  if (file.numbersLineaments) file.lineamentOffset = bAppend ? LineamentNumberOffset(fgData) : 0;

  // Where the rows land.
  fgData.Redraw(false);
  const int fixedRows = fgData.FixedRows();
  const int r0 = fixedRows - 1;
  // n is the number of data rows that stay above the landing place, and later the number of the
  // last row written. Example: 10 grid rows, 2 fixed and 1 footer give n = 7 for an append at the
  // end, so firstRowRead_ is 1 + 7 + 1 = 9, the footer's row, and the footer moves down as rows
  // are inserted there.
  int n = 0;
  if (bAppend) {
    if (RowStartInsertingFile > fixedRows)
      n = RowStartInsertingFile - 3;
    else
      n = fgData.Rows() - fixedRows - footerRows_;
    // A landing row below the data rows goes after the last data row.
    n = std::clamp(n, 0, std::max(0, fgData.Rows() - fixedRows - footerRows_));
    // When columns 4 to 7 of the row above the landing place are empty, the landing place moves up
    // by one. The blank row is then pushed down by the insertions, or written over if it is the
    // first data row.
    if (skipEmptyLandingRow && n >= 1 && r0 + n < fgData.Rows()) {
      bool empty = true;
      for (int c = 4; c <= 7 && empty; ++c) empty = fgData.TextMatrix(r0 + n, c).empty();
      if (empty) --n;
    }
  }
  firstRowRead_ = r0 + n + 1;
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
  // Adds one row, for both the stored rows and those delivered by forEachRow. Progress comes first
  // because it can throw on a cancel: at that point n, inserted and the grid still agree, which
  // the undo relies on.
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
    // Cells count from 1, like the grid columns; column 0 holds the row number given to AddItem.
    // Cells beyond the grid's last column are dropped.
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
    // Row and Col are set before RowSel and ColSel, because moving the current cell of a flex grid
    // collapses the selection to it.
    fgData.Row(oldRow);
    fgData.Col(oldCol);
    fgData.RowSel(oldRowSel);
    fgData.ColSel(oldColSel);
    fgData.TopRow(oldTopRow);
    fgData.Redraw(oldRedraw);
    throw;
  }

  // From here on nothing is undone, so these stores stay behind the cancellable fill. A file
  // without a node block keeps the worksheet's node properties; an empty block clears the stored
  // marks.
  if (file.nodeBlockRead) {
    NodePropertiesExist(false);
    for (int i = 0; i < kPrimaryNodes; ++i) PrimaryNodeStored(i, false);
    for (int k = 0; k < kSecondaryNodes; ++k) SecondaryNodeStored(k, false);
    for (const auto& node : file.nodes) {
      NodePropertiesExist(true);
      if (node.primary) {
        PrimaryNodeLabel(node.index, node.label);
        if (node.color) PrimaryNodeColor(node.index, *node.color);
        if (node.checked) PrimaryNodeChecked(node.index, *node.checked);
        // A node counts as stored only if the file gave its checked state; a label or colour alone
        // does not suffice.
        PrimaryNodeStored(node.index, node.checked.has_value());
      } else {
        SecondaryNodeLabel(node.index, node.label);
        if (node.color) SecondaryNodeColor(node.index, *node.color);
        if (node.checked) SecondaryNodeChecked(node.index, *node.checked);
        SecondaryNodeStored(node.index, node.checked.has_value());
      }
    }
  }

  if (file.solutionsRead) {
    // A new read starts the list afresh; an append continues it, except that a worksheet
    // holding the current solution alone takes the file's list in its place.
    int ns = (!bAppend || nSolutions() == 0) ? -1 : nSolutions();
    for (const auto& s : file.solutions) {
      if (s.isCurrentName && ns >= 0) continue;
      ++ns;
      Solution(ns, SolutionRecord{s.name, s.parameters, s.subsets, s.initData, s.comment, s.processParam});
    }
    nSolutions(ns < 0 ? 0 : ns);
  }

  for (const auto& g : file.groups) {
    SubsetLabel(g.index, g.label);
    SubsetSelect(g.index, g.select);
    SubsetColor(g.index, g.color);
  }

  // The compiled columns of the rows read are shown grey and italic.
  if (r0 + n >= fixedRows && kFirstCompiledColumn <= lastCol) {
    // The range starts at the first data row, so an append formats the earlier rows again too.
    // With flexFillRepeat the cell settings apply to the whole selection instead of the current
    // cell, and the former fill style is put back afterwards.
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

// Returns false without a message for an empty path or a cancelled question, before anything is
// written. Extensions other than .TXT and .CSV raise no question and keep the decimal sign as
// held.
bool cDataSheetFileIO::SaveToTXTCSVFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                                        const std::string& path) {
  if (path.empty()) return false;
  const std::string ext = mOrvaneDataFileText::Upper(fileName_.GetFileExtension(path));
  DecimalSign sign = DecimalSign::AsHeld;
  if (ext == ".TXT" || ext == ".CSV") {
    const int answer =
        ext == ".TXT" ? Services::MsgBox("Decimal separator : comma (yes) or dot (no)",
                                         vb::vbYesNoCancel | vb::vbQuestion, "Define decimal separator")
                      : Services::MsgBox("Semicolon delimited & Comma as decimal separator (Yes)\r\n"
                                         "Comma delimited & Dot as decimal separator (No)",
                                         vb::vbYesNoCancel | vb::vbQuestion, "Define decimal separator");
    if (answer != vb::vbYes && answer != vb::vbNo) return false;
    // Yes means comma in both questions; for .CSV the same answer also stands for the semicolon as
    // delimiter.
    sign = answer == vb::vbNo ? DecimalSign::Dot : DecimalSign::Comma;
  }
  AskingFeedback asking;
  return asking.Told(SaveToTXTCSVFile(strProperties, rows, *this, path, sign, asking.feedback));
}

bool cDataSheetFileIO::SaveToExcelFile(SiteProperties& strProperties, const DataRowTexts& rows,
                                       const std::string& path) {
  AskingFeedback asking;
  return asking.Told(SaveToExcelFile(strProperties, rows, *this, path, asking.feedback));
}

bool cDataSheetFileIO::SaveToDatFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                                     const std::string& path) {
  AskingFeedback asking;
  return asking.Told(SaveToDatFile(strProperties, rows, *this, path, asking.feedback));
}

bool cDataSheetFileIO::SaveToSG2PSFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                                       const std::string& path) {
  AskingFeedback asking;
  // Unlike the text, Excel and Dat saves, this one and the TSV save do not pass the object itself,
  // so the writer is given just site values and row texts.
  return asking.Told(SaveToSG2PSFile(strProperties, rows, path, asking.feedback));
}

bool cDataSheetFileIO::SaveToTSVFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                                     const std::string& path) {
  AskingFeedback asking;
  return asking.Told(SaveToTSVFile(strProperties, rows, path, asking.feedback));
}
