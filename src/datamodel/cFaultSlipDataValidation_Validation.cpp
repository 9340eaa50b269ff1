/*
 * Checks the text of one grid cell and rewrites it in its normal form. DataValueValidation first
 * shortens a decimal number in m_value, then asks DataStringFormatKey for the notation of the
 * current type, format and column, and that key selects one branch. A branch tests length,
 * characters and range before it fills newValue, so the setters must have run for the cell in
 * question. Refusals mostly go through two local helpers, one that blanks the cell and one that
 * shortens it.
 */
#include "datamodel/cFaultSlipDataValidation.h"

#include <cmath>

#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"

using mDataModelText::IntText;
using mDataModelText::StrictInteger;
using mDataModelText::Upper;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for an empty text as well, so callers that go on to read a number test for emptiness
// themselves.
bool AllDigits(const std::string& s) {
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

bool IsNSEW(char c) { return c == 'N' || c == 'S' || c == 'E' || c == 'W'; }

}  // namespace

bool cFaultSlipDataValidation::DataValueValidation(std::string& newValue, std::string& message,
                                                   std::string& example) {
    // Step 1: a decimal sign anywhere but in the last position turns the text into the text of
    // its value (45.0 -> 45, 4.50 -> 4.5 or 4,5). The end position is fixed before the loop.
    const std::size_t last = m_value.size();
    // The rewrite can shorten m_value while the loop still counts to the old length, hence the
    // second size test: "45.00" becomes "45" at index 2, and index 3 then lies outside it. A sign
    // in the last position is not converted, so "45." reaches the branches as typed and a
    // direction refuses it for its character.
    for (std::size_t i = 0; i + 1 < last; ++i) {
        if (i < m_value.size() && (m_value[i] == '.' || m_value[i] == ',')) {
            m_value = mDataModelText::ShortestNumber(mOrvaneMain::SingleFromString(m_value));
        }
    }
    // Refers to the member after the rewrite, so the length limits below count the shortened text:
    // "45.0" passes the two-character limit of a dip as "45".
    const std::string& v = m_value;
    const std::string key = DataStringFormatKey();
    // Blanks the cell and returns false, so a branch can refuse in one statement. Empty input
    // passes "" and is refused without a reason.
    const auto reject = [&](const std::string& msg) {
        newValue.clear();
        message = msg;
        return false;
    };
    // A text longer than the key allows keeps its first max characters and is refused.
    const auto cut = [&](std::size_t max) {
        // Unlike reject, this leaves something in the cell to correct: "350E" under a limit of 3
        // puts back "350".
        newValue = v.substr(0, max);
        message = "Max. " + std::to_string(max) + " characters";
        return false;
    };
    // The Rake branch compares the padded result with texts such as "000", so it depends on zeros
    // filling the width.
    const auto pad = [&](long long n, int width) {
        return m_functions->StringFormat(IntText(n), width);
    };

    if (key == "Dip" || key == "Plunge" || key == "DipStrike") {
        if (v.empty()) return reject("");
        if (v.size() > 2) return reject("Max. 2 characters");
        if (!AllDigits(v)) return reject("Invalid character used");
        // The tests above leave one or two digits, so StrictInteger has a value here and the
        // dereference holds. Moving it above them would break that.
        const int n = *StrictInteger(v);
        if (n > 90) return reject("Value should between 0 and 90°");
        newValue = pad(n, 2);
        return true;
    }

    if (key == "Dir" || key == "Azimuth" || key == "Strike360" || key == "Strike180") {
        if (v.empty()) return reject("");
        // A leading minus lifts the three-character limit, because "-120" needs four.
        const bool leadingMinus = v.front() == '-';
        if (!leadingMinus && v.size() > 3) return reject("Max. 3 characters");
        bool negative = false;
        for (char c : v) {
            if (c == '-') negative = true;
            else if (!IsDigit(c)) return reject("Invalid character used");
        }
        // Texts such as "-", "--5" or "1-2" pass the character rule but are no number; a
        // well-formed number too large to read is out of range.
        const auto num = StrictInteger(v);
        // Only a text with a leading minus can be too long for an int here, since others stop at
        // three characters. "-99999999999" gets the range message, "1-2" the character message.
        if (!num) {
            const std::string digits = leadingMinus ? v.substr(1) : v;
            if (!digits.empty() && AllDigits(digits))
                return reject(key == "Strike180" ? "Value should between 0 and 180°"
                                                 : "Value should between 0 and 360°");
            return reject("Invalid character used");
        }
        int n = *num;
        if (n >= 0 && n <= 360) {
            // A strike has two opposite directions, so the upper half turn folds onto the lower:
            // 200 gives "020" and 360 gives "180", while 180 itself stays.
            if (key == "Strike180" && n > 180) n -= 180;
            newValue = pad(n, 3);
            return true;
        }
        // Negative strikes end here; only Dir and Azimuth go on to the conversion below.
        if (key == "Strike180") return reject("Value should between 0 and 180°");
        if (key == "Strike360") return reject("Value should between 0 and 360°");
        // A negative direction is taken as its positive equivalent (-45 -> 315); below -360
        // there is none.
        if (negative && n < 0 && n + 360 >= 0) {
            newValue = pad(n + 360, 3);
            return true;
        }
        return reject("Value should between 0 and 360°");
    }

    if (key == "DipNSEW") {
        // Set before the checks, so the caller receives the sample on success and on refusal
        // alike.
        example = "35E";
        if (v.empty()) return reject("");
        if (v.size() > 3) return cut(3);
        const char letter = Upper(v.back());
        if (!IsNSEW(letter)) return reject("Direction should be only N, S, E, W");
        const std::string angle = v.substr(0, v.size() - 1);
        // The minus is let through so that "-5E" is refused for its range rather than for its
        // character.
        for (char c : angle)
            if (!IsDigit(c) && c != '-') return reject("Invalid character used for dip angle");
        // A letter alone, such as "E", is refused with message left as the caller passed it.
        if (angle.empty()) {
            newValue.clear();
            return false;
        }
        const auto num = StrictInteger(angle);
        if (!num) return reject("Invalid character used for dip angle");
        if (*num > 90 || *num < 0) return reject("Value should between 0 and 90°");
        newValue = pad(*num, 2) + letter;
        return true;
    }

    if (key == "Pitch/Trend") {
        example = "45N (Pitch) or 200 (Trend)";
        if (v.empty()) return reject("");
        if (v.size() > 3) return cut(3);
        const char letter = Upper(v.back());
        // The last character decides the reading: "200" is a trend and "45n" a pitch, returned as
        // "45N". "N45" ends in a digit, so it is refused as a trend.
        if (IsDigit(letter)) {
            if (!AllDigits(v)) return reject("Invalid character used for trend");
            const int n = *StrictInteger(v);
            if (n < 0 || n > 360) return reject("Value should between 0 and 360°");
            newValue = pad(n, 3);
            return true;
        }
        if (IsNSEW(letter)) {
            const std::string angle = v.substr(0, v.size() - 1);
            if (!AllDigits(angle)) return reject("Invalid character used for Pitch angle");
            // Must come before the number is read: for "N" the angle is empty, which AllDigits
            // accepts but StrictInteger does not.
            if (angle.empty()) {
                newValue.clear();
                return false;
            }
            const int n = *StrictInteger(angle);
            if (n < 0 || n > 90) return reject("Value should between 0 and 90°");
            newValue = pad(n, 2) + letter;
            return true;
        }
        return reject("Invalid format");
    }

    if (key == "Rake") {
        example = "-200";
        if (v.empty()) return reject("");
        if (v.size() > 4) return cut(4);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool ok = IsDigit(v[i]) || (i == 0 && v[i] == '-');
            if (!ok) return reject("Invalid use of character");
        }
        const auto num = StrictInteger(v);
        if (!num) return reject("Invalid use of character");  // "-" alone
        const int n = *num;
        if (n < -360 || n > 360) return reject("Value should between -360° and +360°");
        const bool minus = v.front() == '-';
        // The sign is put back in front of the padded absolute value, so -45 becomes "-045" and
        // the width counts digits only.
        std::string text = (minus ? "-" : "") + pad(std::abs(n), 3);
        // The listed texts move by one degree: 180 becomes "179" and -360 becomes "-359".
        if (text == "000") text = "001";
        else if (text == "180") text = "179";
        else if (text == "-180") text = "-179";
        else if (text == "360") text = "359";
        else if (text == "-360") text = "-359";
        newValue = text;
        return true;
    }

    if (key == "Length") {
        example = "25";
        // An empty length is valid, unlike an empty angle.
        if (v.empty()) {
            newValue.clear();
            return true;
        }
        if (v.size() > 4) return cut(4);
        if (!AllDigits(v)) return reject("Invalid character used");
        const int n = *StrictInteger(v);
        // Four characters pass the length test, so "1000" gets this range message instead of being
        // shortened, and "0999" is accepted as "999".
        if (n > 999) return reject("Value should between 0 and 999");
        newValue = pad(n, 3);
        return true;
    }

    if (key == "Xcoord" || key == "Ycoord") {
        example = "12,5";
        if (v.empty()) {
            newValue.clear();
            return true;
        }
        // Only the characters are checked; the text goes back without padding or a range test.
        for (char c : v)
            if (!IsDigit(c) && c != ',' && c != '-' && c != '.') return reject("Invalid character used");
        newValue = v;
        return true;
    }

    // Columns without input accept whatever was typed and blank it.
    if (key == "Unused" || key == "Undefined") {
        newValue.clear();
        return true;
    }
    // A key that matches no branch is refused with all three output texts untouched.
    return false;
}
