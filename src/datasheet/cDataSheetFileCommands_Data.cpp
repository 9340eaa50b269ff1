// Reading a data file into the data worksheet (or appending its rows) and writing the worksheet
// to a file: the readers and writers of each extension, the site values, the node properties,
// the solutions and the subset groups handed over both ways.
#include "datasheet/cDataSheetFileCommands.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "datasheet/BlockRowTexts.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/StereoOptionValues.h"
#include "datasheet/cDataSheetFile.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Beep.h"
#include "platform/services/Hourglass.h"
#include "platform/services/InputBox.h"
#include "platform/services/LongRun.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
const char* const kInvalidRemaining = "Invalid data remaining ! Check cells marked in red.";

// The messages a reader gives, counted on their way to the user.
class CountedMessages : public MessageBox {
 public:
  CountedMessages() : inner_(Services::messageBox()), previous_(Services::Install(this)) {}
  ~CountedMessages() override { Services::Install(previous_); }
  CountedMessages(const CountedMessages&) = delete;
  CountedMessages& operator=(const CountedMessages&) = delete;
  int Show(const std::string& prompt, int style, const std::string& title) override {
    ++count_;
    return inner_.Show(prompt, style, title);
  }
  int Count() const { return count_; }

 private:
  MessageBox& inner_;
  MessageBox* previous_;
  int count_ = 0;
};

// The files of other programs: they hold data rows only, so one that gives none opens nothing.
bool IsDataOnlyFormat(const std::string& upperExt) {
  return upperExt == ".RGF" || upperExt == ".TSV" || upperExt == ".BLN" || upperExt == ".DXF" ||
         upperExt == ".KML";
}
// The worksheet reads as loading a file while the scope lasts.
class LoadingScope {
 public:
  explicit LoadingScope(cDataSheetFileCommandsLink& ws) : ws_(ws), previous_(ws.LoadingData()) { ws_.LoadingData(true); }
  ~LoadingScope() { ws_.LoadingData(previous_); }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  cDataSheetFileCommandsLink& ws_;
  bool previous_;
};
}  // namespace

bool cDataSheetFileCommands::HasWriter(const std::string& path) const {
  const std::string ext = Upper(fileName_.GetFileExtension(path));
  return ext == ".XLSX" || ext == ".DAT" || ext == ".OVX" || ext == ".TXT" || ext == ".CSV" ||
         ext == ".TSV" || ext == ".RGF";
}

// --- loading ------------------------------------------------------------------------------------
bool cDataSheetFileCommands::LoadData(const std::string& strFileName, bool bAppend,
                                  int RowStartInsertingFile) {
  Hourglass busy;
  loadCancelled_ = false;
  const bool oldNewDataSheet = ws_.NewDataSheet();
  ws_.NewDataSheet(false);
  LoadingScope loading(ws_);
  const std::string ext = Upper(fileName_.GetFileExtension(strFileName));
  const bool oldSaveVisible = ws_.SaveCommandShown();
  // In an append the Save item and the declination controls follow the worksheet's own file.
  if (!bAppend) ws_.ShowSaveCommand(!(ext == ".BLN" || ext == ".DXF" || ext == ".KML"));
  int firstNewRow = ws_.FirstDataRow();
  const std::string oldPath = ws_.FileState().Path(), oldCaption = ws_.WorksheetCaption(), oldTag = ws_.WorksheetTag();
  const bool oldNoFile = ws_.FileState().NoFileOfItsOwn();
  if (bAppend) {
    firstNewRow = RowStartInsertingFile > ws_.FirstDataRow() ? RowStartInsertingFile
                                                              : ws_.GridRows() - ws_.FooterRows();
    io_->FooterRows(ws_.FooterRows());
  } else {
    ws_.FilePathName(strFileName);
    ws_.FileState().NoFileOfItsOwn(false);
  }
  const bool oldLineAdded = ws_.GridController()->DataLineAddedSinceLastTransfer();
  ws_.GridController()->DataLineAddedSinceLastTransfer(true);

  // What a cancel gives back: the worksheet bound to its own file, as it was.
  auto giveBack = [&] {
    if (!bAppend) {
      ws_.FileState().Path(oldPath);
      ws_.WorksheetCaption(oldCaption);
      ws_.WorksheetTag(oldTag);
      ws_.FileState().NoFileOfItsOwn(oldNoFile);
    }
    ws_.ShowSaveCommand(oldSaveVisible);
    ws_.GridController()->DataLineAddedSinceLastTransfer(oldLineAdded);
    ws_.NewDataSheet(oldNewDataSheet);
    loadCancelled_ = true;
  };

  // The whole load is one long run: the read, the counts and sort keys of the rows, their
  // validation and the drawing of the global net each report their part of it. A cancel before
  // the rows are in leaves the worksheet as it was; once they are in, an opening stops and
  // answers cancelled (its caller drops the worksheet), while rows inserted into a worksheet
  // stay and are validated when next asked.
  LongRun run("Reading data from file " + strFileName);
  const StepProgress readShare = PartOf(run, 0.0, 0.25), countShare = PartOf(run, 0.25, 0.35),
                     validationShare = PartOf(run, 0.35, 0.9), drawingShare = PartOf(run, 0.9, 1.0);
  // Steps that cannot be given back in an insertion report and go on.
  auto reportOnly = [&](const StepProgress& share) -> StepProgress {
    if (!bAppend) return share;
    return [&share](double s) {
      share(s);
      return true;
    };
  };
  const StepProgress counting = reportOnly(countShare), drawing = reportOnly(drawingShare);

  SiteProperties props{};
  bool read = true;
  int readerMessages = 0;
  try {
    CountedMessages counted;
    struct CountBinding {
      const CountedMessages& c;
      int& n;
      ~CountBinding() { n = c.Count(); }
    } countBinding{counted, readerMessages};
    // The reader stops before it has changed anything.
    struct ProgressBinding {
      cDataSheetFileIO& io;
      ~ProgressBinding() { io.OnProgress({}); }
    } binding{*io_};
    io_->OnProgress([&readShare](double share) { return readShare(share); });
    // The reader reads the file into a value; the worksheet puts it in its grid, then says what
    // the reader found to say.
    cDataSheetFileIO& io = *io_;
    std::optional<cOrvaneDataSheetInterface::FileRead> file =
        io.ParseFile(ext, {props, bAppend, ws_.GridCols()}, strFileName);
    if (file) {
      ws_.ApplyRead(io, *file, props, bAppend, RowStartInsertingFile);
      cDataSheetFileIO::ShowMessages(*file);
    } else {
      read = false;
    }
  } catch (const cOrvaneDataSheetInterface::ReadCancelled&) {
    // Cancelled: the worksheet stays as it was, bound to its own file.
    giveBack();
    return false;
  }
  if (!bAppend) {
    const bool rgf = ext == ".RGF";
    ws_.DeclinationEditable(!rgf);
  }
  // A new worksheet from a file of another program that gave no data row is refused as a
  // failed read: the reader's message (or this one, when it gave none) is the only one.
  const bool nothingRead = !bAppend && read && !io_->ErrorWhenReadingFile() &&
                           io_->RowsRead() == 0 && IsDataOnlyFormat(ext);
  if (nothingRead && readerMessages == 0)
    Services::MsgBox("Error while reading data file\r\nNo data in " + strFileName, vb::vbExclamation,
                     "Reading data from file " + strFileName);
  if (read && (io_->ErrorWhenReadingFile() || nothingRead)) {
    // The reader told the user; the worksheet is not bound to the file it could not read.
    if (!bAppend) {
      ws_.FileState().Path(oldPath);
      ws_.WorksheetCaption(oldCaption);
      ws_.WorksheetTag(oldTag);
      ws_.FileState().NoFileOfItsOwn(oldNoFile);
    }
    return false;
  }
  // The rows read start where they landed, which an empty last data row can move up by one.
  if (bAppend && io_->RowsRead() > 0) firstNewRow = io_->FirstRowRead();

  // Counts and display.
  const int firstRow = ws_.FirstDataRow(), lastRow = ws_.LastDataRow(),
            rowCount = std::max(lastRow - firstRow + 1, 0);
  EveryHundredth counted(counting, rowCount, 0.0, 0.3);
  int deleted = 0;
  if (!EachCellOfColumn(colNumber, firstRow, lastRow, [&](int r, const std::string& number) {
        if (!counted(r - firstRow)) return false;
        if (number == IsDeleted) ++deleted;
        return true;
      })) {
    giveBack();
    return false;
  }
  ws_.DeletedRows(deleted);
  ws_.StatusText(3, "Data:  " + std::to_string(ws_.DataCount()));
  const int gridRows = ws_.GridRows();
  ws_.RowNumberColumnWidth(gridRows > 9994 ? 600 : gridRows > 994 ? 500 : 400);
  // Above 200 data the global net shows tangent lineations: its drawer is told too, else it
  // would go on drawing a great circle per datum (a thousand of them ink the disc black).
  if (ws_.DataCount() > 200) {
    StereoOptionValues options = ws_.StereoOptions();
    options.bGNetTangentLineation = true;
    ws_.StereoOptions(options);
    ws_.TangentLineationsOnGlobalNet();
  }

  if (!bAppend) {
    // Stored solutions and minor subset groups to the processing worksheet (an append keeps the
    // worksheet's own).
    const int n = io_->nSolutions();
    std::vector<SolutionRecord> solutions;
    for (int i = 0; i <= n; ++i) solutions.push_back(io_->Solution(i));
    ws_.ProcessingState().TakeSolutions(solutions);
    ws_.StatusText(4, "Solutions: " + std::to_string(n));
    for (int i = 0; i < 10; ++i)
      ws_.ProcessingState().MinorGroup(i, io_->SubsetLabel(i), io_->SubsetSelect(i), io_->SubsetColor(i));
  }

  ws_.RefreshColumnHeaders();
  ws_.RefreshGridDataLabel();

  if (!bAppend) {
    // A file that names no input mode (an Orient file, a lineament file) gets its rows' format.
    if (props[15].empty()) props[15] = InputModeOfRows();
    ws_.SetSiteProperties(props);
    const int row = ws_.CursorRow(), col = ws_.CursorCol();
    const std::string id = Cell(row, colId);
    ws_.CaptionFrames(id, "Data Row " + std::to_string(row - firstRow + 1) + " (Id= " + id + ") / " +
                              Cell(1, col) + " " + Cell(2, col));
    ws_.FormulaText(Cell(3, colId));
    ws_.RefreshRowNet(3);
    // The spinner holds the declination west positive, as its text reads ("5W" is 5).
    ws_.DeclinationSpinner(-sub_.MagneticDeclination(ws_.SiteProperty(6)));
  }
  ws_.GridController()->RowNeedsValidation(true);

  // A DOS-era file whose data format was lost.
  std::string format = ws_.DefaultValues(2);
  if (ext == ".DAT" && ws_.SiteProperty(15).empty()) {
    const int answer = Services::MsgBox("Data format is undefined or has been lost !\nUse default data format (" +
                                            format + ") ?",
                                        vb::vbYesNo, "Error during data import");
    if (answer != vb::vbYes) {
      for (;;) {
        const std::string typed = Services::InputBox("Enter a valid data format (from 11 to 44)",
                                                         "Define new data format", "");
        if (typed.empty()) {
          format.clear();
          break;
        }
        const char a = typed.front(), b = typed.back();
        if (a < '1' || a > '4' || b < '1' || b > '4') continue;
        format = typed;
        break;
      }
    }
    if (format.empty()) {
      ws_.ShowMessage("Data formats undefined !", 0xFF);
    } else {
      // The rows whose format was lost are found first, then each takes the format and is
      // rewritten in it (a rewrite moves no row).
      std::vector<int> lost;
      EachCellOfColumn(colFormat, firstRow, ws_.LastDataRow(), [&](int r, const std::string& rowFormat) {
        if (rowFormat == "0") lost.push_back(r);
        return true;
      });
      for (int r : lost) {
        ws_.WriteCells({{r, colFormat, format}});
        ws_.CursorRow(r);
        ws_.RewriteRowInFormat(r, format);
      }
    }
  }

  // Sort keys of every data row (the one rule of the identifiers).
  {
    EveryHundredth keyed(counting, rowCount, 0.3, 1.0);
    const int last = ws_.LastDataRow();
    std::vector<DataSheetCellText> keys;
    for (int b = firstRow; b <= last; b += kRowBlock) {
      const int e = std::min(last, b + kRowBlock - 1);
      const std::vector<std::string> numbers = ws_.ColumnCells(colNumber, b, e);
      const std::vector<std::string> ids = ws_.ColumnCells(colId, b, e);
      keys.clear();
      for (std::size_t i = 0; i < numbers.size() && i < ids.size(); ++i) {
        const int r = b + static_cast<int>(i);
        if (!keyed(r - firstRow)) {
          ws_.WriteCells(keys);
          giveBack();
          return false;
        }
        if (numbers[i] != IsDeleted) keys.push_back({r, colIdSortKey, IdSortKey(ids[i])});
      }
      ws_.WriteCells(keys);
    }
  }

  if (!format.empty()) {
    ws_.ForgetValidity();
    const bool valid = ws_.ValidateDataRows(firstNewRow, ws_.LastDataRow(), validationShare, drawing);
    if (!bAppend && (ws_.ValidationCancelled() || run.Cancelled())) {
      giveBack();
      return false;
    }
    if (ws_.ValidationCancelled()) {
      // The rows stay as read; the ones not reached are validated when next asked.
      ws_.ShowMessage("Data validation cancelled");
    } else if (!valid) {
      Services::beep().Sound();
      ws_.ShowMessage(kInvalidRemaining);
      Services::MsgBox(ws_.InvalidDataMessage(), vb::vbInformation, "Data Validation");
    } else {
      ws_.ShowMessage("All data validated");
    }
    ws_.CursorRow(std::min(firstNewRow, ws_.LastDataRow()));
  }
  // Rows read into an open worksheet show on its global net, drawn once with every row.
  if (bAppend && io_->RowsRead() > 0) ws_.ShowReadRowsOnGlobalNet();

  if (!bAppend) {
    ws_.ProcessingState().NodePropertiesExist(io_->NodePropertiesExist());
    for (int i = 0; i < 100; ++i) {
      ws_.ProcessingState().PrimaryNodeLabel(i, io_->PrimaryNodeLabel(i));
      ws_.ProcessingState().PrimaryNodeColor(i, io_->PrimaryNodeColor(i));
      ws_.ProcessingState().PrimaryNodeChecked(i, io_->PrimaryNodeChecked(i));
      ws_.ProcessingState().PrimaryNodeStored(i, io_->PrimaryNodeStored(i));
      for (int j = 0; j < 10; ++j) {
        const int k = i * 10 + j;
        ws_.ProcessingState().SecondaryNodeLabel(k, io_->SecondaryNodeLabel(k));
        ws_.ProcessingState().SecondaryNodeColor(k, io_->SecondaryNodeColor(k));
        ws_.ProcessingState().SecondaryNodeChecked(k, io_->SecondaryNodeChecked(k));
        ws_.ProcessingState().SecondaryNodeStored(k, io_->SecondaryNodeStored(k));
      }
    }
  }

  ws_.LockFile();
  ws_.ProcessingCommandEnabled(true);
  ws_.ShowValidDataCount();
  return true;
}

// --- saving -------------------------------------------------------------------------------------
bool cDataSheetFileCommands::SaveData(const std::string& strFileName) {
  Hourglass busy;
  SiteProperties props{};
  for (int i = 0; i < 16; ++i) props[static_cast<size_t>(i)] = ws_.SiteProperty(i);
  cDataSheetFileIO& io = *io_;
  for (int i = 0; i < 100; ++i) {
    io.PrimaryNodeLabel(i, ws_.ProcessingState().PrimaryNodeLabel(i));
    io.PrimaryNodeColor(i, static_cast<int>(ws_.ProcessingState().PrimaryNodeColor(i)));
    io.PrimaryNodeChecked(i, ws_.ProcessingState().PrimaryNodeChecked(i));
    io.PrimaryNodeStored(i, ws_.ProcessingState().PrimaryNodeStored(i));
    for (int j = 0; j < 10; ++j) {
      const int k = i * 10 + j;
      io.SecondaryNodeLabel(k, ws_.ProcessingState().SecondaryNodeLabel(k));
      io.SecondaryNodeColor(k, static_cast<int>(ws_.ProcessingState().SecondaryNodeColor(k)));
      io.SecondaryNodeChecked(k, ws_.ProcessingState().SecondaryNodeChecked(k));
      io.SecondaryNodeStored(k, ws_.ProcessingState().SecondaryNodeStored(k));
    }
  }
  std::vector<SolutionRecord> solutions = ws_.ProcessingState().Solutions();
  io.nSolutions(static_cast<int>(solutions.size()) - 1);
  io.Solutions(std::move(solutions));
  for (int i = 0; i < 10; ++i) {
    io.SubsetLabel(i, ws_.ProcessingState().MinorGroupLabel(i));
    io.SubsetSelect(i, ws_.ProcessingState().MinorGroupSelected(i));
    io.SubsetColor(i, static_cast<int>(ws_.ProcessingState().MinorGroupColor(i)));
  }
  const std::string ext = Upper(fileName_.GetFileExtension(strFileName));
  // The writer reads the rows from the worksheet a block at a time.
  const BlockRowTexts rows(
      ws_.GridRows(), ws_.FirstDataRow(), ws_.GridCols(),
      [this](int first, int last) { return ws_.RowsCells(first, last); }, kRowBlock);
  bool written = false;
  if (ext == ".XLSX")
    written = io.SaveToExcelFile(props, rows, strFileName);
  else if (ext == ".DAT")
    written = io.SaveToDatFile(props, rows, strFileName);
  else if (ext == ".OVX" || ext == ".TXT" || ext == ".CSV")
    written = io.SaveToTXTCSVFile(props, rows, strFileName);
  else if (ext == ".TSV")
    written = io.SaveToTSVFile(props, rows, strFileName);
  else if (ext == ".RGF")
    written = io.SaveToSG2PSFile(props, rows, strFileName);
  if (written) ws_.GridController()->DataModifiedSinceLastSave(false);
  return written;
}

