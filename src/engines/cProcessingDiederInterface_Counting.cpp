#include "engines/cProcessingDiederInterface.h"

#include <cmath>
#include <cstdlib>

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
    UnitAxis unitA, unitB;                  // the same, normalised, for the fault-band screen
};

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

} // namespace

void cProcessingDiederInterface::GcalcNew(std::span<float> Gcount, std::span<float> DiffGcount,
                                          std::span<float> CountDiff, int mode, int nStart,
                                          int nEnd)
{
    // A datum is readable when every per-datum array holds its index.
    const auto readable = [&](int i) {
        const auto n = static_cast<std::size_t>(i);
        return i >= 1 && n < PlaneDip.size() && n < PlaneDipDir.size() && n < LinePlunge.size() &&
               n < LineAzimuth.size() && n < SenseCode.size() && n < ActivationCode.size() &&
               n < DataWeight.size();
    };
    const bool showProgress = pgbCountingProgress != nullptr && pgbCountingProgress->Visible();
    const float c = sngConeAngle;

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
        if ((d.cls == 1 || d.cls == -1) && !bFaultsAsMJoint) {
            float dipa = 0, dira = 0, plungea = 0, azimutha = 0;
            std::string fslipm, fslipa;
            oSub.AuxilliaryPlaneFromMovementPlane(PlaneDip[i], PlaneDipDir[i], LinePlunge[i],
                                                  LineAzimuth[i], SenseCode[i].substr(0, 1),
                                                  fslipm, dipa, dira, plungea, azimutha, fslipa);
            oSub.cart(dipa, dira, d.axisB[1], d.axisB[2], d.axisB[3]);
            oSub.polevec(d.axisB, d.axisB);
        }
        d.unitA = UnitAxis(d.axisA);
        d.unitB = UnitAxis(d.axisB);
        data.push_back(d);
    }

    if (mode == 2) {
        for (int i = nStart; i <= nEnd; ++i)
            if (readable(i) && DataWeight[i] != 0.0f && Holds(CountDiff, i)) CountDiff[i] = 0.0f;
    }

    // A fault band can only act where the angle to the pole exceeds its lowest limit. Nodes
    // clearly (by more than a tenth of a degree) short of it are screened out by a cosine
    // before the angle is taken; the angle decides everywhere else.
    const auto faultScreen = [&](int activation) {
        const float lowest = activation == 1 ? 90.0f - c : 90.0f - c / 2.0f;
        const double margin = std::min(90.0, static_cast<double>(lowest) - 0.1);
        return margin <= 0.0 ? 2.0 : std::cos(margin * 3.14159265358979 / 180.0);
    };
    const double screenActivated = faultScreen(1), screenOther = faultScreen(0);

    // Node pass.
    if (showProgress) {
        pgbCountingProgress->SetMin(1.0f);
        pgbCountingProgress->SetMax(static_cast<float>(NodeCount));
    }
    for (int k = 1; k <= NodeCount; ++k) {
        if (showProgress) pgbCountingProgress->SetValue(static_cast<float>(k));
        float count = 0.0f, weightSum = 0.0f;
        const float nodeCount = (mode == 2 && Holds(Gcount, k)) ? Gcount[k] : 0.0f;

        DirectionCosines node{};
        oSub.cart(oFunctions.DEG(NodePlunge[k]), oFunctions.DEG(NodeAzimuth[k]), node[1],
                  node[2], node[3]);
        NodeLine line;
        line.theta = NodeAzimuth[k];
        line.cosTheta = std::cos(static_cast<double>(line.theta));
        line.sinTheta = std::sin(static_cast<double>(line.theta));
        line.tanPhi = std::tan(static_cast<double>(NodePlunge[k]));
        const UnitAxis unitNode(node);

        // Acute angle (0 to 90) between the node's line and an axis.
        const auto acuteAngle = [&](const DirectionCosines& axis) {
            float a = 0.0f;
            oSub.AngleVector(node, axis, a);
            return a > 90.0f ? 180.0f - a : a;
        };

        for (const CountedDatum& d : data) {
            float v;
            const bool fault = d.cls == 1 || d.cls == -1;
            if (fault && !bFaultsAsMJoint) {
                const int s1 = UpperSide(line, d.plane) ? 1 : -1;
                const int s2 = UpperSide(line, d.normal) ? 1 : -1;
                v = s1 * s2 * d.cls >= 1 ? 0.0f : 100.0f;
                const double screen = d.activation == 1 ? screenActivated : screenOther;
                if (unitNode.AbsDot(d.unitA) < screen)
                    FaultBand(acuteAngle(d.axisA), c, d.activation, bSmoothing, v);
                if (unitNode.AbsDot(d.unitB) < screen)
                    FaultBand(acuteAngle(d.axisB), c, d.activation, bSmoothing, v);
            } else if (d.cls == 2 || d.cls == -2) {
                v = TensionCompressionValue(acuteAngle(d.axisA), c, d.cls, bSmoothing);
            } else if (d.cls == 3 || fault) {
                v = ShearJointValue(acuteAngle(d.axisA), c, bSmoothing);
            } else {
                continue;
            }

            if (mode == 1) {
                weightSum += d.w;
                count += v * d.w;
            } else if (mode == 2) {
                const float diff = std::fabs(nodeCount - v);
                if (Holds(DiffGcount, k)) DiffGcount[k] = diff;
                if (Holds(CountDiff, d.index)) CountDiff[d.index] += diff;
            }
        }
        if (mode == 1 && Holds(Gcount, k)) Gcount[k] = weightSum != 0.0f ? count / weightSum : 0.0f;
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
