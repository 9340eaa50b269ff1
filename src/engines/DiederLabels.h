#pragma once
// The right dihedron tab's result labels, by what each shows: the quality
// values, the uncertainties' table, R' and SHmax with their spreads, each group one control array
// that the worksheet's view of the tab finds.
#include <array>

#include "engines/LabelGroup.h"

// Quality, in the order of their texts.
enum class DiederQualityLabel : int { Share = 1, CLw = 2, DTw = 3, QRw = 4, Plen = 5, Slen = 6, QRt = 7 };

// The uncertainties' table: per stress axis its axis, the mean of the trial tensors' axes and
// their cone; then R' and SHmax over the trials.
enum class DiederUncertaintyLabel : int {
    Sigma1Axis = 1, Sigma1MeanAxis = 2, Sigma1Cone = 3,
    Sigma2Axis = 4, Sigma2MeanAxis = 5, Sigma2Cone = 6,
    Sigma3Axis = 7, Sigma3MeanAxis = 8, Sigma3Cone = 9,
    RPrimeMean = 10, RPrimeSD = 12,
    SHmax = 13, SHmaxMean = 14, SHmaxSD = 15,
};

enum class DiederRPrimeLabel : int { RPrime = 0, RPrimeSD = 1 };
enum class DiederSHmaxLabel : int { SHmax = 0, SHmaxSD = 1 };

inline constexpr std::array<DiederQualityLabel, 7> kDiederQualityLabels{
    DiederQualityLabel::Share, DiederQualityLabel::CLw,  DiederQualityLabel::DTw, DiederQualityLabel::QRw,
    DiederQualityLabel::Plen,  DiederQualityLabel::Slen, DiederQualityLabel::QRt};
// Per stress axis sigma 1, 2, 3.
inline constexpr std::array<DiederUncertaintyLabel, 3> kDiederUncertaintyAxisLabels{
    DiederUncertaintyLabel::Sigma1Axis, DiederUncertaintyLabel::Sigma2Axis, DiederUncertaintyLabel::Sigma3Axis};
inline constexpr std::array<DiederUncertaintyLabel, 3> kDiederUncertaintyMeanAxisLabels{
    DiederUncertaintyLabel::Sigma1MeanAxis, DiederUncertaintyLabel::Sigma2MeanAxis,
    DiederUncertaintyLabel::Sigma3MeanAxis};
inline constexpr std::array<DiederUncertaintyLabel, 3> kDiederUncertaintyConeLabels{
    DiederUncertaintyLabel::Sigma1Cone, DiederUncertaintyLabel::Sigma2Cone, DiederUncertaintyLabel::Sigma3Cone};
