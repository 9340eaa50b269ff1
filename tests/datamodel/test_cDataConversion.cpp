#include <gtest/gtest.h>

#include <array>
#include <string>

#include "datamodel/cDataConversion.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

using Row = std::array<std::string, 4>;

struct Result {
    Row cells;
    std::string fullSlip;
};

Result Convert(cDataConversion& c, const std::string& type, const std::string& in,
               const std::string& out, const Row& row, const std::string& slip) {
    c.DataType(type);
    c.InDataFormat(in);
    c.OutDataFormat(out);
    c.Ori1A(row[0]);
    c.Ori1B(row[1]);
    c.Ori2A(row[2]);
    c.Ori2B(row[3]);
    c.SingleSlip(slip);
    c.Convert();
    return {{c.Ori1A(), c.Ori1B(), c.Ori2A(), c.Ori2B()}, c.FullSlip()};
}

Result Convert(const std::string& type, const std::string& in, const std::string& out,
               const Row& row, const std::string& slip = "") {
    cDataConversion c;
    return Convert(c, type, in, out, row, slip);
}

TEST(FormatConversion, StoredFormatsAndType) {
    cDataConversion c;
    const std::pair<const char*, const char*> formats[] = {
        {"", "00"}, {"15", "10"}, {"3", "33"}, {"44", "44"}, {"x2", "02"}};
    for (const auto& [in, stored] : formats) {
        c.OutDataFormat(in);
        EXPECT_EQ(c.OutDataFormat(), stored) << in;
    }
}

TEST(FormatConversion, Planes) {
    struct Case { const char* type; const char* in; const char* out; Row row; Row expected; };
    const Case cases[] = {
        {"4", "21", "11", {"135", "35", "", ""}, {"35", "135", "", ""}},
        {"4", "11", "41", {"35", "090", "", ""}, {"000", "35", "", ""}},
        {"4", "11", "41", {"35", "045", "", ""}, {"315", "35", "", ""}},
        {"4", "41", "11", {"350", "40", "", ""}, {"40", "080", "", ""}},
        {"4", "11", "31", {"60", "120", "", ""}, {"030", "60E", "", ""}},
        {"4", "31", "11", {"030", "60E", "", ""}, {"60", "120", "", ""}},
        {"4", "31", "11", {"N30E", "45S", "", ""}, {"45", "120", "", ""}},
        {"2", "11", "21", {"60", "120", "40", "300"}, {"120", "60", "300", "40"}},
        // A cell of blanks is empty: the plane has no standard values.
        {"4", "11", "11", {"   ", "120", "", ""}, {"", "", "", ""}},
        {"4", "11", "11", {"??", "120", "", ""}, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        const auto r = Convert(c.type, c.in, c.out, c.row);
        EXPECT_EQ(r.cells, c.expected) << c.in << "->" << c.out << " " << c.row[0] << "," << c.row[1];
    }
}

TEST(FormatConversion, FullSlipCodes) {
    struct Case { const char* type; const char* out; Row row; const char* slip; const char* code; };
    const Case cases[] = {
        {"4", "11", {"35", "200", "", ""}, "B", "BJ"},
        {"4", "21", {"35", "200", "", ""}, "T", "TJ"},
        {"8", "11", {"", "", "25", "310"}, "F", "FA"},
        {"5", "11", {"60", "120", "30", "300"}, "E", "E"},
        {"2", "11", {"60", "120", "40", "300"}, "N", " "},
        {"7", "11", {"30", "045", "60", "225"}, "", " "},
        {"1", "11", {"60", "120", "60", "120"}, "", "XX"},
        {"1", "11", {"60", "120", "60", "120"}, "X", "XX"},
        {"1", "11", {"60", "120", "60", "120"}, "N", "NX"},
        {"1", "11", {"60", "180", "50", "200"}, "N", "ND"},
        {"1", "11", {"60", "180", "50", "200"}, "S", "IS"},
        {"6", "21", {"60", "180", "50", "200"}, "S", "IS"},
        // Without a plane the code is the sense as given; without a line there is none.
        {"1", "11", {"", "", "60", "120"}, "N", "N"},
        {"1", "11", {"60", "120", "", ""}, "N", ""},
        // A rake carries the sense in its sign: no full slip code.
        {"1", "14", {"60", "120", "60", "120"}, "N", ""},
        {"6", "24", {"60", "120", "60", "120"}, "I", ""},
    };
    for (const auto& c : cases) {
        const auto r = Convert(c.type, "11", c.out, c.row, c.slip);
        EXPECT_EQ(r.fullSlip, c.code) << "type " << c.type << " slip '" << c.slip << "'";
    }
}

TEST(FormatConversion, SlipLines) {
    // A normal dip-slip line as rake, and back through the rake's sign.
    auto r = Convert("1", "11", "14", {"60", "090", "60", "090"}, "N");
    EXPECT_EQ(r.cells, (Row{"60", "090", "-090", ""}));
    EXPECT_EQ(r.fullSlip, "");
    r = Convert("1", "14", "11", {"60", "090", "-090", ""});
    EXPECT_EQ(r.cells, (Row{"60", "090", "60", "090"}));
    EXPECT_EQ(r.fullSlip, "NX");
    // A shallow slip line is written as its trend.
    r = Convert("1", "11", "13", {"60", "180", "05", "095"}, "N");
    EXPECT_EQ(r.cells, (Row{"60", "180", "095", ""}));
    // Vertical plane: the rake is the strike-slip sense.
    r = Convert("1", "11", "14", {"90", "180", "00", "090"}, "S");
    EXPECT_EQ(r.cells[2], "000");
    r = Convert("1", "11", "14", {"90", "180", "00", "090"}, "D");
    EXPECT_EQ(r.cells[2], "180");
}

TEST(FormatConversion, UnreadablePitchLetterIsKept) {
    // N on a plane striking east-west cannot be placed: the marker travels through "11" and the
    // pitch is written back as it was typed.
    auto r = Convert("1", "13", "11", {"60", "000", "45N", ""}, "N");
    EXPECT_EQ(r.cells[2], "45");
    EXPECT_EQ(r.cells[3], "-91");
    r = Convert("1", "11", "13", r.cells, "N");
    EXPECT_EQ(r.cells, (Row{"60", "000", "45N", ""}));
}

TEST(FormatConversion, NoConversionWithABadFormat) {
    cDataConversion c;
    Convert(c, "4", "11", "21", {"35", "200", "", ""}, "B");
    // A reused instance never hands out the previous row.
    const auto r = Convert(c, "4", "ab", "21", {"40", "100", "", ""}, "B");
    EXPECT_EQ(r.cells, (Row{"40", "100", "", ""}));
    EXPECT_EQ(r.fullSlip, "");
}

TEST(FormatConversion, SingleSlipGetter) {
    cDataConversion c;
    EXPECT_EQ(c.SingleSlip(), "X");
    Convert(c, "1", "11", "11", {"60", "180", "50", "200"}, "N");
    EXPECT_EQ(c.SingleSlip(), "N");
}

// Every data type written in each of the sixteen formats converts to "11" and back to the same
// text, and to the same standard values wherever the notation holds them exactly.
TEST(FormatConversion, RoundTripThroughStandardForm) {
    struct TypeRow { const char* type; Row std; const char* slip; };
    const TypeRow rows[] = {
        {"1", {"60", "120", "60", "120"}, "N"},
        {"1", {"50", "200", "50", "200"}, "I"},
        {"1", {"60", "180", "26", "106"}, "N"},
        {"6", {"40", "070", "36", "100"}, "I"},
        {"2", {"60", "120", "40", "300"}, ""},
        {"3", {"70", "045", "20", "225"}, ""},
        {"4", {"35", "200", "", ""}, "B"},
        {"5", {"60", "120", "30", "300"}, "E"},
        {"6", {"45", "310", "45", "310"}, "N"},
        {"7", {"30", "045", "60", "225"}, ""},
        {"8", {"", "", "25", "310"}, "F"},
        {"9", {"10", "090", "45", "180"}, ""},
        {"10", {"05", "040", "80", "220"}, "0,5"},
        {"11", {"123", "450", "", ""}, ""},
        {"12", {"0,5", "1", "2", "-3"}, ""},
    };
    for (const char* sep : {",", "."}) {
        ScopedDecimalSeparator scoped(sep);
        for (const auto& tr : rows) {
            for (char p = '1'; p <= '4'; ++p) {
                for (char l = '1'; l <= '4'; ++l) {
                    const std::string f{p, l};
                    const auto inF = Convert(tr.type, "11", f, tr.std, tr.slip);
                    const auto back = Convert(tr.type, f, "11", inF.cells, tr.slip);
                    EXPECT_EQ(back.cells, tr.std) << "type " << tr.type << " format " << f;
                    const auto again = Convert(tr.type, "11", f, back.cells, tr.slip);
                    EXPECT_EQ(again.cells, inF.cells) << "type " << tr.type << " format " << f;
                }
            }
        }
    }
}

// A row of every data type written in each of the sixteen formats keeps its code: only a fault's
// sense moves into the sign of a rake, and back out of it into the same slip code. A sense that no
// rake carries keeps the row in pitch notation.
TEST(FormatConversion, EveryTypeKeepsItsCodeInEveryFormat) {
    struct TypeRow { const char* type; Row std; const char* sense; };
    const TypeRow rows[] = {
        {"1", {"60", "120", "60", "120"}, "N"},
        {"1", {"50", "200", "50", "200"}, "I"},
        {"1", {"60", "180", "26", "106"}, "N"},
        {"1", {"60", "180", "26", "106"}, "D"},
        {"1", {"60", "120", "60", "120"}, "X"},
        {"1", {"60", "120", "60", "120"}, "F"},  // foliation with mineral lineation
        {"1", {"60", "120", "60", "120"}, "S"},  // a sense its slip line contradicts
        {"6", {"40", "070", "36", "100"}, "I"},
        {"6", {"40", "070", "36", "100"}, "T"},
        {"2", {"60", "120", "40", "300"}, "N"},
        {"3", {"70", "045", "20", "225"}, "D"},
        {"4", {"35", "200", "", ""}, "B"},
        {"4", {"35", "200", "", ""}, "S"},
        {"5", {"60", "120", "30", "300"}, "E"},
        {"5", {"60", "120", "30", "300"}, "X"},
        {"7", {"30", "045", "60", "225"}, "X"},
        {"8", {"", "", "25", "310"}, "F"},
        {"8", {"", "", "82", "100"}, "S"},  // stylolite column
        {"8", {"", "", "25", "310"}, "D"},
        {"8", {"", "", "25", "310"}, "X"},
        {"9", {"10", "090", "45", "180"}, ""},
        {"10", {"05", "040", "80", "220"}, "0,5"},
        {"11", {"123", "450", "", ""}, "x"},
        {"12", {"0,5", "1", "2", "-3"}, "S"},
    };
    ScopedDecimalSeparator scoped(",");
    for (const auto& tr : rows) {
        const std::string type = tr.type;
        const bool fault = type == "1" || type == "6";
        const std::string code = Convert(type, "11", "11", tr.std, tr.sense).fullSlip;
        for (char p = '1'; p <= '4'; ++p) {
            for (char l = '1'; l <= '4'; ++l) {
                const std::string f{p, l};
                SCOPED_TRACE("type " + type + " sense '" + tr.sense + "' format " + f);
                cDataConversion out;
                out.DataType(type);
                out.InDataFormat("11");
                out.OutDataFormat(f);
                out.Ori1A(tr.std[0]);
                out.Ori1B(tr.std[1]);
                out.Ori2A(tr.std[2]);
                out.Ori2B(tr.std[3]);
                out.SingleSlip(tr.sense);
                out.ConvertRow();
                ASSERT_TRUE(out.KeepsRow());
                const std::string written = out.OutDataFormat();
                const std::string cell = out.SenseCell(tr.sense);
                const bool rake = fault && written[1] == '4';
                if (!fault) {
                    EXPECT_EQ(cell, tr.sense);
                    EXPECT_EQ(written[0], p);
                } else if (rake) {
                    EXPECT_EQ(cell, "") << "the rake carries the sense";
                } else {
                    EXPECT_EQ(cell, tr.sense);
                    EXPECT_EQ(written[1], l == '4' ? '3' : l) << "no rake carries the sense";
                }
                // Back to the standard form: the same values and, for a fault, the same code.
                cDataConversion back;
                const auto r = Convert(back, type, written, "11",
                                       {out.Ori1A(), out.Ori1B(), out.Ori2A(), out.Ori2B()}, cell);
                EXPECT_EQ(r.cells, tr.std);
                if (fault) {
                    EXPECT_EQ(r.fullSlip, code);
                    if (rake) {
                        EXPECT_EQ(back.SenseCell(cell), code.substr(0, 1));
                    }
                } else {
                    EXPECT_EQ(back.SenseCell(cell), tr.sense);
                }
            }
        }
    }
}

// A sense read from a rake is its dip-slip letter.
TEST(FormatConversion, SenseReadBackFromARake) {
    struct Case { Row row; const char* cell; const char* sense; };
    const Case cases[] = {
        {{"60", "090", "-090", ""}, "", "N"},
        {{"60", "090", "090", ""}, "", "I"},
        {{"60", "090", "-045", ""}, "", "N"},
        {{"60", "090", "135", ""}, "", "I"},
        {{"60", "090", "-090", ""}, "I", "N"},  // a stale cell gives way to the rake
    };
    for (const auto& k : cases) {
        for (const char* out : {"11", "23", "31"}) {
            cDataConversion c;
            Convert(c, "1", "14", out, k.row, k.cell);
            EXPECT_EQ(c.SenseCell(k.cell), k.sense) << k.row[2] << " -> " << out;
        }
    }
}

// Elements whose cells are filled but cannot be read are not written away as empty cells.
TEST(FormatConversion, LostElementsAreNoticed) {
    struct Case { const char* type; const char* in; const char* out; Row row; bool kept; };
    const Case cases[] = {
        {"8", "11", "21", {"", "", "??", "310"}, false},
        {"4", "11", "21", {"45", "", "", ""}, false},
        {"1", "11", "21", {"60", "120", "60", ""}, false},
        {"1", "11", "21", {"??", "120", "60", "120"}, false},
        {"4", "11", "21", {"45", "090", "", ""}, true},
        {"4", "11", "21", {"45", "090", "stray", ""}, true},  // an unused cell
        {"8", "11", "21", {"", "", "", ""}, true},
        // A pitch letter that does not fit its plane is kept as a pitch rather than lost.
        {"1", "13", "14", {"60", "000", "45N", ""}, true},
    };
    for (const auto& k : cases) {
        cDataConversion c;
        c.DataType(k.type);
        c.InDataFormat(k.in);
        c.OutDataFormat(k.out);
        c.Ori1A(k.row[0]);
        c.Ori1B(k.row[1]);
        c.Ori2A(k.row[2]);
        c.Ori2B(k.row[3]);
        c.SingleSlip("N");
        c.ConvertRow();
        EXPECT_EQ(c.KeepsRow(), k.kept) << "type " << k.type << " " << k.row[0] << "," << k.row[1] << ","
                                        << k.row[2] << "," << k.row[3];
    }
}

}  // namespace
