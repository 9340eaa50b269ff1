#include "engines/cDiederComputation.h"

#include <optional>

#include <algorithm>

namespace {

constexpr const char* kRankLetter[6] = {"", "E", "D", "C", "B", "A"};

// Caps the rank (5 "A" .. 1 "E") at the given level.
void Cap(int& rank, int level) { rank = std::min(rank, level); }

// Colour and rank level of a number of nodes carrying an extreme count; level 5 leaves the rank.
struct Band {
    int colour;
    int level;
};

std::optional<Band> NodeNumberBand(float nodes)
{
    if (nodes >= 100) return Band{3, 3};
    if (nodes >= 75) return Band{2, 4};
    if (nodes >= 30) return Band{1, 5};
    if (nodes >= 20) return Band{2, 4};
    if (nodes >= 10) return Band{3, 3};
    if (nodes >= 1) return Band{4, 2};
    return std::nullopt;
}

} // namespace

DiederQualityColours cDiederComputation::QualityRank(
    int nPlanes, int ntd, float CDMean, float /*CDSD*/, float jmax, float jmin, float CountMax,
    float CountMin, float CLw, float dtw, float Plen, float Slen, std::string& QRwsm,
    std::string& QRt, float& /*QI*/)
{
    DiederQualityColours colours;
    const auto colour = [](int c) { return QualityColourScale[c]; };

    // Share of the initial data.
    const int n = nPlanes;
    const int nT = ntd == 0 ? n : ntd;
    const double r = nT > 0 ? static_cast<double>(n) / nT : 0.0;

    // Base rank: the first level whose four criteria all hold. The weights arrive as Single
    // values rounded to two decimals and are compared as Single.
    struct Level {
        double r;
        int n;
        float clw;
        float dtw;
    };
    static constexpr Level levels[] = {
        {0.6, 25, 0.7f, 0.9f}, {0.4, 15, 0.55f, 0.75f}, {0.3, 10, 0.4f, 0.5f}, {0.15, 6, 0.25f, 0.25f}};
    int rank = 1;
    for (int k = 0; k < 4; ++k) {
        const Level& l = levels[k];
        if (r >= l.r && n >= l.n && CLw >= l.clw && dtw >= l.dtw) {
            rank = 5 - k;
            break;
        }
    }

    // Mean counting deviation.
    if (CDMean <= 27.0f) {
        colours.CDmean = colour(1);
    } else if (CDMean <= 30.0f) {
        colours.CDmean = colour(2);
        Cap(rank, 4);
    } else if (CDMean <= 35.0f) {
        colours.CDmean = colour(3);
        Cap(rank, 3);
    } else if (CDMean <= 40.0f) {
        colours.CDmean = colour(4);
        Cap(rank, 2);
    } else {
        colours.CDmean = colour(5);
        Cap(rank, 1);
    }

    // Count at Sigma 1.
    if (CountMin == 0.0f) {
        colours.CV1 = colour(1);
    } else if (CountMin > 0.0f && CountMin <= 5.0f) {
        colours.CV1 = colour(2);
        Cap(rank, 4);
    } else if (CountMin > 5.0f && CountMin <= 10.0f) {
        colours.CV1 = colour(3);
        Cap(rank, 3);
    } else if (CountMin > 10.0f && CountMin <= 15.0f) {
        colours.CV1 = colour(4);
        Cap(rank, 2);
    } else {
        colours.CV1 = colour(5);
        Cap(rank, 1);
    }

    // Nodes at Sigma 1: only a count of exactly 0 can rank better than E.
    if (CountMin != 0.0f) {
        colours.NbrPoints1 = colour(5);
        Cap(rank, 1);
    } else if (const auto band = NodeNumberBand(jmin)) {
        colours.NbrPoints1 = colour(band->colour);
        Cap(rank, band->level);
    }

    // Count at Sigma 3; each band includes its lower limit.
    if (CountMax >= 99.9f) {
        colours.CV3 = colour(1);
    } else if (CountMax >= 95.0f) {
        colours.CV3 = colour(2);
        Cap(rank, 4);
    } else if (CountMax >= 90.0f) {
        colours.CV3 = colour(3);
        Cap(rank, 3);
    } else if (CountMax >= 85.0f) {
        colours.CV3 = colour(4);
        Cap(rank, 2);
    } else {
        colours.CV3 = colour(5);
        Cap(rank, 1);
    }

    // Nodes at Sigma 3.
    if (CountMax < 99.9f) {
        colours.NbrPoints3 = colour(5);
        Cap(rank, 1);
    } else if (const auto band = NodeNumberBand(jmax)) {
        colours.NbrPoints3 = colour(band->colour);
        Cap(rank, band->level);
    }

    QRwsm = kRankLetter[rank];

    // QRt: the first rule that holds, never better than QRw.
    const auto within = [&](float limit) { return Plen <= limit && Slen <= limit; };
    if (rank == 5 && within(0.75f))
        QRt = "A";
    else if (rank >= 4 && within(0.85f))
        QRt = "B";
    else if (rank >= 3 && within(0.92f))
        QRt = "C";
    else if (rank >= 2 && within(0.95f))
        QRt = "D";
    else
        QRt = "E";

    return colours;
}
