#pragma once
// The slip-angle data of a search laid out once as structure of arrays, and their function
// values for a trial tensor worked out several data at a time without a branch per datum.
//
// Every quantity is computed with the operations and the order of the datum-by-datum evaluation
// (mShearKernel), so each is the same double or float, except the slip angle: the datum-by-datum
// evaluation takes it from an arc tangent and uses it only rounded to tenths of a degree. Here
// it comes from the cosine between the shear and the slip line through a polynomial arc cosine;
// the two angles differ by far less than kTenthsGuard, and an angle that close to a half tenth
// (where the two could round apart) is marked, and the caller evaluates that datum the
// datum-by-datum way. The values given are thus those of the datum-by-datum evaluation.
//
// Joints and axes are measured against sigma 1 instead: their misfit follows from the angle
// between the pole and sigma 1, taken from |cos| by the same polynomial and guarded alike.
#include "engines/mShearKernel.h"

#include <cstddef>
#include <vector>

namespace mShearTrialKernel {

// A margin, in tenths of a degree, around each half tenth within which the fast slip angle does
// not decide the rounding. The two computations differ by less than 4e-4 tenths: the arc
// tangent's single-precision radians, degrees and half-turn add (3e-4), the single-precision
// shear direction (6e-5), the polynomial and the cosine's rounding (3e-5).
constexpr double kTenthsGuard = 0.002;

// The widest vector of the loops, in doubles.
constexpr std::size_t kPadding = 4;

// How the misfit angle of a datum measured against sigma 1 follows from the angle a between its
// pole and sigma 1 turned into the pole's half-space (d = 90 - a, degrees).
enum class PoleRule : unsigned char {
  Zero,         // 0
  Opposite,     // 180
  Tension,      // d
  Compression,  // a
  Axis,         // a, or 180 - a from 90 on
  Near30,       // |d - 30|
  Near45,       // |d - 45|
  Against,      // d + 120 below 60, else 240 - d
};

// The Mohr term of F5 for a datum of the given code (see mShearKernel::MohrComposite).
enum class MohrTerm : unsigned char {
  Composite,  // faults and shear joints: the angular base and the tangent term
  Sum,        // Nn + Tn
  Offsets,    // |Nn - 5| + |Tn - 20|
  Shear,      // Tn
  Opposed,    // 100 - Nn + Tn
  None,       // 0
};
MohrTerm MohrTermOf(int code);

// The Mohr distance of F10 for a datum of the given kind (mShearKernel::MohrKind) and
// activation worked out several data at a time: every quantity is the single- or
// double-precision number the datum-by-datum evaluation computes (no angle is approximated), so
// a datum is left to the caller only where that evaluation would keep the failure point it had
// before the trial (a reactivated fault with no tangent point within reach).

// Data in the order of the trial data, either all measured by the slip angle (Add: the pole and
// slip line normalised in double precision, whether an obtuse angle counts as its supplement) or
// all measured against sigma 1 (AddPole: the pole, the rule and the Mohr term). slot[k] is the
// batch position of trial datum k, or -1 for a datum the batch does not hold.
struct SlipBatch {
  std::vector<double> px, py, pz, lx, ly, lz;  // padded to a multiple of kPadding
  std::vector<double> fold;                    // 1 or 0
  std::vector<double> rule, term;              // PoleRule and MohrTerm of pole-angle data
  std::vector<double> mohr, reactivated;       // MohrKind and activation 2 (1 or 0) of Mohr data
  std::vector<int> slot;
  std::size_t count = 0;
  bool poleAngle = false;     // the data are measured against sigma 1
  bool mohrDistance = false;  // the data are measured by their Mohr distance (AddMohr)
  // The values of a trial, straight and turned (see Evaluate).
  std::vector<float> value, turnedValue;
  std::vector<unsigned char> unsure, turnedUnsure;

  void Clear(bool poleAngleData = false);
  void Skip();  // the next trial datum is not in the batch
  void Add(const mShearKernel::Unit& pole, const mShearKernel::Unit& slip, bool foldObtuse);
  void AddPole(const mShearKernel::Unit& pole, PoleRule rule, MohrTerm term);
  // A datum of a batch cleared by ClearMohr: its pole, Mohr kind and activation code.
  void ClearMohr();
  void AddMohr(const mShearKernel::Unit& pole, mShearKernel::MohrKind kind, int activation);
  void Finish();  // pads the arrays and sizes the values
};

// True when Evaluate handles the function with these settings on slip-angle and pole-angle
// batches (F1, F2, and F5 with exponent 1 or 2).
bool Handles(const mShearKernel::FunctionSettings& s);
// True when Evaluate handles the function on a Mohr batch (F10, any exponent).
bool HandlesMohr(const mShearKernel::FunctionSettings& s);

// The tensor of a trial as the datum-by-datum evaluation holds it.
struct TrialTensor {
  mShearKernel::Unit S[3];
  float dev[3] = {0, 0, 0};
  float mean = 0, S3mag = 0;
  float S2mag = 0;  // read by the Mohr distance only
};

// F of each batch datum (turned half a turn about the vertical with `turned`) into value[j];
// unsure[j] set where the caller must evaluate datum j itself. value and unsure hold at least
// the padded count. lanes: doubles per vector, 2 or 4 (4 only where the processor has AVX2), 0
// the widest the processor has; every width gives the same values.
void Evaluate(const SlipBatch& batch, const TrialTensor& t, const mShearKernel::FunctionSettings& s,
              int searchmode, bool turned, float* value, unsigned char* unsure, int lanes = 0);

// True when the processor runs the four-lane loop.
bool HasFourLanes();

}  // namespace mShearTrialKernel
