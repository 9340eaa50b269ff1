/*
 * Checks the round trip between stored default values and the lists or text boxes of the defaults
 * dialogs. A Refresh call fills a control and selects the entry for a stored value; the matching
 * reader then turns that selection back into the short code. The control carries the state between
 * the two calls, so the tests refresh first and read second. Many cases are empty or unknown
 * values, where some lists fall back to a default entry and others are left with nothing selected.
 */
#include <gtest/gtest.h>

#include <string>

#include "datamodel/cDefaults.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"

namespace {

using forms::ComboBox;

// Drop-down lists used by the defaults dialogs.
struct Lists {
    ComboBox a, b, c;
    Lists() {
        for (ComboBox* box : {&a, &b, &c}) box->Style(2);
    }
};

// A negative ListIndex means that nothing is selected; testing it first keeps List from being
// asked for entry -1, and the marker text lets a table row expect "no selection".
std::string Current(const ComboBox& box) {
    return box.ListIndex() >= 0 ? box.List(box.ListIndex()) : std::string("<none>");
}

TEST(EntryVocabularies, FormatLists) {
    struct Case { const char* format; const char* plane; const char* line; const char* read; };
    // The first digit selects the plane notation and the second the line notation. A single digit
    // serves for both, so "3" reads back as "33", while an empty or unreadable format falls back
    // to "11".
    const Case cases[] = {
        {"24", "2 - Dip direction/angle", "4 - Rake", "24"},
        {"", "1 - Dip angle/direction", "1 - Plunge angle/azimuth", "11"},
        {"x9", "1 - Dip angle/direction", "1 - Plunge angle/azimuth", "11"},
        {"3", "3 - Strike (0-180°)", "3 - Pitch or Trend", "33"},
        {"42", "4 - Strike (0-360°)", "2 - Plunge azimuth/angle", "42"},
    };
    // One set of lists serves all rows, so a count of 4 after the second row also shows that a
    // refresh replaces the old entries.
    cDefaults d;
    Lists l;
    for (const auto& c : cases) {
        d.RefreshFormatCombos(c.format, l.a, l.b);
        EXPECT_EQ(l.a.ListCount(), 4);
        EXPECT_EQ(l.b.ListCount(), 4);
        EXPECT_EQ(Current(l.a), c.plane) << c.format;
        EXPECT_EQ(Current(l.b), c.line) << c.format;
        EXPECT_EQ(d.Format(l.a, l.b), c.read) << c.format;
    }
}

TEST(EntryVocabularies, SingleLists) {
    cDefaults d;
    ComboBox box;
    box.Style(2);
    d.RefreshDT("10", box);
    EXPECT_EQ(box.ListCount(), 10);
    EXPECT_EQ(Current(box), "10 - Horizontal stresses from Sigma 1, Sigma 3 and R ratio");
    EXPECT_EQ(d.Dt(box), "10");
    // List counts from 0, so index 7 holds data type 8.
    EXPECT_EQ(box.List(7), "8 - Line (Fold or Boudinage axis, Stylolite column..)");
    d.RefreshDT("", box);
    EXPECT_EQ(d.Dt(box), "1");
    EXPECT_EQ(box.ListCount(), 10);  // refilled, not appended

    struct Case { const char* value; const char* entry; const char* read; };
    // The match is case-sensitive: "c" is not "C" and ends up as unknown, just as an empty value
    // does.
    const Case levels[] = {{"C", "C - Certain", "C"}, {"P", "P - Probable", "P"}, {"S", "S - Supposed", "S"},
                           {"X", "X - Unknown", "X"}, {"c", "X - Unknown", "X"}, {"", "X - Unknown", "X"}};
    for (const auto& c : levels) {
        d.RefreshCL(c.value, box);
        EXPECT_EQ(Current(box), c.entry) << c.value;
        EXPECT_EQ(d.CL(box), c.read);
    }
    // Empty means 0 here, but a code outside the list selects nothing and reads back as an empty
    // string instead of falling back to an entry.
    const Case activations[] = {{"", "0 - Unactivated", "0"}, {"1", "1 - Neoformed", "1"},
                                {"2", "2 - Reactivated", "2"}, {"3", "3 - Undefined", "3"},
                                {"7", "<none>", ""}, {"N", "<none>", ""}};
    for (const auto& c : activations) {
        d.RefreshAT(c.value, box);
        EXPECT_EQ(Current(box), c.entry) << c.value;
        EXPECT_EQ(d.AT(box), c.read);
    }
    const Case striae[] = {{"", "0 - No striae", "0"}, {"4", "4 - Corrugation", "4"},
                           {"2", "2 - Medium striae", "2"}, {"5", "<none>", ""}};
    for (const auto& c : striae) {
        d.RefreshSI(c.value, box);
        EXPECT_EQ(Current(box), c.entry) << c.value;
        EXPECT_EQ(d.SI(box), c.read);
    }
    // The weighting mode is passed as a position counted from 0, so 2 selects the entry that
    // starts with "3".
    d.RefreshWM(2, box);
    EXPECT_EQ(Current(box), "3 - Exponential (* 10^weight)");
    d.RefreshWM(0, box);
    EXPECT_EQ(Current(box), "1 - Arithmetic (* weight)");
    EXPECT_EQ(box.ListCount(), 3);
}

TEST(EntryVocabularies, WeightFactorUnderBothSeparators) {
    struct Case { const char* sep; const char* value; const char* read; };
    // The stored text may use either decimal sign, but the value read back uses the current one:
    // "0.5" gives "0,5" under a comma. An empty value becomes one.
    const Case cases[] = {
        {",", "2,0", "2,0"}, {".", "2,0", "2.0"}, {",", "", "1,0"}, {".", "", "1.0"},
        {",", "0.5", "0,5"}, {".", "9.9", "9.9"},
    };
    cDefaults d;
    Lists l;
    for (const auto& c : cases) {
        ScopedDecimalSeparator sep(c.sep);
        d.RefreshWF(c.value, l.a, l.b);
        EXPECT_EQ(l.a.ListCount(), 10);
        EXPECT_EQ(l.b.ListCount(), 10);
        EXPECT_EQ(d.WF(l.a, l.b), c.read) << c.value << " " << c.sep;
    }
}

TEST(EntryVocabularies, SubsetIndex) {
    struct Case { const char* value; const char* tens; const char* units; const char* decimals; const char* read; };
    // Tens, units and decimal each have their own list. A list without a selection adds nothing to
    // the result: "12345" selects tens 1 and decimal 5 but no units, and so reads "1,5".
    const Case cases[] = {
        {"12,3", "1", "2", "3", "12,3"},
        {"5,0", "0", "5", "0", "5,0"},
        {"", "1", "1", "1", "11,1"},
        {"7,9", "0", "7", "9", "7,9"},
        {"12345", "1", "<none>", "5", "1,5"},
        {"9", "0", "<none>", "9", ",9"},
    };
    ScopedDecimalSeparator sep(",");
    cDefaults d;
    Lists l;
    for (const auto& c : cases) {
        d.RefreshIndex(c.value, l.a, l.b, l.c);
        EXPECT_EQ(Current(l.a), c.tens) << c.value;
        EXPECT_EQ(Current(l.b), c.units) << c.value;
        EXPECT_EQ(Current(l.c), c.decimals) << c.value;
        EXPECT_EQ(d.Index(l.a, l.b, l.c), c.read) << c.value;
    }
    // Tens "0" are left out of the index; any other tens digit leads it.
    l.a.ListIndex(0);
    l.b.ListIndex(7);
    l.c.ListIndex(9);
    EXPECT_EQ(d.Index(l.a, l.b, l.c), "7,9");
    l.a.ListIndex(1);
    EXPECT_EQ(d.Index(l.a, l.b, l.c), "17,9");
}

TEST(EntryVocabularies, TextBoxes) {
    cDefaults d;
    forms::TextBox box;
    d.RefreshIdPrefix("OUT-3", box);
    EXPECT_EQ(d.IdPrefix(box), "OUT-3");
    // The blanks at both ends must survive, so neither the refresh nor the reader may trim the
    // comment.
    d.RefreshComment("  fault zone  ", box);
    EXPECT_EQ(d.Comment(box), "  fault zone  ");
}

}  // namespace
