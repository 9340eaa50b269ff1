#include <cmath>

#include "datamodel/cDataCompilation.h"
#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

using mDataModelText::IntText;

namespace {

float DipFix(float d) {
    if (d == 0.0f) return 0.01f;
    if (d == 90.0f) return 89.99f;
    return d;
}

// Whole-degree text, halves to even.
std::string R(float x) { return IntText(static_cast<long long>(std::nearbyint(static_cast<double>(x)))); }

// Azimuth text: whole degrees from 0 to 359 (an azimuth that rounds to 360 reads 0).
std::string RA(float x) { return mDataModelText::AzimuthText(static_cast<double>(x)); }

bool IsZero(const DirectionCosines& v) { return v[1] == 0.0f && v[2] == 0.0f && v[3] == 0.0f; }

// The texts of a datum: its plane's dip and dip direction, its line's plunge and azimuth, its code.
void PutDatum(std::string (&set)[5], float dip, float dir, float plunge, float azimuth, const std::string& code) {
    set[0] = R(dip);
    set[1] = RA(dir);
    set[2] = R(plunge);
    set[3] = RA(azimuth);
    set[4] = code;
}

// The texts of the P, B and T axes: the plunge and azimuth of each.
void PutAxes(std::string (&axes)[6], float ppl, float paz, float bpl, float baz, float tpl, float taz) {
    axes[0] = R(ppl);
    axes[1] = RA(paz);
    axes[2] = R(bpl);
    axes[3] = RA(baz);
    axes[4] = R(tpl);
    axes[5] = RA(taz);
}
void PutAxes(std::string (&axes)[6], cOrvaneSub& sub, const DirectionCosines& p, const DirectionCosines& b,
             const DirectionCosines& t) {
    float ppl = 0.0f, paz = 0.0f, bpl = 0.0f, baz = 0.0f, tpl = 0.0f, taz = 0.0f;
    sub.circ(p, ppl, paz);
    sub.circ(b, bpl, baz);
    sub.circ(t, tpl, taz);
    PutAxes(axes, ppl, paz, bpl, baz, tpl, taz);
}

}  // namespace

void cDataCompilation::SetFaultPlaneAndSlip(int dataType, int activationType, float dip, float dir,
                                            float plunge, float azimuth,
                                            const std::string& fullSlip) {
    if (plunge == 0.0f) plunge = 0.01f;
    PutDatum(m_set1, dip, dir, plunge, azimuth, fullSlip);

    float halfDieder = 45.0f;
    if (dataType == 6) {
        std::string movementCode, auxCode;
        float dipa = 0.0f, dira = 0.0f, pla = 0.0f, aza = 0.0f;
        m_sub->AuxilliaryPlaneFromMovementPlane(dip, dir, plunge, azimuth, fullSlip, movementCode,
                                                dipa, dira, pla, aza, auxCode);
        if (pla == 0.0f) pla = 0.01f;
        PutDatum(m_set2, dipa, dira, pla, aza, auxCode);
    } else {
        for (auto& s : m_set2) s.clear();
        halfDieder = static_cast<float>(activationType == 1 ? m_halfDiederAngleNeof
                                                            : m_halfDiederAngleReact);
    }

    DirectionCosines n{};
    Pole(dip, dir, n);
    std::string letter = fullSlip.substr(0, 1);
    if (letter == "X") letter = fullSlip.substr(fullSlip.size() - 1);
    std::string dSlip, sSlip;
    DirectionCosines slip{};
    m_sub->FaultSlipVector(dip, dir, plunge, azimuth, letter, dSlip, sSlip, slip);
    // Without a slip vector (unknown sense, foliation lineation) there are no kinematic axes.
    if (letter == "X" || IsZero(slip)) {
        for (auto& s : m_axes) s.clear();
        return;
    }
    DirectionCosines b{}, p{}, t{};
    m_sub->AxesPBTfps(n, slip, halfDieder, b, p, t);
    PutAxes(m_axes, *m_sub, p, b, t);
}

void cDataCompilation::SetSlipFromTensionFracture(float dip1, float dir1, float dip2, float dir2) {
    DirectionCosines nf{}, nt{};
    Pole(dip1, dir1, nf);
    Pole(dip2, dir2, nt);
    DirectionCosines b{}, p{}, t{}, s{};
    float alpha = 0.0f;
    m_sub->AxesPBTfptf(nf, nt, b, p, t, s, alpha);
    float ppl, paz, bpl, baz, tpl, taz, spl, saz;
    m_sub->circ(p, ppl, paz);
    m_sub->circ(b, bpl, baz);
    m_sub->circ(t, tpl, taz);
    m_sub->circ(s, spl, saz);

    char trial = s[3] >= 0.0f ? 'N' : 'I';
    std::string dSlip, sSlip;
    DirectionCosines slip{};
    m_sub->FaultSlipVector(dip1, dir1, spl, saz, std::string(1, trial), dSlip, sSlip, slip);
    DirectionCosines b2{}, p2{}, t2{};
    m_sub->AxesPBTfps(nf, slip, alpha, b2, p2, t2);
    const auto acute = [this](const DirectionCosines& u, const DirectionCosines& v) {
        float a = 0.0f;
        m_sub->AngleVector(u, v, a);
        return a > 90.0f ? 180.0f - a : a;
    };
    if (acute(p, p2) > 45.0f || acute(b, b2) > 45.0f || acute(t, t2) > 45.0f) {
        trial = (trial == 'N') ? 'I' : 'N';
        dSlip.clear();
        sSlip.clear();
        m_sub->FaultSlipVector(dip1, dir1, spl, saz, std::string(1, trial), dSlip, sSlip, slip);
    }
    PutDatum(m_set1, dip1, dir1, spl, saz, dSlip + sSlip);
    for (auto& x : m_set2) x.clear();
    PutAxes(m_axes, ppl, paz, bpl, baz, tpl, taz);
}

void cDataCompilation::SetPlane(float dip, float dir, const std::string& fullSlip) {
    DirectionCosines n{};
    Pole(dip, dir, n);
    for (auto& s : m_axes) s.clear();
    float pl = 0.0f, az = 0.0f;
    m_sub->circ(n, pl, az);
    if (fullSlip == "TJ") {
        m_axes[4] = R(pl);
        m_axes[5] = RA(az);
    } else if (fullSlip == "CJ") {
        m_axes[0] = R(pl);
        m_axes[1] = RA(az);
    }
    m_set1[0] = R(dip);
    m_set1[1] = RA(dir);
    m_set1[2].clear();
    m_set1[3].clear();
    m_set1[4] = fullSlip;
}

void cDataCompilation::SetPlanesFromAxes(float Ppl, float Paz, float Tpl, float Taz) {
    DirectionCosines P{}, T{}, B{};
    m_sub->cart(Ppl, Paz, P);
    m_sub->cart(Tpl, Taz, T);
    m_sub->vec(P, T, B);
    // The nodal planes lie at 45 degrees to P and T and contain B: their poles are the two
    // bisectors of P and T, and the slip line of each plane is the pole of the other.
    DirectionCosines n1{}, n2{};
    m_sub->BissectingLine(P, T, n1);
    m_sub->vec(B, n1, n2);
    float l2pl, l2az, l1pl, l1az;
    m_sub->circ(n1, l2pl, l2az);
    m_sub->circ(n2, l1pl, l1az);
    l1pl = DipFix(l1pl);
    l2pl = DipFix(l2pl);
    // A plane is read from its pole, not from its dip line: the dip line of a vertical plane
    // has no azimuth of its own, while its horizontal pole still gives the dip direction.
    const auto planeOfPole = [this](const DirectionCosines& pole, float& dip, float& dir) {
        float pl = 0.0f, az = 0.0f;
        m_sub->circ(pole, pl, az);
        dip = DipFix(90.0f - pl);
        dir = az + 180.0f;
        if (dir >= 360.0f) dir -= 360.0f;
    };
    float dip1, dir1, dip2, dir2;
    planeOfPole(n1, dip1, dir1);
    planeOfPole(n2, dip2, dir2);
    // The sense of each plane puts P in its compressional quadrants: with the downward pole n
    // and the slip vector s (footwall relative to hanging wall), P lies along n - s, so P.n
    // and P.s have opposite signs.
    const auto senseOf = [this, &P](float dip, float dir, float pl, float az) {
        DirectionCosines n{}, s{};
        Pole(dip, dir, n);
        m_sub->cart(pl, az, s);
        const double pn = vec::Dot(P, n);
        const double ps = vec::Dot(P, s);
        if (pn * ps > 0.0)
            for (int i = 1; i <= 3; ++i) s[i] = -s[i];
        std::string code;
        m_sub->SlipFromVector(dip, dir, s, code);
        return code;
    };
    PutDatum(m_set1, dip1, dir1, l1pl, l1az, senseOf(dip1, dir1, l1pl, l1az));
    PutDatum(m_set2, dip2, dir2, l2pl, l2az, senseOf(dip2, dir2, l2pl, l2az));
    float bpl, baz;
    m_sub->circ(B, bpl, baz);
    PutAxes(m_axes, Ppl, Paz, bpl, baz, Tpl, Taz);
}

void cDataCompilation::SetAuxilliaryPlane(int dataType, float dip1, float dir1, float dip2,
                                          float dir2, const std::string& fullSlip) {
    DirectionCosines n1{}, n2{};
    Pole(dip1, dir1, n1);
    Pole(dip2, dir2, n2);
    DirectionCosines B{}, P{}, T{}, SA{}, SB{};
    float angle = 0.0f;
    m_sub->AxesPBTfpfp(n1, n2, B, P, T, SA, SB, angle);
    if (dataType == 5) {
        const std::string letter = fullSlip.substr(0, 1);
        float ppl, paz, tpl, taz;
        m_sub->circ(P, ppl, paz);
        m_sub->circ(T, tpl, taz);
        // The sense is forced through the vertical component of each slip vector: a vector
        // pointing the wrong way is reversed whole, since flipping its vertical component alone
        // would mirror its horizontal part and turn the lateral sense.
        const auto forceVertical = [](DirectionCosines& s, bool up) {
            if (up ? s[3] < 0.0f : s[3] > 0.0f)
                for (int i = 1; i <= 3; ++i) s[i] = -s[i];
        };
        if (letter == "E") {
            if (!(ppl > tpl)) std::swap(P, T);
            forceVertical(SA, true);
            forceVertical(SB, true);
        } else if (letter == "C") {
            if (!(ppl < tpl)) std::swap(P, T);
            forceVertical(SA, false);
            forceVertical(SB, false);
        } else if (letter == "X") {
            ClearCompiled();
            return;
        }
    }
    float sapl, saaz, sbpl, sbaz;
    m_sub->circ(SA, sapl, saaz);
    m_sub->circ(SB, sbpl, sbaz);
    std::string codeA, codeB;
    m_sub->SlipFromVector(dip1, dir1, SA, codeA);
    m_sub->SlipFromVector(dip2, dir2, SB, codeB);
    PutDatum(m_set1, dip1, dir1, sapl, saaz, codeA);
    PutDatum(m_set2, dip2, dir2, sbpl, sbaz, codeB);
    PutAxes(m_axes, *m_sub, P, B, T);
}

void cDataCompilation::SetCurrentDirection(float dip1, float dir1, float dip2, float dir2) {
    DirectionCosines nb{}, nc{};
    Pole(dip1, dir1, nb);
    Pole(dip2, dir2, nc);
    DirectionCosines B{}, P{}, T{}, S{};
    float alpha = 0.0f;
    m_sub->AxesPBTfptf(nb, nc, B, P, T, S, alpha);

    // First rotation: about S, bringing the intersection line B to the horizontal.
    float bpl = 0.0f, baz = 0.0f;
    m_sub->circ(B, bpl, baz);
    RotationMatrixArray m1{};
    m_sub->RotationMatrix(S, bpl, m1);
    float rpl = bpl, raz = baz;
    m_sub->RotateAxis(rpl, raz, m1);
    if (!(rpl < bpl)) m_sub->RotationMatrix(S, -bpl, m1);
    DirectionCosines nb1{}, nc1{}, b1{};
    m_sub->RotationFunction(m1, nb, nb1);
    m_sub->RotationFunction(m1, nc, nc1);
    m_sub->RotationFunction(m1, B, b1);

    const auto dipOfPole = [this](const DirectionCosines& pole) {
        DirectionCosines d{};
        m_sub->polevec(pole, d);
        float dip = 0.0f, dir = 0.0f;
        m_sub->circ(d, dip, dir);
        return dip;
    };
    // Second rotation: about the horizontal B1, restoring the bedding to the horizontal.
    const float d1 = dipOfPole(nb1);
    RotationMatrixArray m2{};
    m_sub->RotationMatrix(b1, d1, m2);
    DirectionCosines nb2{};
    m_sub->RotationFunction(m2, nb1, nb2);
    const float d2 = dipOfPole(nb2);
    if (!(d1 > d2)) {
        m_sub->RotationMatrix(b1, -d1, m2);
        m_sub->RotationFunction(m2, nb1, nb2);
    }
    DirectionCosines nc2{};
    m_sub->RotationFunction(m2, nc1, nc2);

    DirectionCosines B3{}, P3{}, T3{}, current{};
    float alpha3 = 0.0f;
    m_sub->AxesPBTfptf(nc2, nb2, B3, P3, T3, current, alpha3);
    float cpl = 0.0f, caz = 0.0f;
    m_sub->circ(current, cpl, caz);

    PutDatum(m_set1, dip1, dir1, cpl, caz, "");
    m_set2[0] = R(dip2);
    m_set2[1] = RA(dir2);
    m_set2[2].clear();
    m_set2[3].clear();
    m_set2[4].clear();
    for (auto& s : m_axes) s.clear();
}
