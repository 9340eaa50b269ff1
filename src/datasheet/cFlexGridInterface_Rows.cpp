// Row colouring, new rows and identifiers, and rewriting a row in another data format.
#include <cmath>

#include "datamodel/cDataCompilation.h"
#include "datamodel/cDataConversion.h"
#include "datamodel/cFaultSlipDataValidation.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridEdit.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

using namespace DataGridColumns;

namespace {

bool OneOf(const std::string& s, std::initializer_list<const char*> set) {
  for (const char* e : set)
    if (s == e) return true;
  return false;
}

// The type of a row compared as a number: the Type text read as a number, rounded; 0 when it
// is not a number.
int TypeNumber(const std::string& typeText) {
  // A Type text that is not a number gives 0, which equals none of the types tested in
  // DataFormatConversion, so such a row takes the last branch there.
  if (!mOrvaneMain::IsNumericText(typeText)) return 0;
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(typeText));
  // The bound comes before the cast because casting a double outside the int range is undefined. A
  // NaN fails the comparison too and gives 0.
  return std::fabs(v) < 1e6 ? static_cast<int>(v) : 0;
}

// A data format of two digits 1 to 4.
bool IsFormat(const std::string& f) {
  // The size test stands first so that f[0] and f[1] exist: "14" passes, while "", "4", "00" and
  // "15" do not.
  return f.size() == 2 && f[0] >= '1' && f[0] <= '4' && f[1] >= '1' && f[1] <= '4';
}

}  // namespace

// --- row colouring ----------------------------------------------------------------------------

void cFlexGridInterface::SetBGColor(forms::Grid& grid, int row) {
  constexpr unsigned kWhite = 0xFFFFFF;
  // Column and fill style are saved because the painting below moves them; both are put back at
  // the end. The current row is not saved, so the grid is left on the given row.
  const int col = grid.Col();
  const int fill = grid.FillStyle();
  grid.Row(row);
  grid.Col(1);
  grid.ColSel(colComments);
  // With the repeat fill style, the one colour assignment below reaches the whole selection from
  // column 1 to the comments, which wipes the grey left by an earlier type.
  grid.FillStyle(forms::flexFillRepeat);
  grid.CellBackColor(kWhite);
  // Widths belong to whole columns, not to a row. They go back to 700 here and to 1000 for types
  // 11 and 12, so the row coloured last decides them.
  for (int c = colOr1A; c <= colOr2B; ++c) grid.ColWidth(c, 700);

  const std::string type = grid.TextMatrix(row, colType);
  const std::string format = grid.TextMatrix(row, colFormat);
  // The last digit of the format, "4" for "14". The test for an empty format is needed because
  // size() - 1 would wrap round and substr would throw.
  const std::string line = format.empty() ? std::string() : format.substr(format.size() - 1);
  const std::string kind = grid.TextMatrix(row, colSlipSense);
  auto grey = [&](std::initializer_list<int> cols) {
    for (int c : cols) {
      grid.Col(c);
      grid.CellBackColor(m_inactiveCellColor);
    }
  };
  // Unlike the grey colour, this deletes cell text, so colouring a row also changes its data and
  // belongs after the row's cells are filled.
  auto empty = [&](std::initializer_list<int> cols) {
    for (int c : cols) grid.TextMatrix(row, c, "");
  };
  auto slipLineCells = [&] {
    if (line == "4") grey({7, 8});
    else if (line == "3") grey({7});
  };

  // Types are compared as exact text, so "1.0" matches no branch. Type 5 has no branch either, and
  // its cells stay white.
  if (type == "1") {
    if (kind == "X") grid.TextMatrix(row, colConfidence, "X");
    slipLineCells();
  } else if (type == "2") {
    grey({8});
    empty({8});
    // The activation cell is written, not just coloured: a type 2 row leaves here with "1"
    // whatever it held before.
    grid.TextMatrix(row, colActivation, "1");
  } else if (type == "3") {
    grey({8});
  } else if (type == "4") {
    // The sense decides which cells a type 4 row uses: this group loses columns 11 and 12, the
    // next one only 12. A sense in neither list, or an empty one, leaves the row white.
    if (OneOf(kind, {"T", "H", "C", "U", "X", "B", "F"})) {
      grey({6, 7, 11, 12});
      empty({11, 12});
      if (kind == "X") grid.TextMatrix(row, colConfidence, "X");
    } else if (OneOf(kind, {"M", "N", "I", "D", "S"})) {
      grey({6, 7, 12});
      empty({12});
    }
  } else if (type == "6") {
    slipLineCells();
  } else if (type == "7") {
    grey({8});
  } else if (type == "8") {
    grey({4, 5});
  } else if (type == "9") {
    grey({8, 11, 12});
    empty({8, 11, 12});
  } else if (type == "10") {
    empty({11, 12});
  } else if (type == "11" || type == "12") {
    if (type == "11") {
      grey({6, 7, 8, 9, 10, 11, 12});
      empty({6, 7, 8, 9, 10, 11, 12});
    } else {
      grey({8, 9, 10, 11, 12});
      empty({8, 9, 10, 11, 12});
    }
    for (int c = colOr1A; c <= colOr2B; ++c) grid.ColWidth(c, 1000);
  }
  grid.Col(col);
  grid.FillStyle(fill);
}

// --- new rows ---------------------------------------------------------------------------------

std::string cFlexGridInterface::IncrementId(forms::Grid& fgData, const std::string& PreviousID) {
  // The prefix: what stands before the longest numeric tail that is not negative.
  std::string prefix;
  // The tail grows leftwards from the last character, and a longer numeric tail overwrites the
  // prefix of a shorter one. For "AB12" the tail "2" gives "AB1", then "12" gives "AB". Without a
  // numeric tail the prefix stays empty.
  for (size_t i = PreviousID.size(); i >= 1; --i) {
    const std::string tail = PreviousID.substr(i - 1);
    if (!mOrvaneMain::IsNumericText(tail)) continue;
    // A minus sign belongs to the prefix: in "A-12" the tail "-12" stops the search, so the prefix
    // stays "A-" and the series counts upwards.
    if (mOrvaneMain::SingleFromString(tail) < 0) break;
    prefix = PreviousID.substr(0, i - 1);
  }
  // The largest number of the series among the rows above the last data row.
  long long largest = 0;
  // The last data row itself is left out of the loop. When AddDataRow calls, that is the new row,
  // whose Id is still empty.
  const int last = fgData.Rows() - m_footerRows - 1;
  for (int r = fgData.FixedRows(); r < last; ++r) {
    // Deleted rows are not skipped, so an Id still standing in one counts towards the largest
    // number.
    const std::string& id = fgData.TextMatrix(r, colId);
    if (id.compare(0, prefix.size(), prefix) != 0 || id.size() < prefix.size()) continue;
    const std::string rest = id.substr(prefix.size());
    if (!mOrvaneMain::IsNumericText(rest)) continue;
    const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::LeadingNumber(mOrvaneMain::ToDotDecimal(rest)));
    // The cap keeps both the cast and the later addition of 1 within the range of long long.
    const long long n = v > 9e17 ? 900000000000000000LL : static_cast<long long>(v);
    largest = std::max(largest, n);
  }
  // With AB9 and AB12 above, the result is AB13. Leading zeros are not carried over: after AB007
  // alone comes AB8. If no row matches the prefix, the series starts at 1.
  const std::string id = prefix + std::to_string(largest + 1);
  // The sort key goes to the grid's current row, so the caller must select the target row first.
  // The Id itself is only returned, and writing it is left to the caller.
  fgData.TextMatrix(fgData.Row(), colIdSortKey, IdSortKey(id));
  return id;
}

// Appends a data row above the footer rows, modelled on the last data row, and leaves it current
// and marked as not yet validated. Does nothing while the file is locked.
void cFlexGridInterface::AddDataRow(forms::Grid& fgData, forms::TextBox& /*txtMsg*/) {
  if (!m_fileUnlocked) return;
  m_dataLineAddedSinceLastTransfer = true;
  // Taken before the insertion. The new row goes in below this one, so the index still points at
  // the model row afterwards.
  const int above = fgData.Rows() - 1 - m_footerRows;
  // Deleted rows still occupy grid rows but take no number: with five rows, one of them deleted,
  // the new row is number 5.
  int live = 0;
  for (int r = fgData.FixedRows(); r <= above; ++r)
    if (!IsDeletedRow(fgData, r)) ++live;
  fgData.AddItem("", fgData.Rows() - m_footerRows);
  const int row = fgData.Rows() - 1 - m_footerRows;
  fgData.TextMatrix(row, colNumber, std::to_string(live + 1));
  // Must come before IncrementId, which writes the sort key to the current row.
  fgData.Row(row);
  fgData.TextMatrix(row, colId, IncrementId(fgData, fgData.TextMatrix(above, colId)));
  for (int c : {colFormat, colType, 8, 9, 10, 11, 12, 13})
    fgData.TextMatrix(row, c, fgData.TextMatrix(above, c));
  const int fill = fgData.FillStyle();
  fgData.Col(kFirstCompiledCol);
  fgData.ColSel(fgData.Cols() - 1);
  fgData.FillStyle(forms::flexFillRepeat);
  fgData.CellBackColor(kCompiledBackColor);
  fgData.CellFontItalic(true);
  fgData.FillStyle(fill);
  // Makes Type the current cell, so that Text() below hands the copied type to the edit box.
  fgData.Col(colType);
  if (m_dataSheetForm)
    if (forms::Control* edit = m_dataSheetForm->Find("txtEdit"))
      if (auto* box = dynamic_cast<forms::TextBox*>(edit)) box->Text(fgData.Text());
  // This differs from the valid state, so DataFormatConversion will read the row from its input
  // columns as long as no compilation has marked it valid.
  fgData.TextMatrix(row, colRowState, "3");
  m_newRowPending = true;
  m_rowNeedsValidation = true;
  int active = row;
  RefreshNet1(active);
  // Runs after the copying because it reads type, format and sense from the row and empties the
  // cells that the type does not use.
  SetBGColor(fgData, row);
  fgData.ColWidth(colNumber, cFlexGridEdit::NumberColumnWidth(fgData.Rows()));
  if (fgData.CanSetFocus()) fgData.SetFocus();  // the worksheet may still be hidden
  m_atLastDataRow = true;
}

// --- format conversion ------------------------------------------------------------------------

// Steps shared by both sources of a conversion: the conversion itself (with its fall-back from
// rake to pitch for a sense that a rake cannot carry), the format, the four orientation cells and
// the slip-sense cell.
void cFlexGridInterface::ConvertAndWrite(forms::Grid& fgData, int row, cDataConversion& conversion,
                                         forms::TextBox& strRevisedDataFormat) {
  // Read before ConvertRow, which may replace the output format; comparing the two is how the
  // fall-back is noticed. If the requested format was applied, the format cell is not touched
  // here.
  const std::string requested = conversion.OutDataFormat();
  conversion.ConvertRow();
  const std::string applied = conversion.OutDataFormat();
  if (applied != requested) {
    strRevisedDataFormat.Text(applied);
    fgData.TextMatrix(row, colFormat, applied);
  }
  fgData.TextMatrix(row, colOr1A, conversion.Ori1A());
  fgData.TextMatrix(row, colOr1B, conversion.Ori1B());
  fgData.TextMatrix(row, colOr2A, conversion.Ori2A());
  fgData.TextMatrix(row, colOr2B, conversion.Ori2B());
  fgData.TextMatrix(row, colSlipSense, conversion.SenseCell(fgData.TextMatrix(row, colSlipSense)));
}

// Works on the grid's current row; the row and column arguments are unused. False is returned only
// for the format "00", before any cell is changed. Deleted and lineament rows return true without
// conversion.
bool cFlexGridInterface::DataFormatConversion(forms::Grid& fgData, int /*lngRow*/, int /*lngCol*/,
                                              const std::string& strOldDataFormat,
                                              const std::string& strNewDataFormat,
                                              forms::TextBox& strRevisedDataFormat,
                                              bool& bDataFormatChanged) {
  cDataConversion conversion;
  if (bDataFormatChanged) strRevisedDataFormat.Text(strNewDataFormat);
  if (strNewDataFormat == "00") {
    Services::MsgBox("Invalid Output data format", vb::vbExclamation,
                     "Conversion of data format");
    return false;
  }
  const int row = fgData.Row();
  auto cell = [&](int c) { return fgData.TextMatrix(row, c); };
  const std::string typeText = cell(colType);
  const int type = TypeNumber(typeText);
  // Lineament rows hold lengths or end points that no data format describes: only their format
  // cell changes.
  const bool lineament = type == 11 || type == 12;
  // A row that is not compiled (RowState other than "14") has no current compiled columns: it
  // is rewritten from its own input columns in the format it had, so that what the user typed
  // is not replaced by empty or outdated compiled values.
  const bool fromInput = cell(colRowState) != RowStateValid && IsFormat(strOldDataFormat);
  // The input cells are the source only if the old format is usable. A row that is not compiled
  // but has an empty or malformed old format goes to the compiled columns in the next branch.
  if (!IsDeletedRow(fgData, row) && !lineament && fromInput) {
    conversion.DataType(typeText);
    conversion.OutDataFormat(strNewDataFormat);
    conversion.InDataFormat(strOldDataFormat);
    conversion.SingleSlip(cell(colSlipSense));
    conversion.Ori1A(cell(colOr1A));
    conversion.Ori1B(cell(colOr1B));
    conversion.Ori2A(cell(colOr2A));
    conversion.Ori2B(cell(colOr2B));
    ConvertAndWrite(fgData, row, conversion, strRevisedDataFormat);
  } else if (!IsDeletedRow(fgData, row) && !lineament) {
    conversion.DataType(typeText);
    conversion.OutDataFormat(strNewDataFormat);
    // The compiled columns are handed over as format "11" whatever format the row was typed in, so
    // the old format plays no part in this branch.
    conversion.InDataFormat("11");
    conversion.SingleSlip(cell(colSet1Slip));
    const bool rotated = type == 1 || type == 2 || type == 3 || type == 4 || type == 8 || type == 9;
    // A compiled direction brought back to the magnetic one for the types that were rotated.
    auto dir = [&](int c) {
      const std::string& text = cell(c);
      // An empty cell must stay empty; read as a number, it would come back as a direction.
      if (text.empty()) return std::string();
      float v = mOrvaneMain::SingleFromString(text);
      if (rotated) {
        // With a declination of 10, a compiled 5 becomes -5 and then 355; with -20, 350 becomes
        // 370 and then 10. Exactly 360 is kept.
        v -= static_cast<float>(m_declination);
        if (v < 0) v += 360;
        if (v > 360) v -= 360;
      }
      return mOrvaneMain::SingleToLocaleString(v);
    };
    if (type == 2 || type == 3) {
      conversion.Ori1A(cell(colSet1Dip));
      conversion.Ori1B(dir(colSet1DipDir));
      // For types 2 and 3 the second orientation is computed again from the set 1 columns. The
      // inputs and the slip must be set before ConvertType, and the results are read after it.
      cDataCompilation rebuild;
      rebuild.Ori1A(cell(colSet1Dip));
      rebuild.Ori1B(dir(colSet1DipDir));
      rebuild.Ori2A(cell(colSet1Plunge));
      rebuild.Ori2B(dir(colSet1Azimuth));
      rebuild.FullSlip1(cell(colSet1Slip));
      rebuild.ConvertType(type);
      conversion.Ori2A(rebuild.DataSet2Dip());
      conversion.Ori2B(rebuild.DataSet2Dir());
    } else if (type == 5 || type == 9) {
      conversion.Ori1A(cell(colSet1Dip));
      conversion.Ori1B(dir(colSet1DipDir));
      conversion.Ori2A(cell(colSet2Dip));
      conversion.Ori2B(dir(colSet2DipDir));
    } else if (type == 7 || type == 10) {
      conversion.Ori1A(cell(colPPlunge));
      conversion.Ori1B(dir(colPAzimuth));
      conversion.Ori2A(cell(colTPlunge));
      conversion.Ori2B(dir(colTAzimuth));
    } else {
      // Types 1, 4, 6 and 8 arrive here, as does a type number outside 1 to 12: a plane from dip
      // and dip direction, then a line from plunge and azimuth.
      conversion.Ori1A(cell(colSet1Dip));
      conversion.Ori1B(dir(colSet1DipDir));
      conversion.Ori2A(cell(colSet1Plunge));
      conversion.Ori2B(dir(colSet1Azimuth));
    }
    ConvertAndWrite(fgData, row, conversion, strRevisedDataFormat);
  }
  // The validator is set again from the cells, after the conversion, so that it sees a fall-back
  // format if one was written. This also happens for rows that were not converted.
  m_faultSlipDataValidation->DataFormat(cell(colFormat));
  m_faultSlipDataValidation->DataType(cell(colType));
  m_faultSlipDataValidation->DataCol(fgData.Col());
  return true;
}
