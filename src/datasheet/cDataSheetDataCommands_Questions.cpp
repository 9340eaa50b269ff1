// The worksheet's answers to the compiler's questions, relayed by the grid controller: a line
// projected onto its plane, two planes made orthogonal, an undefined slip sense, a pitch without
// its direction; and the painting of the cells a question is about.
#include <cmath>

#include "datasheet/cDataSheetDataCommands.h"

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/cDataSheetUndo.h"
#include "platform/forms/Grid.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
// Types whose compilation adds the magnetic declination to their directions.
bool TakesDeclination(const std::string& type) {
  const int t = std::atoi(type.c_str());
  return (t >= 1 && t <= 4) || t == 8 || t == 9;
}

// A direction brought back into 0 to 360 after the declination was taken off.
float Wrap(float d) {
  if (d < 0) d += 360;
  if (d > 360) d -= 360;
  return d;
}

// Whole degrees (halves to the even neighbour) with a fixed number of digits.
std::string Degrees(float v, int width, cOrvaneFunctions& f) {
  return f.StringFormat(std::to_string(static_cast<long>(std::nearbyint(v))), width);
}
}  // namespace

int cDataSheetDataCommands::QuestionRow() const {
  const int row = ws_.GridController() ? ws_.GridController()->CompilingRow() : -1;
  return row >= 0 ? row : ws_.DataGrid().Row();
}

void cDataSheetDataCommands::StopValidationAt(int row) {
  ws_.DataGrid().TextMatrix(row, colRowState, "0");
  ws_.CancelValidationAt(row);
}

void cDataSheetDataCommands::PaintCells(int row, int c1, int c2, unsigned color) {
  Grid& grid = ws_.DataGrid();
  ws_.WithSelectionEventsHeld([&] {
    const int fill = grid.FillStyle();
    grid.Row(row);
    grid.Col(c1);
    grid.ColSel(c2);
    grid.FillStyle(flexFillRepeat);
    grid.CellBackColor(color);
    grid.FillStyle(fill);
  });
}

void cDataSheetDataCommands::EmptyCompiledCells(int row) {
  Grid& grid = ws_.DataGrid();
  for (int c = 15; c <= 19; ++c) grid.TextMatrix(row, c, "");
  for (int c = 22; c <= 26; ++c) grid.TextMatrix(row, c, "");
  for (int c = 29; c <= grid.Cols() - 2; ++c) grid.TextMatrix(row, c, "");
}

void cDataSheetDataCommands::LineNotInPlane(std::string& action, float& NewPlunge,
                                                           float& NewAzimuth) {
  Grid& grid = ws_.DataGrid();
  const int row = QuestionRow();
  if (action == "OK") {
    try {
      cDataConversion& conv = conversion_;
      const std::string type = grid.TextMatrix(row, colType);
      float dipDir = static_cast<float>(std::atof(grid.TextMatrix(row, colSet1DipDir).c_str()));
      float azimuth = NewAzimuth;
      if (TakesDeclination(type)) {
        const int decl = sub_.MagneticDeclination(ws_.SiteProperty(6));
        dipDir = Wrap(dipDir - static_cast<float>(decl));
        azimuth = Wrap(azimuth - static_cast<float>(decl));
      }
      conv.InDataFormat("11");
      conv.OutDataFormat(grid.TextMatrix(row, colFormat));
      conv.DataType(type);
      conv.Ori1A(grid.TextMatrix(row, colSet1Dip));
      conv.Ori1B(Degrees(dipDir, 3, functions_));
      conv.Ori2A(Degrees(NewPlunge, 2, functions_));
      conv.Ori2B(Degrees(azimuth, 3, functions_));
      conv.SingleSlip(grid.TextMatrix(row, colSlipSense));
      conv.Convert();
      grid.TextMatrix(row, colOr2A, conv.Ori2A());
      grid.TextMatrix(row, colOr2B, conv.Ori2B());
      ws_.EditorText(grid.Text());
      ws_.FormulaText(grid.Text());
      ws_.GridController()->SetBGColor(grid, row);
      grid.TextMatrix(row, colRowState, RowStateValid);
    } catch (const std::exception& e) {
      Services::MsgBox(std::string("Error while projecting line on plane\nN° 0 : ") + e.what(),
                       vb::vbExclamation, "Orvane Data Sheet");
    }
  } else if (action == "Retype") {
    grid.Row(row);
    grid.Col(colOr2A);
    grid.TextMatrix(row, colRowState, "5");
    ws_.ForgetValidity();
  } else if (action == "Reset") {
    PaintCells(row, colOr2A, colOr2B, 0xC0);
    EmptyCompiledCells(row);
  } else if (action == "Cancel") {
    grid.Row(row);
    grid.Col(colSlipSense);
    StopValidationAt(row);
  }
}

void cDataSheetDataCommands::DataNotOrthogonal(std::string& action, float& NewDip1,
                                                              float& NewDir1, float& NewDip2,
                                                              float& NewDir2) {
  Grid& grid = ws_.DataGrid();
  const int row = QuestionRow();
  if (action == "OK") {
    cDataConversion& conv = conversion_;
    const std::string type = grid.TextMatrix(row, colType);
    float dir1 = NewDir1, dir2 = NewDir2;
    if (TakesDeclination(type)) {
      const int decl = sub_.MagneticDeclination(ws_.SiteProperty(6));
      dir1 = Wrap(dir1 - static_cast<float>(decl));
      dir2 = Wrap(dir2 - static_cast<float>(decl));
    }
    conv.InDataFormat("11");
    conv.OutDataFormat(grid.TextMatrix(row, colFormat));
    conv.DataType(type);
    conv.Ori1A(Degrees(NewDip1, 2, functions_));
    conv.Ori1B(Degrees(dir1, 3, functions_));
    conv.Ori2A(Degrees(NewDip2, 2, functions_));
    conv.Ori2B(Degrees(dir2, 3, functions_));
    conv.SingleSlip(grid.TextMatrix(row, colSlipSense));
    conv.Convert();
    grid.TextMatrix(row, colOr1A, conv.Ori1A());
    grid.TextMatrix(row, colOr1B, conv.Ori1B());
    grid.TextMatrix(row, colOr2A, conv.Ori2A());
    grid.TextMatrix(row, colOr2B, conv.Ori2B());
    ws_.EditorText(grid.Text());
    ws_.FormulaText(grid.Text());
    ws_.GridController()->SetBGColor(grid, row);
    grid.Row(row);
    grid.Col(colSlipSense);
    grid.TextMatrix(row, colRowState, RowStateValid);
  } else if (action == "Retype") {
    PaintCells(row, colOr1A, colOr2B, 0xFF);
    grid.Col(colOr1A);
    grid.TextMatrix(row, colRowState, "4");
    ws_.ForgetValidity();
  } else if (action == "Reset") {
    ws_.FocusGridIfShown();
    PaintCells(row, colOr1A, colOr2B, 0xC0);
    EmptyCompiledCells(row);
  } else if (action == "Cancel") {
    grid.Row(row);
    grid.Col(colSlipSense);
    StopValidationAt(row);
  }
}

void cDataSheetDataCommands::SlipSenseUndefined(std::string& action,
                                                               std::string& NewSlipSense) {
  Grid& grid = ws_.DataGrid();
  const int row = QuestionRow();
  if (action == "OK") {
    cDataConversion& conv = conversion_;
    conv.InDataFormat(grid.TextMatrix(row, colFormat));
    conv.OutDataFormat(grid.TextMatrix(row, colFormat));
    conv.DataType(grid.TextMatrix(row, colType));
    conv.Ori1A(grid.TextMatrix(row, colOr1A));
    conv.Ori1B(grid.TextMatrix(row, colOr1B));
    conv.Ori2A(grid.TextMatrix(row, colOr2A));
    conv.Ori2B(grid.TextMatrix(row, colOr2B));
    conv.SingleSlip(NewSlipSense);
    conv.Convert();
    grid.TextMatrix(row, colSlipSense, NewSlipSense);
    grid.TextMatrix(row, colSet1Slip, conv.FullSlip());
    ws_.GridController()->SetBGColor(grid, row);
    grid.Row(row);
    grid.Col(colSlipSense);
    grid.TextMatrix(row, colRowState, RowStateValid);
  } else if (action == "Cancel") {
    grid.Row(row);
    grid.Col(colSlipSense);
    grid.TextMatrix(row, colSlipSense, "X");
    grid.TextMatrix(row, colSet1Slip, "XX");
    StopValidationAt(row);
  }
}

void cDataSheetDataCommands::DefinePitch(std::string& PitchAngle,
                                                        std::string& NewPitchDirection) {
  Grid& grid = ws_.DataGrid();
  const int row = QuestionRow();
  if (NewPitchDirection != "Cancel") {
    grid.TextMatrix(row, colOr2A, PitchAngle + NewPitchDirection);
    ws_.GridController()->SetBGColor(grid, row);
    grid.Row(row);
    grid.Col(colOr2A);
    ws_.EditorText(grid.Text());
    ws_.FormulaText(grid.Text());
    ws_.ShowMessage("", 0);
    grid.TextMatrix(row, colRowState, RowStateValid);
    ws_.CompileRowFrom(row, colOr2A);
  } else {
    PaintCells(row, colOr2A, colOr2A, 0xC0);
    ws_.ShowMessage("Undefined pitch", 0xC0);
    StopValidationAt(row);
  }
}

