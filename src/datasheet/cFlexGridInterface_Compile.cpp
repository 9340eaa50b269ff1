// Row validation and compilation into the compiled columns 15 to 46.
#include <cmath>
#include <exception>

#include "datamodel/cDataCompilation.h"
#include "datamodel/cDataConversion.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"

using namespace DataGridColumns;

namespace {

// The type compared as a number: the Type text as an integer when it is numeric, else 0.
int TypeNumber(const std::string& typeText) {
  if (!mOrvaneMain::IsNumericText(typeText)) return 0;
  // Halves go to the even number, so "2.5" gives 2. The steps of CompileRow that compare the type
  // as text ("2", "10") do not see this rounding.
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(typeText));
  // The bound keeps the cast within the range of int, since casting a larger double is undefined.
  return std::fabs(v) < 1e6 ? static_cast<int>(v) : 0;
}

void Empty(forms::Grid& g, int row, int from, int to) {
  for (int c = from; c <= to; ++c) g.TextMatrix(row, c, "");
}

// Clears the current compilation object when a compilation ends, however it ends.
struct CompilationScope {
  cDataCompilation*& slot;
  cDataCompilation* previous;
  // A compilation started from inside another (a handler run by the first) hands the slot back.
  explicit CompilationScope(cDataCompilation*& s, cDataCompilation* c) : slot(s), previous(s) { slot = c; }
  // The compilation is a local of RowIsValid, declared before this scope and so destroyed after
  // it. The member pointer is therefore put back while the object still exists, on early returns
  // and exceptions too.
  ~CompilationScope() { slot = previous; }
};

}  // namespace

// Cells are checked from left to right up to the first refusal; only a row without one goes on to
// CompileRow. True does not prove that anything was compiled: a row already valid and unchanged, a
// deleted row, or a call with both validation flags off returns True unexamined. A row sent back
// by a question also returns True, and SentBackRow tells that case apart.
bool cFlexGridInterface::RowIsValid(forms::Grid& fgData, int Row, int& InvalidPos,
                                    forms::TextBox& txtMsg, bool& bCellValueHasChanged) {
  InvalidPos = 1;
  if (Row < 0 || Row >= fgData.Rows()) return false;
  // A header row is never examined (its cells are captions, not data).
  const bool headerRow = Row < fgData.FixedRows();
  if (fgData.TextMatrix(Row, colRowState) == RowStateValid && !bCellValueHasChanged) {
    m_rowNeedsValidation = false;
    return true;
  }
  if (IsDeletedRow(fgData, Row)) {
    m_rowNeedsValidation = false;
    return true;
  }
  cDataCompilation compilation;
  CompilationScope scope(m_dataCompilation, &compilation);
  struct RowScope {
    int& slot;
    int previous;
    RowScope(int& s, int row) : slot(s), previous(s) { slot = row; }
    ~RowScope() { slot = previous; }
  } rowScope(m_compilingRow, Row);
  compilation.RowNeedsValidation(m_rowNeedsValidation);
  compilation.DataRowValidation(m_dataRowValidation);
  // Colouring comes before the checks because it also empties some cells that the row's type does
  // not use, and the loop below must see them that way.
  if (m_dataRowValidation && m_rowNeedsValidation && !headerRow) SetBGColor(fgData, Row);
  if (!m_dataRowValidation && !m_rowNeedsValidation) return true;

  fgData.Redraw(false);
  // The last grid row is refused as well: with 10 rows, row 8 is the last one examined. InvalidPos
  // is still 1 here, so it does not point at a faulty cell.
  if (Row >= fgData.Rows() - 1 || headerRow) return false;

  m_lastRefusal.clear();
  for (int c = 1; c <= 13; ++c) {
    std::string text = fgData.TextMatrix(Row, c);
    // CellValueIsValid may rewrite its argument in place, so the original text is kept for putting
    // back after a refusal.
    const std::string typed = text;
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    bool valid = CellValueIsValid(fgData, text, Row, c, txtMsg);
    // A blank optional cell (level, weight, activation, striae, subset) takes its column's
    // default in the same pass, when the default itself is valid for the row.
    if (!valid && blank && c >= colConfidence && c <= colSubsetInput && !text.empty()) {
      // The second check can replace the refusal text. If the default fails too, the reason given
      // for the blank cell is restored; if it passes, no refusal remains.
      const std::string refusal = m_lastRefusal;
      valid = CellValueIsValid(fgData, text, Row, c, txtMsg);
      m_lastRefusal = valid ? std::string() : refusal;
    }
    // A refused text stays in its cell, marked, for the user to correct: what was typed or read
    // is never replaced by a default or emptied. A blank cell shows the default it needs.
    if (!valid && !blank) text = typed;
    // Written for accepted cells too, because the check may have corrected the text.
    fgData.TextMatrix(Row, c, text);
    if (!valid) {
      InvalidPos = c;
      fgData.TextMatrix(Row, colRowState, std::to_string(c));
      // Columns up to 8 feed the compiled orientations, so a refusal in column 5 clears the values
      // derived from them, while one in column 9 leaves them standing. The gaps between the ranges
      // spare the subset indexes in 20, 21, 27 and 28.
      if (c <= 8) {
        Empty(fgData, Row, 15, 19);
        Empty(fgData, Row, 22, 26);
        Empty(fgData, Row, 29, 42);
      }
      // The event passes its argument by reference, so a copy is handed out and a handler cannot
      // alter Row.
      int active = Row;
      RefreshNet1(active);
      return false;
    }
  }
  // Needed even after a clean pass: a blank cell that was first refused and then accepted with its
  // default has left its column number in RowState.
  fgData.TextMatrix(Row, colRowState, RowStateValid);

  if (!m_dataRowValidation) {
    // Nothing is compiled: the compiled values go, the stored subset indexes (20, 21, 27, 28)
    // and the identifier's sort key stay, and the row is examined again next time.
    Empty(fgData, Row, 17, 19);
    Empty(fgData, Row, 22, 26);
    Empty(fgData, Row, 29, 46);
    fgData.TextMatrix(Row, colRowState, "");
  } else {
    // Reset before compiling, so that the test below sees only a question sent back by this row.
    m_questionSentBack = false;
    CompileRow(fgData, Row);
    if (m_questionSentBack) {
      m_sentBackRow = Row;
      // The cells are copied after CompileRow, so changes it made to the input, such as an
      // activation forced to "1", do not count as edits later. Element 0 stays unused, which keeps
      // the index equal to the column.
      for (int c = 1; c <= 13; ++c) m_sentBackCells[static_cast<size_t>(c)] = fgData.TextMatrix(Row, c);
    } else if (Row == m_sentBackRow) {
      m_sentBackRow = -1;
    }
  }

  int active = Row;
  RefreshNet1(active);
  if (bCellValueHasChanged) {
    // The test uses the column of the cursor, not a column of the loop: the net of all data is
    // redrawn only when the cursor stands in the columns up to 8.
    if (fgData.Col() <= 8) RefreshNet2();
    m_rowNeedsValidation = false;
  }
  return true;
}

// The comparison is by text, so retyping "45" as "045" counts as a change and lets the row compile
// again.
bool cFlexGridInterface::UnchangedSinceSentBack(const forms::Grid& fgData, int row) const {
  if (row != m_sentBackRow) return false;
  for (int c = 1; c <= 13; ++c)
    if (fgData.TextMatrix(row, c) != m_sentBackCells[static_cast<size_t>(c)]) return false;
  return true;
}

// Runs only inside RowIsValid, which sets m_dataCompilation and has already checked the input
// cells. The grid is also the working store: the plane, axis and regime steps read back compiled
// cells written by earlier steps, so the order of the steps matters.
void cFlexGridInterface::CompileRow(forms::Grid& fgData, int Row) {
  cDataCompilation& compilation = *m_dataCompilation;
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  // The lambda returns a copy of the text, so a value read through it survives a later put to the
  // same cell.
  auto cell = [&](int c) { return fgData.TextMatrix(Row, c); };
  auto put = [&](int c, const std::string& v) { fgData.TextMatrix(Row, c, v); };
  const std::string typeText = cell(colType);
  const int type = TypeNumber(typeText);

  // 1. The orientations in the standard format "11".
  cDataConversion conversion;
  conversion.InDataFormat(cell(colFormat));
  conversion.OutDataFormat("11");
  conversion.DataType(typeText);
  conversion.Ori1A(cell(colOr1A));
  conversion.Ori1B(cell(colOr1B));
  conversion.Ori2A(cell(colOr2A));
  conversion.Ori2B(cell(colOr2B));
  conversion.SingleSlip(cell(colSlipSense));
  conversion.Convert();

  // 2. Compilation, with its questions relayed to the worksheet.
  compilation.Ori1A(conversion.Ori1A());
  compilation.Ori1B(conversion.Ori1B());
  compilation.Ori2A(conversion.Ori2A());
  compilation.Ori2B(conversion.Ori2B());
  compilation.Declination(m_declination);
  compilation.SingleSlip(cell(colSlipSense));
  compilation.FullSlip1(conversion.FullSlip());
  compilation.ShowValidationMessages(m_showValidationMessages);
  compilation.ActiveRow(Row);
  compilation.DataRowId(cell(colId));
  compilation.HalfDiederAngleNeof(m_halfDiederAngleNeof);
  // The handlers must be in place before Compile, which raises its questions through them. Their
  // arguments are references, and that is how an answer gets back to the compiler.
  compilation.DataNotOrthogonal = [this](std::string& a, float& d1, float& r1, float& d2,
                                         float& r2) {
    oDataCompilation_DataNotOrthogonal(a, d1, r1, d2, r2);
  };
  compilation.LineNotInPlane = [this](std::string& a, float& pl, float& az) {
    oDataCompilation_LineNotInPlane(a, pl, az);
  };
  compilation.SlipSenseUndefined = [this](std::string& a, std::string& s) {
    oDataCompilation_SlipSenseUndefined(a, s);
  };
  compilation.RefreshNet1 = [this](int& r) { oDataCompilation_RefreshNet1(r); };
  compilation.DefinePitch = [this](std::string& angle, std::string& direction) {
    oDataCompilation_DefinePitch(angle, direction);
  };
  compilation.Compile(typeText, cell(colActivation));

  // 3. Conjugate planes and tension fractures are always of the first activation.
  if (typeText == "2" || typeText == "3") put(colActivation, "1");

  // 4. Lineaments: azimuth and length.
  if (typeText == "11" || typeText == "12") {
    // For lineaments the first two columns of set 1 change meaning and hold azimuth and length.
    // Planes and regime do not apply, hence the early return.
    put(colSet1Dip, compilation.DataSetAz());
    put(colSet1DipDir, compilation.DataSetLen());
    Empty(fgData, Row, 17, 19);
    Empty(fgData, Row, 22, 38);
    return;
  }

  // 5. The two compiled sets.
  put(colSet1Dip, compilation.DataSet1Dip());
  put(colSet1DipDir, compilation.DataSet1Dir());
  put(colSet1Plunge, compilation.DataSet1Pl());
  put(colSet1Azimuth, compilation.DataSet1Az());
  // "OK" leaves the slip code already in the cell untouched; any other result replaces it, with
  // "X" widened to "XX". Set 2 has no such exception.
  const std::string ss1 = compilation.DataSet1SS();
  if (ss1 == "XX" || ss1 == "X") put(colSet1Slip, "XX");
  else if (ss1 != "OK") put(colSet1Slip, ss1);
  put(colSet2Dip, compilation.DataSet2Dip());
  put(colSet2DipDir, compilation.DataSet2Dir());
  put(colSet2Plunge, compilation.DataSet2Pl());
  put(colSet2Azimuth, compilation.DataSet2Az());
  const std::string ss2 = compilation.DataSet2SS();
  put(colSet2Slip, ss2 == "X" ? "XX" : ss2);

  // 6. Strike, dip, rake and pitch of the planes.
  auto plane = [&](int from, int to, bool withRake) {
    // Reads five neighbouring cells from the set (dip, direction, plunge, azimuth, slip code) and
    // fills four from the column given by to: strike, dip, rake, pitch. The set must already have
    // been written.
    const float dip = mOrvaneMain::SingleFromString(cell(from));
    const float dir = mOrvaneMain::SingleFromString(cell(from + 1));
    const float plunge = mOrvaneMain::SingleFromString(cell(from + 2));
    const float azimuth = mOrvaneMain::SingleFromString(cell(from + 3));
    const std::string code = cell(from + 4);
    // Strike is 90 degrees back from the dip direction, brought into 0 to below 360: direction 30
    // gives -60 and then 300, direction 90 gives 0.
    float strike = dir - 90;
    if (strike >= 360) strike -= 360;
    if (strike < 0) strike += 360;
    put(to, mOrvaneMain::SingleToLocaleString(strike));
    put(to + 1, mOrvaneMain::SingleToLocaleString(dip));
    if (!withRake) {
      put(to + 2, "");
      put(to + 3, "");
      return;
    }
    float rake = 0, pitch = 0;
    std::string rakeText;
    m_orvaneSub->FindRake(dip, dir, plunge, azimuth, code, rake, rakeText, pitch);
    auto whole = [](float v) {
      return mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(v)));
    };
    put(to + 2, whole(rake));
    put(to + 3, whole(pitch));
  };
  // Type 4 gets strike and dip but no rake or pitch. Types without a plane have the four cells
  // emptied, so nothing stays from an earlier type.
  if (type >= 1 && type <= 7) plane(colSet1Dip, colPlane1Strike, type != 4);
  else Empty(fgData, Row, colPlane1Strike, colPlane1Pitch);
  if (type == 3 || type == 5 || type == 6 || type == 7) plane(colSet2Dip, colPlane2Strike, true);
  else Empty(fgData, Row, colPlane2Strike, colPlane2Pitch);

  // 7. Kinematic axes.
  put(colPPlunge, compilation.AxPpl());
  put(colPAzimuth, compilation.AxPaz());
  put(colBPlunge, compilation.AxBpl());
  put(colBAzimuth, compilation.AxBaz());
  put(colTPlunge, compilation.AxTpl());
  put(colTAzimuth, compilation.AxTaz());

  // 8. Regime.
  if (type == 4 || type == 8 || type == 9) {
    // Cleared first because the branches below fill only some of these cells: a "TJ" whose T axis
    // plunges 50 ends with no Shmin and no index.
    Empty(fgData, Row, colSHmax, colRegimeCode);
    const std::string code = cell(colSet1Slip);
    auto numericAtMost40 = [&](int c) {
      return mOrvaneMain::IsNumericText(cell(c)) && mOrvaneMain::SingleFromString(cell(c)) <= 40;
    };
    if (code == "TJ") {
      if (numericAtMost40(colTPlunge)) {
        put(colShmin, cell(colTAzimuth));
        put(colRegimeIndex, "1" + sep + "0");
      }
    } else if (code == "CJ") {
      if (numericAtMost40(colPPlunge)) {
        put(colSHmax, cell(colPAzimuth));
        put(colRegimeIndex, "2" + sep + "0");
      }
    } else if (code == "SA") {
      // The slip line takes the place of the P axis written in step 7.
      put(colPPlunge, cell(colSet1Plunge));
      put(colPAzimuth, cell(colSet1Azimuth));
      // The first two characters are compared as text, which follows numeric order only for
      // two-digit plunges with a leading zero: "05" and "30" give 2.5, "45" gives 1.5, "60" gives
      // 0.5.
      const std::string first2 = cell(colPPlunge).substr(0, 2);
      if (first2 <= "30") {
        put(colSHmax, cell(colPAzimuth));
        put(colRegimeIndex, "2" + sep + "5");
      } else if (first2 >= "60") {
        put(colRegimeIndex, "0" + sep + "5");
      } else {
        put(colRegimeIndex, "1" + sep + "5");
      }
    }
    // The empty case is split off because back() on an empty string is undefined. A code such as
    // "XX", ending in none of the three letters, leaves the regime code empty.
    const char lastLetter = code.empty() ? '\0' : code.back();
    if (lastLetter == 'A' || lastLetter == 'J' || lastLetter == 'P') {
      if (code == "XA") put(colRegimeCode, "UA");
      else if (code == "XJ") put(colRegimeCode, "UJ");
      else put(colRegimeCode, code);
    }
  } else {
    cWSMRegimeAssignment regime;
    // The order is P, B, T, each as plunge then azimuth, read from the cells filled in step 7.
    regime.Axes({cell(colPPlunge), cell(colPAzimuth), cell(colBPlunge), cell(colBAzimuth),
                 cell(colTPlunge), cell(colTAzimuth)});
    if (typeText == "10") {
      // For type 10 the slip sense column supplies the R value; the other types pass 0.5 and
      // switch its use off.
      regime.R(cell(colSlipSense));
      regime.useRvalue(true);
    } else {
      regime.R(mOrvaneMain::SingleToLocaleString(0.5f));
      regime.useRvalue(false);
    }
    regime.AssignRegimeFrohlich();
    put(colSHmax, regime.SHmax());
    put(colShmin, regime.Shmin());
    put(colRegimeIndex, regime.RegimeIndex());
    put(colRegimeCode, regime.Regime());
  }
}
