// Cell value validation of the data grid's input columns and the identifier test.
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <functional>
#include <string_view>

#include "datamodel/cFaultSlipDataValidation.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

using namespace DataGridColumns;

namespace {

// What a column of the input cells is called in a message, by the data format's name of the
// orientation it holds.
std::string CellName(int column, const std::string& formatKey) {
  switch (column) {
    case colId: return "Id";
    case colFormat: return "Format";
    case colType: return "Type";
    case colOr1A: case colOr1B: case colOr2A: case colOr2B:
      // The format keys are the texts returned by the validator's DataStringFormat. A key not
      // listed is shown as it is, and an empty one gives way to the column's own name.
      if (formatKey == "Dir") return "Dip direction";
      if (formatKey == "Strike360" || formatKey == "Strike180") return "Strike";
      if (formatKey == "DipNSEW" || formatKey == "DipStrike") return "Dip";
      if (formatKey == "Pitch/Trend") return "Pitch";
      if (!formatKey.empty()) return formatKey;
      return column == colOr1A ? "Ori1A" : column == colOr1B ? "Ori1B" : column == colOr2A ? "Ori2A" : "Ori2B";
    case colSlipSense: return "Sense";
    case colConfidence: return "Level";
    case colWeight: return "Factor";
    case colActivation: return "Activ. Type";
    case colStriae: return "Striae";
    case colSubsetInput: return "Subset";
    default: return "Column " + std::to_string(column);
  }
}

// Why a typed text was refused: from the format's own message for orientations, else what the
// column takes.
std::string RefusalReason(int column, const std::string& typed, const std::string& message, bool idTaken,
                          const std::string& formatKey) {
  // Tested first, so that an empty text or one of spaces alone is reported as empty whichever rule
  // refused it. Later steps can rely on a text with some content.
  if (typed.find_first_not_of(' ') == std::string::npos) return "empty";
  if (idTaken) return typed + " is the Id of another row";
  if (column >= colOr1A && column <= colOr2B) {
    // Fewer than nine digits always fit in a long, so std::stol below cannot throw. A text with a
    // sign or a decimal separator does not count as digits.
    const bool digits = typed.find_first_not_of("0123456789") == std::string::npos && typed.size() < 9;
    const auto range = [&](const char* top) {
      // "95" in a Dip cell gives "95 is above 90".
      if (digits && std::stol(typed) > std::stol(top)) return typed + " is above " + top;
      return typed + " is not between 0 and " + top;
    };
    // A whole number of an angle out of its range says so, whatever rule refused it first.
    if (digits) {
      if (formatKey == "Dip" || formatKey == "Plunge" || formatKey == "DipStrike") return range("90");
      if (formatKey == "Dir" || formatKey == "Azimuth" || formatKey == "Strike360") return range("360");
      if (formatKey == "Strike180") return range("180");
    }
    // These tests search the wording of the validator's message, so a change of the phrase "0 and
    // 90" there would lose the range here and show the raw message instead.
    if (message.find("0 and 90") != std::string::npos) return range("90");
    if (message.find("0 and 180") != std::string::npos) return range("180");
    if (message.find("0 and 360") != std::string::npos) return range("360");
    if (!message.empty()) return typed + ": " + message;
    return typed + " is not an orientation of this format";
  }
  // An Id that is neither empty nor taken can still get here: "<>" loses both characters in
  // CellValueIsValid and is reported by the default text.
  switch (column) {
    case colFormat: return typed + " is not a format (two digits 1 to 4)";
    case colType: return typed + " is not a data type (1 to 12)";
    case colSlipSense: return typed + " is not a sense of this data type";
    case colConfidence: return typed + " is not C, P, S or X";
    case colWeight: return typed + " is not a weight from 0.0 to 9.9";
    case colActivation: return typed + " is not an activation type (1, 2 or 3)";
    case colStriae: return typed + " is not a striae intensity (0 to 4)";
    case colSubsetInput: return typed + " is not a subset index such as 1,0";
    default: return typed + " is not accepted";
  }
}

}  // namespace

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigit14(char c) { return c >= '1' && c <= '4'; }

std::string Upper(const std::string& s) {
  std::string u = s;
  // Only the letters a to z are changed; other bytes, such as those of accented characters, pass
  // through as they are.
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// The first n characters of a text (characters, not bytes).
std::string Cut(const std::string& s, int n) {
  // A text has no more characters than bytes, so a byte count within n needs no cutting. Longer
  // ones are cut by character, so that none is split.
  if (static_cast<int>(s.size()) <= n) return s;
  return forms::TextBox::CharSubstr(s, 0, n);
}

bool OneOf(const std::string& s, std::initializer_list<const char*> set) {
  for (const char* e : set)
    if (s == e) return true;
  return false;
}

// The weight factor and subset index rules build a number text character by character: "," and
// "." become the decimal separator, digits are taken, a minus sign only first and where allowed.
bool BuildNumberText(const std::string& value, bool allowMinus, std::string& t) {
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  t.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == ',' || c == '.') t += sep;
    else if (IsDigit(c)) t += c;
    else if (c == '-' && allowMinus && i == 0) t += c;
    else return false;
  }
  // True means only that the characters are allowed, not that they form a number: "1,,2" passes,
  // and so does an empty text. The callers check length and shape afterwards.
  return true;
}

// The character is compared as a text of length one, because the separator is a string.
bool IsSeparator(char c) { return std::string(1, c) == mOrvaneMain::DecimalSeparator; }

}  // namespace

// Looks an Id up in a sorted list of hash and row pairs kept between calls, so that checking many
// rows does not scan the grid each time. The list is rebuilt when the grid, its row counts or the
// texts of the Number or Id column have changed.
bool cFlexGridInterface::IdTakenElsewhere(const forms::Grid& fgData, const std::string& id,
                                          int row, int lastRow) {
  IdIndex& index = m_idIndex;
  // One sum stands for both columns. This holds as long as revisions only rise, since a change in
  // one then cannot cancel a change in the other.
  const unsigned long long revision = fgData.TextRevision(colNumber) + fgData.TextRevision(colId);
  if (index.grid != &fgData || index.revision != revision || index.rows != fgData.Rows() ||
      index.fixedRows != fgData.FixedRows()) {
    index.grid = &fgData;
    index.revision = revision;
    index.rows = fgData.Rows();
    index.fixedRows = fgData.FixedRows();
    // Swapping with an empty vector also releases the old memory, which clear() would not do.
    std::vector<std::pair<std::size_t, int>>().swap(index.rowsByHash);
    index.rowsByHash.reserve(static_cast<std::size_t>(std::max(0, fgData.Rows() - fgData.FixedRows())));
    // Footer rows and the row being checked are indexed too. The lookup filters them, so one index
    // serves different values of row and lastRow.
    for (int r = fgData.FixedRows(); r < fgData.Rows(); ++r)
      if (!IsDeletedRow(fgData, r))
        index.rowsByHash.emplace_back(std::hash<std::string_view>{}(fgData.TextView(r, colId)), r);
    std::sort(index.rowsByHash.begin(), index.rowsByHash.end());
  }
  const std::size_t hash = std::hash<std::string_view>{}(id);
  // INT_MIN is not above any row number, so the search lands on the first pair with this hash.
  auto it = std::lower_bound(index.rowsByHash.begin(), index.rowsByHash.end(), std::pair<std::size_t, int>{hash, INT_MIN});
  for (; it != index.rowsByHash.end() && it->first == hash; ++it) {
    const int r = it->second;
    // Different texts can share a hash, so the cell text decides. The comparison is exact,
    // including upper and lower case.
    if (r != row && r >= fgData.FixedRows() && r <= lastRow && fgData.TextView(r, colId) == id) return true;
  }
  return false;
}

// Checks the Id already standing in the row, whereas CellValueIsValid checks a typed one before it
// is stored. With row validation off, duplicates count as unique.
bool cFlexGridInterface::IdIsUnique(forms::Grid& fgData, int row) {
  if (!m_dataRowValidation) return true;
  // Every live data row but the row itself, the bottom data row included.
  const int last = fgData.Rows() - m_footerRows - 1;
  return !IdTakenElsewhere(fgData, fgData.TextMatrix(row, colId), row, last);
}

// A trial run of CellValueIsValid for a text that is not being entered. The value is a copy, so a
// correction or default is dropped, and the message goes to a temporary box. A refusal still
// overwrites m_lastRefusal.
bool cFlexGridInterface::CellTextAccepted(forms::Grid& fgData, int row, int column,
                                          std::string value) {
  if (column < colId || column > colComments) return true;
  const std::string state = fgData.TextMatrix(row, colRowState);
  const std::string key = fgData.TextMatrix(row, colIdSortKey);
  forms::TextBox quiet;
  const bool accepted = CellValueIsValid(fgData, value, row, column, quiet);
  // Validation writes the row state on a refusal and the sort key for an accepted Id, so both are
  // put back whatever the result.
  fgData.TextMatrix(row, colRowState, state);
  fgData.TextMatrix(row, colIdSortKey, key);
  return accepted;
}

// Checks a text for one column and rewrites value to the form to be stored. False means that the
// text was refused, even though value may by then hold a default. The rules read format, type and
// sense from the row, so those cells must be up to date first.
bool cFlexGridInterface::CellValueIsValid(forms::Grid& fgData, std::string& value, int row,
                                          int column, forms::TextBox& txtMsg) {
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  bool result = true;
  // Kept for the refusal message, since value is overwritten by the rules below.
  const std::string typed = value;
  std::string formatMessage;
  bool idTaken = false;
  const std::string format = fgData.TextMatrix(row, colFormat);
  const std::string typeText = fgData.TextMatrix(row, colType);
  const std::string kind = fgData.TextMatrix(row, colSlipSense);
  const std::string lineDigit = format.empty() ? std::string() : format.substr(format.size() - 1);
  m_faultSlipDataValidation->DataFormat(format);
  m_faultSlipDataValidation->DataType(typeText);
  m_faultSlipDataValidation->DataCol(column);
  // Type value: the leading number of the Type cell; type number: that value rounded.
  const double typeValue = mOrvaneMain::LeadingNumber(typeText);
  const double typeNumber = typeText.empty() ? 0.0 : mOrvaneMain::RoundHalfEven(typeValue);
  auto typeIs = [&](std::initializer_list<int> set) {
    for (int t : set)
      if (typeNumber == t) return true;
    return false;
  };
  // Refuses the text and puts the column's default in its place. It does not leave the case, so
  // the lines after a call still run and see the default.
  auto replace = [&] {
    value = (column >= 0 && column <= 14) ? m_defaultValues[static_cast<size_t>(column)]
                                          : std::string();
    result = false;
  };

  try {
    switch (column) {
      case colId: {
        if (value.empty()) {
          replace();
          break;
        }
        // Forbidden characters are dropped without a refusal: "A/1" is accepted as "A1". The
        // duplicate test below works on the cleaned text.
        std::string kept;
        for (char c : value)
          if (!OneOf(std::string(1, c), {"<", "/", ":", "?", ">", "|", "\""})) kept += c;
        value = kept;
        // An identifier of forbidden characters alone is as empty as an empty one.
        if (value.empty()) {
          replace();
          break;
        }
        if (m_dataRowValidation &&
            IdTakenElsewhere(fgData, value, row, fgData.Rows() - m_footerRows - 1)) {
          // A duplicate keeps its text instead of getting a default, and the sort key is left
          // alone.
          result = false;
          idTaken = true;
          break;
        }
        fgData.TextMatrix(row, colIdSortKey, IdSortKey(value));
        break;
      }
      case colFormat: {
        if (!mOrvaneMain::IsNumericText(value)) {
          replace();
          break;
        }
        // A single digit is doubled, "3" to "33", but the entry still counts as refused: the
        // caller gets false together with the completed format.
        if (OneOf(value, {"1", "2", "3", "4"})) {
          value += value;
          result = false;
          break;
        }
        if (value.size() != 2) {
          replace();
          break;
        }
        if (!IsDigit14(value[0])) replace();
        // The size is tested again because the line above may have put in a default of another
        // length. If it did, this line judges the default, not the typed text.
        if (value.size() < 2 || !IsDigit14(value[1])) replace();
        break;
      }
      case colType: {
        if (!mOrvaneMain::IsNumericText(value)) {
          replace();
          break;
        }
        // Only the rounded number is tested and the text is kept as typed, so "12.4" passes as 12.
        const double t = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(value));
        if (t < 0 || t > 12) replace();
        break;
      }
      case colOr1A:
      case colOr1B:
      case colOr2A:
      case colOr2B: {
        m_faultSlipDataValidation->DataValue(value);
        std::string newValue, message, example;
        result = m_faultSlipDataValidation->DataValueValidation(newValue, message, example);
        // The validator's text is taken over whether or not it accepted the value. Its message is
        // kept for RefusalReason.
        value = newValue;
        formatMessage = message;
        break;
      }
      case colSlipSense: {
        // Type 10 keeps a number in this column, four characters as in "0.50"; the other types
        // keep one letter. Types 11 and 12 are not cut, and no branch below matches them, so their
        // text passes unchanged.
        if (typeNumber == 10) value = Cut(value, 4);
        else if (!typeIs({11, 12})) value = Cut(value, 1);
        const std::string U = Upper(value);
        if (typeNumber == 1) {
          // With 4 as the second format digit the sense is cleared without a refusal. Otherwise
          // letters are folded to one per sense, so "left" is cut to "l" and stored as "S".
          if (lineDigit == "4") value.clear();
          else if (OneOf(U, {"I", "T"})) value = "I";
          else if (OneOf(U, {"S", "L"})) value = "S";
          else if (OneOf(U, {"D", "R"})) value = "D";
          else if (OneOf(U, {"N", "X", "F"})) value = U;
          else replace();
        } else if (typeIs({2, 3, 7, 9})) {
          // These types take no sense here, so whatever was typed is emptied and still accepted.
          value.clear();
        } else if (typeNumber == 4) {
          // Unlike type 1, the letters are stored as typed, in upper case: "L" stays "L" and "R"
          // stays "R".
          if (OneOf(U, {"T", "C", "M", "N", "I", "D", "R", "S", "L", "B", "F", "X", "H", "U"}))
            value = U;
          else replace();
        } else if (typeNumber == 5) {
          if (U == "N") value = "E";
          else if (OneOf(U, {"I", "T"})) value = "C";
          else if (OneOf(U, {"E", "C", "X"})) value = U;
          else replace();
        } else if (typeNumber == 6) {
          if (lineDigit == "4") value.clear();
          else if (OneOf(U, {"N", "I", "T", "D", "R", "S", "L", "X"})) value = U;
          else replace();
        } else if (typeNumber == 8) {
          if (OneOf(U, {"F", "C", "B", "I", "M", "S", "X"})) value = U;
          else replace();
        } else if (typeNumber == 10) {
          // The stress ratio R, 0 to 1, with two decimals.
          if (value.empty()) {
            replace();
            break;
          }
          // Converted first, so that a ratio typed with either decimal sign can be read in the
          // current locale.
          std::string t = mOrvaneMain::ToLocaleDecimal(value);
          if (!mOrvaneMain::IsNumericText(t)) {
            result = false;
            value = "0" + sep + "50";
            break;
          }
          const float x = mOrvaneMain::SingleFromString(t);
          if (x > 1.0f || x < 0.0f) {
            result = false;
            value.clear();
            break;
          }
          // Short forms are filled up to two decimals, shown here with a point: "1" becomes
          // "1.00", ".5" becomes "0.50", ".25" becomes "0.25" and "0.5" becomes "0.50".
          if (t.size() == 1) t += sep + "00";
          else if (t.size() == 2 && IsSeparator(t[0])) t = "0" + t + "0";
          else if (t.size() == 3 && IsSeparator(t[0])) t = "0" + t;
          else if (t.size() == 3 && IsSeparator(t[1])) t += "0";
          value = t;
        }
        break;
      }
      case colConfidence: {
        if (typeValue >= 11) break;
        value = Cut(value, 1);
        const std::string U = Upper(value);
        if (OneOf(U, {"C", "P", "S", "X"})) value = U;
        else replace();
        // The order matters. Sense X forces level X on type 4, even over a default just put in.
        // Without sense X, a level X becomes S. Types 2 and 3 end with S in place of X in either
        // case. None of these corrections is a refusal.
        if (typeNumber == 4 && kind == "X") value = "X";
        if (kind != "X" && value == "X") value = "S";
        if (value == "X" && typeIs({2, 3})) value = "S";
        break;
      }
      case colWeight: {
        if (typeValue >= 11) break;
        if (value.empty()) {
          replace();
          break;
        }
        // Types 5, 6 and 7 may carry a minus sign, so they get one more character, enough for
        // "-1.5".
        const bool focal = typeIs({5, 6, 7});
        value = Cut(value, focal ? 4 : 3);
        std::string t;
        bool ok = BuildNumberText(value, focal, t);
        if (ok) {
          // Short forms are completed: "15" becomes "1.5", "5." becomes "5.0" and "5" becomes
          // "5.0". Other texts of two characters are refused.
          if (t.size() == 2) {
            if (IsDigit(t[0]) && IsDigit(t[1])) t = std::string(1, t[0]) + sep + t[1];
            else if (IsDigit(t[0]) && IsSeparator(t[1])) t += "0";
            else ok = false;
          } else if (t.size() == 1) {
            t += sep + "0";
          }
        }
        // Only the upper end is tested here; for types other than 5, 6 and 7 a minus sign has
        // already been refused by BuildNumberText.
        if (ok && mOrvaneMain::SingleFromString(t) > 99.0f / 10.0f) ok = false;
        if (!ok) replace();
        else value = t;
        break;
      }
      case colActivation: {
        if (typeValue >= 8) break;
        value = Cut(value, 1);
        const bool kindMNDSI = OneOf(kind, {"M", "N", "D", "S", "I"});
        if (mOrvaneMain::IsNumericText(value)) {
          const float v = mOrvaneMain::SingleFromString(value);
          // First the general limit, 0 to 7 or 9, whose breach is a refusal. Then the type narrows
          // the value without one: a 5 becomes 3 for type 1, 1 for types 2 and 3, and 2 for types
          // 5 to 7.
          if ((v < 0 || v > 7) && v != 9) {
            replace();
          } else if (typeText == "1") {
            if (v > 3) value = "3";
          } else if (OneOf(typeText, {"2", "3"})) {
            value = "1";
          } else if (OneOf(typeText, {"5", "6", "7"})) {
            value = "2";
          } else if (typeText == "4") {
            // A type 4 row has an activation only with the senses M, N, D, S and I, the same group
            // for which SetBGColor keeps column 11.
            if (!kindMNDSI) value.clear();
            else if (v > 3) value = "1";
          }
        } else if (typeText == "4") {
          // For type 4 an empty or non-numeric text is not refused but settled by the sense alone.
          value = kindMNDSI ? "1" : "";
        } else {
          replace();
        }
        break;
      }
      case colStriae: {
        if (typeText == "4" || typeValue >= 8) {
          value.clear();
          break;
        }
        value = Cut(value, 1);
        if (!mOrvaneMain::IsNumericText(value)) {
          replace();
        } else {
          const float v = mOrvaneMain::SingleFromString(value);
          if (v < 0 || v > 4) replace();
        }
        // Type 2 ends with "0" whatever was typed. This comes after the checks, so a text refused
        // above is still reported as refused.
        if (typeText == "2") value = "0";
        break;
      }
      case colSubsetInput: {
        value = Cut(value, 4);
        std::string t;
        bool ok = BuildNumberText(value, false, t);
        if (ok) {
          auto d = [&](size_t i) { return IsDigit(t[i]); };
          auto s = [&](size_t i) { return IsSeparator(t[i]); };
          // The length decides how a missing separator or decimal is filled in: "123" becomes
          // "12.3", "12." becomes "12.0", "12" becomes "1.2" and "1" becomes "1.0", with the
          // locale's separator.
          switch (t.size()) {
            case 4:
              if (!s(2)) ok = false;
              break;
            case 3:
              if (d(0) && d(1) && d(2)) t = t.substr(0, 2) + sep + t[2];
              else if (d(0) && d(1) && s(2)) t += "0";
              else if (!(d(0) && s(1) && d(2))) ok = false;
              break;
            case 2:
              if (d(0) && d(1)) t = std::string(1, t[0]) + sep + t[1];
              else if (d(0) && s(1)) t += "0";
              else ok = false;
              break;
            case 1:
              if (d(0)) t += sep + "0";
              else ok = false;
              break;
            // An empty text ends here, since BuildNumberText accepts it with nothing built, and it
            // is then refused.
            default:
              ok = false;
              break;
          }
        }
        if (ok) {
          const float x = mOrvaneMain::SingleFromString(t);
          // The division in single precision gives the same float as reading "99.9". The double
          // 99.9 is slightly smaller than that float, so comparing with it would refuse the
          // highest index.
          if (x > 999.0f / 10.0f || x < 0) ok = false;
        }
        if (!ok) replace();
        else value = t;
        break;
      }
      default:
        break;
    }
  } catch (const std::exception& e) {
    Services::MsgBox(std::string("Error when validating Cell value") + "\r\n" + "Error Number 5" +
                         "\r\n" + "Error Description " + e.what(),
                     vb::vbOKOnly);
    // An exception in a rule counts as a refusal, so the caller gets the default rather than a
    // half-changed text.
    replace();
  }

  if (!result) {
    const std::string& id = fgData.TextMatrix(row, colId);
    const std::string key = m_faultSlipDataValidation->DataStringFormat();
    // Without an Id the row is named by its position below the fixed rows: grid row 5 under two
    // fixed rows is "Row 4". A full message reads "Row A7, Dip: 95 is above 90".
    m_lastRefusal = "Row " + (id.empty() ? std::to_string(row - fgData.FixedRows() + 1) : id) + ", " +
                    CellName(column, key) + ": " + RefusalReason(column, typed, formatMessage, idTaken, key);
    // The state holds the number of the refused column. Accepting a value does not reset it, so an
    // earlier refusal stays recorded in the row.
    fgData.TextMatrix(row, colRowState, std::to_string(column));
    txtMsg.ForeColor(0x0000FF);
    txtMsg.Text(m_lastRefusal);
  } else {
    txtMsg.ForeColor(0x000000);
    // Acceptance clears the message box but leaves m_lastRefusal with the last refused text.
    txtMsg.Text("");
  }
  return result;
}
