/*
 * Sizes the per-datum arrays together and keeps the ratio in force, sngFctRatioInForce, in line
 * with the stored dblFctRatio as the ratio and the joint flags change.
 */
#include "engines/cProcessingShearInterface.h"

#include <stdexcept>

cProcessingShearInterface::cProcessingShearInterface() { ResizeData(0); }

void cProcessingShearInterface::ResizeData(int n) {
  // One element more than the count, so that indices 1 to n are valid: n = 3 gives 4 elements, and
  // zero or a negative n gives 1.
  const size_t size = static_cast<size_t>(n < 0 ? 0 : n) + 1;
  DatumRowKey.resize(size);
  DatumGridRow.resize(size);
  DatumType.resize(size);
  PlaneDip.resize(size);
  PlaneDipDirection.resize(size);
  LinePlunge.resize(size);
  LineAzimuth.resize(size);
  PlaneStrike.resize(size);
  SenseCode.resize(size);
  ConfidenceCode.resize(size);
  WeightFactor.resize(size);
  ActivationCode.resize(size);
  DatumWeight.resize(size);
  PAxisPlunge.resize(size);
  PAxisAzimuth.resize(size);
  BAxisPlunge.resize(size);
  BAxisAzimuth.resize(size);
  TAxisPlunge.resize(size);
  TAxisAzimuth.resize(size);
  SHmaxAzimuth.resize(size);
  ShminAzimuth.resize(size);
  RegimeClass.resize(size);
  DatumColor.resize(size);
  ModelledSenseCode.resize(size);
  FractureTypeCode.resize(size);
  FailureNmag.resize(size);
  FailureTmag.resize(size);
  PoleVector.resize(size, DirectionCosines{});
  SlipVector.resize(size, DirectionCosines{});
  SlipCode.resize(size);
}

void cProcessingShearInterface::SetUseSlipSense(int i, bool v) {
  // Checked before the cast, which would turn -1 into a huge index.
  if (i < 0 || i > 3) throw std::out_of_range("UseSlipSense index");
  bUseSlipSense[static_cast<size_t>(i)] = v;
}

bool cProcessingShearInterface::GetUseSlipSense(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("UseSlipSense index");
  return bUseSlipSense[static_cast<size_t>(i)];
}

void cProcessingShearInterface::SetFctRatio(double v) {
  dblFctRatio = v;
  // Under bFaultsAsNISDJoint the new ratio is only stored: with 0.5 in force, setting 0.8 leaves
  // 0.5 until SetFaultsAsNISDJoint(false) copies it.
  if (!bFaultsAsNISDJoint) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}

void cProcessingShearInterface::SetFaultsAsNISDJoint(bool v) {
  bFaultsAsNISDJoint = v;
  if (!v) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}

void cProcessingShearInterface::SetFaultsAsMJoint(bool v) {
  bFaultsAsMJoint = v;
  // The test is on the other flag, so either value of v copies the stored ratio.
  if (!bFaultsAsNISDJoint) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}
