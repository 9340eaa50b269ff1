#include "processing/MohrValues.h"

#include "engines/cProcessingRows.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cProcessingCurrentTensor.h"

MohrTensor CurrentMohrTensor(const cProcessingCurrentTensor& current, float s1, float s2, float s3) {
  MohrTensor t;
  // The tensor as its boxes show it.
  const GivenStressTensor shown = current.Given().AsShown();
  t.Axes = shown.Axes();
  t.Sigma1Mag = s1;
  t.Sigma2Mag = s2;
  t.Sigma3Mag = s3;
  t.Ratio = shown.Given.R;
  return t;
}

MohrPointValues MohrValuesOfRow(const cProcessingRows& rows, const cProcessingShearInterface& shear, int row) {
  static const ProcessingRow none;
  const ProcessingRow& datum = rows.Holds(row) ? rows.Row(row) : none;
  MohrPointValues v;
  v.Fsense = datum.Sense;
  v.Wt = mOrvaneMain::SingleFromString(datum.Weight);
  const std::string& activation = datum.Activation;
  v.Fact = mOrvaneMain::IsNumericText(activation)
               ? mOrvaneMain::IntegerFromString(activation)
               : 0;
  // The stresses of the row's datum in the last optimisation run, taken as the Mohr engine's
  // intake takes them.
  MohrInput point;
  point.Resize(1);
  point.TakeStresses(1, shear.LastRun().AtRow(row));
  v.Nmag = point.Nmag[1];
  v.Tmag = point.Tmag[1];
  v.Nfailure = point.FailureNmag[1];
  v.Tfailure = point.FailureTmag[1];
  return v;
}
