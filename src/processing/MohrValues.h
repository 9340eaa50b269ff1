#pragma once
// What the Mohr engine draws, taken from the worksheet's values: the current tensor with the
// magnitudes given, and the point of a row's datum in the last optimisation run. Pure functions of
// the values they are handed; the tab driver, the grid's editor and the optimisation tab's
// commands all draw from them.
#include "engines/cProcessingMohrInterface_Values.h"
#include "processing/MohrPointValues.h"

class cProcessingCurrentTensor;
class cProcessingRows;
class cProcessingShearInterface;

// The current tensor as its boxes show it (axes and R) with the magnitudes of sigma 1 to 3
// (stress unit, -100 to 100).
MohrTensor CurrentMohrTensor(const cProcessingCurrentTensor& current, float s1, float s2, float s3);
// The values of grid row `row` that its Mohr point is drawn from: its sense, weight and
// activation from the rows, its stresses from the optimisation engine's last run (a row the rows
// do not hold gives an empty datum).
MohrPointValues MohrValuesOfRow(const cProcessingRows& rows, const cProcessingShearInterface& shear, int row);
