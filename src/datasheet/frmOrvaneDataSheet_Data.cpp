// Loading a data file, saving the worksheet, the row validation pass and the Validate data
// command, the data-validation switch.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "datasheet/cStereoDataSheet.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/CodeMovesQuiet.h"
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
#include "platform/services/LongRun.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
const char* const kValidationCancelled = "Data validation cancelled";
const char* const kInvalidRemaining = "Invalid data remaining ! Check cells marked in red.";
const char* const kInvalidBox =
    "Invalid data remaining in the database !\nPlease check invalid data (marked in bold red)";
// How many invalid rows a message names.
constexpr std::size_t kInvalidRowsNamed = 5;
}  // namespace

std::string frmOrvaneDataSheet::InvalidDataMessage() const {
  std::string text = kInvalidBox;
  if (!invalidRows_.empty()) text += "\n";
  for (const std::string& line : invalidRows_) text += "\n" + line;
  const int more = invalidRowCount_ - static_cast<int>(invalidRows_.size());
  if (more > 0) text += "\n(and " + std::to_string(more) + (more == 1 ? " more row)" : " more rows)");
  return text;
}

int frmOrvaneDataSheet::LastDataRow() const { return fgData().Rows() - intFooterRows - 1; }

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

bool frmOrvaneDataSheet::ValidateDataRows(int firstRow, int lastRow) { return ValidateDataRows(firstRow, lastRow, {}, {}); }

bool frmOrvaneDataSheet::ValidateDataRows(int firstRow, int lastRow, const StepProgress& validation,
                                          const StepProgress& drawing) {
  bValidationCancelled = false;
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
  // The pass moves the cursor and paints rows to the end, the nets included: none of it is the
  // user's selection.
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
  invalidRows_.clear();
  invalidRowCount_ = 0;
  {
    // Not a control's silence: while the pass runs, the nets are not redrawn row by row.
    QuietGuard validating(bValidateData);
    // The pass moves the grid's cursor itself: those moves are not the user's, so they raise no
    // cell events (a left row would otherwise be validated again and the cursor sent to it).
    CodeMovesQuiet codeMoves(grid);
    // A long pass shows its progress; Cancel stops it between rows as a stop request does (the
    // rows not reached stay unvalidated).
    LongRun run("Data validation");
    for (int r = firstRow; r <= lastRow; ++r) {
      bar.Value(static_cast<float>(r));
      const long long done = r - firstRow, total = lastRow - firstRow + 1;
      if (!(validation ? validation(static_cast<double>(done) / static_cast<double>(total)) : run.Step(done, total))) {
        lastRow = r - 1;
        allValid = false;
        bValidationCancelled = true;
        break;
      }
      if (!IsDeletedRow(grid, r)) {
        oFlexGridInterface->SetBGColor(grid, r);
        oFlexGridInterface->RowNeedsValidation(true);
        int column = 1;
        bool force = true;
        if (!oFlexGridInterface->RowIsValid(grid, r, column, txtMsg(), force)) {
          data_.PaintCells(r, column, column, 0xC0);
          allValid = false;
          ++invalidRowCount_;
          if (invalidRows_.size() < kInvalidRowsNamed) {
            const std::string& why = oFlexGridInterface->LastRefusal();
            invalidRows_.push_back(why.empty() ? "Row " + grid.TextMatrix(r, colId) + " does not compile" : why);
          }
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
    nets_.PlotGlobal(firstRow, lastRow, drawing);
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
  // The rows' states before the pass: a cancelled pass gives them back.
  const bool wasValid = bDataValid;
  std::vector<std::string> states;
  for (int r = first; r <= last && r < grid.Rows(); ++r) {
    bar.Value(static_cast<float>(r));
    states.push_back(grid.TextMatrix(r, colRowState));
    if (!IsDeletedRow(grid, r)) grid.TextMatrix(r, colRowState, "0");
  }
  bDataValid = false;
  const bool valid = ValidateDataRows(first, last);
  if (bValidationCancelled) {
    // The pass recorded every row before it began: the rows get back every cell it wrote (their
    // states and the columns it compiled), without counting as an edit.
    const bool codeEvents = grid.RaiseCellEventsFromCode(), redraw = grid.Redraw();
    grid.RaiseCellEventsFromCode(false);
    grid.Redraw(false);
    for (int r = first; r <= last && r < grid.Rows(); ++r) {
      const std::vector<std::string>* saved = undo_.CopiedRow(static_cast<std::size_t>(r - grid.FixedRows()));
      if (!saved) {
        grid.TextMatrix(r, colRowState, states[static_cast<std::size_t>(r - first)]);
        continue;
      }
      bool changed = false;
      for (int c = 0; c < grid.Cols() && c < static_cast<int>(saved->size()); ++c) {
        const std::string& was = (*saved)[static_cast<std::size_t>(c)];
        if (grid.TextMatrix(r, c) == was) continue;
        grid.TextMatrix(r, c, was);
        changed = true;
      }
      if (changed) oFlexGridInterface->SetBGColor(grid, r);
    }
    grid.RaiseCellEventsFromCode(codeEvents);
    grid.Redraw(redraw);
    bDataValid = wasValid;
    txtMsg().Text(kValidationCancelled);
  } else if (!valid) {
    Services::beep().Sound();
    txtMsg().Text(kInvalidRemaining);
    Services::MsgBox(InvalidDataMessage(), vb::vbInformation, "Data Validation");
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
