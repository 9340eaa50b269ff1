/*
 * Keeps each default of a new data row in step between its stored text and a list position. A
 * Refresh method rebuilds its list and passes a position to Select, which drops any position the
 * list lacks. The matching reader takes the value back from the selected entry, mostly as its
 * first character, so the leading code of an entry is the data and the rest is label. Type codes
 * are read from the position instead, and weights and indexes are assembled from several digit
 * lists around the separator from mDataModelText::Sep.
 */
#include "datamodel/cDefaults.h"

#include <initializer_list>

#include "datamodel/mDataModelText.h"
#include "platform/forms/ListBase.h"
#include "platform/forms/TextBox.h"

namespace {

// Clearing first lets a list be refreshed repeatedly without doubling its entries. Positions
// follow the order given here, and the callers compute selections from that order.
void Fill(forms::ListBase& list, std::initializer_list<const char*> entries) {
    list.Clear();
    for (const char* e : entries) list.AddItem(e);
}

// Adding the digits in ascending order makes each position equal to its digit, which DigitPosition
// relies on.
void FillDigits(forms::ListBase& list) {
    list.Clear();
    for (char c = '0'; c <= '9'; ++c) list.AddItem(std::string(1, c));
}

// Selects the entry at position, or none when there is no such entry.
void Select(forms::ListBase& list, int position) {
    // The bounds check covers stored values with no entry: type "11" asks for position 10 in a
    // list of ten and ends with no selection.
    list.ListIndex(position >= 0 && position < list.ListCount() ? position : -1);
}

int DigitPosition(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

// Position given by a text that is a plain whole number; -1 for any other text.
int NumberPosition(const std::string& text) {
    const auto n = mDataModelText::StrictInteger(text);
    return n ? *n : -1;
}

std::string Selected(const forms::ListBase& list) {
    const int i = list.ListIndex();
    return i >= 0 ? list.List(i) : std::string();
}

// With no selection the text is empty, and substr(0, 1) of an empty string is valid and stays
// empty.
std::string FirstChar(const forms::ListBase& list) { return Selected(list).substr(0, 1); }

}  // namespace

void cDefaults::RefreshIdPrefix(const std::string& prefix, forms::TextBox& box) { box.Text(prefix); }
std::string cDefaults::IdPrefix(const forms::TextBox& box) const { return box.Text(); }

void cDefaults::RefreshDT(const std::string& type, forms::ListBase& list) {
    Fill(list, {"1 - Fault plane with slip line (slickenside)", "2 - Two conjugated shear planes",
                "3 - Shear plane with tension fracture", "4 - Plane (Fracture, Bedding, Foliation)",
                "5 - Focal mechanism: Movement and auxiliary planes & type",
                "6 - Focal mechanism: Movement plane, slip line & slip sense",
                "7 - Focal mechanism: P and T kinematic axes",
                "8 - Line (Fold or Boudinage axis, Stylolite column..)",
                "9 - Current direction from general and oblique bedding",
                "10 - Horizontal stresses from Sigma 1, Sigma 3 and R ratio"});
    // Type codes start at 1 and positions at 0, so "10" selects position 9. Text that is no whole
    // number arrives as -2 and selects nothing.
    Select(list, type.empty() ? 0 : NumberPosition(type) - 1);
}

// Built from the position because FirstChar would cut "10" down to "1". The entry order in
// RefreshDT therefore defines the codes.
std::string cDefaults::Dt(const forms::ListBase& list) const {
    const int i = list.ListIndex();
    return i >= 0 ? std::to_string(i + 1) : std::string();
}

void cDefaults::RefreshFormatCombos(const std::string& format, forms::ListBase& cboPlanes,
                                   forms::ListBase& cboLines) {
    Fill(cboPlanes, {"1 - Dip angle/direction", "2 - Dip direction/angle", "3 - Strike (0-180°)",
                     "4 - Strike (0-360°)"});
    Fill(cboLines, {"1 - Plunge angle/azimuth", "2 - Plunge azimuth/angle", "3 - Pitch or Trend",
                    "4 - Rake"});
    // Falls back to the first entry for an empty or unknown digit, unlike the other lists that end
    // up unselected. A one-character format sets both lists, as front and back are then the same
    // character.
    const auto position = [](const std::string& f, bool first) {
        if (f.empty()) return 0;
        const char c = first ? f.front() : f.back();
        return (c >= '1' && c <= '4') ? c - '1' : 0;
    };
    Select(cboPlanes, position(format, true));
    Select(cboLines, position(format, false));
}

std::string cDefaults::Format(const forms::ListBase& cboPlanes, const forms::ListBase& cboLines) const {
    return FirstChar(cboPlanes) + FirstChar(cboLines);
}

void cDefaults::RefreshCL(const std::string& level, forms::ListBase& list) {
    Fill(list, {"C - Certain", "P - Probable", "S - Supposed", "X - Unknown"});
    // Position 3, "X", stands for every level other than C, P and S, the empty text included.
    int position = 3;
    if (level == "C") position = 0;
    else if (level == "P") position = 1;
    else if (level == "S") position = 2;
    Select(list, position);
}

std::string cDefaults::CL(const forms::ListBase& list) const { return FirstChar(list); }

void cDefaults::RefreshWF(const std::string& weight, forms::ListBase& units, forms::ListBase& decimals) {
    FillDigits(units);
    FillDigits(decimals);
    if (weight.empty()) {
        Select(units, 1);
        Select(decimals, 0);
        return;
    }
    // Only the outer characters count, so "0.5" and "0,5" both select 0 and 5.
    Select(units, DigitPosition(weight.front()));
    Select(decimals, DigitPosition(weight.back()));
}

std::string cDefaults::WF(const forms::ListBase& units, const forms::ListBase& decimals) const {
    return Selected(units) + mDataModelText::Sep() + Selected(decimals);
}

void cDefaults::RefreshAT(const std::string& activation, forms::ListBase& list) {
    Fill(list, {"0 - Unactivated", "1 - Neoformed", "2 - Reactivated", "3 - Undefined"});
    // These codes start at 0, so the number is already the position.
    Select(list, activation.empty() ? 0 : NumberPosition(activation));
}

std::string cDefaults::AT(const forms::ListBase& list) const { return FirstChar(list); }

void cDefaults::RefreshSI(const std::string& striae, forms::ListBase& list) {
    Fill(list, {"0 - No striae", "1 - Slight striae", "2 - Medium striae", "3 - Profound striae",
                "4 - Corrugation"});
    Select(list, striae.empty() ? 0 : NumberPosition(striae));
}

std::string cDefaults::SI(const forms::ListBase& list) const { return FirstChar(list); }

void cDefaults::RefreshIndex(const std::string& index, forms::ListBase& tens, forms::ListBase& units,
                             forms::ListBase& decimals) {
    FillDigits(tens);
    FillDigits(units);
    FillDigits(decimals);
    const std::size_t n = index.size();
    if (n == 0) {
        Select(tens, 1);
        Select(units, 1);
        Select(decimals, 1);
        return;
    }
    // The length decides the layout: "15.3" selects 1, 5 and 3, while "1.2" selects 0, 1 and 2.
    // Other lengths leave the units unselected.
    Select(tens, n < 4 ? 0 : DigitPosition(index[0]));
    if (n == 3) Select(units, DigitPosition(index[0]));
    else if (n == 4) Select(units, DigitPosition(index[1]));
    else Select(units, -1);
    Select(decimals, DigitPosition(index.back()));
}

std::string cDefaults::Index(const forms::ListBase& tens, const forms::ListBase& units,
                             const forms::ListBase& decimals) const {
    std::string t = Selected(tens);
    // Dropping a zero ten yields "1.2" rather than "01.2", the three-character form that
    // RefreshIndex reads back with tens 0.
    if (t == "0") t.clear();
    return t + Selected(units) + mDataModelText::Sep() + Selected(decimals);
}

void cDefaults::RefreshComment(const std::string& comment, forms::TextBox& box) { box.Text(comment); }
std::string cDefaults::Comment(const forms::TextBox& box) const { return box.Text(); }

void cDefaults::RefreshWM(int mode, forms::ListBase& list) {
    Fill(list, {"1 - Arithmetic (* weight)", "2 - Square (* weight^2)", "3 - Exponential (* 10^weight)"});
    // The mode is itself the position, so mode 0 selects the entry labelled 1.
    Select(list, mode);
}
