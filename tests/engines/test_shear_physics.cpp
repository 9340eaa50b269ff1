// Fault-slip data made from a known tensor fit that tensor exactly, and fit worse the further the
// tensor is rotated away from it.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// Builds synthetic fault-slip data from known stress tensors and checks the shear engine against
// them. A regime's axes become direction cosines, which give the resolved shear on 40 planes, and
// the resulting slip lines go into the engine as its data tables. The tests then evaluate the
// misfit at the same tensor, where it must be zero, and at tensors turned away from it, where it
// must grow. The last test needs no data: it recomputes the resolved stresses from the traction
// vector in double precision and compares them with the engine's.
struct Tensor {
  float pl[3], az[3];  // plunge and azimuth of sigma 1, 2, 3
};

// The three principal axes as direction cosines. Their components are read at indices 1 to 3, as
// the loops in the traction test show.
struct Axes {
  DirectionCosines S1{}, S2{}, S3{};
};

// Converts each plunge and azimuth pair separately, so the result is orthogonal only if the angles
// given describe perpendicular axes, as those of kRegimes do.
Axes AxesOf(const Tensor& t) {
  cOrvaneSub sub;
  Axes a;
  sub.cart(t.pl[0], t.az[0], a.S1);
  sub.cart(t.pl[1], t.az[1], a.S2);
  sub.cart(t.pl[2], t.az[2], a.S3);
  return a;
}

// MakeData builds the slips with this ratio and phi, and Value passes the same pair to the search.
// Data and trial tensor can therefore differ by their axes alone.
constexpr float kR = 0.5f, kPhi = 0.1f;

// 40 planes of varied dip and dip direction, each given the slip line and sense of the resolved
// shear of the tensor, entered as the data compiler builds fault vectors.
void MakeData(cProcessingShearInterface& engine, const Tensor& t) {
  // Data are numbered from 1 to n, matching the tables, where the tests also read from index 1.
  cOrvaneSub sub;
  const int n = 40;
  ShearDataTables d;
  d.ne = n;
  d.Resize(n);
  // With sigma 1 at 100, phi 0.1 gives sigma 3 = 10, and R 0.5 gives sigma 2 = 10 + 90 * 0.5 = 55.
  const float S3mag = 100.0f * kPhi, S2mag = S3mag + (100.0f - S3mag) * kR;
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The remainders spread the planes without random numbers, so each run sees the same data.
    // Dips lie from 15 to 84 degrees; datum 1 has dip 52 and dip direction 83.5, datum 2 has 19
    // and 166.5.
    const float dip = 15.0f + static_cast<float>((i * 37) % 70);
    const float dipDirection = static_cast<float>((i * 83) % 360) + 0.5f;
    DirectionCosines dipLine{}, pole{};
    sub.cart(dip, dipDirection, dipLine);
    sub.polevec(dipLine, pole);
    Axes a = AxesOf(t);
    DirectionCosines direction{};
    float T = 0, N = 0;
    cShearSearch::Shear(pole, a.S1, a.S2, a.S3, 100.0f, S2mag, S3mag, direction, T, N);
    float plunge = 0, azimuth = 0;
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);

    // From here the datum is filled in with unit weight and one common type, confidence and
    // activation, so that no datum counts differently from another by its settings.
    d.DatumType[k] = 1;
    d.PlaneDip[k] = dip;
    d.PlaneDipDirection[k] = dipDirection;
    d.LinePlunge[k] = plunge;
    d.LineAzimuth[k] = azimuth;
    d.SenseCode[k] = code;
    d.ConfidenceCode[k] = "C";
    d.ActivationCode[k] = 2;
    d.DatumWeight[k] = 1;
    d.BAxisPlunge[k] = -1;
    // The modelled sense is the observed one, because both come from the same resolved shear. A
    // different code here would contradict the claim that the data fit the tensor.
    d.ModelledSenseCode[k] = code;
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code,
                                    d.PoleVector[k], d.SlipVector[k]);
  }
  // The tables are moved into the engine, so d must not be read after this.
  engine.TakeData(std::move(d));
}

// Evaluates the engine's current misfit function for one trial tensor, without searching for a
// better one. The options must be set and the data taken before the call.
float Value(cProcessingShearInterface& engine, const Tensor& t) {
  Axes a = AxesOf(t);
  std::vector<float> optim(2, 0.0f);
  // A copy of the tables is handed to the search, so whatever it writes there cannot carry over to
  // the next evaluation.
  ShearDataTables data = engine.Data();
  cShearSearch().optimisation(data, engine.SearchMethod(), 1, a.S1, a.S2, a.S3, kR, kPhi, optim, 1);
  return optim[1];
}

// The tensor turned by angle degrees about its sigma 2 axis.
Tensor Rotated(const Tensor& t, float angle) {
  // Sigma 2 is the rotation axis and stays in place, while sigma 1 and sigma 3 turn in their
  // common plane.
  cOrvaneSub sub;
  Axes a = AxesOf(t), r;
  DirectionCosines axis = a.S2;
  sub.AxisRotation(a.S1, a.S2, a.S3, axis, angle, r.S1, r.S2, r.S3);
  Tensor out{};
  sub.circ(r.S1, out.pl[0], out.az[0]);
  sub.circ(r.S2, out.pl[1], out.az[1]);
  sub.circ(r.S3, out.pl[2], out.az[2]);
  return out;
}

// A named tensor; the name appears in failure messages to tell which regime broke.
struct Regime {
  const char* name;
  Tensor tensor;
};

// Each tensor lists its three plunges, then its three azimuths. In the oblique one, sigma 1
// plunges 60 towards 0, sigma 2 lies flat towards 90 and sigma 3 plunges 30 towards 180, which
// makes them mutually perpendicular.
const Regime kRegimes[] = {
    {"normal", {{90, 0, 0}, {0, 20, 110}}},
    {"reverse", {{0, 0, 90}, {40, 130, 0}}},
    {"strike-slip", {{0, 90, 0}, {45, 0, 135}}},
    {"oblique", {{60, 0, 30}, {0, 90, 180}}},
};

}  // namespace

// Checks the fit twice: datum by datum through the misfit angle, then through the function value
// over all data. The first locates a bad datum that the second would only show as a nonzero total.
TEST(ShearPhysics, DataMadeFromATensorHaveNoMisfitAtIt) {
  for (const Regime& regime : kRegimes) {
    cProcessingShearInterface engine;
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.UseSlipSense[0] = true; });
    MakeData(engine, regime.tensor);
    const float S3mag = 100.0f * kPhi, S2mag = S3mag + (100.0f - S3mag) * kR;
    for (int i = 1; i <= engine.Data().ne; ++i) {
      const size_t k = static_cast<size_t>(i);
      Axes a = AxesOf(regime.tensor);
      DirectionCosines pole = engine.Data().PoleVector[k], direction{};
      float T = 0, N = 0;
      cShearSearch::Shear(pole, a.S1, a.S2, a.S3, 100.0f, S2mag, S3mag, direction, T, N);
      // Exact zero is expected, with no tolerance, so the recomputed direction has to match the
      // stored slip vector and sense without any residual angle.
      EXPECT_EQ(cShearSearch::MisfitAngleWith(engine.Options(), a.S1, pole, engine.Data().SlipVector[k], direction,
                                   engine.Data().SenseCode[k], engine.Data().ModelledSenseCode[k],
                                   engine.Data().BAxisPlunge[k], "C", 2),
                0.0f)
          << regime.name << " datum " << i << " code " << engine.Data().SenseCode[k];
    }
    for (int function : {1, 2}) {
      ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
        o.OptimFct = *MisfitFunctionOf(function);
        o.FctMax = 360;
        o.FctExp = 2;
      });
      EXPECT_EQ(Value(engine, regime.tensor), 0.0f) << regime.name << " F" << function;
    }
  }
}

// Each angle is applied to the original tensor, not to the previous one. The angles stay below 90
// degrees because axes have no direction: a half turn about sigma 2 would bring the same tensor
// back, so the misfit could not keep growing.
TEST(ShearPhysics, FunctionValueGrowsAsTheTensorIsRotatedAway) {
  for (const Regime& regime : kRegimes) {
    for (int function : {1, 2}) {
      cProcessingShearInterface engine;
      ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.UseSlipSense[0] = true; });
      ChangeOptionValues(engine, [&](ProcessingOptionValues& o) { o.OptimFct = *MisfitFunctionOf(function); });
      MakeData(engine, regime.tensor);
      // The unrotated value is the baseline, so even the 5 degree turn must raise the function
      // strictly.
      float previous = Value(engine, regime.tensor);
      for (float angle : {5.0f, 10.0f, 20.0f, 40.0f, 70.0f}) {
        const float value = Value(engine, Rotated(regime.tensor, angle));
        EXPECT_GT(value, previous) << regime.name << " F" << function << " at " << angle;
        previous = value;
      }
    }
  }
}

// The resolved stresses agree with the traction of the full tensor on each plane: normal stress
// n.(sigma n), shear its remainder, the modelled direction opposite to the traction's shear part
// on the block the pole points into.
TEST(ShearPhysics, ResolvedStressMatchesTheTractionOfTheFullTensor) {
  cOrvaneSub sub;
  // These are the magnitudes that kR and kPhi give in the data tests, written out.
  const float M[3] = {100.0f, 55.0f, 10.0f};
  for (const Regime& regime : kRegimes) {
    for (int i = 1; i <= 40; ++i) {
      const float dip = 5.0f + static_cast<float>((i * 29) % 85);
      const float dipDirection = static_cast<float>((i * 61) % 360);
      DirectionCosines dipLine{}, pole{};
      sub.cart(dip, dipDirection, dipLine);
      sub.polevec(dipLine, pole);
      Axes a = AxesOf(regime.tensor);
      const DirectionCosines* axes[3] = {&a.S1, &a.S2, &a.S3};
      double traction[4] = {0, 0, 0, 0};
      for (int j = 0; j < 3; ++j) {
        double along = 0;
        for (int c = 1; c <= 3; ++c) along += double((*axes[j])[c]) * pole[c];
        // Sums the magnitude times the pole's component along each axis times that axis. For a
        // pole midway between sigma 1 and sigma 3 this leads to a normal stress of 55 and a shear
        // of 45.
        for (int c = 1; c <= 3; ++c) traction[c] += M[j] * along * (*axes[j])[c];
      }
      double normal = 0;
      for (int c = 1; c <= 3; ++c) normal += traction[c] * pole[c];
      double shear[4] = {0, 0, 0, 0}, shearLength = 0;
      for (int c = 1; c <= 3; ++c) {
        shear[c] = traction[c] - normal * pole[c];
        shearLength += shear[c] * shear[c];
      }
      shearLength = std::sqrt(shearLength);

      cProcessingShearInterface engine;
      DirectionCosines direction{};
      float T = 0, N = 0;
      cShearSearch::Shear(pole, a.S1, a.S2, a.S3, M[0], M[1], M[2], direction, T, N);
      EXPECT_NEAR(N, normal, 2e-3) << regime.name << " plane " << i;
      EXPECT_NEAR(T, shearLength, 2e-3) << regime.name << " plane " << i;
      // Where the plane carries almost no shear, the direction is a quotient of two tiny numbers
      // and means nothing, so only T and N are compared there.
      if (shearLength > 1e-2) {
        for (int c = 1; c <= 3; ++c)
          EXPECT_NEAR(direction[c], -shear[c] / shearLength, 1e-3) << regime.name << " " << i;
      }
    }
  }
}
