#pragma once
// The uncertainties of an optimised tensor as one value: what the stability part computes from
// its stability ranges, what the result net's uncertainty layers draw and what the tab's table
// and result panel show.
#include "engines/ShearLabels.h"
#include "platform/forms/Constants.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The texts of the uncertainty table, each cell by its label (ShearUncertaintyLabel, 1 to 20;
// the indices the table lacks stay empty), and the back colour of the cells ShowsQualityColour
// names; the standard deviations of SHmax and R' as the result panel shows them.
struct ShearUncertaintyTexts {
  std::array<std::string, 21> Cells{};
  std::array<forms::Color, 21> Backs{};
  std::string SHmaxDeviation, RPrimeDeviation;

  std::string& Cell(ShearUncertaintyLabel label) { return Cells.at(static_cast<std::size_t>(label)); }
  const std::string& Cell(ShearUncertaintyLabel label) const {
    return Cells.at(static_cast<std::size_t>(label));
  }
  forms::Color& Back(ShearUncertaintyLabel label) { return Backs.at(static_cast<std::size_t>(label)); }
  forms::Color Back(ShearUncertaintyLabel label) const {
    return Backs.at(static_cast<std::size_t>(label));
  }
};

struct ShearUncertainties {
  // The axes of the 343 perturbed tensors (entries 1 to 343, axis k at [k], 1 to 3): plunge,
  // degrees 0 to 90; azimuth, degrees 0 to 360.
  std::vector<std::array<float, 4>> AxisPlunge, AxisAzimuth;
  // SHmax of each of the 2401 perturbed tensors and ratios (entries 1 to 2401), whole degrees
  // (0 where the regime gives none).
  std::vector<int> SHmaxSamples;
  // Their histogram: the class count and width (degrees) and the percentages (1 to 36, repeated
  // at 37 to 72 for the opposite half of the net).
  int SHClassNumber = 36;
  float SHClassInterval = 5;
  std::array<float, 73> SHFrequency{};
  // Mean SHmax (degrees, 0 to 180) and its standard deviation (degrees, one decimal).
  float SHmaxMean = 0, SHmaxSD = 0;
  // R' of the optimum (two decimals) and its standard deviation (two decimals), dimensionless.
  float RPrime = 0, RPrimeDeviation = 0;
  // The mean axis of the perturbed tensors and the cone angle at 1 sigma of axis k (1 to 3):
  // degrees, plunges 0 to 90, azimuths 0 to 360, cones 0 to 90.
  std::array<float, 4> MeanPlunge{}, MeanAzimuth{}, ConeAngle{};
  // What the tab shows of them.
  ShearUncertaintyTexts Texts;
};
