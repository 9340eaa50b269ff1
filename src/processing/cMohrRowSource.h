#pragma once
// The values of a grid row that the Mohr point of the highlighted datum is drawn from. The grid's
// editor implements it; the Mohr diagrams' commands and the pointer over the nets are handed it.
#include "processing/MohrPointValues.h"

class cMohrRowSource {
 public:
  virtual ~cMohrRowSource() = default;

  virtual MohrPointValues MohrValuesOfRow(int row) const = 0;
};
