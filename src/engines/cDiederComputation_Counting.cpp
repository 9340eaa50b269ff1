#include "engines/cDiederComputation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

namespace {

// Pi as the counting's radian conversions of the data take it.
constexpr float kPi = 3.1416f;
constexpr float kDegToRad = kPi / 180.0f;

// Whether a code takes part in the counting.
bool CountedCode(int code)
{
    return code != 0 && code != 30 && code <= 35 && code != 20 && code != 21;
}

// An axis normalised in double precision (zero stays zero).
struct UnitAxis {
    double x = 0, y = 0, z = 0;
    UnitAxis() = default;
    explicit UnitAxis(const DirectionCosines& v)
    {
        const double l = std::sqrt(double(v[1]) * v[1] + double(v[2]) * v[2] + double(v[3]) * v[3]);
        if (l > 0) {
            x = v[1] / l;
            y = v[2] / l;
            z = v[3] / l;
        }
    }
    double AbsDot(const UnitAxis& o) const { return std::fabs(x * o.x + y * o.y + z * o.z); }
};

// A node's azimuth (radians) with its cosine, sine and the tangent of its plunge.
struct NodeLine {
    float theta = 0;
    double cosTheta = 0, sinTheta = 0, tanPhi = 0;
};

// A plane's dip direction (radians) with its cosine, sine and the tangent of its dip.
struct SidePlane {
    float dipDir = 0;
    double cosDipDir = 0, sinDipDir = 0, tanDip = 0;
    SidePlane() = default;
    SidePlane(float dipDirection, float dip)
        : dipDir(dipDirection), cosDipDir(std::cos(static_cast<double>(dipDirection))),
          sinDipDir(std::sin(static_cast<double>(dipDirection))),
          tanDip(std::tan(static_cast<double>(dip)))
    {
    }
};

// Whether a node lies on the upper side of a plane: tan(dip) cos(theta - dipDir) >= tan(plunge),
// theta - dipDir taken in Single without reduction, and within a quarter turn of the dip
// direction. The cosine of the difference comes from the prepared sines and cosines, except
// where that cannot tell the side with certainty; there it is taken from the difference itself.
bool UpperSide(const NodeLine& node, const SidePlane& plane)
{
    const float diff = node.theta - plane.dipDir;
    const float adiff = std::fabs(diff);
    if (!(adiff <= kPi / 2.0f || adiff >= 3.0f * kPi / 2.0f)) return false;
    const double approx =
        plane.tanDip * (node.cosTheta * plane.cosDipDir + node.sinTheta * plane.sinDipDir);
    const double margin = 1e-6 * std::fabs(plane.tanDip) + 1e-12;
    if (approx - node.tanPhi > margin) return true;
    if (approx - node.tanPhi < -margin) return false;
    return plane.tanDip * std::cos(static_cast<double>(diff)) >= node.tanPhi;
}


// The band along a fault's plane or auxiliary plane, a being the angle to its pole.
void FaultBand(float a, float c, int activation, bool smoothing, float& v)
{
    float half, soft;
    if (activation == 1) {
        half = smoothing ? 90.0f - c / 2.0f : 90.0f - c;
        soft = 90.0f - c;
    } else {
        half = smoothing ? 90.0f - c / 4.0f : 90.0f - c / 2.0f;
        soft = 90.0f - c / 2.0f;
    }
    if (a > half) {
        v = 50.0f;
    } else if (smoothing && a > soft) {
        if (v == 100.0f)
            v = 75.0f;
        else if (v == 0.0f)
            v = 25.0f;
    }
}

// Tension (class +2) and compression (class -2) about the pole or the line.
float TensionCompressionValue(float a, float c, int cls, bool smoothing)
{
    float v;
    if (smoothing) {
        if (a < 37.5f - c)
            v = 100.0f;
        else if (a < 37.5f - c / 2.0f)
            v = 75.0f;
        else if (a < 52.5f + c / 2.0f)
            v = 50.0f;
        else if (a < 52.5f + c)
            v = 25.0f;
        else
            v = 0.0f;
    } else {
        if (a < 37.5f - c)
            v = 100.0f;
        else if (a < 52.5f + c)
            v = 50.0f;
        else
            v = 0.0f;
    }
    return cls > 0 ? v : 100.0f - v;
}

// Shear joints (and faults counted as shear joints) about the pole.
float ShearJointValue(float a, float c, bool smoothing)
{
    if (smoothing) {
        if (a < c / 2.0f) return 50.0f;
        if (a < c) return 75.0f;
        if (a < 45.0f) return 100.0f;
        if (a < 90.0f - c) return 0.0f;
        if (a < 90.0f - c / 2.0f) return 25.0f;
        return 50.0f;
    }
    if (a < c) return 50.0f;
    if (a < 45.0f) return 100.0f;
    if (a < 90.0f - c) return 0.0f;
    return 50.0f;
}

bool Holds(std::span<float> array, long index)
{
    return index >= 0 && static_cast<std::size_t>(index) < array.size();
}


// Nodes counted together: each block of nodes takes every datum in turn, so that the data are
// read once per block and the nodes of a block can be taken side by side.
constexpr int kBlock = 64;
static_assert(cDiederComputation::NodeCount % kBlock == 0);

// A grid node with what the exact tests read.
struct CountingNode {
    DirectionCosines cosines{};
    NodeLine line;
    UnitAxis unit;
};

// The grid in single precision for the quick tests, one entry per node (index k - 1).
struct QuickNodes {
    std::array<float, cDiederComputation::NodeCount> theta{}, cosTheta{}, sinTheta{},
        tanPhi{}, ux{}, uy{}, uz{};
};

// A plane prepared for the quick side test. The quick test decides only where its single
// precision value lies beyond a margin that covers its rounding many times over; elsewhere the
// exact test decides.
struct QuickPlane {
    float dipDir = 0, cosDipDir = 0, sinDipDir = 0, tanDip = 0, margin = 0;
    explicit QuickPlane(const SidePlane& p = SidePlane())
        : dipDir(p.dipDir), cosDipDir(static_cast<float>(p.cosDipDir)),
          sinDipDir(static_cast<float>(p.sinDipDir)), tanDip(static_cast<float>(p.tanDip))
    {
        const double t = std::fabs(p.tanDip);
        margin = static_cast<float>(1e-6 * t + 1e-12 + kTanMargin * t + 1e-6);
    }
    static constexpr float kTanMargin = 4e-6f; // per unit of a tangent
};

// Whether the acute angle a between a node and an axis lies below X, told from the absolute
// scalar product of their unit vectors: 1 below, 0 not below, -1 too close to tell (a at X
// itself lies there). X is a threshold of the counting in degrees.
struct BelowTest {
    float lo = 2.0f, hi = 3.0f;
    BelowTest() = default;
    explicit BelowTest(float X)
    {
        constexpr double m = 2e-5;
        if (std::isnan(X)) {
            lo = hi = std::numeric_limits<float>::quiet_NaN();
        } else if (X < 0.0f) {
            lo = 2.0f; // never below
            hi = 3.0f;
        } else if (X > 90.0f) {
            lo = -2.0f; // always below, acute angles not exceeding 90
            hi = -1.0f;
        } else {
            const double c = std::cos(static_cast<double>(X) * 3.14159265358979 / 180.0);
            lo = static_cast<float>(c - m);
            hi = static_cast<float>(c + m);
        }
    }
    int Below(float dd) const { return dd > hi ? 1 : (dd < lo ? 0 : -1); }
};

// The value of a joint or stylolite peak by its acute angle to the pole or axis: the first
// threshold the angle lies below gives its value, none the last value.
struct StepChain {
    int n = 0;
    std::array<BelowTest, 5> test;
    std::array<float, 5> value{};
    float otherwise = 0;
    void Add(float X, float v)
    {
        test[n] = BelowTest(X);
        value[n++] = v;
    }
    // The value, or -1 when a threshold it consults cannot be told apart.
    float Eval(float dd) const
    {
        for (int t = 0; t < n; ++t) {
            const int b = test[t].Below(dd);
            if (b < 0) return -1.0f;
            if (b == 1) return value[t];
        }
        return otherwise;
    }
};

// The quick tests of the fault bands of one activation class.
struct QuickBands {
    float screenLo = 0, screenHi = 0;
    BelowTest half, soft;
};

// Everything the node pass needs besides the data, built once per call.
struct CountingSetup {
    float c = 0;
    bool smoothing = true, mJoint = false;
    std::array<CountingNode, cDiederComputation::NodeCount + 1> nodes;
    QuickNodes quick;
    double screenActivated = 0, screenOther = 0;
    QuickBands bandsActivated, bandsOther;
    StepChain tension, shear;
};

// One counted datum, prepared once per call.
struct CountedDatum {
    int index = 0;
    int cls = 0;          // +-1 faults, +-2 tension and compression, 3 shear joints
    int activation = 0;
    float w = 1.0f;
    SidePlane plane;                        // the fault plane
    SidePlane normal;                       // the plane perpendicular to the slip line
    DirectionCosines axisA{};               // pole of the plane, or the line of code -24
    DirectionCosines axisB{};               // pole of the auxiliary plane (faults)
    UnitAxis unitA, unitB;                  // the same, normalised
    // The auxiliary plane of a fault is found only when an exact test needs it (axisB and unitB
    // are set then); its pole is the slip line within rounding, which the quick tests take.
    bool auxiliaryPending = false;
    QuickPlane quickPlane, quickNormal;
    std::array<float, 3> qa{}, qb{};        // unitA and unitB in single precision
};

// The exact value of a datum at a node, as the counting defines it.
float ExactValue(const CountedDatum& d, const CountingNode& n, const CountingSetup& s,
                 cOrvaneSub& oSub)
{
    // Acute angle (0 to 90) between the node's line and an axis.
    const auto acuteAngle = [&](const DirectionCosines& axis) {
        float a = 0.0f;
        oSub.AngleVector(n.cosines, axis, a);
        return a > 90.0f ? 180.0f - a : a;
    };
    const bool fault = d.cls == 1 || d.cls == -1;
    if (fault && !s.mJoint) {
        const int s1 = UpperSide(n.line, d.plane) ? 1 : -1;
        const int s2 = UpperSide(n.line, d.normal) ? 1 : -1;
        float v = s1 * s2 * d.cls >= 1 ? 0.0f : 100.0f;
        const double screen = d.activation == 1 ? s.screenActivated : s.screenOther;
        if (n.unit.AbsDot(d.unitA) < screen)
            FaultBand(acuteAngle(d.axisA), s.c, d.activation, s.smoothing, v);
        if (n.unit.AbsDot(d.unitB) < screen)
            FaultBand(acuteAngle(d.axisB), s.c, d.activation, s.smoothing, v);
        return v;
    }
    if (d.cls == 2 || d.cls == -2) return TensionCompressionValue(acuteAngle(d.axisA), s.c, d.cls, s.smoothing);
    return ShearJointValue(acuteAngle(d.axisA), s.c, s.smoothing);
}

// Four floats or four masks side by side, so that four nodes take one instruction.
using Floats4 = float __attribute__((vector_size(16)));
using Masks4 = int __attribute__((vector_size(16)));

Floats4 Load4(const float* p)
{
    Floats4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void Store4(float* p, Floats4 v) { std::memcpy(p, &v, sizeof v); }
Floats4 Abs4(Floats4 x) { return reinterpret_cast<Floats4>(reinterpret_cast<Masks4>(x) & 0x7FFFFFFF); }

// Quick values of a fault at nodes first to first + count - 1 (indexes into the quick grid;
// count a multiple of 4): 0, 25, 50, 75 or 100, or -1 where the quick tests cannot decide.
bool QuickFaultValues(const CountedDatum& d, const CountingSetup& s, int first, int count,
                      float* out)
{
    Masks4 undecided = {0, 0, 0, 0};
    constexpr float halfPi = kPi / 2.0f;
    constexpr float threeHalfPi = 3.0f * kPi / 2.0f;
    const QuickNodes& q = s.quick;
    const QuickPlane& p1 = d.quickPlane;
    const QuickPlane& p2 = d.quickNormal;
    const QuickBands& b = d.activation == 1 ? s.bandsActivated : s.bandsOther;
    const float smoothLo = s.smoothing ? b.soft.lo : -1.0f;
    const float smoothHi = s.smoothing ? b.soft.hi : -0.5f;
    const Floats4 zero = {0, 0, 0, 0}, hundred = zero + 100.0f;
    for (int j = first; j < first + count; j += 4) {
        const Floats4 tanPhi = Load4(&q.tanPhi[j]);
        const Floats4 theta = Load4(&q.theta[j]);
        const Floats4 cosT = Load4(&q.cosTheta[j]);
        const Floats4 sinT = Load4(&q.sinTheta[j]);
        // Sides of the two planes: upper, not upper, or undecided (neither mask).
        const Floats4 d1 = Abs4(theta - p1.dipDir);
        const Floats4 e1 = p1.tanDip * (cosT * p1.cosDipDir + sinT * p1.sinDipDir) - tanPhi;
        const Floats4 m1 = p1.margin + QuickPlane::kTanMargin * tanPhi;
        const Masks4 in1 = (d1 <= halfPi) | (d1 >= threeHalfPi);
        const Masks4 up1 = in1 & (e1 > m1), down1 = ~in1 | (e1 < -m1);
        const Floats4 d2 = Abs4(theta - p2.dipDir);
        const Floats4 e2 = p2.tanDip * (cosT * p2.cosDipDir + sinT * p2.sinDipDir) - tanPhi;
        const Floats4 m2 = p2.margin + QuickPlane::kTanMargin * tanPhi;
        const Masks4 in2 = (d2 <= halfPi) | (d2 >= threeHalfPi);
        const Masks4 up2 = in2 & (e2 > m2), down2 = ~in2 | (e2 < -m2);
        // Compressional (0) where the sides agree for a normal sense, differ for a reverse one.
        const Masks4 same = ~(up1 ^ up2);
        const Masks4 compressional = d.cls > 0 ? same : ~same;
        // Bands along the plane and the auxiliary plane, by the angles to their poles.
        const Floats4 ux = Load4(&q.ux[j]), uy = Load4(&q.uy[j]), uz = Load4(&q.uz[j]);
        const Floats4 ddA = Abs4(ux * d.qa[0] + uy * d.qa[1] + uz * d.qa[2]);
        const Floats4 ddB = Abs4(ux * d.qb[0] + uy * d.qb[1] + uz * d.qb[2]);
        const Masks4 inA = ddA < b.screenLo, outA = ddA > b.screenHi;
        const Masks4 inB = ddB < b.screenLo, outB = ddB > b.screenHi;
        const Masks4 halfA = inA & (ddA < b.half.lo), notHalfA = inA & (ddA > b.half.hi);
        const Masks4 halfB = inB & (ddB < b.half.lo), notHalfB = inB & (ddB > b.half.hi);
        const Masks4 softA = notHalfA & (ddA < smoothLo), noneA = outA | (notHalfA & (ddA > smoothHi));
        const Masks4 softB = notHalfB & (ddB < smoothLo), noneB = outB | (notHalfB & (ddB > smoothHi));
        const Masks4 decided = (up1 | down1) & (up2 | down2) & (halfA | softA | noneA) &
                               (halfB | softB | noneB);
        const Floats4 base = compressional ? zero : hundred;
        const Floats4 softened = compressional ? zero + 25.0f : zero + 75.0f;
        const Floats4 banded = (halfA | halfB) ? zero + 50.0f : ((softA | softB) ? softened : base);
        Store4(&out[j - first], decided ? banded : zero - 1.0f);
        undecided |= ~decided;
    }
    return (undecided[0] | undecided[1] | undecided[2] | undecided[3]) == 0;
}

} // namespace

void cDiederComputation::CountDihedra(const DiederInput& in, const DiederOptions& options, const NodeGrid& grid,
                                      CountingProgress* progress, std::span<float> Gcount,
                                      std::span<float> DiffGcount, std::span<float> CountDiff, int mode,
                                      int nStart, int nEnd)
{
    const auto& PlaneDip = in.PlaneDip;
    const auto& PlaneDipDir = in.PlaneDipDir;
    const auto& LinePlunge = in.LinePlunge;
    const auto& LineAzimuth = in.LineAzimuth;
    const auto& SenseCode = in.SenseCode;
    const auto& ActivationCode = in.ActivationCode;
    const auto& DataWeight = in.DataWeight;
    const bool bWeighting = in.Weighting;
    const bool bFaultsAsMJoint = options.FaultsAsMJoint;
    const auto& NodeAzimuth = grid.Azimuth;
    const auto& NodePlunge = grid.Plunge;
    CountingProgress* const pgbCountingProgress = progress;
    cOrvaneSub oSub;
    cOrvaneFunctions oFunctions;
    // A datum is readable when every per-datum array holds its index.
    const auto readable = [&](int i) {
        const auto n = static_cast<std::size_t>(i);
        return i >= 1 && n < PlaneDip.size() && n < PlaneDipDir.size() && n < LinePlunge.size() &&
               n < LineAzimuth.size() && n < SenseCode.size() && n < ActivationCode.size() &&
               n < DataWeight.size();
    };
    const bool showProgress = pgbCountingProgress != nullptr && pgbCountingProgress->Visible();
    auto setup = std::make_unique<CountingSetup>();
    CountingSetup& s = *setup;
    s.c = options.ConeAngle;
    s.smoothing = options.Smoothing;
    s.mJoint = bFaultsAsMJoint;
    const float c = s.c;

    // The auxiliary plane of a fault and its pole, for the exact tests.
    const auto findAuxiliary = [&](CountedDatum& d, int i) {
        float dipa = 0, dira = 0, plungea = 0, azimutha = 0;
        std::string fslipm, fslipa;
        oSub.AuxilliaryPlaneFromMovementPlane(PlaneDip[i], PlaneDipDir[i], LinePlunge[i],
                                              LineAzimuth[i], SenseCode[i].substr(0, 1), fslipm,
                                              dipa, dira, plungea, azimutha, fslipa);
        oSub.cart(dipa, dira, d.axisB[1], d.axisB[2], d.axisB[3]);
        oSub.polevec(d.axisB, d.axisB);
        d.unitB = UnitAxis(d.axisB);
        d.auxiliaryPending = false;
    };

    // First pass: everything that depends on the datum alone.
    std::vector<CountedDatum> data;
    if (nEnd >= nStart) data.reserve(static_cast<std::size_t>(nEnd - nStart + 1));
    if (showProgress) {
        pgbCountingProgress->SetMin(static_cast<float>(nStart));
        pgbCountingProgress->SetMax(static_cast<float>(nEnd));
    }
    for (int i = nStart; i <= nEnd; ++i) {
        if (showProgress) pgbCountingProgress->SetValue(static_cast<float>(i));
        if (!readable(i) || DataWeight[i] == 0.0f) continue;
        const int code = oFunctions.CODESLIP(SenseCode[i]);
        if (!CountedCode(code)) continue;

        CountedDatum d;
        d.index = i;
        d.cls = (std::abs(code) / 10) * (code < 0 ? -1 : 1);
        if (d.cls < -2 || d.cls > 3 || d.cls == 0) continue; // no counting for the class
        d.activation = ActivationCode[i];
        d.w = bWeighting ? DataWeight[i] : 1.0f;
        // Radians with pi taken as 3.1416; the perpendicular plane dips away from the slip line.
        d.plane = SidePlane(PlaneDipDir[i] * kDegToRad, PlaneDip[i] * kDegToRad);
        const float normalDipDir =
            LineAzimuth[i] < 180.0f ? LineAzimuth[i] + 180.0f : LineAzimuth[i] - 180.0f;
        d.normal = SidePlane(normalDipDir * kDegToRad, (90.0f - LinePlunge[i]) * kDegToRad);

        if (code == -24) {
            oSub.cart(LinePlunge[i], LineAzimuth[i], d.axisA[1], d.axisA[2], d.axisA[3]);
        } else {
            oSub.cart(PlaneDip[i], PlaneDipDir[i], d.axisA[1], d.axisA[2], d.axisA[3]);
            oSub.polevec(d.axisA, d.axisA);
        }
        d.unitA = UnitAxis(d.axisA);
        d.qa = {static_cast<float>(d.unitA.x), static_cast<float>(d.unitA.y),
                static_cast<float>(d.unitA.z)};
        if ((d.cls == 1 || d.cls == -1) && !bFaultsAsMJoint) {
            if (LinePlunge[i] >= 2.0f) {
                // The pole of the auxiliary plane is the slip line within 1e-6 for lines
                // plunging 2 degrees or more (the cart of the counting holds plunges to 90).
                const double pl = std::min(static_cast<double>(LinePlunge[i]), 90.0) *
                                  3.14159265358979 / 180.0;
                const double az = static_cast<double>(LineAzimuth[i]) * 3.14159265358979 / 180.0;
                d.qb = {static_cast<float>(std::cos(pl) * std::sin(az)),
                        static_cast<float>(std::cos(pl) * std::cos(az)),
                        static_cast<float>(-std::sin(pl))};
                d.auxiliaryPending = true;
            } else {
                // Flatter lines (and texts that are no number) lose that closeness.
                findAuxiliary(d, i);
                d.qb = {static_cast<float>(d.unitB.x), static_cast<float>(d.unitB.y),
                        static_cast<float>(d.unitB.z)};
            }
        }
        d.quickPlane = QuickPlane(d.plane);
        d.quickNormal = QuickPlane(d.normal);
        data.push_back(d);
    }

    if (mode == 2) {
        for (int i = nStart; i <= nEnd; ++i)
            if (readable(i) && DataWeight[i] != 0.0f && Holds(CountDiff, i)) CountDiff[i] = 0.0f;
    }

    // The grid, exact and in single precision.
    for (int k = 1; k <= NodeCount; ++k) {
        CountingNode& n = s.nodes[k];
        oSub.cart(oFunctions.DEG(NodePlunge[k]), oFunctions.DEG(NodeAzimuth[k]), n.cosines[1],
                  n.cosines[2], n.cosines[3]);
        n.line.theta = NodeAzimuth[k];
        n.line.cosTheta = std::cos(static_cast<double>(n.line.theta));
        n.line.sinTheta = std::sin(static_cast<double>(n.line.theta));
        n.line.tanPhi = std::tan(static_cast<double>(NodePlunge[k]));
        n.unit = UnitAxis(n.cosines);
        const int j = k - 1;
        s.quick.theta[j] = n.line.theta;
        s.quick.cosTheta[j] = static_cast<float>(n.line.cosTheta);
        s.quick.sinTheta[j] = static_cast<float>(n.line.sinTheta);
        s.quick.tanPhi[j] = static_cast<float>(n.line.tanPhi);
        s.quick.ux[j] = static_cast<float>(n.unit.x);
        s.quick.uy[j] = static_cast<float>(n.unit.y);
        s.quick.uz[j] = static_cast<float>(n.unit.z);
    }

    // A fault band can only act where the angle to the pole exceeds its lowest limit. Nodes
    // clearly (by more than a tenth of a degree) short of it are screened out by a cosine
    // before the angle is taken; the angle decides everywhere else.
    const auto faultScreen = [&](int activation) {
        const float lowest = activation == 1 ? 90.0f - c : 90.0f - c / 2.0f;
        const double margin = std::min(90.0, static_cast<double>(lowest) - 0.1);
        return margin <= 0.0 ? 2.0 : std::cos(margin * 3.14159265358979 / 180.0);
    };
    s.screenActivated = faultScreen(1);
    s.screenOther = faultScreen(0);
    const auto quickBands = [&](double screen, int activation) {
        QuickBands b;
        b.screenLo = static_cast<float>(screen - 2e-5);
        b.screenHi = static_cast<float>(screen + 2e-5);
        if (activation == 1) {
            b.half = BelowTest(s.smoothing ? 90.0f - c / 2.0f : 90.0f - c);
            b.soft = BelowTest(90.0f - c);
        } else {
            b.half = BelowTest(s.smoothing ? 90.0f - c / 4.0f : 90.0f - c / 2.0f);
            b.soft = BelowTest(90.0f - c / 2.0f);
        }
        return b;
    };
    s.bandsActivated = quickBands(s.screenActivated, 1);
    s.bandsOther = quickBands(s.screenOther, 0);
    if (s.smoothing) {
        s.tension.Add(37.5f - c, 100.0f);
        s.tension.Add(37.5f - c / 2.0f, 75.0f);
        s.tension.Add(52.5f + c / 2.0f, 50.0f);
        s.tension.Add(52.5f + c, 25.0f);
        s.shear.Add(c / 2.0f, 50.0f);
        s.shear.Add(c, 75.0f);
        s.shear.Add(45.0f, 100.0f);
        s.shear.Add(90.0f - c, 0.0f);
        s.shear.Add(90.0f - c / 2.0f, 25.0f);
    } else {
        s.tension.Add(37.5f - c, 100.0f);
        s.tension.Add(52.5f + c, 50.0f);
        s.shear.Add(c, 50.0f);
        s.shear.Add(45.0f, 100.0f);
        s.shear.Add(90.0f - c, 0.0f);
    }
    s.tension.otherwise = 0.0f;
    s.shear.otherwise = 50.0f;

    // The sum of the weights, the same at every node.
    float weightSum = 0.0f;
    for (const CountedDatum& d : data) weightSum += d.w;

    // Node pass, by blocks of nodes; each node takes the data in their order.
    if (showProgress) {
        pgbCountingProgress->SetMin(1.0f);
        pgbCountingProgress->SetMax(static_cast<float>(NodeCount));
    }
    for (int first = 1; first <= NodeCount; first += kBlock) {
        std::array<float, kBlock> count{}, nodeCount{}, lastDiff{}, v{};
        for (int j = 0; j < kBlock; ++j)
            nodeCount[j] = (mode == 2 && Holds(Gcount, first + j)) ? Gcount[first + j] : 0.0f;

        if (mode == 1 || mode == 2) {
            for (CountedDatum& d : data) {
                const bool fault = d.cls == 1 || d.cls == -1;
                bool decided = true;
                if (fault && !s.mJoint) {
                    decided = QuickFaultValues(d, s, first - 1, kBlock, v.data());
                } else {
                    const StepChain& chain = (d.cls == 2 || d.cls == -2) ? s.tension : s.shear;
                    for (int j = 0; j < kBlock; ++j) {
                        const int q = first - 1 + j;
                        const float dd = std::fabs(s.quick.ux[q] * d.qa[0] + s.quick.uy[q] * d.qa[1] +
                                                   s.quick.uz[q] * d.qa[2]);
                        float value = chain.Eval(dd);
                        if (value < 0.0f)
                            decided = false;
                        else if (d.cls == -2)
                            value = 100.0f - value;
                        v[j] = value;
                    }
                }
                if (!decided) {
                    if (d.auxiliaryPending) findAuxiliary(d, d.index);
                    for (int j = 0; j < kBlock; ++j)
                        if (v[j] < 0.0f) v[j] = ExactValue(d, s.nodes[first + j], s, oSub);
                }

                if (mode == 1) {
                    for (int j = 0; j < kBlock; ++j) count[j] += v[j] * d.w;
                } else {
                    const bool holds = Holds(CountDiff, d.index);
                    float sum = holds ? CountDiff[d.index] : 0.0f;
                    for (int j = 0; j < kBlock; ++j) {
                        const float diff = std::fabs(nodeCount[j] - v[j]);
                        lastDiff[j] = diff;
                        sum += diff;
                    }
                    if (holds) CountDiff[d.index] = sum;
                }
            }
        }

        for (int j = 0; j < kBlock; ++j) {
            const int k = first + j;
            if (mode == 1 && Holds(Gcount, k)) Gcount[k] = weightSum != 0.0f ? count[j] / weightSum : 0.0f;
            if (mode == 2 && !data.empty() && Holds(DiffGcount, k)) DiffGcount[k] = lastDiff[j];
        }
        if (showProgress)
            for (int j = 0; j < kBlock; ++j) pgbCountingProgress->SetValue(static_cast<float>(first + j));
        if (pgbCountingProgress &&
            !pgbCountingProgress->Going(mode, static_cast<double>(first - 1 + kBlock) / NodeCount))
            return;
    }

    // Final pass: the mean difference, or -999 for a datum whose code has no counting.
    if (mode == 2) {
        for (int i = nStart; i <= nEnd; ++i) {
            if (!readable(i) || DataWeight[i] == 0.0f || !Holds(CountDiff, i)) continue;
            const int code = oFunctions.CODESLIP(SenseCode[i]);
            CountDiff[i] = (code != 0 && code <= 35) ? CountDiff[i] / NodeCount : -999.0f;
        }
    }
}
