// The state the parts of the optimisation engine share: the data taken in and its arrays, the
// method options in force, the data vectors, the worksheet grid and the values of an intake.
#include "engines/cShearState.h"

#include "engines/cProcessingRows.h"

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

// Keeps the arrays and options that the engine's parts share and turns them into separate values
// for a run. The per-datum arrays have one entry more than the data because slot 0 is unused, and
// the constructor sizes them for no data. Once an intake has filled them and the weights are set,
// ComputeDataVectors derives the pole and slip vectors. Input and Options then copy data, tensor
// and switches, so later changes here do not reach a copy already taken. The setters of the ratio
// and of the fault treatment together keep the stored ratio and the ratio in force.
cShearState::cShearState() { ResizeData(0); }

// Every per-datum array must be sized here, as they are all read with the same index. Entries that
// remain keep their values: going from 10 to 20 data leaves 1 to 10 as they were. A negative n
// counts as 0.
void ShearDataTables::Resize(int n) {
  const size_t size = static_cast<size_t>(n < 0 ? 0 : n) + 1;
  DatumRowKey.resize(size);
  DatumGridRow.resize(size);
  DatumId.resize(size);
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

void cShearState::SetUseSlipSense(int i, bool v) {
  // The test comes before the cast, which would turn -1 into a huge index.
  if (i < 0 || i > 3) throw std::out_of_range("UseSlipSense index");
  bUseSlipSense[static_cast<size_t>(i)] = v;
}

bool cShearState::GetUseSlipSense(int i) const {
  if (i < 0 || i > 3) throw std::out_of_range("UseSlipSense index");
  return bUseSlipSense[static_cast<size_t>(i)];
}

// The ratio is stored in any case but comes into force only while faults are not treated as NISD
// joints.
void cShearState::SetFctRatio(double v) {
  dblFctRatio = v;
  if (!bFaultsAsNISDJoint) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}

// Switching on freezes the ratio in force. With 0.5 in force, a SetFctRatio(0.3) made meanwhile
// shows only when the switch goes off again.
void cShearState::SetFaultsAsNISDJoint(bool v) {
  bFaultsAsNISDJoint = v;
  if (!v) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}

// The value of v has no influence on the ratio; the stored one is simply put in force again unless
// the NISD switch is on.
void cShearState::SetFaultsAsMJoint(bool v) {
  bFaultsAsMJoint = v;
  if (!bFaultsAsNISDJoint) sngFctRatioInForce = static_cast<float>(dblFctRatio);
}

void cShearState::ComputeDataVectors() {
  for (int i = 1; i <= ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The weights must be up to date before this call. A datum whose weight later rises from 0
    // needs another call to get its vectors.
    if (DatumWeight[k] == 0.0f) continue;
    oSub.FaultDataToDirectionCosines(PlaneDip[k], PlaneDipDirection[k], LinePlunge[k],
                                     LineAzimuth[k], SenseCode[k], PoleVector[k], SlipVector[k]);
  }
}

// Current() is asked at each call, so the pointer is not cached here.
cProcessingRows* cShearState::Rows() const { return mRows ? &mRows->Current() : nullptr; }

// Any code not listed reads "U J". The texts are literals, so the caller has nothing to free.
const char* ShearFractureText(int type) {
  switch (type) {
    case kFractureNormalFault: return "N F";
    case kFractureReactivatedFault: return "R F";
    case kFractureHybridJoint: return "H J";
    case kFractureTensionJoint: return "T J";
    case kFractureCompressionJoint: return "C J";
    default: return "U J";
  }
}

// Input writes these arrays by index, so an array added there must be sized here too.
void ShearInput::Resize(int n) {
  const size_t size = static_cast<size_t>(std::max(n, 0)) + 1;
  DataType.resize(size);
  PlaneDip.resize(size);
  PlaneDipDirection.resize(size);
  LinePlunge.resize(size);
  LineAzimuth.resize(size);
  SenseCode.resize(size);
  ConfidenceCode.resize(size);
  ActivationCode.resize(size);
  Weight.resize(size);
  BAxisPlunge.resize(size);
  RowKey.resize(size);
  GridRow.resize(size);
  Pole.resize(size);
  Slip.resize(size);
  FractureType.resize(size);
  FailureNmag.resize(size);
  FailureTmag.resize(size);
}

// Searches from slot 1 and returns the first match if a row occurs twice. The pointer refers into
// Data and is valid only while Data is not resized or replaced.
const ShearDatumResult* ShearResult::AtRow(int gridRow) const {
  for (size_t k = 1; k < Data.size(); ++k)
    if (Data[k].GridRow == gridRow) return &Data[k];
  return nullptr;
}

ShearOptions cShearState::Options() const {
  ShearOptions o;
  o.Function = OptimFct;
  o.Exponent = FctExp;
  o.Maximum = FctMax;
  // The ratio in force is passed on, not the stored one; the two can differ while the NISD switch
  // is on.
  o.Ratio = sngFctRatioInForce;
  o.FaultsAsNISDJoint = bFaultsAsNISDJoint;
  o.FaultsAsMJoint = bFaultsAsMJoint;
  o.Weighting = bWeighting;
  o.Smoothing = Smoothing;
  o.Symmetry = bSymmetry;
  o.UseSlipSense = bUseSlipSense;
  o.FrictionAngle = ShearIFA;
  o.Cohesion = ShearCOH;
  o.FunctionLimit = shearFctMax;
  return o;
}

ShearInput cShearState::Input() const {
  ShearInput in;
  const int n = ne;
  in.Resize(n);
  // An array shorter than ne yields default values instead of a read past its end: with 3 entries,
  // datum 3 and later get T{}.
  auto at = [](const auto& v, size_t k) {
    using T = std::decay_t<decltype(v[0])>;
    return k < v.size() ? v[k] : T{};
  };
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    in.DataType[k] = at(DatumType, k);
    in.PlaneDip[k] = at(PlaneDip, k);
    in.PlaneDipDirection[k] = at(PlaneDipDirection, k);
    in.LinePlunge[k] = at(LinePlunge, k);
    in.LineAzimuth[k] = at(LineAzimuth, k);
    in.SenseCode[k] = at(SenseCode, k);
    in.ConfidenceCode[k] = at(ConfidenceCode, k);
    in.ActivationCode[k] = at(ActivationCode, k);
    in.Weight[k] = at(DatumWeight, k);
    in.BAxisPlunge[k] = at(BAxisPlunge, k);
    in.RowKey[k] = at(DatumRowKey, k);
    in.GridRow[k] = at(DatumGridRow, k);
    in.Pole[k] = at(PoleVector, k);
    in.Slip[k] = at(SlipVector, k);
    in.FractureType[k] = at(FractureTypeCode, k);
    in.FailureNmag[k] = at(FailureNmag, k);
    in.FailureTmag[k] = at(FailureTmag, k);
  }
  in.Tensor = Value();
  // The axes and magnitudes are copied as they stand, so the current tensor must have been
  // processed before this call for them to match it.
  in.SigmaPlunge = SigmaPlunge;
  in.SigmaAzimuth = SigmaAzimuth;
  in.Sigma1 = Sigma1;
  in.Sigma2 = Sigma2;
  in.Sigma3 = Sigma3;
  in.S1mag = S1mag;
  in.S2mag = S2mag;
  in.S3mag = S3mag;
  in.Tsmax = Tsmax;
  in.FocalMechanisms = bFocalMechanisms;
  return in;
}
