/*
 * Tests QualityRank, which turns summary figures of a result into two rank letters, QRw and QRt,
 * and a set of label colours. Both tests are tables: each case starts from inputs that rank A and
 * changes only the figures it is about, then a new engine without data is asked for the result.
 * The first table checks the letters around their limits, the second the colour of each label.
 */
#include <gtest/gtest.h>

#include "DihedraTestSupport.h"

namespace {

// The defaults must keep giving rank A and colour 1 throughout, since the cases rely on an
// unchanged field not affecting their result.
struct QualityInput {
    int n = 30, nT = 0;
    float cdMean = 20, jmax = 40, jmin = 40, countMax = 100, countMin = 0;
    float clw = 1, dtw = 1, plen = 0.5f, slen = 0.5f;
};

struct QualityCase {
    const char* name;
    QualityInput in;
    const char* qrw;
    const char* qrt;
};

// Takes a plain function pointer, so the lambdas in the tables cannot capture anything; each one
// edits a fresh copy of the defaults.
QualityInput With(void (*change)(QualityInput&))
{
    QualityInput in;
    change(in);
    return in;
}

TEST(DihedraQuality, RanksAndCaps)
{
    // Limits are probed from both sides, as with CD mean 27 (A) and 27.01 (B). The pairs 27 of 45
    // and 24 of 40 both make a share of 0.6, so the drop from A to B comes from the number of data
    // alone. CD means, counts and node numbers move both letters, while raising Plen or Slen moves
    // only QRt: Plen 0.7501 leaves QRw at A and gives QRt B.
    const QualityCase cases[] = {
        {"all best", {}, "A", "A"},
        {"nT 0 ranks with all data", With([](QualityInput& i) { i.nT = 0; }), "A", "A"},
        {"negative nT ranks with share 0", With([](QualityInput& i) { i.nT = -5; }), "E", "E"},
        {"A limits met exactly",
         With([](QualityInput& i) { i.n = 27; i.nT = 45; i.clw = 0.7f; i.dtw = 0.9f; }), "A", "A"},
        {"one datum short of A",
         With([](QualityInput& i) { i.n = 24; i.nT = 40; i.clw = 0.7f; i.dtw = 0.9f; }), "B", "B"},
        {"C by confidence", With([](QualityInput& i) { i.clw = 0.4f; }), "C", "C"},
        {"D by type weight", With([](QualityInput& i) { i.dtw = 0.25f; }), "D", "D"},
        {"E below every level", With([](QualityInput& i) { i.n = 5; }), "E", "E"},
        {"CD mean 27 leaves the rank", With([](QualityInput& i) { i.cdMean = 27; }), "A", "A"},
        {"CD mean 27.01 caps at B", With([](QualityInput& i) { i.cdMean = 27.01f; }), "B", "B"},
        {"CD mean 33 caps at C", With([](QualityInput& i) { i.cdMean = 33; }), "C", "C"},
        {"CD mean 40 caps at D", With([](QualityInput& i) { i.cdMean = 40; }), "D", "D"},
        {"CD mean above 40 gives E", With([](QualityInput& i) { i.cdMean = 40.5f; }), "E", "E"},
        {"count at S1 above 0 gives E", With([](QualityInput& i) { i.countMin = 0.5f; }), "E", "E"},
        {"count at S3 99.9 leaves the rank", With([](QualityInput& i) { i.countMax = 99.9f; }), "A", "A"},
        {"count at S3 99.8 gives E", With([](QualityInput& i) { i.countMax = 99.8f; }), "E", "E"},
        {"30 nodes at S1 leave the rank", With([](QualityInput& i) { i.jmin = 30; }), "A", "A"},
        {"29 nodes at S1 cap at B", With([](QualityInput& i) { i.jmin = 29; }), "B", "B"},
        {"75 nodes at S1 cap at B", With([](QualityInput& i) { i.jmin = 75; }), "B", "B"},
        {"100 nodes at S1 cap at C", With([](QualityInput& i) { i.jmin = 100; }), "C", "C"},
        {"10 nodes at S3 cap at C", With([](QualityInput& i) { i.jmax = 10; }), "C", "C"},
        {"9 nodes at S3 cap at D", With([](QualityInput& i) { i.jmax = 9; }), "D", "D"},
        {"no node counted leaves the rank", With([](QualityInput& i) { i.jmax = 0; }), "A", "A"},
        {"QRw C with low dispersion gives QRt C",
         With([](QualityInput& i) { i.clw = 0.4f; i.plen = 0.5f; i.slen = 0.5f; }), "C", "C"},
        {"Plen 0.75 still allows A", With([](QualityInput& i) { i.plen = 0.75f; }), "A", "A"},
        {"Plen 0.7501 gives B", With([](QualityInput& i) { i.plen = 0.7501f; }), "A", "B"},
        {"Slen 0.9 gives C", With([](QualityInput& i) { i.slen = 0.9f; }), "A", "C"},
        {"Plen 0.95 gives D", With([](QualityInput& i) { i.plen = 0.95f; }), "A", "D"},
        {"Plen above 0.95 gives E", With([](QualityInput& i) { i.plen = 0.96f; }), "A", "E"},
        {"QRt never better than QRw",
         With([](QualityInput& i) { i.cdMean = 36; i.plen = 0.1f; i.slen = 0.1f; }), "D", "D"},
    };
    for (const QualityCase& c : cases) {
        SCOPED_TRACE(c.name);
        DihedraEngine e;
        std::string qrw, qrt;
        // A marker value: QualityRank takes qi by reference, and the check after the call demands
        // that it comes back unchanged.
        float qi = 7.5f;
        const QualityInput& i = c.in;
        e.QualityRank(i.n, i.nT, i.cdMean, 3.0f, i.jmax, i.jmin, i.countMax, i.countMin, i.clw,
                      i.dtw, i.plen, i.slen, qrw, qrt, qi);
        EXPECT_EQ(qrw, c.qrw);
        EXPECT_EQ(qrt, c.qrt);
        EXPECT_EQ(qi, 7.5f);
    }
}

// The optional members are expected colour numbers, not inputs, so cdMean here is the colour for
// the value in.cdMean. An empty one means that the label gets no colour.
struct ColourCase {
    const char* name;
    QualityInput in;
    std::optional<int> cdMean, cv1, nbr1, cv3, nbr3; // colour numbers 1 to 5
};

TEST(DihedraQuality, LabelColours)
{
    // The count and the node number at one axis are coloured separately but not independently: a
    // count at S1 of 0.5 gives CV1 only colour 2, yet NbrPoints1 goes to 5 although jmin is still
    // 40. With jmin 0 there is no colour for the node number, while jmax 20 gives colour 2.
    const ColourCase cases[] = {
        {"all best", {}, 1, 1, 1, 1, 1},
        {"CD mean 29", With([](QualityInput& i) { i.cdMean = 29; }), 2, 1, 1, 1, 1},
        {"CD mean 50", With([](QualityInput& i) { i.cdMean = 50; }), 5, 1, 1, 1, 1},
        {"count at S1 0.5", With([](QualityInput& i) { i.countMin = 0.5f; }), 1, 2, 5, 1, 1},
        {"count at S1 12", With([](QualityInput& i) { i.countMin = 12; }), 1, 4, 5, 1, 1},
        {"count at S1 20", With([](QualityInput& i) { i.countMin = 20; }), 1, 5, 5, 1, 1},
        {"count at S3 95", With([](QualityInput& i) { i.countMax = 95; }), 1, 1, 1, 2, 5},
        {"count at S3 89", With([](QualityInput& i) { i.countMax = 89; }), 1, 1, 1, 4, 5},
        {"count at S3 80", With([](QualityInput& i) { i.countMax = 80; }), 1, 1, 1, 5, 5},
        {"node numbers", With([](QualityInput& i) { i.jmin = 100; i.jmax = 5; }), 1, 1, 3, 1, 4},
        {"no nodes", With([](QualityInput& i) { i.jmin = 0; i.jmax = 20; }), 1, 1, std::nullopt, 1, 2},
    };
    // Turns a colour number into the engine's own colour value and passes an empty expectation
    // through, so that it can be compared directly with the returned optional.
    const auto scale = [](std::optional<int> c) -> std::optional<int> {
        if (!c) return std::nullopt;
        return cProcessingDiederInterface::QualityColourScale[*c];
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        DihedraEngine e;
        std::string qrw, qrt;
        // Only needed as an argument here; its value is checked in the rank test.
        float qi = 0;
        const QualityInput& i = c.in;
        const auto colours = e.QualityRank(i.n, i.nT, i.cdMean, 0.0f, i.jmax, i.jmin, i.countMax,
                                           i.countMin, i.clw, i.dtw, i.plen, i.slen, qrw, qrt, qi);
        EXPECT_EQ(colours.CDmean, scale(c.cdMean));
        EXPECT_EQ(colours.CV1, scale(c.cv1));
        EXPECT_EQ(colours.NbrPoints1, scale(c.nbr1));
        EXPECT_EQ(colours.CV3, scale(c.cv3));
        EXPECT_EQ(colours.NbrPoints3, scale(c.nbr3));
    }
    // The expected colours above are read from this same table, so a changed entry would pass
    // unnoticed there. These literals pin the entries for colours 1 and 5.
    EXPECT_EQ(cProcessingDiederInterface::QualityColourScale[1], 0xFFFF80);
    EXPECT_EQ(cProcessingDiederInterface::QualityColourScale[5], 0x8080FF);
}

} // namespace
