#pragma once

#include <string>

// The values of a grid row that the Mohr point of the highlight is drawn from.
struct MohrPointValues {
  float Nmag = 0, Tmag = 0;          // normal and shear stress, in the magnitudes' unit, -100 to 100
  float Wt = 0;                      // weight of the datum, dimensionless, >= 0 (0: not drawn)
  std::string Fsense;                // the slip sense as the grid's Sense column shows it
  int Fact = 0;                      // activation of the datum as its column holds it (0 if not a number)
  float Nfailure = 0, Tfailure = 0;  // the datum's failure point, same unit and range as Nmag, Tmag
};
