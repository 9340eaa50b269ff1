// Reading a data file into the data worksheet (or appending its rows) and writing the worksheet
// to a file: the readers and writers of each extension, the site values, the node properties,
// the solutions and the subset groups handed over both ways.
#include "datasheet/cDataSheetFileCommands.h"

#include <algorithm>
#include <cctype>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Beep.h"
#include "platform/services/Hourglass.h"
#include "platform/services/InputBox.h"
#include "platform/services/LongRun.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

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
const char* const kInvalidBox =
    "Invalid data remaining in the database !\nPlease check invalid data (marked in bold red)";
}  // namespace

bool cDataSheetFileCommands::HasWriter(const std::string& path) const {
  const std::string ext = Upper(ws_.oFileName.GetFileExtension(path));
  return ext == ".XLSX" || ext == ".DAT" || ext == ".OVX" || ext == ".TXT" || ext == ".CSV" ||
         ext == ".TSV" || ext == ".RGF";
}

// --- loading ------------------------------------------------------------------------------------
bool cDataSheetFileCommands::LoadData(const std::string& strFileName, bool bAppend,
                                  int RowStartInsertingFile) {
  Hourglass busy;
  loadCancelled_ = false;
  const bool oldNewDataSheet = ws_.bNewDataSheet;
  ws_.bNewDataSheet = false;
  QuietGuard loading(ws_.bLoadingData);
  Grid& grid = ws_.fgData();
  const std::string ext = Upper(ws_.oFileName.GetFileExtension(strFileName));
  const bool oldSaveVisible = ws_.Mnu("mnuFileSave").Visible();
  // In an append the Save item and the declination controls follow the worksheet's own file.
  if (!bAppend) ws_.Mnu("mnuFileSave").Visible(!(ext == ".BLN" || ext == ".DXF" || ext == ".KML"));
  int firstNewRow = grid.FixedRows();
  const std::string oldPath = ws_.file_.Path(), oldCaption = ws_.Caption(), oldTag = ws_.Tag();
  const bool oldNoFile = ws_.file_.NoFileOfItsOwn();
  if (bAppend) {
    firstNewRow = RowStartInsertingFile > grid.FixedRows() ? RowStartInsertingFile
                                                            : grid.Rows() - ws_.intFooterRows;
    ws_.oDataSheetInterface->FooterRows(ws_.intFooterRows);
  } else {
    ws_.FilePathName(strFileName);
    ws_.file_.NoFileOfItsOwn(false);
  }
  const bool oldLineAdded = ws_.oFlexGridInterface->DataLineAddedSinceLastTransfer();
  ws_.oFlexGridInterface->DataLineAddedSinceLastTransfer(true);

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
    // A long read shows its progress and can be cancelled; the reader stops before it has
    // changed anything.
    LongRun run("Reading data from file " + strFileName);
    struct ProgressBinding {
      cOrvaneDataSheetInterface& io;
      ~ProgressBinding() { io.OnProgress({}); }
    } binding{*ws_.oDataSheetInterface};
    ws_.oDataSheetInterface->OnProgress([&run](double share) { return run.Progress(share); });
    // The reader reads the file into a value; the worksheet puts it in its grid, then says what
    // the reader found to say.
    cOrvaneDataSheetInterface& io = *ws_.oDataSheetInterface;
    std::optional<cOrvaneDataSheetInterface::FileRead> file =
        io.ParseFile(ext, {props, bAppend, grid.Cols()}, strFileName);
    if (file) {
      io.ApplyRead(*file, props, grid, bAppend, RowStartInsertingFile);
      cOrvaneDataSheetInterface::ShowMessages(*file);
    } else {
      read = false;
    }
  } catch (const cOrvaneDataSheetInterface::ReadCancelled&) {
    // Cancelled: the worksheet stays as it was, bound to its own file.
    if (!bAppend) {
      ws_.file_.Path(oldPath);
      ws_.Caption(oldCaption);
      ws_.Tag(oldTag);
      ws_.file_.NoFileOfItsOwn(oldNoFile);
    }
    ws_.Mnu("mnuFileSave").Visible(oldSaveVisible);
    ws_.oFlexGridInterface->DataLineAddedSinceLastTransfer(oldLineAdded);
    ws_.bNewDataSheet = oldNewDataSheet;
    loadCancelled_ = true;
    return false;
  }
  if (!bAppend) {
    const bool rgf = ext == ".RGF";
    ws_.Ctl<VScrollBar>("VScroll1").Enabled(!rgf);
    ws_.txtProperties(6).Enabled(!rgf);
  }
  // A new worksheet from a file of another program that gave no data row is refused as a
  // failed read: the reader's message (or this one, when it gave none) is the only one.
  const bool nothingRead = !bAppend && read && !ws_.oDataSheetInterface->ErrorWhenReadingFile() &&
                           ws_.oDataSheetInterface->RowsRead() == 0 && IsDataOnlyFormat(ext);
  if (nothingRead && readerMessages == 0)
    Services::MsgBox("Error while reading data file\r\nNo data in " + strFileName, vb::vbExclamation,
                     "Reading data from file " + strFileName);
  if (read && (ws_.oDataSheetInterface->ErrorWhenReadingFile() || nothingRead)) {
    // The reader told the user; the worksheet is not bound to the file it could not read.
    if (!bAppend) {
      ws_.file_.Path(oldPath);
      ws_.Caption(oldCaption);
      ws_.Tag(oldTag);
      ws_.file_.NoFileOfItsOwn(oldNoFile);
    }
    return false;
  }

  // Counts and display.
  ws_.intDeletedRows = 0;
  for (int r = grid.FixedRows(); r <= ws_.LastDataRow(); ++r)
    if (IsDeletedRow(grid, r)) ++ws_.intDeletedRows;
  ws_.sbrDataSheet().PanelText(3, "Data:  " + std::to_string(ws_.DataCount()));
  grid.ColWidth(0, grid.Rows() > 9994 ? 600 : grid.Rows() > 994 ? 500 : 400);
  // Above 200 data the global net shows tangent lineations: its drawer is told too, else it
  // would go on drawing a great circle per datum (a thousand of them ink the disc black).
  if (ws_.DataCount() > 200) {
    StereoOptionValues options = ws_.StereoOptions();
    options.bGNetTangentLineation = true;
    ws_.StereoOptions(options);
    if (ws_.nets_.Drawer()) ws_.nets_.Drawer()->GNetTangentLineation(true);
  }

  if (!bAppend) {
    // Stored solutions and minor subset groups to the processing worksheet (an append keeps the
    // worksheet's own).
    frmOrvaneProcessingSheet& ps = *ws_.processing_.Sheet();
    const int n = ws_.oDataSheetInterface->nSolutions();
    ps.Solutions().Count(n);
    for (int i = 0; i <= n; ++i) {
      ps.Solutions().Name(i, ws_.oDataSheetInterface->SolutionName(i));
      ps.Solutions().Parameters(i, ws_.oDataSheetInterface->SolutionParameters(i));
      ps.Solutions().Subsets(i, ws_.oDataSheetInterface->SolutionSubsets(i));
      ps.Solutions().InitData(i, ws_.oDataSheetInterface->SolutionInitData(i));
      ps.Solutions().Comment(i, ws_.oDataSheetInterface->SolutionComment(i));
      ps.Solutions().ProcessParam(i, ws_.oDataSheetInterface->SolutionProcessParam(i));
    }
    ws_.sbrDataSheet().PanelText(4, "Solutions: " + std::to_string(n));
    if (n > 0) {
      auto& list = ps.Ctl<ComboBox>("cboSolutions");
      list.Clear();
      list.AddItem("Current solution", 0);
      list.AddItem("Define a new solution", 1);
      for (int i = 1; i <= n; ++i)
        list.AddItem(std::to_string(i) + " - " + ws_.oDataSheetInterface->SolutionName(i) + " (" +
                         ws_.oDataSheetInterface->SolutionParameters(i).substr(0, 6) + ")",
                     i + 1);
      list.ListIndex(0);
    }
    for (int i = 0; i < 10; ++i) {
      ps.SubsetTree().SubsetLabel(i, ws_.oDataSheetInterface->SubsetLabel(i));
      ps.SubsetTree().SubsetSelect(i, ws_.oDataSheetInterface->SubsetSelect(i));
      ps.SubsetColor(i, static_cast<Color>(ws_.oDataSheetInterface->SubsetColor(i)));
    }
  }

  ws_.oFlexGridInitialize->ColumnHeaders(ws_);
  ws_.oFlexGridInitialize->GridDataLabel(grid);

  if (!bAppend) {
    // A file that names no input mode (an Orient file, a lineament file) gets its rows' format.
    if (props[15].empty()) props[15] = InputModeOfRows();
    {
      QuietGuard quiet(ws_.bInitializing);
      for (int i = 0; i < 16; ++i) ws_.txtProperties(i).Text(props[static_cast<size_t>(i)]);
    }
    const int row = grid.Row();
    const std::string id = grid.TextMatrix(row, colId);
    ws_.fraStereonets().Caption(id);
    ws_.fraFormula().Caption("Data Row " + std::to_string(row - grid.FixedRows() + 1) + " (Id= " + id +
                         ") / " + grid.TextMatrix(1, grid.Col()) + " " + grid.TextMatrix(2, grid.Col()));
    ws_.txtFormula().Text(grid.TextMatrix(3, colId));
    int first = 3;
    ws_.oFlexGridInterface_RefreshNet1(first);
    // The spinner holds the declination west positive, as its text reads ("5W" is 5).
    ws_.Ctl<VScrollBar>("VScroll1").Value(-ws_.oSub.MagneticDeclination(ws_.txtProperties(6).Text()));
  }
  ws_.oFlexGridInterface->RowNeedsValidation(true);

  // A DOS-era file whose data format was lost.
  std::string format = ws_.strDefaultValues[2];
  if (ext == ".DAT" && ws_.txtProperties(15).Text().empty()) {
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
      ws_.txtMsg().ForeColor(0xFF);
      ws_.txtMsg().Text("Data formats undefined !");
    } else {
      for (int r = grid.FixedRows(); r <= ws_.LastDataRow(); ++r) {
        if (grid.TextMatrix(r, colFormat) != "0") continue;
        grid.TextMatrix(r, colFormat, format);
        grid.Row(r);
        bool changed = true;
        ws_.oFlexGridInterface->DataFormatConversion(grid, r, colFormat, format, format, ws_.txtEdit(), changed);
      }
    }
  }

  // Sort keys of every data row (the one rule of the identifiers).
  for (int r = grid.FixedRows(); r <= ws_.LastDataRow(); ++r)
    if (!IsDeletedRow(grid, r)) grid.TextMatrix(r, colIdSortKey, IdSortKey(grid.TextMatrix(r, colId)));

  if (!format.empty()) {
    ws_.bDataValid = false;
    const bool valid = ws_.ValidateDataRows(firstNewRow, ws_.LastDataRow());
    if (ws_.ValidationCancelled()) {
      // The rows stay as read; the ones not reached are validated when next asked.
      ws_.txtMsg().Text("Data validation cancelled");
    } else if (!valid) {
      Services::beep().Sound();
      ws_.txtMsg().Text(kInvalidRemaining);
      Services::MsgBox(kInvalidBox, vb::vbInformation, "Data Validation");
    } else {
      ws_.txtMsg().Text("All data validated");
    }
    grid.Row(std::min(firstNewRow, ws_.LastDataRow()));
  }

  if (!bAppend) {
    ws_.processing_.NodePropertiesExist(ws_.oDataSheetInterface->NodePropertiesExist());
    for (int i = 0; i < 100; ++i) {
      ws_.processing_.PrimaryNodeLabel(i, ws_.oDataSheetInterface->PrimaryNodeLabel(i));
      ws_.processing_.PrimaryNodeColor(i, ws_.oDataSheetInterface->PrimaryNodeColor(i));
      ws_.processing_.PrimaryNodeChecked(i, ws_.oDataSheetInterface->PrimaryNodeChecked(i));
      ws_.processing_.PrimaryNodeStored(i, ws_.oDataSheetInterface->PrimaryNodeStored(i));
      for (int j = 0; j < 10; ++j) {
        const int k = i * 10 + j;
        ws_.processing_.SecondaryNodeLabel(k, ws_.oDataSheetInterface->SecondaryNodeLabel(k));
        ws_.processing_.SecondaryNodeColor(k, ws_.oDataSheetInterface->SecondaryNodeColor(k));
        ws_.processing_.SecondaryNodeChecked(k, ws_.oDataSheetInterface->SecondaryNodeChecked(k));
        ws_.processing_.SecondaryNodeStored(k, ws_.oDataSheetInterface->SecondaryNodeStored(k));
      }
    }
  }

  ws_.Mnu("mnuEditUnLockFile").Checked(false);
  ws_.sbrDataSheet().PanelText(1, "Locked");
  ws_.tbrDataSheet().ButtonValue(1, tbrUnpressed);
  ws_.oFlexGridInterface->FileUnlocked(false);
  ws_.ProcessingCommandEnabled(true);
  ws_.Ctl<TextBox>("txtValidData", 1).Text(std::to_string(ws_.DataCount()));
  return true;
}

// --- saving -------------------------------------------------------------------------------------
bool cDataSheetFileCommands::SaveData(const std::string& strFileName) {
  Hourglass busy;
  SiteProperties props{};
  for (int i = 0; i < 16; ++i) props[static_cast<size_t>(i)] = ws_.txtProperties(i).Text();
  cOrvaneDataSheetInterface& io = *ws_.oDataSheetInterface;
  for (int i = 0; i < 100; ++i) {
    io.PrimaryNodeLabel(i, ws_.processing_.PrimaryNodeLabel(i));
    io.PrimaryNodeColor(i, static_cast<int>(ws_.processing_.PrimaryNodeColor(i)));
    io.PrimaryNodeChecked(i, ws_.processing_.PrimaryNodeChecked(i));
    io.PrimaryNodeStored(i, ws_.processing_.PrimaryNodeStored(i));
    for (int j = 0; j < 10; ++j) {
      const int k = i * 10 + j;
      io.SecondaryNodeLabel(k, ws_.processing_.SecondaryNodeLabel(k));
      io.SecondaryNodeColor(k, static_cast<int>(ws_.processing_.SecondaryNodeColor(k)));
      io.SecondaryNodeChecked(k, ws_.processing_.SecondaryNodeChecked(k));
      io.SecondaryNodeStored(k, ws_.processing_.SecondaryNodeStored(k));
    }
  }
  const frmOrvaneProcessingSheet& ps = *ws_.processing_.Sheet();
  const int n = ps.Solutions().Count();
  io.nSolutions(n);
  auto text = [](auto get) {
    try {
      return std::string(get());
    } catch (const std::out_of_range&) {
      return std::string();
    }
  };
  for (int i = 0; i <= n; ++i) {
    io.SolutionName(i, text([&] { return ps.Solutions().Name(i); }));
    io.SolutionParameters(i, text([&] { return ps.Solutions().Parameters(i); }));
    io.SolutionSubsets(i, text([&] { return ps.Solutions().Subsets(i); }));
    io.SolutionComment(i, text([&] { return ps.Solutions().Comment(i); }));
    io.SolutionInitData(i, text([&] { return ps.Solutions().InitData(i); }));
    io.SolutionProcessParam(i, text([&] { return ps.Solutions().ProcessParam(i); }));
  }
  for (int i = 0; i < 10; ++i) {
    io.SubsetLabel(i, ps.SubsetTree().SubsetLabel(i));
    io.SubsetSelect(i, ps.SubsetTree().SubsetSelect(i));
    io.SubsetColor(i, static_cast<int>(ps.SubsetColor(i)));
  }
  const std::string ext = Upper(ws_.oFileName.GetFileExtension(strFileName));
  bool written = false;
  if (ext == ".XLSX")
    written = io.SaveToExcelFile(props, ws_.fgData(), strFileName);
  else if (ext == ".DAT")
    written = io.SaveToDatFile(props, ws_.fgData(), strFileName);
  else if (ext == ".OVX" || ext == ".TXT" || ext == ".CSV")
    written = io.SaveToTXTCSVFile(props, ws_.fgData(), strFileName);
  else if (ext == ".TSV")
    written = io.SaveToTSVFile(props, ws_.fgData(), strFileName);
  else if (ext == ".RGF")
    written = io.SaveToSG2PSFile(props, ws_.fgData(), strFileName);
  if (written) ws_.oFlexGridInterface->DataModifiedSinceLastSave(false);
  return written;
}

