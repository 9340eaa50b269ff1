// The File commands: Save and Save As with their questions, the new path taken after a write,
// Append or insert from a file, and the offer to save the modified data on closing.
#include "datasheet/cDataSheetFileCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetFile.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"
#include "datasheet/cDataSheetUndo.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Application.h"
#include "platform/forms/Menu.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FileDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSheetLifecycleLink.h"

using namespace forms;
using namespace DataGridColumns;

cDataSheetFileCommands::cDataSheetFileCommands(cDataSheetFileCommandsLink& ws)
    : ws_(ws), io_(std::make_unique<cDataSheetFileIO>()) {}

// Defined here, where cDataSheetFileIO is a complete type, as the unique_ptr that deletes it
// requires.
cDataSheetFileCommands::~cDataSheetFileCommands() = default;

void cDataSheetFileCommands::FooterRows(int n) { io_->FooterRows(n); }

namespace {
std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have as plain char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool FileExists(const std::string& path) {
  // With an error code the check does not throw, and a path that cannot be examined counts as
  // absent. A folder gives false too, which is why callers ask FolderInTheWay first.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string ErrorText(const std::exception& e) { return e.what(); }

// The exchange formats of other programs: they hold part of a worksheet only.
bool IsExchangeFormat(const std::string& upperExt) { return upperExt == ".TSV" || upperExt == ".RGF"; }
}  // namespace

// Builds the question shown before a .tsv or .rgf file is written. An empty text means that the
// format calls for no warning, and SaveSteps then asks nothing.
std::string cDataSheetFileCommands::ExchangeLossWarning(const std::string& path) const {
  const std::string ext = Upper(fileName_.GetFileExtension(path));
  if (!IsExchangeFormat(ext)) return "";
  // Only the two exchange formats get this far, so whatever is not .TSV is .RGF.
  const bool tsv = ext == ".TSV";
  std::string text = std::string(tsv ? "An Orient TSV file" : "A SG2PS file") +
                     " holds only part of the worksheet. Saved and opened again, the data lose:\r\n";
  // What the writer drops and what the reader gives back in its place, one line each: the
  // rows of conjugate faults and focal mechanisms are named by the writer's own question.
  if (tsv) {
    text += "- their data formats: every row comes back in format 42 (strike, dip, trend, plunge)\r\n";
    text += "- the slip senses: a fault comes back inverse (I) when its slip has a reverse part, "
            "else normal (N), so dextral (D), sinistral (S) and unknown (X) senses are lost\r\n";
    text += "- the kinds of planes other than bedding (B), foliation (F), tension (T) and shear (M), "
            "which come back as shear (M), and of lines other than fold (F) and boudinage (B) axes, "
            "which come back as unknown (X): a stylolite (S) becomes X\r\n";
    text += "- the confidence levels, activation types, striae intensities and subset indexes, "
            "which come back as P, 1, 2 and 1.0\r\n";
    text += "- the solutions and the subset properties\r\n";
    text += "- the magnetic north beyond 10 characters and the latitude beyond 18\r\n";
  } else {
    text += "- the pairing of planes: each plane of a conjugate fault or a focal mechanism, and the "
            "tension fracture of a fault, is a record of its own (Ids ending -1 and -2), read back "
            "as a datum of its own\r\n";
    text += "- the solutions and the subset properties\r\n";
    text += "- the working subset indexes, and input indexes of 10 or more\r\n";
    text += "- the confidence levels\r\n";
    text += "- the weight factors\r\n";
    text += "- the activation types and striae intensities\r\n";
    text += "- the site properties other than area name, longitude, latitude and stratigraphy\r\n";
  }
  return text + "\r\nSave anyway?";
}

// --- Save -------------------------------------------------------------------------------------
bool cDataSheetFileCommands::FileSave() {
  // A worksheet with no file of its own, or whose file has no writer here, saves through Save As.
  if (ws_.FileState().NoFileOfItsOwn() || !HasWriter(ws_.FileState().Path())) return FileSaveAs();
  // SaveSteps returns the path it really wrote, which differs from the one given when a .dat
  // worksheet is saved as .ovx; the worksheet then moves to that file. An empty text means that
  // nothing was saved.
  const std::string written = SaveSteps(ws_.FileState().Path());
  if (written.empty()) return false;
  if (written != ws_.FileState().Path()) TakeNewPath(written);
  return true;
}

// Reads the whole row to get one cell, which suits single look-ups; EachCellOfColumn is the way to
// go through many rows. A row or column that is not there gives an empty text.
std::string cDataSheetFileCommands::Cell(int row, int col) const {
  const std::vector<std::vector<std::string>> rows = ws_.RowsCells(row, row);
  if (rows.empty() || col < 0 || col >= static_cast<int>(rows.front().size())) return "";
  return rows.front()[static_cast<std::size_t>(col)];
}

// Reads the column a block at a time and hands each cell over with its grid row. The walk ends as
// soon as the callback returns false, and the result is then false; reaching the end, or an empty
// range, gives true.
bool cDataSheetFileCommands::EachCellOfColumn(int col, int first, int last,
                                              const std::function<bool(int, const std::string&)>& each) const {
  for (int b = first; b <= last; b += kRowBlock) {
    const int e = std::min(last, b + kRowBlock - 1);
    const std::vector<std::string> cells = ws_.ColumnCells(col, b, e);
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (!each(b + static_cast<int>(i), cells[i])) return false;
  }
  return true;
}

// Goes through the formats of the data rows that are not deleted, until the callback returns
// false. The number column is read alongside the formats because it carries the deletion mark.
void cDataSheetFileCommands::EachFormatOfRows(const std::function<bool(const std::string&)>& each) const {
  const int last = ws_.LastDataRow();
  for (int b = ws_.FirstDataRow(); b <= last; b += kRowBlock) {
    const int e = std::min(last, b + kRowBlock - 1);
    const std::vector<std::string> numbers = ws_.ColumnCells(colNumber, b, e);
    const std::vector<std::string> formats = ws_.ColumnCells(colFormat, b, e);
    // Bounded by the shorter of the two columns, so a row is judged only when both of its cells
    // were read.
    for (std::size_t i = 0; i < numbers.size() && i < formats.size(); ++i)
      if (numbers[i] != IsDeleted && !each(formats[i])) return;
  }
}

// Returns the format used by the most rows, found in a single pass, or an empty text when no row
// has a valid one.
std::string cDataSheetFileCommands::InputModeOfRows() const {
  std::map<std::string, int> counts;
  std::string mode;
  int most = 0;
  EachFormatOfRows([&](const std::string& format) {
    // A format is two digits 1 to 4 (a DOS file whose format was lost gives "0").
    if (format.size() != 2 || format[0] < '1' || format[0] > '4' || format[1] < '1' || format[1] > '4') return true;
    const int n = ++counts[format];
    // Strictly greater, so on a tie the format that reached the count first wins: 11, 42, 42, 11
    // gives 42.
    if (n > most) {
      most = n;
      mode = format;
    }
    return true;
  });
  return mode;
}

std::string cDataSheetFileCommands::SaveSteps(const std::string& path, bool dosAccepted) {
  try {
    // Comes first so that text still in the cell editor is both validated and saved.
    ws_.CommitCellEdit();
    // Validation needs at least two data rows. With first data row 2 and one footer row, the grid
    // must have 5 rows or more.
    if (ws_.GridRows() > ws_.FirstDataRow() + ws_.FooterRows() + 1) {
      if (ws_.ValidateDataRows(ws_.FirstDataRow(), ws_.LastDataRow())) {
        ws_.ShowMessage("All data validated");
      } else {
        // When validation fails, the last data row decides whether to ask: the question appears
        // once two of its orientation cells are found filled. With fewer, the save goes on without
        // it.
        int filled = 0;
        for (int c = colOr1A; c <= colOr2B && filled < 2; ++c)
          if (!Cell(ws_.LastDataRow(), c).empty()) ++filled;
        if (filled == 2 &&
            Services::MsgBox("Invalid data remaining in the database !\nSave anyway?",
                             vb::vbYesNo + vb::vbExclamation, "Saving data") != vb::vbYes)
          return "";
      }
    }
    std::string target = path;
    if (Upper(fileName_.GetFileExtension(path)) == ".DAT") {
      // The DOS file holds the rows of one data format, the input mode: a worksheet whose file
      // named none takes the format of its rows.
      if (ws_.SiteProperty(15).empty()) ws_.SiteProperty(15, InputModeOfRows());
      // Save As has already had the loss of data accepted, so the offer of .ovx is skipped there
      // and counts as declined.
      const int answer = dosAccepted ? vb::vbNo
                                     : Services::MsgBox(
                                           "Saving file in .DAT format will result in the loose of information\n"
                                           "Do you accept to save it into .OVX format?",
                                           vb::vbYesNo, "Converting .DAT file into .OVX");
      if (answer == vb::vbYes) {
        // The user did not pick this name, so it gets its own checks for a folder or a file
        // already there: "site.dat" leads to "site.ovx".
        target = fileName_.GetFilePathName(path) + ".ovx";
        if (FolderInTheWay({target}, "Saving file As")) return "";
        if (FileExists(target) &&
            Services::MsgBox(target + "  already exists.\nDo you want to replace it?", vb::vbYesNo,
                             "Saving file As") != vb::vbYes)
          return "";
      } else {
        const std::string format = ws_.SiteProperty(15);
        bool differs = false;
        // The search stops at the first row whose format is not the input mode, and differs keeps
        // that result. With input mode 11, a single row in 42 is enough to bring up the dialog.
        EachFormatOfRows([&](const std::string& rowFormat) {
          differs = rowFormat != format;
          return !differs;
        });
        if (differs) {
          frmDialog_NonComptaibleDataFormat dlg;
          dlg.DataFormat = format;
          dlg.Show(vbModal);
          ws_.SiteProperty(15, dlg.DataFormat);
          // Response 6 converts the rows to the chosen format and ends without writing a file, so
          // the caller sees an unsaved worksheet. Response 5 goes on to the write, and any other
          // gives up the save.
          if (dlg.Response == 6) {
            ws_.ConvertRowsDataFormat(dlg.DataFormat);
            return "";
          }
          if (dlg.Response != 5) return "";
        }
      }
    }
    // A format of another program: what it cannot hold is said before every write to it.
    const std::string loss = ExchangeLossWarning(target);
    if (!loss.empty() &&
        Services::MsgBox(loss, vb::vbOKCancel + vb::vbExclamation,
                         Upper(fileName_.GetFileExtension(target)) == ".TSV" ? "Saving data to Orient TSV file"
                                                                                 : "Saving data to SG2PS file") != vb::vbOK)
      return "";
    return SaveData(target) ? target : "";
  } catch (const std::exception& e) {
    Services::MsgBox("Error while saving file " + path + "\nError number 0\nDescription " + ErrorText(e),
                     vb::vbExclamation, "Menu File Save");
    return "";
  }
}

// Moves the worksheet, and the processing worksheets opened from it, to the file just written.
// Call it only after a successful write.
void cDataSheetFileCommands::TakeNewPath(const std::string& path) {
  // The tag ties the processing worksheets to this one, so it is read before the path changes, to
  // find them under the value they carry.
  const std::string oldTag = ws_.WorksheetTag();
  ws_.ShowSaveCommand(true);
  // Other worksheets may be open with processing worksheets of their own; the tag keeps those out.
  // The cast guards against a form that has the name but not the type.
  for (Form* f : Application::Forms())
    if (f->Name() == "frmOrvaneProcessingSheet" && f->Tag() == oldTag)
      if (auto* ps = dynamic_cast<frmOrvaneProcessingSheet*>(f)) {
        if (Control* save = ps->Find("mnuFileSave")) save->Visible(true);
        ps->Lifecycle().FilePathName(path);
      }
  ws_.FilePathName(path);
  // From here on Save writes straight to this file instead of going through Save As.
  ws_.FileState().NoFileOfItsOwn(false);
  if (ws_.MainFrame()) {
    ws_.MainFrame()->CurrentFilePath(fileName_.GetFilePath(path));
    ws_.MainFrame()->AddRecentFile(path);
  }
}

// --- Save As ------------------------------------------------------------------------------------
bool cDataSheetFileCommands::FileSaveAs() {
  // The dialog belongs to the main frame, so without one nothing can be asked and nothing is
  // saved.
  if (!ws_.MainFrame()) return false;
  CommonDialog& cdl = ws_.MainFrame()->cdlOrvane();
  std::string ext = fileName_.GetFileExtension(ws_.FileState().Path());
  std::string proposed = ws_.FileState().Path();
  // A name still beginning with "Datasheet_" gives way to the site id, provided the user has set
  // one other than the default: site id "Q7" with extension ".ovx" proposes "Q7.ovx".
  if (fileName_.GetFileName(ws_.FileState().Path()).substr(0, 10) == "Datasheet_" &&
      !ws_.SiteProperty(1).empty() && ws_.SiteProperty(1) != ws_.DefaultOutcropCode())
    proposed = cDataSheetFile::SafeFileName(ws_.SiteProperty(1)) + ext;
  const std::string folder = fileName_.GetFilePath(proposed);
  // A proposed name without a folder opens the dialog in the default folder, otherwise it opens in
  // the current one.
  cdl.InitDir(folder.empty() ? ws_.MainFrame()->DefaultFilePath() : ws_.MainFrame()->CurrentFilePath());
  cdl.DialogTitle("Saving Data File As");
  cdl.Filter(cDataSheetFile::SaveAsFilter());
  // A file without a writer here is proposed as the own data file.
  const std::string upper = Upper(ext);
  // The three extensions named here keep their own entry in the list even without a writer. The
  // check on the chosen path further down still refuses what cannot be written.
  if (!HasWriter(ws_.FileState().Path()) && upper != ".XLS" && upper != ".TSV" && upper != ".RGF") ext = ".ovx";
  // The dialog expects the extension without its dot.
  cdl.DefaultExt(ext.empty() ? "" : ext.substr(1));
  if (!proposed.empty()) {
    cdl.FileName(proposed);
    // FilterIndexOf gives 0 for an extension not in the list, and the dialog's entry is then left
    // as it was.
    if (const int index = cDataSheetFile::FilterIndexOf(Upper(ext))) cdl.FilterIndex(index);
    const bool rgf = Upper(ext) == ".RGF";
    ws_.DeclinationEditable(!rgf);
  }
  cdl.CancelError(false);
  // The extension is taken off the name shown, because the entry chosen in the list supplies it
  // afterwards.
  cdl.FileName(fileName_.GetFilePathName(cdl.FileName()));
  // The command asks itself before replacing a file (below), about the file it writes.
  cdl.Flags(vb::cdlOFNHideReadOnly);
  if (!cdl.ShowSave()) return false;
  try {
    const int index = cdl.FilterIndex();
    // The list entry decides the format, not the typed extension: "site.dat" with entry 4 chosen
    // is written as "site.csv". An entry outside 1 to 7 falls back to the proposed path.
    const std::string chosen = index >= 1 && index <= 7
                                   ? fileName_.GetFilePathName(cdl.FileName()) + cDataSheetFile::SaveAsExtension(index)
                                   : proposed;
    if (FolderInTheWay({chosen}, "Saving file As")) return false;
    if (FileExists(chosen) &&
        Services::MsgBox(chosen + "  already exists.\nDo you want to replace it?", vb::vbYesNo,
                         "Saving file As") != vb::vbYes)
      return false;
    // Asked only when a worksheet moves to .dat from another format. The answer goes on to
    // SaveSteps, so the user does not have to decide about the loss twice; a worksheet that is
    // already .dat gets its question there.
    const bool dosAsked = Upper(ext) != ".DAT" && Upper(fileName_.GetFileExtension(chosen)) == ".DAT";
    if (dosAsked && Services::MsgBox("This might cause some loss of data\nDo you want to proceed?",
                                     vb::vbYesNo + vb::vbExclamation,
                                     "Saving data in Orvane for DOS format (*.dat)") != vb::vbYes)
      return false;
    // Checked before SaveSteps, so an unsupported format is refused without validating rows or
    // asking further questions.
    if (!HasWriter(chosen)) {
      Services::MsgBox("Error while saving file as " + chosen +
                           "\nError number 0\nDescription This format cannot be written yet",
                       vb::vbExclamation, "Menu File SaveAs");
      return false;
    }
    // The worksheet takes the new name only once the file is written. A file of another
    // program's format is an export: the worksheet stays with its own file (and unsaved, when
    // it was), so that a later Save never writes that format unasked.
    const bool modified = ws_.GridController() && ws_.GridController()->DataModifiedSinceLastSave();
    const std::string written = SaveSteps(chosen, dosAsked);
    if (written.empty()) return false;
    // Saving to the worksheet's own .tsv or .rgf path is an ordinary save and takes the branch
    // below; only a different path is an export.
    if (IsExchangeFormat(Upper(fileName_.GetFileExtension(written))) && written != ws_.FileState().Path()) {
      // A worksheet without a file of its own stays marked as modified after an export, even if it
      // was not before, so closing it still offers to save the whole data.
      if (ws_.GridController()) ws_.GridController()->DataModifiedSinceLastSave(modified || ws_.FileState().NoFileOfItsOwn());
      return true;
    }
    TakeNewPath(written);
    return true;
  } catch (const std::exception& e) {
    Services::MsgBox("Error while saving file as " + ws_.FileState().Path() + "\nError number 0\nDescription " +
                         ErrorText(e),
                     vb::vbExclamation, "Menu File SaveAs");
    return false;
  }
}

// --- Append or insert ---------------------------------------------------------------------------
void cDataSheetFileCommands::AppendDataFromFile(int RowStartInsertingFile) {
  if (!ws_.MainFrame()) return;
  // Kept outside the try because the load after it needs the path; failures of the dialog are
  // reported separately.
  std::string path;
  try {
    CommonDialog& cdl = ws_.MainFrame()->cdlOrvane();
    cdl.InitDir(ws_.MainFrame()->CurrentFilePath() + "/");
    cdl.Filter(cDataSheetFile::AppendFilter());
    cdl.Flags(4100);
    cdl.CancelError(false);
    cdl.DialogTitle("Appending Orvane file to existing data");
    if (!cdl.ShowOpen()) return;
    path = cdl.FileName();
  } catch (const std::exception& e) {
    Services::MsgBox("Error while Appending/Inserting file\n" + ErrorText(e));
    return;
  }
  // The two helpers return the name and the extension separately, so they are joined for the
  // caption, as in "north.csv".
  const std::string name = fileName_.GetFileName(path) + fileName_.GetFileExtension(path);
  // A failed load leaves before the caption, the undo record and the flags are touched.
  if (!LoadData(path, true, RowStartInsertingFile)) return;
  ws_.WorksheetCaption(ws_.WorksheetCaption() + "[" + name + "]");
  ws_.FileState().Appended(true);
  // Recorded after the load, since only then is the number of rows read known. The undo needs the
  // row and that count to find the appended rows again.
  ws_.UndoRecord().RecordAppendedFile(ws_.CursorRow(), io_->RowsRead());
  ws_.ShowUndoItem();
  ws_.GridController()->DataAppend(true);
  ws_.GridController()->DataModifiedSinceLastTransfer(true);
  ws_.GridController()->DataModifiedSinceLastSave(true);
  ws_.ShowValidDataCount();
}

// --- closing ------------------------------------------------------------------------------------
void cDataSheetFileCommands::QueryUnload(int& Cancel) {
  // One question for the one file: the processing worksheet's changes (indexes, subset
  // selection, solutions) are saved or dropped with the data; it closes with this worksheet as
  // its owner and asks nothing.
  const bool processingChanged = ws_.ProcessingState().ChangedSinceSave();
  // Without a controller the data count as unchanged, and only changes in the processing worksheet
  // can raise the question.
  const bool dataChanged = ws_.GridController() && ws_.GridController()->DataModifiedSinceLastSave();
  if (!dataChanged && !processingChanged) return;
  const int answer = Services::MsgBox("Data has been modified, save file ?",
                                      vb::vbYesNoCancel + vb::vbExclamation, "Closing " + ws_.WorksheetCaption());
  if (answer == vb::vbCancel) {
    // A value other than 0 keeps the worksheet open; the paths that let it close leave Cancel as
    // the caller set it.
    Cancel = 2;
    return;
  }
  // No: the processing worksheet, closed with this one as its owner, asks nothing either.
  if (answer != vb::vbYes) return;
  // The indexes changed in the processing worksheet go back into the rows before the save,
  // otherwise the file would be written without them.
  if (processingChanged) ws_.ProcessingState().WriteIndexesBack();
  // The choice between Save As and the worksheet's own file follows the same test as FileSave.
  const bool saved = (ws_.FileState().NoFileOfItsOwn() || !HasWriter(ws_.FileState().Path())) ? FileSaveAs()
                                                                      : SaveData(ws_.FileState().Path());
  // A save that wrote nothing keeps the worksheet open and modified.
  if (!saved) Cancel = 2;
}

