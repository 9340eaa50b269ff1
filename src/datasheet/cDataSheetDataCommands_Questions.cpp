// The worksheet's answers to the compiler's questions, relayed by the grid controller: a line
// projected onto its plane, two planes made orthogonal, an undefined slip sense, a pitch without
// its direction; and the painting of the cells a question is about.
#include <cmath>
#include <cstddef>
#include <vector>

#include "datasheet/cDataSheetDataCommands.h"

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
// Types whose compilation adds the magnetic declination to their directions.
bool TakesDeclination(const std::string& type) {
  // An empty or non-numeric type reads as 0 and so takes no declination, as do types 5, 6 and 7.
  const int t = std::atoi(type.c_str());
  return (t >= 1 && t <= 4) || t == 8 || t == 9;
}

// A direction brought back into 0 to 360 after the declination was taken off.
float Wrap(float d) {
  // One turn is added or taken off at most, which is enough for a direction within 0 to 360 less a
  // declination smaller than a turn: 3 less 5 gives -2, brought back to 358. Exactly 360 stays
  // 360.
  if (d < 0) d += 360;
  if (d > 360) d -= 360;
  return d;
}

// Whole degrees (halves to the even neighbour) with a fixed number of digits.
std::string Degrees(float v, int width, cOrvaneFunctions& f) {
  // The rounding comes before the cast, which would otherwise just cut the fraction off: 45.5
  // becomes 46, and 44.5 becomes 44.
  return f.StringFormat(std::to_string(static_cast<long>(std::nearbyint(v))), width);
}
}  // namespace

int cDataSheetDataCommands::QuestionRow() const {
  // A negative CompilingRow means that no row is being compiled. Without a controller the same
  // value is used, so both cases fall back to the cursor's row.
  const int row = ws_.GridController() ? ws_.GridController()->CompilingRow() : -1;
  return row >= 0 ? row : ws_.GridSelection().row;
}

// The Cancel answers of all four questions end here, so the row state and the stopping of the pass
// are handled alike.
void cDataSheetDataCommands::StopValidationAt(int row) {
  ws_.WriteCells({{row, colRowState, "0"}});
  ws_.CancelValidationAt(row);
}

void cDataSheetDataCommands::PaintCells(int row, int c1, int c2, unsigned color) {
  ws_.PaintCells(row, c1, c2, color);
}

// Clears columns 15 to 19, 22 to 26 and 29 up to the last but one, in one batch. Columns 20, 21,
// 27 and 28 and the last column are spared: with 40 columns the final range is 29 to 38. The
// numbers are fixed, so a change in the column layout must be followed here.
void cDataSheetDataCommands::EmptyCompiledCells(int row) {
  std::vector<DataSheetCellText> emptied;
  for (int c = 15; c <= 19; ++c) emptied.push_back({row, c, ""});
  for (int c = 22; c <= 26; ++c) emptied.push_back({row, c, ""});
  for (int c = 29; c <= ws_.GridCols() - 2; ++c) emptied.push_back({row, c, ""});
  ws_.WriteCells(emptied);
}

// For OK, the projected line arrives as plunge and azimuth and is turned back into the row's own
// data format, as if the user had typed it. An answer other than the four handled here changes
// nothing.
void cDataSheetDataCommands::LineNotInPlane(std::string& action, float& NewPlunge,
                                                           float& NewAzimuth) {
  const int row = QuestionRow();
  if (action == "OK") {
    try {
      const std::vector<std::string> cells = ws_.RowsCells(row, row).front();
      const auto cell = [&cells](int c) { return cells.at(static_cast<std::size_t>(c)); };
      cDataConversion& conv = conversion_;
      const std::string type = cell(colType);
      // The plane is taken from the compiled cells, not from the typed ones, because they are
      // already dip and dip direction whatever the row's format.
      float dipDir = mOrvaneMain::SingleFromString(cell(colSet1DipDir));
      float azimuth = NewAzimuth;
      if (TakesDeclination(type)) {
        // Compilation adds the declination to the directions of these types. It is taken off here
        // so that the cells hold the value as measured; left in, it would be added a second time
        // when the row is next compiled.
        const int decl = sub_.MagneticDeclination(ws_.SiteProperty(6));
        dipDir = Wrap(dipDir - static_cast<float>(decl));
        azimuth = Wrap(azimuth - static_cast<float>(decl));
      }
      // The inputs below are dip, dip direction, plunge and azimuth, which the converter is told
      // to read as format "11" and to give back in the format of the row.
      conv.InDataFormat("11");
      conv.OutDataFormat(cell(colFormat));
      conv.DataType(type);
      conv.Ori1A(cell(colSet1Dip));
      conv.Ori1B(Degrees(dipDir, 3, functions_));
      conv.Ori2A(Degrees(NewPlunge, 2, functions_));
      conv.Ori2B(Degrees(azimuth, 3, functions_));
      conv.SingleSlip(cell(colSlipSense));
      conv.Convert();
      // Only the line's two cells are replaced. The plane is an input to the conversion, but its
      // typed cells stay as they are.
      ws_.WriteCells({{row, colOr2A, conv.Ori2A()}, {row, colOr2B, conv.Ori2B()}});
      // Both boxes are filled from the cursor's cell, so they have to wait until the new values
      // are in the grid.
      ws_.EditorText(ws_.CursorText());
      ws_.FormulaText(ws_.CursorText());
      ws_.RecolourRows({row});
      // The row is marked valid as the last step, so an exception in any step above leaves its
      // state untouched.
      ws_.WriteCells({{row, colRowState, RowStateValid}});
    } catch (const std::exception& e) {
      Services::MsgBox(std::string("Error while projecting line on plane\nN° 0 : ") + e.what(),
                       vb::vbExclamation, "Orvane Data Sheet");
    }
  } else if (action == "Retype") {
    // The cursor is put on the first cell of the line, ready for the new value. No orientation is
    // changed.
    ws_.CursorRow(row);
    ws_.CursorCol(colOr2A);
    ws_.WriteCells({{row, colRowState, "5"}});
    ws_.ForgetValidity();
  } else if (action == "Reset") {
    PaintCells(row, colOr2A, colOr2B, 0xC0);
    EmptyCompiledCells(row);
  } else if (action == "Cancel") {
    ws_.CursorRow(row);
    ws_.CursorCol(colSlipSense);
    StopValidationAt(row);
  }
}

// Works like LineNotInPlane, but both planes have been adjusted, so all four orientation cells are
// written again. Exceptions are not caught here and reach the caller.
void cDataSheetDataCommands::DataNotOrthogonal(std::string& action, float& NewDip1,
                                                              float& NewDir1, float& NewDip2,
                                                              float& NewDir2) {
  const int row = QuestionRow();
  if (action == "OK") {
    const std::vector<std::string> cells = ws_.RowsCells(row, row).front();
    const auto cell = [&cells](int c) { return cells.at(static_cast<std::size_t>(c)); };
    cDataConversion& conv = conversion_;
    const std::string type = cell(colType);
    float dir1 = NewDir1, dir2 = NewDir2;
    if (TakesDeclination(type)) {
      const int decl = sub_.MagneticDeclination(ws_.SiteProperty(6));
      // Only the directions are corrected; a dip does not depend on north. With a declination of
      // 5, directions 100 and 2 become 95 and 357.
      dir1 = Wrap(dir1 - static_cast<float>(decl));
      dir2 = Wrap(dir2 - static_cast<float>(decl));
    }
    conv.InDataFormat("11");
    conv.OutDataFormat(cell(colFormat));
    conv.DataType(type);
    conv.Ori1A(Degrees(NewDip1, 2, functions_));
    conv.Ori1B(Degrees(dir1, 3, functions_));
    conv.Ori2A(Degrees(NewDip2, 2, functions_));
    conv.Ori2B(Degrees(dir2, 3, functions_));
    conv.SingleSlip(cell(colSlipSense));
    conv.Convert();
    ws_.WriteCells({{row, colOr1A, conv.Ori1A()},
                    {row, colOr1B, conv.Ori1B()},
                    {row, colOr2A, conv.Ori2A()},
                    {row, colOr2B, conv.Ori2B()}});
    ws_.EditorText(ws_.CursorText());
    ws_.FormulaText(ws_.CursorText());
    ws_.RecolourRows({row});
    ws_.CursorRow(row);
    ws_.CursorCol(colSlipSense);
    ws_.WriteCells({{row, colRowState, RowStateValid}});
  } else if (action == "Retype") {
    PaintCells(row, colOr1A, colOr2B, 0xFF);
    // PaintCells has left the cursor on the row, so only the column remains to be set.
    ws_.CursorCol(colOr1A);
    ws_.WriteCells({{row, colRowState, "4"}});
    ws_.ForgetValidity();
  } else if (action == "Reset") {
    ws_.FocusGridIfShown();
    PaintCells(row, colOr1A, colOr2B, 0xC0);
    EmptyCompiledCells(row);
  } else if (action == "Cancel") {
    ws_.CursorRow(row);
    ws_.CursorCol(colSlipSense);
    StopValidationAt(row);
  }
}

// The row's orientations are passed through the converter with the same format in and out, because
// the aim is only the full slip text worked out from the new sense. The converted orientations are
// not written back.
void cDataSheetDataCommands::SlipSenseUndefined(std::string& action,
                                                               std::string& NewSlipSense) {
  const int row = QuestionRow();
  if (action == "OK") {
    const std::vector<std::string> cells = ws_.RowsCells(row, row).front();
    const auto cell = [&cells](int c) { return cells.at(static_cast<std::size_t>(c)); };
    cDataConversion& conv = conversion_;
    conv.InDataFormat(cell(colFormat));
    conv.OutDataFormat(cell(colFormat));
    conv.DataType(cell(colType));
    conv.Ori1A(cell(colOr1A));
    conv.Ori1B(cell(colOr1B));
    conv.Ori2A(cell(colOr2A));
    conv.Ori2B(cell(colOr2B));
    conv.SingleSlip(NewSlipSense);
    conv.Convert();
    // FullSlip is read after Convert, and the typed sense and the compiled slip are written
    // together so that they cannot disagree.
    ws_.WriteCells({{row, colSlipSense, NewSlipSense}, {row, colSet1Slip, conv.FullSlip()}});
    ws_.RecolourRows({row});
    ws_.CursorRow(row);
    ws_.CursorCol(colSlipSense);
    ws_.WriteCells({{row, colRowState, RowStateValid}});
  } else if (action == "Cancel") {
    ws_.CursorRow(row);
    ws_.CursorCol(colSlipSense);
    // The sense is recorded as unknown in both the typed and the compiled cell before the
    // validation is stopped.
    ws_.WriteCells({{row, colSlipSense, "X"}, {row, colSet1Slip, "XX"}});
    StopValidationAt(row);
  }
}

// NewPitchDirection carries the answer as well: "Cancel" refuses, and any other text is taken as
// the direction and joined to the angle, so "45" and "N" are stored as "45N" in a single cell.
void cDataSheetDataCommands::DefinePitch(std::string& PitchAngle,
                                                        std::string& NewPitchDirection) {
  const int row = QuestionRow();
  if (NewPitchDirection != "Cancel") {
    ws_.WriteCells({{row, colOr2A, PitchAngle + NewPitchDirection}});
    ws_.RecolourRows({row});
    ws_.CursorRow(row);
    ws_.CursorCol(colOr2A);
    ws_.EditorText(ws_.CursorText());
    ws_.FormulaText(ws_.CursorText());
    ws_.ShowMessage("", 0);
    ws_.WriteCells({{row, colRowState, RowStateValid}});
    // The pitch can be read only now that its direction is in the cell, so the row is compiled
    // again from that column on. This comes after the write, as the compilation works from the
    // row.
    ws_.CompileRowFrom(row, colOr2A);
  } else {
    PaintCells(row, colOr2A, colOr2A, 0xC0);
    ws_.ShowMessage("Undefined pitch", 0xC0);
    StopValidationAt(row);
  }
}
