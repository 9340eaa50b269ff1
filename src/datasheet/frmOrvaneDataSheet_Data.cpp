// Loading a data file, saving the worksheet, the row validation pass and the Validate data
// command, the data-validation switch.
#include <algorithm>
#include <cctype>

#include "datasheet/cStereoDataSheet.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Beep.h"
#include "platform/services/Hourglass.h"
#include "platform/services/InputBox.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
const char* const kInvalidRemaining = "Invalid data remaining ! Check cells marked in red.";
const char* const kInvalidBox =
    "Invalid data remaining in the database !\nPlease check invalid data (marked in bold red)";
}  // namespace

int frmOrvaneDataSheet::LastDataRow() const { return fgData().Rows() - intFooterRows - 1; }

bool frmOrvaneDataSheet::HasWriter(const std::string& path) const {
  const std::string ext = Upper(oFileName.GetFileExtension(path));
  return ext == ".XLSX" || ext == ".DAT" || ext == ".OVX" || ext == ".TXT" || ext == ".CSV" ||
         ext == ".TSV" || ext == ".RGF";
}

// --- loading ------------------------------------------------------------------------------------
bool frmOrvaneDataSheet::LoadData(const std::string& strFileName, bool bAppend,
                                  int RowStartInsertingFile) {
  Hourglass busy;
  bNewDataSheet = false;
  QuietGuard loading(bLoadingData);
  Grid& grid = fgData();
  const std::string ext = Upper(oFileName.GetFileExtension(strFileName));
  // In an append the Save item and the declination controls follow the worksheet's own file.
  if (!bAppend) Mnu("mnuFileSave").Visible(!(ext == ".BLN" || ext == ".DXF" || ext == ".KML"));
  int firstNewRow = grid.FixedRows();
  const std::string oldPath = file_.Path(), oldCaption = Caption(), oldTag = Tag();
  const bool oldNoFile = file_.NoFileOfItsOwn();
  if (bAppend) {
    firstNewRow = RowStartInsertingFile > grid.FixedRows() ? RowStartInsertingFile
                                                            : grid.Rows() - intFooterRows;
    oDataSheetInterface->FooterRows(intFooterRows);
  } else {
    FilePathName(strFileName);
    file_.NoFileOfItsOwn(false);
  }
  oFlexGridInterface->DataLineAddedSinceLastTransfer(true);

  SiteProperties props{};
  bool read = true;
  if (ext == ".XLS" || ext == ".XLSX")
    oDataSheetInterface->ReadExcelOrvaneDataFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".DAT")
    oDataSheetInterface->ReadDatOrvaneDataFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".OVX" || ext == ".TXT" || ext == ".CSV")
    oDataSheetInterface->ReadDataFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".RGF")
    oDataSheetInterface->ReadSG2PSDataFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".TSV")
    oDataSheetInterface->ReadOrientDataFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".BLN")
    oDataSheetInterface->ReadBlnFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".DXF")
    oDataSheetInterface->ReadDXFFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else if (ext == ".KML")
    oDataSheetInterface->ReadKMLFile(props, grid, strFileName, bAppend, RowStartInsertingFile);
  else
    read = false;
  if (!bAppend) {
    const bool rgf = ext == ".RGF";
    Ctl<VScrollBar>("VScroll1").Enabled(!rgf);
    txtProperties(6).Enabled(!rgf);
  }
  if (read && oDataSheetInterface->ErrorWhenReadingFile()) {
    // The reader told the user; the worksheet is not bound to the file it could not read.
    if (!bAppend) {
      file_.Path(oldPath);
      Caption(oldCaption);
      Tag(oldTag);
      file_.NoFileOfItsOwn(oldNoFile);
    }
    return false;
  }

  // Counts and display.
  intDeletedRows = 0;
  for (int r = grid.FixedRows(); r <= LastDataRow(); ++r)
    if (IsDeletedRow(grid, r)) ++intDeletedRows;
  sbrDataSheet().PanelText(3, "Data:  " + std::to_string(DataCount()));
  grid.ColWidth(0, grid.Rows() > 9994 ? 600 : grid.Rows() > 994 ? 500 : 400);
  // Above 200 data the global net shows tangent lineations: its drawer is told too, else it
  // would go on drawing a great circle per datum (a thousand of them ink the disc black).
  if (DataCount() > 200) {
    bGNetTangentLineation = true;
    if (nets_.Drawer()) nets_.Drawer()->GNetTangentLineation(true);
  }

  if (!bAppend) {
    // Stored solutions and minor subset groups to the processing worksheet (an append keeps the
    // worksheet's own).
    frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
    const int n = oDataSheetInterface->nSolutions();
    ps.nSolutions(n);
    for (int i = 0; i <= n; ++i) {
      ps.SolutionName(i, oDataSheetInterface->SolutionName(i));
      ps.SolutionParameters(i, oDataSheetInterface->SolutionParameters(i));
      ps.SolutionSubsets(i, oDataSheetInterface->SolutionSubsets(i));
      ps.SolutionInitData(i, oDataSheetInterface->SolutionInitData(i));
      ps.SolutionComment(i, oDataSheetInterface->SolutionComment(i));
      ps.SolutionProcessParam(i, oDataSheetInterface->SolutionProcessParam(i));
    }
    sbrDataSheet().PanelText(4, "Solutions: " + std::to_string(n));
    if (n > 0) {
      auto& list = ps.Ctl<ComboBox>("cboSolutions");
      list.Clear();
      list.AddItem("Current solution", 0);
      list.AddItem("Define a new solution", 1);
      for (int i = 1; i <= n; ++i)
        list.AddItem(std::to_string(i) + " - " + oDataSheetInterface->SolutionName(i) + " (" +
                         oDataSheetInterface->SolutionParameters(i).substr(0, 6) + ")",
                     i + 1);
      list.ListIndex(0);
    }
    for (int i = 0; i < 10; ++i) {
      ps.SubsetLabel(i, oDataSheetInterface->SubsetLabel(i));
      ps.SubsetSelect(i, oDataSheetInterface->SubsetSelect(i));
      ps.SubsetColor(i, static_cast<Color>(oDataSheetInterface->SubsetColor(i)));
    }
  }

  oFlexGridInitialize->ColumnHeaders(*this);
  oFlexGridInitialize->GridDataLabel(grid);

  if (!bAppend) {
    {
      QuietGuard quiet(bInitializing);
      for (int i = 0; i < 16; ++i) txtProperties(i).Text(props[static_cast<size_t>(i)]);
    }
    const int row = grid.Row();
    const std::string id = grid.TextMatrix(row, colId);
    fraStereonets().Caption(id);
    fraFormula().Caption("Data Row " + std::to_string(row - grid.FixedRows() + 1) + " (Id= " + id +
                         ") / " + grid.TextMatrix(1, grid.Col()) + " " + grid.TextMatrix(2, grid.Col()));
    txtFormula().Text(grid.TextMatrix(3, colId));
    int first = 3;
    oFlexGridInterface_RefreshNet1(first);
    // The spinner holds the declination west positive, as its text reads ("5W" is 5).
    Ctl<VScrollBar>("VScroll1").Value(-oSub.MagneticDeclination(txtProperties(6).Text()));
  }
  oFlexGridInterface->RowNeedsValidation(true);

  // A DOS-era file whose data format was lost.
  std::string format = strDefaultValues[2];
  if (ext == ".DAT" && txtProperties(15).Text().empty()) {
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
      txtMsg().ForeColor(0xFF);
      txtMsg().Text("Data formats undefined !");
    } else {
      for (int r = grid.FixedRows(); r <= LastDataRow(); ++r) {
        if (grid.TextMatrix(r, colFormat) != "0") continue;
        grid.TextMatrix(r, colFormat, format);
        grid.Row(r);
        bool changed = true;
        oFlexGridInterface->DataFormatConversion(grid, r, colFormat, format, format, txtEdit(), changed);
      }
    }
  }

  // Sort keys of every data row (the one rule of the identifiers).
  for (int r = grid.FixedRows(); r <= LastDataRow(); ++r)
    if (!IsDeletedRow(grid, r)) grid.TextMatrix(r, colIdSortKey, IdSortKey(grid.TextMatrix(r, colId)));

  if (!format.empty()) {
    bDataValid = false;
    if (!ValidateDataRows(firstNewRow, LastDataRow())) {
      Services::beep().Sound();
      txtMsg().Text(kInvalidRemaining);
      Services::MsgBox(kInvalidBox, vb::vbInformation, "Data Validation");
    } else {
      txtMsg().Text("All data validated");
    }
    grid.Row(std::min(firstNewRow, LastDataRow()));
  }

  if (!bAppend) {
    bNodePropertiesExist = oDataSheetInterface->NodePropertiesExist();
    for (int i = 0; i < 100; ++i) {
      PrimaryNodeLabel[i] = oDataSheetInterface->PrimaryNodeLabel(i);
      PrimaryNodeColor[i] = oDataSheetInterface->PrimaryNodeColor(i);
      PrimaryNodeChecked[i] = oDataSheetInterface->PrimaryNodeChecked(i);
      PrimaryNodeStored[i] = oDataSheetInterface->PrimaryNodeStored(i);
      for (int j = 0; j < 10; ++j) {
        const int k = i * 10 + j;
        SecondaryNodeLabel[k] = oDataSheetInterface->SecondaryNodeLabel(k);
        SecondaryNodeColor[k] = oDataSheetInterface->SecondaryNodeColor(k);
        SecondaryNodeChecked[k] = oDataSheetInterface->SecondaryNodeChecked(k);
        SecondaryNodeStored[k] = oDataSheetInterface->SecondaryNodeStored(k);
      }
    }
  }

  Mnu("mnuEditUnLockFile").Checked(false);
  sbrDataSheet().PanelText(1, "Locked");
  tbrDataSheet().ButtonValue(1, tbrUnpressed);
  oFlexGridInterface->FileUnlocked(false);
  Mnu("mnuToolsProcessingWorksheet").Enabled(true);
  tbrDataSheet().ButtonEnabled(7, true);
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
  return true;
}

// --- saving -------------------------------------------------------------------------------------
bool frmOrvaneDataSheet::SaveData(const std::string& strFileName) {
  Hourglass busy;
  SiteProperties props{};
  for (int i = 0; i < 16; ++i) props[static_cast<size_t>(i)] = txtProperties(i).Text();
  cOrvaneDataSheetInterface& io = *oDataSheetInterface;
  for (int i = 0; i < 100; ++i) {
    io.PrimaryNodeLabel(i, PrimaryNodeLabel[i]);
    io.PrimaryNodeColor(i, static_cast<int>(PrimaryNodeColor[i]));
    io.PrimaryNodeChecked(i, PrimaryNodeChecked[i]);
    io.PrimaryNodeStored(i, PrimaryNodeStored[i]);
    for (int j = 0; j < 10; ++j) {
      const int k = i * 10 + j;
      io.SecondaryNodeLabel(k, SecondaryNodeLabel[k]);
      io.SecondaryNodeColor(k, static_cast<int>(SecondaryNodeColor[k]));
      io.SecondaryNodeChecked(k, SecondaryNodeChecked[k]);
      io.SecondaryNodeStored(k, SecondaryNodeStored[k]);
    }
  }
  const frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
  const int n = ps.nSolutions();
  io.nSolutions(n);
  auto text = [](auto get) {
    try {
      return std::string(get());
    } catch (const std::out_of_range&) {
      return std::string();
    }
  };
  for (int i = 0; i <= n; ++i) {
    io.SolutionName(i, text([&] { return ps.SolutionName(i); }));
    io.SolutionParameters(i, text([&] { return ps.SolutionParameters(i); }));
    io.SolutionSubsets(i, text([&] { return ps.SolutionSubsets(i); }));
    io.SolutionComment(i, text([&] { return ps.SolutionComment(i); }));
    io.SolutionInitData(i, text([&] { return ps.SolutionInitData(i); }));
    io.SolutionProcessParam(i, text([&] { return ps.SolutionProcessParam(i); }));
  }
  for (int i = 0; i < 10; ++i) {
    io.SubsetLabel(i, ps.SubsetLabel(i));
    io.SubsetSelect(i, ps.SubsetSelect(i));
    io.SubsetColor(i, static_cast<int>(ps.SubsetColor(i)));
  }
  const std::string ext = Upper(oFileName.GetFileExtension(strFileName));
  bool written = false;
  if (ext == ".XLSX")
    written = io.SaveToExcelFile(props, fgData(), strFileName);
  else if (ext == ".DAT")
    written = io.SaveToDatFile(props, fgData(), strFileName);
  else if (ext == ".OVX" || ext == ".TXT" || ext == ".CSV")
    written = io.SaveToTXTCSVFile(props, fgData(), strFileName);
  else if (ext == ".TSV")
    written = io.SaveToTSVFile(props, fgData(), strFileName);
  else if (ext == ".RGF")
    written = io.SaveToSG2PSFile(props, fgData(), strFileName);
  if (written) oFlexGridInterface->DataModifiedSinceLastSave(false);
  return written;
}

// --- the validation pass ------------------------------------------------------------------------
void frmOrvaneDataSheet::StampValidInputs() {
  const Grid& grid = fgData();
  validStamp_.assign(colComments + 1, 0);
  for (int c = 0; c <= colComments; ++c) validStamp_[static_cast<size_t>(c)] = grid.TextRevision(c);
}

bool frmOrvaneDataSheet::DataKnownValid() const {
  if (!bDataValid || validStamp_.size() != static_cast<size_t>(colComments + 1)) return false;
  const Grid& grid = fgData();
  for (int c = 0; c <= colComments; ++c)
    if (validStamp_[static_cast<size_t>(c)] != grid.TextRevision(c)) return false;
  return true;
}

bool frmOrvaneDataSheet::ValidateDataRows(int firstRow, int lastRow) {
  if (firstRow == 0) return true;
  if (DataKnownValid()) return true;
  // A stop request made before this pass started is not this pass's.
  bStopValidation = false;
  bDataValid = false;
  Grid& grid = fgData();
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
  if (!bDataValidation) {
    bDataValid = true;
    StampValidInputs();
    return true;
  }
  grid.Redraw(false);
  oFlexGridInterface->Declination(txtProperties(6).Text());
  oFlexGridInterface->DataRowValidation(true);
  QuietGuard selection(bfgDataSelChangeDisabled);
  if (lastRow < firstRow) std::swap(firstRow, lastRow);
  txtMsg().Text("Data validation");
  ProgressBar& bar = pgbDataProgress();
  const int last = LastDataRow();
  if (firstRow > last) firstRow = last;
  if (lastRow > last) lastRow = last;
  if (firstRow > lastRow) firstRow = lastRow;
  bar.Min(0);
  bar.Max(static_cast<float>(std::max(lastRow, firstRow + 1)));
  bar.Min(static_cast<float>(firstRow));
  bar.Value(static_cast<float>(firstRow));
  bar.Visible(true);
  const int keepRow = grid.Row(), keepCol = grid.Col();
  bool allValid = true;
  {
    QuietGuard validating(bValidateData);
    // The pass moves the grid's cursor itself: those moves are not the user's, so they raise no
    // cell events (a left row would otherwise be validated again and the cursor sent to it).
    struct CodeMovesQuiet {
      Grid& g;
      bool before;
      explicit CodeMovesQuiet(Grid& grid) : g(grid), before(grid.RaiseCellEventsFromCode()) {
        g.RaiseCellEventsFromCode(false);
      }
      ~CodeMovesQuiet() { g.RaiseCellEventsFromCode(before); }
    } codeMoves(grid);
    for (int r = firstRow; r <= lastRow; ++r) {
      bar.Value(static_cast<float>(r));
      if (!IsDeletedRow(grid, r)) {
        oFlexGridInterface->SetBGColor(grid, r);
        oFlexGridInterface->RowNeedsValidation(true);
        int column = 1;
        bool force = true;
        if (!oFlexGridInterface->RowIsValid(grid, r, column, txtMsg(), force)) {
          PaintCells(r, column, column, 0xC0);
          allValid = false;
        }
      }
      if (bStopValidation) {
        bStopValidation = false;
        lastRow = r;
        break;
      }
    }
    grid.Redraw(true);
    grid.Row(std::min(keepRow, grid.Rows() - 1));
    grid.Col(keepCol);
  }
  txtMsg().Text("Redrawing net");
  // The data are vouched for only by a pass over every data row.
  const bool wholeSheet = firstRow <= grid.FixedRows() && lastRow >= last;
  bDataValid = allValid && wholeSheet;
  if ((!oFlexGridInterface->DataValidated() || !bLoadingData) && !bGlobalNetDrawn && allValid) {
    bGlobalNetDrawn = true;
    nets_.PlotGlobal(firstRow, lastRow);
  }
  oFlexGridInterface->DataValidated(true);
  oFlexGridInterface->DataRowValidation(bDataValidation);
  if (bDataValid) StampValidInputs();
  if (Visible()) grid.SetFocus();
  bar.Visible(false);
  return allValid;
}

void frmOrvaneDataSheet::UndoRecordAllRows(const std::string& action) {
  undo_.RecordAllRows(fgData(), action);
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
}

void frmOrvaneDataSheet::mnuDataValidateData_Click() {
  Grid& grid = fgData();
  UndoRecordAllRows("DataValidation");
  if (!bDataValidation) mnuEditDataValidation_Click();
  oFlexGridInterface->RowNeedsValidation(true);
  int first = grid.FixedRows(), last = LastDataRow();
  const bool whole = grid.RowSel() == grid.Row();
  if (!whole) {
    first = std::min(grid.Row(), grid.RowSel());
    last = std::max(grid.Row(), grid.RowSel());
  }
  ProgressBar& bar = pgbDataProgress();
  bar.Min(0);
  bar.Max(static_cast<float>(first == last ? first + 1 : last));
  bar.Min(static_cast<float>(first));
  for (int r = first; r <= last && r < grid.Rows(); ++r) {
    bar.Value(static_cast<float>(r));
    if (!IsDeletedRow(grid, r)) grid.TextMatrix(r, colRowState, "0");
  }
  bDataValid = false;
  if (!ValidateDataRows(first, last)) {
    Services::beep().Sound();
    txtMsg().Text(kInvalidRemaining);
    Services::MsgBox(kInvalidBox, vb::vbInformation, "Data Validation");
  } else {
    oFlexGridInterface_RefreshNet2();
    txtMsg().Text(whole ? "All data validated" : "Selected data validated");
  }
  oFlexGridInterface->ShowValidationMessages(true);
}

void frmOrvaneDataSheet::mnuEditDataValidation_Click() {
  bDataValidation = !bDataValidation;
  oFlexGridInterface->DataRowValidation(bDataValidation);
  Mnu("mnuEditDataValidation").Checked(bDataValidation);
  sbrDataSheet().PanelText(2, bDataValidation ? "Row Validation On" : "Row Validation Off");
  tbrDataSheet().ButtonValue(2, bDataValidation ? tbrUnpressed : tbrPressed);
  if (!bDataValidation) return;
  Grid& grid = fgData();
  int row = LastDataRow();
  for (int r = grid.FixedRows(); r <= LastDataRow(); ++r)
    if (grid.TextMatrix(r, colRowState) != RowStateValid) {
      row = r;
      break;
    }
  grid.Row(row);
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface->PreviousRow(row);
}
