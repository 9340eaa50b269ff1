#pragma once
// The P-B-T tab's result labels (one control array, which the tab's view finds), by what each shows.
#include <array>

#include "engines/LabelGroup.h"

enum class PbtValueLabel : int {
    SelectedCount = 0,                 // rows selected
    PAxis = 1, BAxis = 2, TAxis = 3,   // mean P, B and T axes, plunge/azimuth
    Sigma1 = 4, Sigma2 = 5, Sigma3 = 6,
    PRm = 7, BRm = 8, TRm = 9,         // Rm of the P, B and T axis sets
    PCone = 10, BCone = 11, TCone = 12,
    DeviationMean = 13, DeviationSD = 14, DeviationMax = 15,
    ValidCount = 16,                   // n: valid data
    R = 17, RPrime = 18,
    RegimeTitle = 19,                  // "Stress Regime"; its tool tip names the regime in words
    Share = 20, CLw = 21, DTw = 22, QRw = 23, Plen = 24, Slen = 25, QRt = 26,  // quality
    Threshold = 27,                    // the separation's deviation threshold
    BelowThreshold = 28, AtOrAboveThreshold = 29,  // counts of data
    DataRatio = 30,                    // n / nt, in percent
    ProcessedCount = 31,               // data processed
    Regime = 32, SHmax = 33, Shmin = 34, SHmaxSD = 35,
    TAxisSD = 37, BAxisSD = 38, PAxisSD = 39,
};

// Per axis set P, B, T.
inline constexpr std::array<PbtValueLabel, 3> kPbtMeanAxisLabels{PbtValueLabel::PAxis, PbtValueLabel::BAxis,
                                                                 PbtValueLabel::TAxis};
inline constexpr std::array<PbtValueLabel, 3> kPbtRmLabels{PbtValueLabel::PRm, PbtValueLabel::BRm, PbtValueLabel::TRm};
inline constexpr std::array<PbtValueLabel, 3> kPbtConeLabels{PbtValueLabel::PCone, PbtValueLabel::BCone,
                                                             PbtValueLabel::TCone};
inline constexpr std::array<PbtValueLabel, 3> kPbtAxisSDLabels{PbtValueLabel::PAxisSD, PbtValueLabel::BAxisSD,
                                                               PbtValueLabel::TAxisSD};
// Per stress axis sigma 1, 2, 3.
inline constexpr std::array<PbtValueLabel, 3> kPbtSigmaLabels{PbtValueLabel::Sigma1, PbtValueLabel::Sigma2,
                                                              PbtValueLabel::Sigma3};
// The quality values in the order of their texts: n/nt, CLw, DTw, QRw, Plen, Slen, QRt.
inline constexpr std::array<PbtValueLabel, 7> kPbtQualityLabels{
    PbtValueLabel::Share, PbtValueLabel::CLw,  PbtValueLabel::DTw, PbtValueLabel::QRw,
    PbtValueLabel::Plen,  PbtValueLabel::Slen, PbtValueLabel::QRt};
