/*
 * Produces the help texts for one cell of a data row, chosen by the row's type, its two format
 * digits and the column number. The setters only store this context, in any order, and each
 * description is worked out afresh when asked for, so one object can be moved from cell to cell by
 * changing just what differs. Most columns are answered by switches on column and type. The four
 * orientation input columns, 4 to 7, also depend on the format: DataStringFormatKey reduces type,
 * format and column to a short key, and NotationHelp turns that key into the text shown.
 */
#include "datamodel/cFaultSlipDataValidation.h"

#include <cmath>

#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"

using mDataModelText::JoinLines;
using mDataModelText::Sep;

namespace {

// Covers the twelve types that DataTypeText names. DataType can store numbers outside this range,
// so the check is made when the key is built, not when the type is set.
bool Defined(int type) { return type >= 1 && type <= 12; }

// A format character: a digit from 1 to 4, else 1.
int FormatDigit(char c) { return (c >= '1' && c <= '4') ? c - '0' : 1; }

// Digits still unset (0) read as 1.
int Digit(int d) { return (d >= 1 && d <= 4) ? d : 1; }

}  // namespace

cFaultSlipDataValidation::cFaultSlipDataValidation()
    : m_functions(std::make_unique<cOrvaneFunctions>()) {}

// Defaulted in this file because destroying a unique_ptr needs the complete cOrvaneFunctions type,
// which the include above supplies.
cFaultSlipDataValidation::~cFaultSlipDataValidation() = default;

void cFaultSlipDataValidation::DataType(const std::string& text) {
    // The text is read as a number and rounded (halves to even); anything else stores 0.
    const float v = mOrvaneMain::SingleFromString(text);
    // In the default rounding mode "2.5" becomes 2 and "3.5" becomes 4, while "12.4" becomes 12.
    const double r = std::nearbyint(static_cast<double>(v));
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined behaviour. An oversized number becomes type 0, which the descriptions treat as
    // undefined.
    if (r > 2147483647.0 || r < -2147483647.0) m_type = 0;
    else m_type = static_cast<int>(r);
}

void cFaultSlipDataValidation::DataFormat(const std::string& text) {
    if (text.empty()) {
        m_plane = 1;
        m_line = 1;
        return;
    }
    m_plane = FormatDigit(text.front());
    m_line = FormatDigit(text.back());
}

// The number is stored unchecked. A column that no switch knows gets "Undefined data object" as
// its object and an empty text as its format help.
void cFaultSlipDataValidation::DataCol(int column) { m_col = column; }

void cFaultSlipDataValidation::DataValue(const std::string& text) { m_value = text; }

std::string cFaultSlipDataValidation::DataTypeDescription() const { return DataTypeText(); }
std::string cFaultSlipDataValidation::DataObjectDescription() const { return DataObjectText(); }
std::string cFaultSlipDataValidation::DataStringFormat() const { return DataStringFormatKey(); }

std::string cFaultSlipDataValidation::DataFormatDescription() const {
    // Column help takes precedence, and an empty result is the signal to go on to the notation.
    // That happens for columns 4 to 7, whose help depends on the format digits, and for unknown
    // columns, where the key and so the final text are empty too.
    std::string help = DataColumnHelp();
    if (!help.empty()) return help;
    return NotationHelp(DataStringFormatKey());
}

std::string cFaultSlipDataValidation::DataTypeText() const {
    switch (m_type) {
    case 1:
        return "1 - Fault plane with slip line (slickenside)  -  also foliation with mineral "
               "lineation (defined as 'F')";
    case 2: return "2 - Two conjugated shear planes";
    case 3: return "3 - Shear plane with tension fracture";
    case 4: return "4 - Plane (Fracture, Bedding, Foliation)";
    case 5: return "5 - Focal mechanism: Movement and auxilliary planes & type";
    case 6: return "6 - Focal mechanism: Movement plane, slip line & slip sense";
    case 7: return "7 - Focal mechanism: P and T kinematic axes";
    case 8:
        return "8 - Line (Fold, Crenulation or Boudinage axis, Intersection line, Stylolite "
               "column..)";
    case 9: return "9 - Current direction from bedding and current planes";
    case 10: return "10 - Horizontal stresses from Sigma 1, Sigma 3 and R ratio";
    case 11: return "11 - Lineament: azimuth and length";
    case 12: return "12 - Lineament from start and end point";
    default: return "Undefined data type";
    }
}

// Names what a cell holds, whatever notation it is written in, except for column 8 of type 1. The
// columns are grouped by the object they belong to, so the two cells of one plane or line share an
// answer.
std::string cFaultSlipDataValidation::DataObjectText() const {
    const int t = m_type;
    switch (m_col) {
    case 1: return "Data ID";
    case 2: return "Data Format (how orientation data are defined)";
    case 3:
        return "Data Type (faults, fractures, focal mechanisms, lineations, current bedding, "
               "lineaments, stress tensor...)";
    // The first object of the row, in the input columns 4 and 5 and in two later pairs of columns.
    // Type 8 has no first object, as its line sits in the second group.
    case 4: case 5: case 15: case 16: case 22: case 23:
        switch (t) {
        case 1: return "Fault plane";
        case 2: return "Shear Plane 1";
        case 3: return "Shear Plane";
        case 4: return "Plane";
        case 5: return "Focal plane 1";
        case 6: return "Shear Plane";
        case 7: return "P axis";
        case 8: return "Not used";
        case 9: return "Bedding plane";
        case 10: return "Sigma 1 axis";
        case 11: case 12: return "Lineament";
        default: return "Undefined data object";
        }
    // The second object of the row. Types 4 and 11 have none, since their single object is in the
    // first group.
    case 6: case 7: case 17: case 18: case 24: case 25:
        switch (t) {
        case 1: return "Slip line";
        case 2: return "Shear Plane 2";
        case 3: return "Tension fracture";
        case 4: return "Not used";
        case 5: return "Focal plane 2";
        case 6: return "Slip line";
        case 7: return "T axis";
        case 8: return "Line (Fold axis/Stylolite column)";
        case 9: return "Current plane";
        case 10: return "Sigma 3 axis";
        case 11: return "Not used";
        // The input cells of a type 12 row hold the end point of the lineament.
        case 12: return (m_col == 6 || m_col == 7) ? "Lineament" : "Not used";
        default: return "Undefined data object";
        }
    case 8:
        switch (t) {
        case 1:
            // With line digit 4 the sign of the rake carries the slip sense, so the text points to
            // the rake instead of asking for a letter. Format "14" takes this branch and "13" does
            // not. Type 6 keeps the plain wording under every format.
            return Digit(m_line) == 4 ? "Slip sense given by the sign of the Rake angle"
                                      : "Slip sense";
        case 2: case 3: case 7: return "Inferred slip sense";
        case 4: return "Type of planar structure";
        case 5: return "Type of focal mechanism";
        case 6: return "Slip sense";
        case 8: return "Type of linear structure";
        case 9: case 11: case 12: return "Not Used";
        case 10: return "Stress Ratio R";
        default: return "";
        }
    case 9:
        if (t == 11 || t == 12) return "Not Used";
        return "Confidence Level (degree of confidence for the slip sense determination)";
    case 10:
        if (t == 11 || t == 12) return "Not Used";
        return "Weight Factor (importance given to the data during the processing: observed "
               "fault dimension or earthquake magnitude)";
    // The order of the tests matters little here because the ranges do not overlap: 2 and 3 are
    // fixed as neoformed, 8 to 12 have no activation, and the remaining types, undefined ones
    // included, reach the general text.
    case 11:
        if (t == 2 || t == 3) return "Always neoformed";
        if (t >= 8 && t <= 12) return "Not Used";
        return "Activation Type (neoformed fault: Coulomb rupture criteria or reactivated "
               "fault: frictional sliding criteria)";
    case 12:
        if (t == 1 || t == 8) return "Striae Intensity (description of how the striae is expressed)";
        return "Not Used";
    case 13:
        return "Subset Index (used for grouping data into subset: two digit integer and one "
               "digit decimal)";
    case 14: return "Comments";
    // Types 4 and 8 classify a structure rather than a movement, so they are singled out before
    // the slip-sense wording that the other types share.
    case 19: case 26:
        if (t == 4) return "Full plane/ fracture type";
        if (t == 8) return "Full line / axis type";
        return "Full fault slip sense";
    case 20: case 27: return "Subset Index (Temp)";
    case 21: case 28: return "Subset Index (Current)";
    default: return "Undefined data object";
    }
}

// Tells the user what may be entered in a column or what its value means. An empty result is
// meaningful: DataFormatDescription then looks for a notation text, so a new column that needs no
// help of its own should return a real text if that step is not wanted.
std::string cFaultSlipDataValidation::DataColumnHelp() const {
    const int t = m_type;
    // Fetched once so that the decimal examples below show the same separator that the rest of the
    // data model uses. With "." the index example reads "1.2  or 15.3".
    const std::string sep = Sep();
    switch (m_col) {
    case 1:
        return JoinLines({"Unique data identificator composed of ",
                          "a prefix (text) and a formatted numeric value, separated by (-) ", "",
                          "Example of Id: XX-001", "", "Rem: ",
                          "    - The default prefix is the outcrop code",
                          "    - The Id number is automatically incremented"});
    case 2:
        return JoinLines({"11-44", "First digit: format for planes",
                          "  (1) = dip-angle / dip direction", "  (2) = dip-direction / dip-angle",
                          "  (3) = strike (0-180°) / dip-angle (with N, E, S or W)",
                          "  (4) = strike (0-360°) / dip-angle (dip-dir. = strike + 90°)", "",
                          "Second digit: format for lines", "- lines defined independently of a plane:",
                          "  (1) = plunge / azimuth", "  (2) = azimuth / plunge",
                          "- lines defined in a plane:", "  (3) = pitch (with N,E,S or W) or Trend",
                          "  (4) = Rake or Slip (+/- 0-360°)"});
    case 3:
        return JoinLines(
            {"1 - Fault plane with slip line (slickenside)  -  also foliation with mineral "
             "lineation (defined as 'F')",
             "2 - Two conjugated shear planes", "3 - Shear plane with tension fracture",
             "4 - Plane alone (Fracture, Bedding, Foliation)",
             "5 - Focal mechanism: Movement and auxilliary planes & type",
             "6 - Focal mechanism: Movement plane, slip line & slip sense",
             "7 - Focal mechanism: P and T kinematic axes",
             "8 - Line alone (Fold or Boudinage axis, Stylolite peak..)",
             "9 - Current direction from bedding and current planes",
             "10 - Horizontal stresses from Sigma 1, Sigma 3 and R ratio",
             "11 - Lineament: azimuth and length", "12 - Lineament from start and end point"});
    // Left empty on purpose, as DataFormatDescription then builds the text from the plane and line
    // digits. Any text returned here would hide the notation help.
    case 4: case 5: case 6: case 7: return "";
    case 8:
        // The letters have no meaning without the type: "C" is a contraction plane for type 4, a
        // compressional mechanism for type 5 and a crenulation axis for type 8. A letter added to
        // one list therefore says nothing about the others.
        switch (t) {
        case 1:
            return JoinLines({"For slickensided faults:", " (N)ormal", " (I)nverse or (T)hrust",
                              " (D)extral or (R)ight-lateral", " (S)inistral or (L)eft-lateral",
                              " (X) = Unknown", "", "For foliation with mineral lineation:", " (F)"});
        case 2:
            return JoinLines({"Slip sense deduced for shear plane 1 from its relation with shear plane 2",
                              "(N)ormal", "(I)nverse or (T)hrust", "(D)extral or (R)ight-lateral",
                              "(S)inistral or (L)eft-lateral", "(X) = Unknown"});
        case 3:
            return JoinLines({"Slip sense deduced for shear plane from its relation with the tension joint",
                              "(N)ormal", "(I)nverse or (T)hrust", "(D)extral or (R)ight-lateral",
                              "(S)inistral or (L)eft-lateral", "(X) = Unknown"});
        case 4:
            return JoinLines({"(B)edding plane",
                              "(T)ension fracture (plume joint, vein, dyke, fissure,..)",
                              "(H)ybrid fracture", "(M)ovement (Shear fracture)",
                              "(N,I,D,S) = Shear fracture with apparent sense of movement",
                              "(C)ontraction plane (stylolite, fracture cleavage)",
                              "(F)oliation plane", "(U)nactivated plane", "(X) = Unknown"});
        case 5:
            return JoinLines({"(E)xtentional    (N --> E)", "(C)ompressional (I, R --> C)",
                              "(X) Unknown"});
        case 6:
            return JoinLines({"(N)ormal", "(I)nverse or (T)hrust", "(D)extral or (R)ight-lateral",
                              "(S)inistral or (L)eft-lateral", "(X) = Unknown"});
        case 7: return "Slip sense on focal planes deduced from P and T axes";
        case 8:
            return JoinLines({"(F)old Axis", "(C)renulation Axis", "(B)oudinage Axis",
                              "(I)ntersection lineation", "(M)ineral lineation",
                              "(S)tylolite column", "(X) = Unknown"});
        case 9: case 11: case 12: return "Unused";
        case 10: return "Stress Ratio R (0.0 to 1.0)";
        default: return "Undefined data format";
        }
    case 9:
        if (t == 11 || t == 12) return "Unused";
        return JoinLines({"(C) = Certain", "(P) = Probable", "(S) = Supposed", "(X) = Unknown"});
    case 10:
        if (t == 4 || t == 6) return "Magnitude of the earthquake (preferably Mw)";
        if (t == 11 || t == 12) return "Unused";
        return JoinLines({"0 - 1     (DOS Orvane.DAT format",
                          "0" + sep + "0 - 9" + sep + "9 (Orvane formats)"});
    case 11:
        switch (t) {
        case 1:
            return JoinLines({"  For faults and focal mechanisms: Process as",
                              "(1) = (N)eoformed fault", "(2) = (R)eactivated fault",
                              "(3) = (X) Activation type unknown"});
        case 2: case 3: return "(1) = (N)eoformed  fault or fracture";
        case 4:
            return JoinLines({"  For Tension, Hybrid, Compression and non-activated fractures: ",
                              "  Unused", "", "  For Shear fracture: Process as",
                              "  (1) = (N)eoformed fracture", "  (2) = (R)eactivated fracture",
                              "  (3) = (X) Activation type unknown"});
        case 5: case 6: case 7: return "(2) = Focal plane considered as reactivated";
        default: return "Unused";
        }
    case 12:
        switch (t) {
        case 1:
            return JoinLines({"(0) = No striae", "(1) = Weakly marked", "(2) = Well marked",
                              "(3) = Profound", "(4) = Corrugation"});
        case 8:
            return JoinLines({"Stylolite column: ", "(1) = Weakly marked", "(2) = Well marked",
                              "(3) = Profound", "(4) = Very large"});
        case 10: case 11: case 12: return "Unused";
        default: return "(0) = No striae";
        }
    case 13: case 20: case 21: case 27: case 28:
        // The primary index may have one or two digits and the secondary has one, so "15" and "3"
        // around the separator form the longest value. The five index columns share this text
        // whatever the type.
        return JoinLines({"Primary Index (0-99) separated by (" + sep + ") from a Secondary Index (0-9)",
                          "ex: 1" + sep + "2  or 15" + sep + "3"});
    case 14:
        return "Any field observation that can be useful to know during data processing and inversion";
    // From here to column 18 the text depends on the type alone, not on the format digits. For a
    // type 1 row in format "34", column 15 is still a dip angle, although input column 4 of the
    // same row is a strike.
    case 15:
        if (t >= 1 && t <= 6) return "Dip angle";
        if (t == 7) return "Plunge angle";
        if (t == 8) return "Unused";
        return "Undefined data format";
    case 16:
        if (t >= 1 && t <= 6) return "Dip direction";
        if (t == 7) return "Azimuth";
        if (t == 8) return "Unused";
        return "Undefined data format";
    // Columns 17 and 18 describe the second object and split the types alike: plunge and azimuth
    // for one group, dip angle and dip direction for the other. A type moved between groups here
    // must be moved in column 18 as well, or the pair would mix a line with a plane.
    case 17:
        if (t == 1 || t == 7 || t == 8) return "Plunge angle";
        if (t == 2 || t == 3 || t == 5 || t == 6) return "Dip angle";
        if (t == 4) return "Unused";
        return "Undefined data format";
    case 18:
        if (t == 1 || t == 7 || t == 8) return "Azimuth";
        if (t == 2 || t == 3 || t == 5 || t == 6) return "Dip direction";
        if (t == 4) return "Unused";
        return "Undefined data format";
    // Lists the full codes, which for types 4 and 8 are the letter of column 8 followed by J for
    // planes and A for lines. The second letter separates codes that begin alike, such as BJ for
    // bedding and BA for a boudinage axis.
    case 19: case 26:
        if ((t >= 1 && t <= 3) || (t >= 5 && t <= 7))
            return JoinLines({"Combination of:", "(N) = Normal", "(I) = Inverse or Reverse",
                              "(D) = Dextral", "(S) = Sinistral", "(X) = Slip sense unknown"});
        if (t == 4)
            return JoinLines({"(BJ) = Bedding plane",
                              "(TJ) = Tension fracture (plume joint, vein, dyke, fissure,..)",
                              "(HJ) = Hybrid fracture", "(MJ) = Shear fracture (with Movement)",
                              "(NJ,IJ,DJ,SJ) = Shear fracture with apparent slip sense",
                              "(CJ) = Contraction fracture", "(FJ) = Foliation plane",
                              "(XJ) = Unknown type of plane or joint"});
        if (t == 8)
            return JoinLines({"(FA) = Fold Axis", "(CA) = Crenulation Axis",
                              "(IA) = Intersection lineation", "(BA) = Boudinage Axis",
                              "(SA) = Stylolite column", "(MA) = Mineral lineation",
                              "(XA) = Unknown type of line or axis"});
        return "Undefined data format";
    // One answer serves both objects: columns 22 and 24 hold the angles, 23 and 25 the directions.
    // The lists of types in the two cases must stay equal so that each pair is either used or
    // unused as a whole.
    case 22: case 24:
        if (t == 2 || t == 5 || t == 6 || t == 7) return "Dip angle";
        if (t == 1 || t == 3 || t == 4 || t == 8) return "Unused";
        return "Undefined data format";
    case 23: case 25:
        if (t == 2 || t == 5 || t == 6 || t == 7) return "Dip direction";
        if (t == 1 || t == 3 || t == 4 || t == 8) return "Unused";
        return "Undefined data format";
    default: return "";
    }
}

// Reduces type, format and column to the name of the notation expected in an input cell. For a
// type 1 row in format "34", columns 4 to 7 give "Strike180", "DipNSEW", "Rake" and "Unused".
// Columns outside 4 to 7 give an empty key, while an undefined type inside that range gives
// "Undefined".
std::string cFaultSlipDataValidation::DataStringFormatKey() const {
    const int t = m_type;
    if (m_col < 4 || m_col > 7) return "";
    if (!Defined(t)) return "Undefined";
    // Digit keeps both indexes within 1 to 4, so the lookups below stay inside their five-element
    // tables and never reach the empty entry at 0.
    const int P = Digit(m_plane);
    const int L = Digit(m_line);
    // The two tables are read in parallel, one entry per plane digit: digit 1 pairs "Dip" with
    // "Dir", digit 2 swaps them, and digits 3 and 4 pair a strike with the form of dip that fixes
    // the side the plane dips to.
    static const char* planeA[] = {"", "Dip", "Dir", "Strike180", "Strike360"};
    static const char* planeB[] = {"", "Dir", "Dip", "DipNSEW", "DipStrike"};
    // For lines that stand alone, without a plane in the row to measure a pitch or rake in. Only
    // digit 1 puts the plunge first; digits 2, 3 and 4 all read as azimuth then plunge, so format
    // "13" on a type 7 row gives "Azimuth" in column 4 and "Plunge" in column 5.
    const auto freeA = [L]() -> std::string { return L == 1 ? "Plunge" : "Azimuth"; };
    const auto freeB = [L]() -> std::string { return L == 1 ? "Azimuth" : "Plunge"; };
    // The four columns split two ways: 4 and 5 are the first object, 6 and 7 the second, and
    // within each object the even column is cell A.
    const bool first = (m_col == 4 || m_col == 5);
    const bool cellA = (m_col == 4 || m_col == 6);
    if (first) {
        switch (t) {
        case 7: case 10: return cellA ? freeA() : freeB();
        case 8: return "Unused";
        case 11: return cellA ? "Azimuth" : "Length";
        case 12: return cellA ? "Xcoord" : "Ycoord";
        default: return cellA ? planeA[P] : planeB[P];
        }
    }
    // Reached only for columns 6 and 7, since each branch of the switch above returns. Types 2, 3,
    // 5 and 9 hold a second plane here and reuse the plane digit, so both planes of a row share
    // one notation.
    switch (t) {
    case 2: case 3: case 5: case 9: return cellA ? planeA[P] : planeB[P];
    case 1: case 6: {
        // A slip line lies in the plane of its own row, so all four line digits apply. Pitch,
        // trend and rake are single values, which is why digits 3 and 4 leave cell B unused.
        static const char* slipA[] = {"", "Plunge", "Azimuth", "Pitch/Trend", "Rake"};
        static const char* slipB[] = {"", "Azimuth", "Plunge", "Unused", "Unused"};
        return cellA ? slipA[L] : slipB[L];
    }
    case 7: case 8: case 10: return cellA ? freeA() : freeB();
    case 12: return cellA ? "Xcoord" : "Ycoord";
    // Undefined types have already returned above, so this default stands for valid types that
    // lack a second object.
    default: return "Unused";  // types 4 and 11
    }
}

// Expects the exact keys that DataStringFormatKey returns, matched by whole text and case. A key
// added or renamed there needs the same change here; otherwise the lookup falls through to the
// empty text and the cell shows no help.
std::string cFaultSlipDataValidation::NotationHelp(const std::string& key) {
    if (key == "Dip") return "Dip angle (00-90°)         (Ex.: 35) ";
    if (key == "Dir") return "Dip direction (000-360°)   (Ex.: 135)";
    if (key == "DipNSEW") return "Dip angle (00-90°) + Direction of dip (N,S,E,W)  (Ex.: 45N)";
    if (key == "DipStrike")
        return JoinLines({"Dip angle (00-90°)   (Ex.: 45)", "(Direction of dip = strike+90°)"});
    if (key == "Strike180") return "Strike (000-180°)    (Ex.: 175)";
    if (key == "Strike360") return "Strike (000-360°)    (Ex.: 335)";
    if (key == "Plunge") return "Plunge angle (00-90°)   (Ex.: 35)";
    if (key == "Azimuth") return "Azimuth (000-360°)     (Ex.: 135)";
    if (key == "Pitch/Trend")
        return JoinLines({"Pitch angle (00-90°) + Direction of dip (N,S,E,W)  (Ex.: 85E)",
                          "or Trend (000-360°)    (Ex.: 335)"});
    if (key == "Rake")
        return JoinLines({"Rake (+/- 000-180°)       (Ex.: -145)", "",
                          "Normal fault    : Rake = -180,0", "Reverse fault  : Rake = 0,+180",
                          "Sinistral fault   : Rake = 0      --> ",
                          "Dextral fault    : Rake = +/-180 --> "});
    if (key == "Length") return "Length of lineament segment, a whole number 0-999 (Ex.: 135)";
    if (key == "Xcoord") return "X coordinate of lineament extremity (Ex.: 0,235)";
    if (key == "Ycoord") return "Y coordinate of lineament extremity (Ex.: 2,005)";
    if (key == "Undefined") return "Undefined data format";
    if (key == "Unused") return "Not used";
    return "";
}
