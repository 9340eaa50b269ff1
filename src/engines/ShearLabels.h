#pragma once
// The label groups of the optimisation tab, named by what their labels show. Only the labels the
// code writes or reads are named; the others are titles the panel layout captions once, or no
// label at all. The Mohr tab shows copies of a few results, named MohrTab... after the original.
#include <array>
#include <cstddef>

#include "engines/LabelGroup.h"

// The titles of the results panel and the values that have no group of their own.
enum class ShearLabel : int {
  RegimeTitle = 15,               // "Stress Regime"; its tool tip tells the regime in words
  SeparationThresholdTitle = 17,  // "Mean F +" with the misfit function's name for F
  RPrimeDeviation = 26,           // standard deviation of R' from the uncertainties
  QRwTitle = 33,                  // "QRwsm", "QRfmf" with focal mechanisms
  QRtTitle = 36,                  // "QRt", empty with focal mechanisms
  TypeMatchMean = 47,             // DTm, the weighted mean data-type match
  MohrTabTypeMatchMean = 48,
  MohrDistanceMean = 52,          // MohrD, the weighted mean Mohr distance
  MohrTabMohrDistanceMean = 55,
  FunctionTitle = 57,             // the misfit function's name
  FunctionMean = 58,              // mean, standard deviation and maximum of the function F
  FunctionSD = 59,
  FunctionMax = 60,
  PhiMean = 61,                   // mean friction angle
  MohrTabFunctionTitle = 62,
  MohrTabFunctionMean = 63,
};
// The misfit angle's statistics (the even members are their titles).
enum class ShearMisfitLabel : int {
  Mean = 1,  // back colour: its quality class
  SD = 3,
  Max = 5,
};
// The quality criteria and ranks, each with the back colour of its class.
enum class ShearQRLabel : int {
  DataShare = 1,  // n/nt, the share of the initial data used
  CLw = 2,        // weighted confidence
  DTw = 3,        // weighted data type
  QRw = 4,        // the rank QRw, QRfm with focal mechanisms
  Plen = 5,       // mean resultant length of the planes
  Slen = 6,       // mean resultant length of the slip lines
  QRt = 7,        // the rank QRt, hidden with focal mechanisms
};
// Every member, in index order.
inline constexpr std::array<ShearQRLabel, 7> kShearQRLabels{ShearQRLabel::DataShare, ShearQRLabel::CLw,
                                                            ShearQRLabel::DTw,       ShearQRLabel::QRw,
                                                            ShearQRLabel::Plen,      ShearQRLabel::Slen,
                                                            ShearQRLabel::QRt};
// The element of ShearResultTexts::Quality the label shows: its index.
inline constexpr std::size_t QualitySlot(ShearQRLabel label) { return static_cast<std::size_t>(LabelIndex(label)); }

// The SHmax azimuth of the regime and its standard deviation from the
// uncertainties.
enum class ShearSHmaxLabel : int {
  Azimuth = 0,
  Deviation = 1,
};
// The share of the initial data left after the separations ("62.5 %").
enum class ShearUsedDataLabel : int {
  Separation = 0,  // in the separation frame; the floating separation box copies it
  MohrTab = 1,
};
inline constexpr std::array<ShearUsedDataLabel, 2> kShearUsedDataLabels{ShearUsedDataLabel::Separation,
                                                                        ShearUsedDataLabel::MohrTab};

// The uncertainty table. A row per stress axis (its orientation, the mean axis
// of the trial tensors, their cone angle at 1 sigma, and the angle between the axis and the mean
// axis), R' and SHmax. Member 0 is the heading "Stress Axis"; there are no members 11 and 19.
enum class ShearUncertaintyLabel : int {
  Sigma1 = 1,
  Sigma1Mean = 2,
  Sigma1Cone = 3,
  Sigma2 = 4,
  Sigma2Mean = 5,
  Sigma2Cone = 6,
  Sigma3 = 7,
  Sigma3Mean = 8,
  Sigma3Cone = 9,
  RPrime = 10,           // R' of the engine's tensor
  RPrimeDeviation = 12,  // standard deviation of R' of the optimised tensor
  SHmax = 13,            // SHmax of the optimised tensor
  SHmaxMean = 14,        // mean SHmax of the trial tensors
  SHmaxDeviation = 15,   // standard deviation of SHmax of the optimised tensor
  Sigma1Angle = 16,      // the angles and the SHmax difference have the back colour of their class
  Sigma2Angle = 17,
  Sigma3Angle = 18,
  SHmaxDifference = 20,  // between SHmax of the optimised tensor and the mean SHmax, degrees
};
// One stress axis's row of the uncertainty table.
struct ShearUncertaintyAxisRow {
  ShearUncertaintyLabel Orientation, Mean, Cone, Angle;
};
// The rows of sigma 1, 2 and 3: element k - 1 for axis k.
inline constexpr std::array<ShearUncertaintyAxisRow, 3> kShearUncertaintyAxisRows{{
    {ShearUncertaintyLabel::Sigma1, ShearUncertaintyLabel::Sigma1Mean, ShearUncertaintyLabel::Sigma1Cone,
     ShearUncertaintyLabel::Sigma1Angle},
    {ShearUncertaintyLabel::Sigma2, ShearUncertaintyLabel::Sigma2Mean, ShearUncertaintyLabel::Sigma2Cone,
     ShearUncertaintyLabel::Sigma2Angle},
    {ShearUncertaintyLabel::Sigma3, ShearUncertaintyLabel::Sigma3Mean, ShearUncertaintyLabel::Sigma3Cone,
     ShearUncertaintyLabel::Sigma3Angle},
}};
// Every value of the table, in index order.
inline constexpr std::array<ShearUncertaintyLabel, 18> kShearUncertaintyValues{
    ShearUncertaintyLabel::Sigma1,      ShearUncertaintyLabel::Sigma1Mean,      ShearUncertaintyLabel::Sigma1Cone,
    ShearUncertaintyLabel::Sigma2,      ShearUncertaintyLabel::Sigma2Mean,      ShearUncertaintyLabel::Sigma2Cone,
    ShearUncertaintyLabel::Sigma3,      ShearUncertaintyLabel::Sigma3Mean,      ShearUncertaintyLabel::Sigma3Cone,
    ShearUncertaintyLabel::RPrime,      ShearUncertaintyLabel::RPrimeDeviation, ShearUncertaintyLabel::SHmax,
    ShearUncertaintyLabel::SHmaxMean,   ShearUncertaintyLabel::SHmaxDeviation,  ShearUncertaintyLabel::Sigma1Angle,
    ShearUncertaintyLabel::Sigma2Angle, ShearUncertaintyLabel::Sigma3Angle,     ShearUncertaintyLabel::SHmaxDifference};
// The values shown with the back colour of their quality class.
inline constexpr bool ShowsQualityColour(ShearUncertaintyLabel label) {
  switch (label) {
    case ShearUncertaintyLabel::Sigma1Angle:
    case ShearUncertaintyLabel::Sigma2Angle:
    case ShearUncertaintyLabel::Sigma3Angle:
    case ShearUncertaintyLabel::SHmaxDifference: return true;
    default: return false;
  }
}

// The lists above run in index order, each label once.
template <class Group, std::size_t N>
constexpr bool InIndexOrder(const std::array<Group, N>& labels) {
  for (std::size_t i = 1; i < N; ++i)
    if (LabelIndex(labels[i - 1]) >= LabelIndex(labels[i])) return false;
  return true;
}
static_assert(InIndexOrder(kShearQRLabels) && InIndexOrder(kShearUsedDataLabels) &&
              InIndexOrder(kShearUncertaintyValues));
