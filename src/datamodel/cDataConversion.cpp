/*
 * Rewrites the four orientation cells of a data row from one notation into another. Convert first
 * reads m_in into a standard form in m_std (dip and dip direction for planes, plunge and azimuth
 * for lines), then writes m_std to m_out in the requested notation. A format is two digits, the
 * first for planes and the second for lines. Formats, type, cells and slip sense must be set
 * before converting. ConvertRow wraps Convert with a fallback for rakes, while KeepsRow, SenseCell
 * and SingleSlip interpret the state that the last conversion left.
 */
#include "datamodel/cDataConversion.h"

#include <cmath>

#include "datamodel/cFaultSlipDataValidation.h"
#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

using mDataModelText::IntText;
using mDataModelText::Upper;

namespace {

float Num(const std::string& s) { return mOrvaneMain::SingleFromString(s); }

long long RoundHalfEven(float v) { return static_cast<long long>(std::nearbyint(static_cast<double>(v))); }

// A cell of one to three blanks is empty.
bool BlankOrEmpty(const std::string& s) {
    if (s.empty()) return true;
    // Four or more blanks count as content.
    if (s.size() > 3) return false;
    for (char c : s)
        if (c != ' ') return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Notations run from 1 to 4; '0' marks a digit that is not usable.
char StoredDigit(char c) { return (c >= '1' && c <= '4') ? c : '0'; }

// Only the first and last characters count: "14" stays "14", "3" becomes "33" and "25" becomes
// "20". The result has exactly two characters, which the indexing in Convert relies on.
std::string StoreFormat(const std::string& text) {
    if (text.empty()) return "00";
    return std::string{StoredDigit(text.front()), StoredDigit(text.back())};
}

// Azimuths of -90 or less stand for a pitch letter that does not fit its plane.
bool IsPitchMarker(const std::string& azimuth) { return !azimuth.empty() && Num(azimuth) < -90.0f; }

// The slip-vector geometry knows one letter per sense: thrust, right- and left-lateral are read
// as their inverse, dextral and sinistral synonyms.
std::string GeometrySense(const std::string& sense) {
    if (sense == "T") return "I";
    if (sense == "R") return "D";
    if (sense == "L") return "S";
    return sense;
}

// Gives 0 for a format that was never set as well as for an unusable digit, so comparisons with 4
// simply fail.
int LineDigit(const std::string& format) { return format.size() == 2 ? format[1] - '0' : 0; }

// Uses the same codes that CheckPitchDirection in cDataCompilation turns into letters. An unknown
// code gives no letter.
std::string MarkerLetter(int marker) {
    switch (marker) {
    case -91: return "N";
    case -92: return "S";
    case -93: return "E";
    case -94: return "W";
    default: return "";
    }
}

}  // namespace

cDataConversion::cDataConversion()
    : m_sub(std::make_unique<cOrvaneSub>()), m_functions(std::make_unique<cOrvaneFunctions>()) {}

// Destroying the two helpers needs their complete types, which the includes of this file supply.
cDataConversion::~cDataConversion() = default;

void cDataConversion::InDataFormat(const std::string& text) { m_inFormat = StoreFormat(text); }
void cDataConversion::OutDataFormat(const std::string& text) { m_outFormat = StoreFormat(text); }

// Rounds to a whole type number and falls back to type 1 outside 1 to 12, so the switches in
// Convert need no case for an invalid type: "13" is treated as 1.
void cDataConversion::DataType(const std::string& text) {
    const long long t = RoundHalfEven(Num(text));
    m_type = (t >= 1 && t <= 12) ? static_cast<int>(t) : 1;
}

// Gives "X" when there is no code, which is also the case after a rake was written, because
// Convert then empties m_fullSlip.
std::string cDataConversion::SingleSlip() const {
    return m_fullSlip.empty() ? std::string("X") : m_fullSlip.substr(0, 1);
}

// The order of the steps matters. The first element is read before the second because rakes and
// pitches are measured within its plane, and the slip code must be complete before output because
// writing a rake uses it. m_workCode may be filled while reading; the later step derives a code
// only if it is still empty.
void cDataConversion::Convert() {
    // A format without any valid digit means "no conversion": the cells come back as they were
    // given, so that a reused instance never hands out the texts of an earlier row.
    if (m_inFormat.empty() || m_outFormat.empty() || m_inFormat == "00" || m_outFormat == "00") {
        for (int i = 0; i < 4; ++i) m_out[i] = m_in[i];
        m_fullSlip.clear();
        return;
    }

    // key[c] names the notation of cell m_in[c]. The validator counts these cells as columns 4 to
    // 7 and is given format and type before it is asked.
    cFaultSlipDataValidation keys;
    keys.DataFormat(m_inFormat);
    keys.DataType(IntText(m_type));
    std::string key[4];
    for (int c = 0; c < 4; ++c) {
        keys.DataCol(4 + c);
        key[c] = keys.DataStringFormat();
    }
    // A code left from an earlier row would look like one read from a rake and would block the
    // derivation below.
    m_workCode.clear();
    const int t = m_type;

    // First element.
    switch (t) {
    // Types 7 and 10 begin with a line that has no plane, hence the zeros. Type 8 has no first
    // element, and types 11 and 12 pass their cells through unchanged.
    case 7: case 10:
        LineToStandard(m_in[0], m_in[1], key[0], key[1], 0.0f, 0.0f, m_std[0], m_std[1]);
        break;
    case 8:
        m_std[0].clear();
        m_std[1].clear();
        break;
    case 11: case 12:
        m_std[0] = m_in[0];
        m_std[1] = m_in[1];
        break;
    default:
        PlaneToStandard(m_in[0], m_in[1], key[0], key[1], m_std[0], m_std[1]);
        break;
    }

    // Second element.
    switch (t) {
    case 2: case 3: case 5: case 9:
        PlaneToStandard(m_in[2], m_in[3], key[2], key[3], m_std[2], m_std[3]);
        break;
    case 4: case 11:
        m_std[2].clear();
        m_std[3].clear();
        break;
    case 12:
        m_std[2] = m_in[2];
        m_std[3] = m_in[3];
        break;
    default:  // 1, 6, 7, 8, 10
        if (!m_std[0].empty() && !m_std[1].empty()) {
            LineToStandard(m_in[2], m_in[3], key[2], key[3],
                           static_cast<float>(RoundHalfEven(Num(m_std[0]))),
                           static_cast<float>(RoundHalfEven(Num(m_std[1]))), m_std[2], m_std[3]);
        } else {
            LineToStandard(m_in[2], m_in[3], key[2], key[3], 0.0f, 0.0f, m_std[2], m_std[3]);
            // Without a plane no full code can be derived, so the given sense stands in for it. It
            // is assigned after LineToStandard to replace a code that call may have set from a
            // rake.
            m_workCode = m_slip;
        }
        break;
    }

    // This changes the member itself; ConvertRow saves the given text beforehand and puts it back
    // before a second pass.
    if (m_slip.empty()) m_slip = "X";

    switch (t) {
    case 4: m_workCode = m_slip + "J"; break;
    case 8: m_workCode = m_slip + "A"; break;
    case 5: m_workCode = m_slip; break;
    case 2: case 3: case 7: case 9: m_workCode = " "; break;
    default:  // 1, 6, 10, 11, 12
        // A code that is already there came from a rake or from a row without a plane and is kept.
        // Otherwise all four standard cells are needed; if one is missing the code stays empty.
        if (m_workCode.empty()) {
            const bool complete = !m_std[0].empty() && !m_std[1].empty() && !m_std[2].empty() &&
                                  !m_std[3].empty();
            if (complete) {
                if (m_slip != "X") {
                    std::string d, s;
                    DirectionCosines v{};
                    m_sub->FaultSlipVector(Num(m_std[0]), Num(m_std[1]), Num(m_std[2]),
                                           Num(m_std[3]), GeometrySense(m_slip), d, s, v);
                    // The dip-slip letter comes first and the strike-slip letter last, an order
                    // that SingleSlip, SenseCell and the vertical case of SlipLineFromStandard
                    // depend on.
                    m_workCode = d + s;
                } else {
                    m_workCode = "XX";
                }
            }
        }
        break;
    }

    // Output.
    if (m_outFormat == "11") {
        for (int i = 0; i < 4; ++i) m_out[i] = m_std[i];
        m_fullSlip = m_workCode;
        return;
    }
    // A bad digit in the output format is written in notation 1, as the notation keys read it.
    const int P = m_outFormat[0] == '0' ? 1 : m_outFormat[0] - '0';
    const int L = m_outFormat[1] == '0' ? 1 : m_outFormat[1] - '0';

    switch (t) {
    case 7: case 10: LineFromStandard(L, m_std[0], m_std[1], m_out[0], m_out[1]); break;
    case 8:
        m_out[0].clear();
        m_out[1].clear();
        break;
    case 11: case 12:
        m_out[0] = m_std[0];
        m_out[1] = m_std[1];
        break;
    default: PlaneFromStandard(P, m_std[0], m_std[1], m_out[0], m_out[1]); break;
    }
    switch (t) {
    case 4: case 11:
        m_out[2].clear();
        m_out[3].clear();
        break;
    case 2: case 3: case 5: case 9: PlaneFromStandard(P, m_std[2], m_std[3], m_out[2], m_out[3]); break;
    case 1: case 6: SlipLineFromStandard(L, m_std[2], m_std[3], m_out[2], m_out[3]); break;
    case 12:
        m_out[2] = m_std[2];
        m_out[3] = m_std[3];
        break;
    default: LineFromStandard(L, m_std[2], m_std[3], m_out[2], m_out[3]); break;  // 7, 8, 10
    }
    // A rake carries the slip sense in its sign.
    m_fullSlip = ((t == 1 || t == 6) && L == 4) ? std::string() : m_workCode;
}

// Converts and, if a rake cannot carry the row, converts again with line notation 3. That happens
// when a filled line cell came out empty, or when the sense is "X" in types 1, 5 and 6, since the
// sign of a rake has no way to say "unknown". For example, output "14" with sense "X" ends up as
// "13".
void cDataConversion::ConvertRow() {
    const std::string given = m_slip;
    Convert();
    // Rows that were themselves read from rakes are left alone.
    if (LineDigit(m_outFormat) != 4 || LineDigit(m_inFormat) == 4) return;
    const bool fault = m_type == 1 || m_type == 6;
    const bool rakeLost = fault && !BlankOrEmpty(m_in[2]) && m_out[2].empty();
    if (rakeLost || (m_type == 5 && given == "X") || (fault && given == "X")) {
        // The changed digit stays in m_outFormat. SenseCell relies on it afterwards, and a caller
        // reusing the object for another row has to set the output format again to get rakes.
        m_outFormat[1] = '3';
        m_slip = given;
        Convert();
    }
}

// A row is lost when a filled input cell has an empty output. Only the first cell of each element
// is tested, because pitch and rake notations leave the second one empty on purpose. Elements that
// a type does not have are skipped.
bool cDataConversion::KeepsRow() const {
    const bool firstUsed = m_type != 8;
    const bool secondUsed = m_type != 4 && m_type != 11;
    if (firstUsed && !BlankOrEmpty(m_in[0]) && m_out[0].empty()) return false;
    if (secondUsed && !BlankOrEmpty(m_in[2]) && m_out[2].empty()) return false;
    return true;
}

std::string cDataConversion::SenseCell(const std::string& before) const {
    if (m_type != 1 && m_type != 6) return before;
    // A written rake holds the sense in its sign, so the cell is emptied. If no rake could be
    // written, the old text stays so that the sense is not lost.
    if (LineDigit(m_outFormat) == 4) return m_out[2].empty() ? before : std::string();
    // A sense given by a rake (whose cell is empty) is read back from the code: its dip-slip
    // letter, or its strike-slip letter on a pure strike-slip line.
    if ((LineDigit(m_inFormat) != 4 && !before.empty()) || m_fullSlip.empty()) return before;
    // For example, "NS" gives "N", "XD" gives "D" and "XX" gives "X".
    const std::string first = m_fullSlip.substr(0, 1);
    return first != "X" ? first : m_fullSlip.substr(m_fullSlip.size() - 1);
}

// Each key says what its cell contributes; together the two cells must yield dip and dip
// direction. The results are whole degrees with leading zeros, such as "05" and "120".
void cDataConversion::PlaneToStandard(const std::string& A, const std::string& B,
                                      const std::string& keyA, const std::string& keyB,
                                      std::string& dipText, std::string& dirText) {
    // Half a plane is no plane: both results are emptied together, and later steps recognise a
    // missing plane by that.
    if (BlankOrEmpty(A) || BlankOrEmpty(B) || A == "??") {
        dipText.clear();
        dirText.clear();
        return;
    }
    float dip = 0.0f, dir = 0.0f;
    if (keyA == "Dip") {
        dip = static_cast<float>(RoundHalfEven(Num(A)));
    } else if (keyA == "Dir") {
        dir = Num(A);
    } else if (keyA == "Strike180") {
        std::string strikeDip, dipDir;
        // A strike within a half circle leaves two opposite dip directions open, so both cells go
        // into the call, which fills dip and dir together.
        m_sub->FindDipDirFromStrike(A, B, "", dip, dir, strikeDip, dipDir);
    } else if (keyA == "Strike360") {
        // The plane dips 90° clockwise from its strike: strike 300 gives 390, wrapped to 30.
        // Strike 270 gives 360, which is not wrapped.
        dir = Num(A) + 90.0f;
        if (dir > 360.0f) dir -= 360.0f;
    }
    if (keyB == "Dir") {
        std::string b = B;
        // One trailing character that is not a digit is dropped, so "120E" is read as 120.
        if (!b.empty() && !IsDigit(b.back())) b.pop_back();
        dir = Num(b);
    } else if (keyB == "Dip" || keyB == "DipStrike") {
        dip = Num(B);
    } else if (keyB == "DipNSEW") {
        // Drops the compass letter, so "45E" gives 45. B cannot be empty here because of the test
        // at the top, so size() - 1 does not wrap around.
        dip = Num(B.substr(0, B.size() - 1));
    }
    dipText = m_functions->StringFormat(IntText(RoundHalfEven(dip)), 2);
    dirText = m_functions->StringFormat(IntText(RoundHalfEven(dir)), 3);
}

// Rakes and pitches are turned into plunge and azimuth with the help of the plane; the other
// notations ignore it. An unreadable line gives two empty texts.
void cDataConversion::LineToStandard(const std::string& A, const std::string& B,
                                     const std::string& keyA, const std::string& keyB,
                                     float planeDip, float planeDir, std::string& plungeText,
                                     std::string& azimuthText) {
    // Keeps the rake and pitch geometry off the exactly horizontal or vertical plane, where dip
    // direction or dip side is not unique. The plane in m_std is not affected.
    if (planeDip == 0.0f) planeDip = 0.01f;
    else if (planeDip == 90.0f) planeDip = 89.99f;
    const bool aEmpty = A.empty() || A == "??";
    if (aEmpty || (B.empty() && keyB != "Unused")) {
        plungeText.clear();
        azimuthText.clear();
        return;
    }
    float plunge = 0.0f, azimuth = 0.0f, pitch = 0.0f;
    if (keyA == "Plunge") {
        plunge = Num(A);
    } else if (keyA == "Azimuth") {
        azimuth = Num(A);
    } else if (keyA == "Rake") {
        std::string code;
        float dir = planeDir;
        m_sub->FindPlungefromRake(planeDip, dir, 0.0f, Num(A), plunge, azimuth, code);
        // The rake yields the slip code as well, so Convert will not derive one from m_slip.
        m_workCode = code;
    } else if (keyA == "Pitch/Trend") {
        const char lastChar = Upper(A.back());
        std::string letter;
        // A cell ending in a digit or '-' is a trend, such as "125"; one ending in a compass
        // letter is a pitch, such as "45N".
        if (IsDigit(lastChar) || lastChar == '-') {
            m_sub->FindPitchfromTrend(planeDip, planeDir, Num(A), pitch, letter);
        } else if (lastChar == 'N' || lastChar == 'S' || lastChar == 'E' || lastChar == 'W') {
            // Exactly the first two characters are read, matching the padding that
            // SlipLineFromStandard gives a pitch: "05N".
            pitch = Num(A.substr(0, 2));
            letter = std::string(1, lastChar);
        } else {
            // No pitch can be read from such a cell.
            plungeText.clear();
            azimuthText.clear();
            return;
        }
        m_sub->FindPlungeFromPitch(pitch, letter, planeDip, planeDir, plunge, azimuth);
    }
    const bool bMissing = B.empty() || B == "??";
    if (keyB == "Azimuth") azimuth = bMissing ? 0.0f : Num(B);
    else if (keyB == "Plunge") plunge = bMissing ? 0.0f : Num(B);

    // Exactly -90 is still treated as an ordinary azimuth; the markers lie below it, from -91 to
    // -94.
    if (azimuth >= -90.0f) {
        plungeText = m_functions->StringFormat(IntText(RoundHalfEven(plunge)), 2);
        azimuthText = m_functions->StringFormat(IntText(RoundHalfEven(azimuth)), 3);
    } else {
        // A pitch-direction marker: the plunge cell carries the pitch angle.
        if (keyA != "Pitch/Trend") pitch = plunge;
        // From here on m_std[2] holds a pitch and not a plunge, for example "45" with "-91". Code
        // that reads m_std has to test the azimuth with IsPitchMarker first.
        plungeText = m_functions->StringFormat(IntText(RoundHalfEven(pitch)), 2);
        azimuthText = IntText(RoundHalfEven(azimuth));
    }
}

void cDataConversion::PlaneFromStandard(int P, const std::string& dip, const std::string& dir,
                                        std::string& outA, std::string& outB) {
    if (dip.empty() || dir.empty()) {
        outA.clear();
        outB.clear();
        return;
    }
    switch (P) {
    case 1:
        outA = dip;
        outB = dir;
        break;
    case 2:
        outA = dir;
        outB = dip;
        break;
    case 3: {
        float strike = 0.0f;
        std::string strikeText, dipLetter;
        m_sub->FindStrikeFromDipDir(Num(dip), Num(dir), 2, strike, strikeText, dipLetter);
        outA = strikeText;
        outB = dipLetter;
        break;
    }
    case 4: {
        // Reverses the reading of a 360° strike: direction 30 gives -60, wrapped to 300.
        float strike = Num(dir) - 90.0f;
        if (strike < 0.0f) strike += 360.0f;
        else if (strike > 360.0f) strike -= 360.0f;
        outA = m_functions->StringFormat(IntText(RoundHalfEven(strike)), 3);
        outB = dip;
        break;
    }
    default: break;
    }
}

// For lines without a plane. Notations 3 and 4 need a plane to measure in, so they are written
// like notation 2, azimuth first. Empty texts are simply copied.
void cDataConversion::LineFromStandard(int L, const std::string& plunge, const std::string& azimuth,
                                       std::string& outA, std::string& outB) {
    if (L == 1) {
        outA = plunge;
        outB = azimuth;
    } else if (L >= 2 && L <= 4) {
        outA = azimuth;
        outB = plunge;
    }
}

// Writes the line of a fault plane and therefore also reads the plane from m_std[0] and m_std[1]
// and the code from m_workCode, which Convert must have filled. Notations 3 and 4 put everything
// into outA and leave outB empty.
void cDataConversion::SlipLineFromStandard(int L, const std::string& plunge,
                                           const std::string& azimuth, std::string& outA,
                                           std::string& outB) {
    if (plunge.empty() || azimuth.empty()) {
        outA.clear();
        outB.clear();
        return;
    }
    const std::string& dip = m_std[0];
    const std::string& dir = m_std[1];
    switch (L) {
    case 1:
        outA = plunge;
        outB = azimuth;
        break;
    case 2:
        outA = azimuth;
        outB = plunge;
        break;
    case 3:
        outB.clear();
        if (dip.empty() || dir.empty()) {
            outA.clear();
        } else if (IsPitchMarker(azimuth)) {
            // A pitch whose letter does not fit the plane is written back as it was typed.
            outA = plunge + MarkerLetter(static_cast<int>(RoundHalfEven(Num(azimuth))));
        } else if (Num(plunge) >= 10.0f) {
            float pitch = 0.0f;
            std::string letter;
            m_sub->FindPitchFromPlungeAzimuth(Num(dip), Num(dir), Num(plunge), Num(azimuth), pitch,
                                              letter);
            outA = m_functions->StringFormat(IntText(RoundHalfEven(pitch)), 2) + letter;
        } else {
            // Ending in a digit, the cell is recognised as a trend when LineToStandard reads it
            // again.
            outA = azimuth;  // a shallow line is written as its trend
        }
        break;
    case 4:
        outB.clear();
        if (dip.empty() || IsPitchMarker(azimuth)) {
            // A marker is no real azimuth, so no rake can be computed. The empty cell makes
            // ConvertRow fall back to notation 3, which can write the marker as a letter.
            outA.clear();
        } else if (dip == "90") {
            outA = (!m_workCode.empty() && m_workCode.back() == 'S') ? "000" : "180";
        } else if (!dir.empty()) {
            float rake = 0.0f, pitch = 0.0f;
            std::string rakeText;
            m_sub->FindRake(Num(dip), Num(dir), Num(plunge), Num(azimuth), m_workCode, rake,
                            rakeText, pitch);
            outA = rakeText;
        } else {
            outA.clear();
        }
        break;
    default: break;
    }
}
