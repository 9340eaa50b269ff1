// Function value of a trial tensor: the inner step of the rotation and ratio searches. What does
// not change between the trials of a search is taken from the per-datum tables once; a trial then
// resolves the tensor on every usable datum and scores it with the arithmetic the processing of
// the current tensor uses, without text or allocation work.
#include "engines/cShearSearch.h"
#include "engines/mShearKernel.h"
#include "geometry/cOrvaneFunctions.h"

#include <cmath>
#include <cstdlib>

namespace {

// Scores a tensor by the weighted mean of the function values of its data. PrepareTrials must come
// first: it copies the method and fills the per-datum tables and three batches that are kept as
// members. TrialValue can then be called for many tensors, reading batch results where it can and
// working out single data where it cannot. FinishTrials writes the fracture types and failure
// points for the chosen tensor back to the data tables, and optimisation runs the three steps for
// a single tensor.
enum Misfit : unsigned char { kNone, kSlipAngle, kJoint, kTension, kCompression, kAxis };
// Chosen once per datum from its code, so that a trial needs no text comparison.
enum Tendency : unsigned char { kNoTendency, kDilation, kSlipTendency };

}  // namespace

// Translates the misfit kind and joint outcome into the rule the pole batch applies. It must
// follow the same cases as JointMisfitWith, or batched data would score differently from those
// evaluated singly.
mShearTrialKernel::PoleRule cShearSearch::PoleRuleOf(bool smoothing, const TrialDatum& d) {
  using mShearTrialKernel::PoleRule;
  switch (d.misfit) {
    case kTension: return PoleRule::Tension;
    case kCompression: return PoleRule::Compression;
    case kAxis: return PoleRule::Axis;
    default: break;
  }
  // As JointMisfitOf measures it.
  switch (d.jointOutcome) {
    case 1:
      if (!smoothing) return PoleRule::Zero;
      return d.activation == 1 ? PoleRule::Near30 : PoleRule::Near45;
    case 2:
      return smoothing ? PoleRule::Against : PoleRule::Opposite;
    default: return PoleRule::Zero;
  }
}

// Rebuilds all trial tables from the data. It must run again whenever the data, weights or options
// change, because TrialValue reads only what is stored here.
void cShearSearch::PrepareTrials(ShearDataTables& data, const ShearSearchMethod& method) {
  mMethod = method;
  // The options are read from the stored copy, the same one TrialValue and FinishTrials use later.
  const ShearOptions& o = mMethod.Options;
  // Set before the early return, so that TrialValue sees an empty data set and returns false.
  mDataCount = data.ne;
  cOrvaneFunctions functions;
  TrialData.clear();
  TrialSumBatch.clear();
  TrialSumSlot.clear();
  TrialSumWeight.clear();
  TrialBatch.Clear();
  TrialPoleBatch.Clear(true);
  TrialMohrBatch.ClearMohr();
  if (data.ne <= 0) return;
  // Data are numbered from 1, so the tables need one element more than there are data. They are
  // only ever enlarged.
  const size_t size = static_cast<size_t>(data.ne) + 1;
  if (data.SlipCode.size() < size) data.SlipCode.resize(size);
  if (data.FractureTypeCode.size() < size) data.FractureTypeCode.resize(size);
  if (data.FailureNmag.size() < size) data.FailureNmag.resize(size);
  if (data.FailureTmag.size() < size) data.FailureTmag.resize(size);
  TrialData.reserve(size);
  for (int i = 1; i <= data.ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string& code = data.SenseCode[k];
    const int c = functions.CODESLIP(code);
    // The slip code is stored for every datum, including those skipped below.
    data.SlipCode[k] = static_cast<float>(c);
    const float w = data.DatumWeight[k];
    // A datum of weight 0 cannot change the weighted mean, and these four codes take no part.
    // Skipped data leave gaps, which is why d.index keeps the original number.
    if (w == 0.0f || c == 20 || c == 21 || c == 22 || c == 30) continue;

    TrialDatum d;
    d.index = i;
    d.code = c;
    d.activation = data.ActivationCode[k];
    d.weight = w;
    d.failureN = data.FailureNmag[k];
    d.failureT = data.FailureTmag[k];
    // Pole and slip are normalised once here instead of in every trial.
    d.pole = mShearKernel::Normalised(data.PoleVector[k]);
    d.slip = mShearKernel::Normalised(data.SlipVector[k]);
    const DirectionCosines& s = data.SlipVector[k];
    // Tested on the vector as given, since the normalised one need not show that it was zero.
    d.slipZero = s[1] == 0.0f && s[2] == 0.0f && s[3] == 0.0f;

    // The misfit angle, as MisfitAngle measures it.
    const std::string& confidence = data.ConfidenceCode[k];
    const bool senseIgnoredByClass = (confidence == "C" && !o.UseSlipSense[1]) ||
                                     (confidence == "P" && !o.UseSlipSense[2]) ||
                                     (confidence == "S" && !o.UseSlipSense[3]);
    const std::string& modelled = data.ModelledSenseCode[k];
    const int b = data.BAxisPlunge[k];
    // The branches mirror MisfitAngleWith and have to change together with it. Only the parts that
    // depend on the tensor are left to the trial.
    if (std::abs(c) <= 12) {
      if (o.FaultsAsNISDJoint) {
        d.misfit = kJoint;
        d.jointOutcome = static_cast<unsigned char>(
            JointOutcome(o.FaultsAsMJoint ? "XX" : code, modelled, b));
      } else {
        d.misfit = kSlipAngle;
        // Both reasons for folding an obtuse angle end in one flag: an XX code, or a sense that
        // neither the general nor the class switch uses.
        d.foldObtuse = code == "XX" || (!o.UseSlipSense[0] && senseIgnoredByClass);
      }
    } else if (!code.empty() && code.back() == 'J') {
      if (code == "TJ") {
        d.misfit = kTension;
      } else if (code == "CJ") {
        d.misfit = kCompression;
      } else if (code == "MJ") {
        d.misfit = kJoint;
        d.jointOutcome = static_cast<unsigned char>(JointOutcome("MJ", modelled, b));
      } else if (code == "NJ" || code == "IJ" || code == "DJ" || code == "SJ") {
        d.misfit = kJoint;
        d.jointOutcome = static_cast<unsigned char>(
            JointOutcome(senseIgnoredByClass ? "MJ" : code, modelled, b));
      }
    } else if (code == "XA") {
      d.misfit = kAxis;
    }

    d.mohr = static_cast<unsigned char>(mShearKernel::MohrKindOf(data.DatumType[k], code));
    if (code == "TJ")
      d.tendency = kDilation;
    else if (TakesSlipTendency(code))
      d.tendency = kSlipTendency;
    // A fault without a slip line stays out of the batches of angles. Its misfit is 0 for any
    // tensor, and evaluate deals with it.
    if (d.misfit == kSlipAngle && !d.slipZero) {
      d.batch = 1;
      // The count before adding is the place the datum is about to take.
      d.slot = static_cast<int>(TrialBatch.count);
      TrialBatch.Add(d.pole, d.slip, d.foldObtuse);
    } else {
      TrialBatch.Skip();
    }
    // The range test relies on the order of the Misfit values, so a new kind measured from the
    // pole has to stand between kJoint and kAxis.
    if (d.misfit >= kJoint && d.misfit <= kAxis) {
      d.batch = 2;
      d.slot = static_cast<int>(TrialPoleBatch.count);
      TrialPoleBatch.AddPole(d.pole, PoleRuleOf(o.Smoothing, d),
                             mShearTrialKernel::MohrTermOf(o.FaultsAsMJoint ? 35 : c));
    } else {
      TrialPoleBatch.Skip();
    }
    // Every datum goes into this batch, so its place there equals its position in TrialData.
    TrialMohrBatch.AddMohr(d.pole, static_cast<mShearKernel::MohrKind>(d.mohr), d.activation);
    TrialData.push_back(d);
    // Batch, place and weight are repeated in packed arrays that run parallel to TrialData, for
    // the plain summing loop.
    TrialSumBatch.push_back(d.batch);
    TrialSumSlot.push_back(d.slot);
    TrialSumWeight.push_back(d.weight);
  }
  TrialBatch.Finish();
  TrialPoleBatch.Finish();
  TrialMohrBatch.Finish();
}

// In search mode 2 only data whose function has an angular part count. A function that has it for
// faults alone takes codes up to 12, and none at all when faults are handled as joints.
bool cShearSearch::TrialEvaluated(const ShearOptions& o, const TrialDatum& d, int searchmode) {
  if (searchmode != 2) return true;
  switch (FunctionInfo(o.Function).angularPart) {
    case AngularPart::Whole: return true;
    case AngularPart::OfFaults:
      return !o.FaultsAsNISDJoint && std::abs(d.code) <= 12;
    case AngularPart::None: return false;
  }
  return false;
}

// Sets F to the weighted mean over the data that count and returns true, or returns false with F
// unchanged when there are no data. The three axes may come back reversed.
bool cShearSearch::TrialValue(DirectionCosines& S1, DirectionCosines& S2,
                                           DirectionCosines& S3, float Ratio, float Reps,
                                           int searchmode, float& F) {
  using namespace mShearKernel;
  if (mDataCount <= 0) return false;
  const ShearOptions& o = mMethod.Options;

  // Reps sets S3 as a share of 100 and Ratio places S2 between S3 and 100. Reps 0.2 and Ratio 0.5
  // give 20 and 60, with mean 60 and deviators 40, 0 and -40.
  const float S3mag = 100.0f * Reps;
  const float S2mag = S3mag + (100.0f - S3mag) * Ratio;
  const float mean = (100.0f + S2mag + S3mag) / 3.0f;
  const float dev[3] = {100.0f - mean, S2mag - mean, S3mag - mean};
  const Unit S[3] = {Normalised(S1), Normalised(S2), Normalised(S3)};
  const FunctionSettings settings =
      MakeFunctionSettings(o.Function, o.Exponent, o.Maximum, o.Ratio, o.FaultsAsMJoint);
  // These four flags let a trial leave out quantities the chosen function does not read; they are
  // passed on as 0.
  const bool friction = NeedsFriction(o.Function);
  const bool mohr = NeedsMohrDistance(o.Function);
  const bool tendency = NeedsTendency(o.Function);
  const bool misfit = NeedsMisfit(o.Function);
  const float Tsmax = mMethod.Tsmax;
  const float D = 100.0f - S3mag;

  // F of one datum on the given pole and slip line.
  auto evaluate = [&](const TrialDatum& d, const Unit& pole, const Unit& slip) -> float {
    // The lambda takes pole and slip separately from the datum so that the same code serves the
    // turned datum of a symmetric search.
    Resolved r;
    Resolve(pole, S, dev, mean, r);
    float alpha = 0.0f;
    switch (misfit ? d.misfit : static_cast<unsigned char>(kNone)) {
      case kSlipAngle:
        if (!d.slipZero) {
          alpha = AngleDeg(Normalised(Direction(r)), slip);
          if (d.foldObtuse && alpha > 90.0f) alpha = 180.0f - alpha;
        }
        break;
      case kNone: break;
      default: {
        // The angle between sigma1, turned into the pole's half-space, and the pole.
        const double c1 = Dot(pole, S[0]);
        // Turned the same way as in ResolveOnPlane, but on a copy, so that S stays as it was for
        // the following data.
        const float a = AngleDeg(Turns(c1, pole, S[0]) ? Negated(S[0]) : S[0], pole);
        switch (d.misfit) {
          case kJoint:
            alpha = JointMisfitWith(o.Smoothing, d.jointOutcome, d.activation, 90.0f - a);
            break;
          case kTension: alpha = 90.0f - a; break;
          case kCompression: alpha = a; break;
          case kAxis: alpha = a >= 90.0f ? 180.0f - a : a; break;
          default: break;
        }
      }
    }
    double halfSine = 0.0;
    // The angle is rounded before it is used, as MisfitAngleWith does, and halfSine is handed on
    // with it to the function value.
    alpha = RoundedAngle(alpha, halfSine);

    const float phi = friction ? FrictionAngle(r.Nmag, r.Tmag) : 0.0f;
    float distance = 0.0f;
    if (mohr && D != 0.0f) {
      // The kernel takes the failure point by reference, so it gets copies. A trial must not
      // change the stored data; FinishTrials does that for the chosen tensor.
      float Nf = d.failureN, Tf = d.failureT, m1 = 0.0f;
      distance = Round1(MohrDistance(static_cast<MohrKind>(d.mohr), d.activation, 100.0f, S2mag,
                                     S3mag, r.Nmag, r.Tmag, Nf, Tf, m1));
    }
    float t = 0.0f;
    if (tendency) {
      if (d.tendency == kDilation) {
        // The same formulas as in EvaluateTrialDatum, with the same guards against a zero divisor.
        if (100.0f - S3mag > 0.0f) t = (100.0f - r.Nmag) / (100.0f - S3mag);
      } else if (d.tendency == kSlipTendency) {
        if (Tsmax > 0.0f && r.Nmag > 0.0f) t = (r.Tmag / r.Nmag) / Tsmax;
      }
    }
    return FunctionValueOf(settings, d.code, r.Tmag, r.Nmag, 100.0f, S3mag, alpha, halfSine, phi,
                           distance, t, searchmode);
  };

  // The data measured by the slip angle or against sigma 1 worked out together; a datum a batch
  // is unsure of is evaluated below.
  // The Mohr distance's batch holds every datum, in the order of the trial data.
  mShearTrialKernel::SlipBatch* const batches[3] = {&TrialBatch, &TrialPoleBatch, &TrialMohrBatch};
  // The first two batches share one condition. The Mohr batch is not used in search mode 2.
  const bool handled[3] = {mShearTrialKernel::Handles(settings), mShearTrialKernel::Handles(settings),
                           mShearTrialKernel::HandlesMohr(settings) && searchmode != 2};
  bool batched[3] = {false, false, false};
  const mShearTrialKernel::TrialTensor tensor{{S[0], S[1], S[2]},
                                              {dev[0], dev[1], dev[2]}, mean, S3mag, S2mag};
  for (int k = 0; k < 3; ++k) {
    mShearTrialKernel::SlipBatch& batch = *batches[k];
    // A batch is used only if its slot list covers all trial data, so that a place can be trusted
    // to belong to its datum. The Mohr batch must hold every datum, because it is read by
    // position.
    batched[k] = handled[k] && batch.count > 0 && batch.slot.size() == TrialData.size() &&
                 (k != 2 || batch.count == TrialData.size());
    if (!batched[k]) continue;
    mShearTrialKernel::Evaluate(batch, tensor, settings, searchmode, false, batch.value.data(),
                                batch.unsure.data());
    // A symmetric search needs a second set of values for the turned data, kept apart from the
    // first with its own unsure marks.
    if (o.Symmetry)
      mShearTrialKernel::Evaluate(batch, tensor, settings, searchmode, true,
                                  batch.turnedValue.data(), batch.turnedUnsure.data());
  }

  double sum = 0.0, weightSum = 0.0;
  const Unit* lastPole = nullptr;
  Unit turnedPole;
  const bool every = searchmode != 2;  // every datum counts in the full function
  // The common case: every datum counts and none is turned, so the loop can avoid reading the
  // larger TrialDatum records unless one must be evaluated singly.
  if (every && !o.Symmetry && TrialSumWeight.size() == TrialData.size()) {
    // The same sums in the same order as below, from the packed batch, place and weight.
    const size_t n = TrialData.size();
    for (size_t position = 0; position < n; ++position) {
      const unsigned char kind = TrialSumBatch[position];
      // A usable Mohr batch takes precedence. Otherwise kinds 1 and 2 lead to batches 0 and 1, and
      // kind 0 means the datum belongs to neither.
      const mShearTrialKernel::SlipBatch* const batch =
          batched[2] ? batches[2] : (kind != 0 && batched[kind - 1] ? batches[kind - 1] : nullptr);
      const size_t j = batched[2] ? position : static_cast<size_t>(TrialSumSlot[position]);
      // The value is taken only when the batch did not mark it unsure.
      const float Fd = batch && !batch->unsure[j]
                           ? batch->value[j]
                           : evaluate(TrialData[position], TrialData[position].pole, TrialData[position].slip);
      // The sums run in double precision and in data order. Another order could change the last
      // digits of F and so which trial wins.
      sum += double(Fd) * TrialSumWeight[position];
      weightSum += TrialSumWeight[position];
    }
    if (n > 0) lastPole = &TrialData[n - 1].pole;
  } else {
    for (size_t position = 0; position < TrialData.size(); ++position) {
      const TrialDatum& d = TrialData[position];
      // A datum left out adds neither value nor weight, so the mean covers only those evaluated.
      if (!every && !TrialEvaluated(o, d, searchmode)) continue;
      // The batch holding the datum, if any, and its place there.
      const mShearTrialKernel::SlipBatch* const batch =
          batched[2] ? batches[2]
                     : (d.batch != 0 && batched[d.batch - 1] ? batches[d.batch - 1] : nullptr);
      const size_t j = batched[2] ? position : static_cast<size_t>(d.slot);
      const float Fd = batch && !batch->unsure[j] ? batch->value[j] : evaluate(d, d.pole, d.slip);
      if (o.Symmetry) {
        // The datum turned half a turn about the vertical.
        turnedPole = Unit{-d.pole.x, -d.pole.y, d.pole.z};
        const Unit turnedSlip{-d.slip.x, -d.slip.y, d.slip.z};
        const float Fturned = batch && !batch->turnedUnsure[j]
                                  ? batch->turnedValue[j]
                                  : evaluate(d, turnedPole, turnedSlip);
        // The datum and its turned twin share one weight: values 10 and 20 count as 15.
        sum += (double(Fd) + Fturned) / 2.0 * d.weight;
        // The pointer outlives the loop body, which is why turnedPole is declared outside it.
        lastPole = &turnedPole;
      } else {
        sum += double(Fd) * d.weight;
        lastPole = &d.pole;
      }
      weightSum += d.weight;
    }
  }

  // The axes come back turned into the half-space of the last evaluated pole, as resolving the
  // tensor on that datum leaves them.
  if (lastPole) {
    DirectionCosines* axes[3] = {&S1, &S2, &S3};
    // The test uses the copies in S, which no datum has changed, and flips the caller's axes at
    // most once each. With no datum evaluated they stay as they came.
    for (int i = 0; i < 3; ++i)
      if (Turns(Dot(*lastPole, S[i]), *lastPole, S[i]))
        for (int c = 1; c <= 3; ++c) (*axes[i])[c] = -(*axes[i])[c];
  }
  // Values 10 and 20 with weights 1 and 3 give 70 / 4 = 17.5. If data exist but none counts, F is
  // 0 and the call still succeeds.
  F = weightSum > 0.0 ? static_cast<float>(sum / weightSum) : 0.0f;
  return true;
}

// Meant for one tensor after the trials, not for each of them. It relies on the tables of the last
// PrepareTrials, and data must be the set they were built from.
void cShearSearch::FinishTrials(ShearDataTables& data, const DirectionCosines& S1,
                                const DirectionCosines& S2, const DirectionCosines& S3,
                                float Ratio, float Reps, int searchmode) const {
  const ShearOptions& o = mMethod.Options;
  const float S3mag = 100.0f * Reps;
  const float S2mag = S3mag + (100.0f - S3mag) * Ratio;
  // Shear takes the axes by reference and may turn them, so it works on copies.
  DirectionCosines a = S1, b = S2, c = S3;
  // Of the evaluation of a datum only the fracture type and failure point stay: the stresses on
  // the plane and the Mohr position, without the misfit and function value.
  auto fracture = [&](size_t k, const DirectionCosines& pole) {
    DirectionCosines direction{};
    float Tmag = 0, Nmag = 0, distance = 0;
    Shear(pole, a, b, c, 100.0f, S2mag, S3mag, direction, Tmag, Nmag);
    MohrPositionWith(o.FrictionAngle, o.Cohesion, data.DatumType[k], data.SenseCode[k],
                     data.ActivationCode[k], 100.0f, S2mag, S3mag, Nmag, Tmag, distance,
                     data.FractureTypeCode[k], data.FailureNmag[k], data.FailureTmag[k]);
  };
  for (const TrialDatum& d : TrialData) {
    // The same choice as in TrialValue, so data that did not count keep their earlier type and
    // failure point.
    if (!TrialEvaluated(o, d, searchmode)) continue;
    const size_t k = static_cast<size_t>(d.index);
    fracture(k, data.PoleVector[k]);
    if (o.Symmetry) {
      DirectionCosines pole = data.PoleVector[k];
      // Reversing the two horizontal components turns the pole by half a turn about the vertical.
      // The second call writes to the same entries as the first, so it has to come last, matching
      // the order in TrialValue.
      for (int comp = 1; comp <= 2; ++comp) pole[comp] = -pole[comp];
      fracture(k, pole);
    }
  }
}

// Stores the function value of one tensor in optim[l], growing the vector when needed. An empty
// data set or a negative l changes nothing.
void cShearSearch::optimisation(ShearDataTables& data, const ShearSearchMethod& method, int l,
                                DirectionCosines& S1, DirectionCosines& S2,
                                             DirectionCosines& S3, float Ratio, float Reps,
                                             std::vector<float>& optim, int searchmode) {
  if (data.ne == 0) return;
  if (l < 0) return;
  if (optim.size() <= static_cast<size_t>(l)) optim.resize(static_cast<size_t>(l) + 1);
  PrepareTrials(data, method);
  // Copied before TrialValue can reverse the axes, so that FinishTrials starts from the tensor as
  // it was given.
  const DirectionCosines a = S1, b = S2, c = S3;
  float F = 0.0f;
  // On failure the slot l exists but keeps its former value, or 0 if it was just added.
  if (!TrialValue(S1, S2, S3, Ratio, Reps, searchmode, F)) return;
  optim[static_cast<size_t>(l)] = F;
  FinishTrials(data, a, b, c, Ratio, Reps, searchmode);
}
