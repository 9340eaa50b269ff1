#include "geometry/cOrvaneSub.h"

#include "geometry/mOrvaneMain.h"

#include <cmath>

namespace {

// Brings the dip direction and the line azimuth to the southern half so that
// the side of the dip line on which the line lies can be read by comparing
// them.
void SouthernHalf(float& dd, float& a)
{
    if (dd > 90.0f && dd <= 270.0f)
        return;
    dd += 180.0f;
    a += 180.0f;
    if (dd > 360.0f)
        dd -= 360.0f;
    if (a > 360.0f)
        a -= 360.0f;
}

DirectionCosines Negated(const DirectionCosines& v)
{
    return MakeDirectionCosines(-v[1], -v[2], -v[3]);
}

} // namespace

void cOrvaneSub::FaultSlipVector(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                                 const std::string& strSlip, std::string& strDSlip,
                                 std::string& strSSlip, DirectionCosines& sngSlip)
{
    (void)sngDip;
    strSSlip = "X";
    std::string s = strSlip;
    if (strSlip.size() == 2)
        s = strSlip[0] != 'X' ? strSlip.substr(0, 1) : strSlip.substr(1, 1);

    if (s == "F") {
        strDSlip = "M";
        strSSlip = "L";
    } else if (s != "X") {
        float az = sngAzimuth;
        if (az > 360.0f)
            az -= 360.0f;
        else if (az < 0.0f)
            az += 360.0f;
        float dd = sngDir;
        float a = az;
        SouthernHalf(dd, a);
        DirectionCosines down{};
        cart(sngPlunge, az, down);
        const DirectionCosines up = Negated(down);

        const bool onDipLine = std::nearbyint(a) == std::nearbyint(dd);
        if (onDipLine && s == "N") {
            strDSlip = "N";
            strSSlip = "X";
            sngSlip = up;
        } else if (onDipLine && s == "I") {
            strDSlip = "I";
            strSSlip = "X";
            sngSlip = down;
        } else if (!onDipLine && a > dd && (s == "N" || s == "D")) {
            strDSlip = "N";
            strSSlip = "D";
            sngSlip = up;
        } else if (!onDipLine && a > dd && (s == "I" || s == "S")) {
            strDSlip = "I";
            strSSlip = "S";
            sngSlip = down;
        } else if (!onDipLine && a < dd && (s == "N" || s == "S")) {
            strDSlip = "N";
            strSSlip = "S";
            sngSlip = up;
        } else if (!onDipLine && a < dd && (s == "I" || s == "D")) {
            strDSlip = "I";
            strSSlip = "D";
            sngSlip = down;
        } else {
            strDSlip = "X";
            strSSlip = "X";
            sngSlip = DirectionCosines{};
        }
    }
    if (strDSlip.empty())
        strDSlip = "X";
    if (strSSlip.empty())
        strSSlip = "X";
}

void cOrvaneSub::FaultDataToDirectionCosines(float Dip, float Dir, float Pl, float Az,
                                             const std::string& StrSense, DirectionCosines& fp,
                                             DirectionCosines& Sl)
{
    Sl = DirectionCosines{};
    if (StrSense == "SA") {
        cart(Pl, Az, fp);
        return;
    }
    DirectionCosines dipLine{};
    cart(Dip, Dir, dipLine);
    polevec(dipLine, fp);
    if (Pl == 0.0f && Az == 0.0f)
        return;
    std::string letter = StrSense.substr(0, 1);
    if (letter == "X") {
        letter = StrSense.substr(StrSense.size() - 1);
        if (letter == "X")
            letter = "N";
    }
    std::string dSlip;
    std::string sSlip;
    FaultSlipVector(Dip, Dir, Pl, Az, letter, dSlip, sSlip, Sl);
}

void cOrvaneSub::SlipFromVector(float sngDip, float sngDir, const DirectionCosines& slip,
                                std::string& strFullSilp)
{
    std::string dSlip = "X";
    if (sngDip != 0.0f && sngDip != 90.0f) {
        if (slip[3] > 0.0f)
            dSlip = "N";
        else if (slip[3] < 0.0f)
            dSlip = "I";
    }
    float plunge = 0.0f;
    float azimuth = 0.0f;
    circ(slip, plunge, azimuth);
    std::string outD;
    std::string outS;
    DirectionCosines scratch{};
    FaultSlipVector(sngDip, sngDir, plunge, azimuth, dSlip, outD, outS, scratch);
    strFullSilp = dSlip + outS;
}

void cOrvaneSub::FindSlipSense(float sngDip, float direction, float sngPlunge, float sngAzimuth,
                               float Sig1pl, float Sig1az, std::string& strDSlip,
                               std::string& strSSlip)
{
    DirectionCosines d{};
    DirectionCosines n{};
    DirectionCosines s1{};
    cart(sngDip, direction, d);
    polevec(d, n);
    cart(Sig1pl, Sig1az, s1);
    float a1 = 0.0f;
    float a2 = 0.0f;
    AngleVector(d, s1, a1);
    AngleVector(n, s1, a2);

    if (sngDip == 0.0f || sngDip == 90.0f)
        strDSlip = "X";
    else if (a1 < 90.0f && a2 < 90.0f)
        strDSlip = "N";
    else if (a1 > 90.0f || a2 > 90.0f)
        strDSlip = "I";
    else
        strDSlip = "X";

    float delta = Sig1az - direction;
    if (delta < 0.0f)
        delta += 360.0f;
    if (delta > 180.0f)
        delta -= 180.0f;
    if (delta > 0.0f && delta < 90.0f)
        strSSlip = "S";
    else if (delta > 90.0f && delta < 180.0f)
        strSSlip = "D";
    else
        strSSlip = "X";

    float dd = direction;
    float a = sngAzimuth;
    SouthernHalf(dd, a);
    if (a == dd)
        return;
    if (sngPlunge == 0.0f || sngDip == 0.0f || sngDip == 90.0f) {
        strDSlip = "X";
        return;
    }
    const bool beyond = a > dd;
    if (strDSlip == "N")
        strSSlip = beyond ? "D" : "S";
    else if (strDSlip == "I")
        strSSlip = beyond ? "S" : "D";
    else
        strSSlip = "X";
}

void cOrvaneSub::AuxilliaryPlaneFromMovementPlane(float dipm, float dirm, float plungem,
                                                  float azimuthm, const std::string& SlipM,
                                                  std::string& fslipm, float& dipa, float& dira,
                                                  float& plungea, float& azimutha,
                                                  std::string& strFslipa)
{
    const bool senseKnown = SlipM != "XX" && SlipM != "X";
    DirectionCosines s{};
    if (senseKnown) {
        std::string dSlip;
        std::string sSlip;
        FaultSlipVector(dipm, dirm, plungem, azimuthm, SlipM, dSlip, sSlip, s);
        SlipFromVector(dipm, dirm, s, fslipm);
    } else {
        cart(plungem, azimuthm, s);
    }
    DirectionCosines n{};
    cart(dipm, dirm, n);
    polevec(n, n);
    DirectionCosines l{};
    cart(plungem, azimuthm, l);
    if (l[3] < 0.0f)
        l = Negated(l);
    DirectionCosines b{};
    vec(n, s, b);
    DirectionCosines sa{};
    vec(b, l, sa);
    DirectionCosines auxDipLine{};
    polevec(l, auxDipLine);
    circ(auxDipLine, dipa, dira);
    circ(sa, plungea, azimutha);
    if (senseKnown)
        SlipFromVector(dipa, dira, sa, strFslipa);
    else
        strFslipa = "XX";
}

void cOrvaneSub::AxesPBTfpfp(const DirectionCosines& Axna, const DirectionCosines& Axnb,
                             DirectionCosines& Axb, DirectionCosines& Axp, DirectionCosines& Axt,
                             DirectionCosines& Axsa, DirectionCosines& Axsb, float& Angle)
{
    const DirectionCosines na = Axna;
    const DirectionCosines nb = Axnb;
    float angle = 0.0f;
    AngleVector(na, nb, angle);
    DirectionCosines w{};
    if (angle > 90.0f) {
        angle = 180.0f - angle;
        w = nb;
    } else {
        w = Negated(nb);
    }
    Angle = angle;
    DirectionCosines b{};
    vec(na, w, b);
    DirectionCosines sa{};
    DirectionCosines sb{};
    vec(na, b, sa);
    vec(b, nb, sb);
    Axb = b;
    Axsa = sa;
    Axsb = sb;
    BissectingLine(sa, sb, Axp);
    vec(b, Axp, Axt);
}

void cOrvaneSub::AxesPBTfps(const DirectionCosines& Axn, const DirectionCosines& Axs, float alpha,
                            DirectionCosines& Axb, DirectionCosines& Axp, DirectionCosines& Axt)
{
    const DirectionCosines n = Axn;
    const DirectionCosines s = Axs;
    vec(n, s, Axb);
    const double a = static_cast<double>(alpha) * 0.01745;
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    double p[4] = {};
    for (int i = 1; i <= 3; ++i)
        p[i] = -sinA * n[i] + cosA * s[i];
    const double len = std::sqrt(p[1] * p[1] + p[2] * p[2] + p[3] * p[3]);
    if (len != 0.0)
        for (int i = 1; i <= 3; ++i)
            p[i] /= len;
    Axp = MakeDirectionCosines(static_cast<float>(p[1]), static_cast<float>(p[2]),
                               static_cast<float>(p[3]));
    vec(Axb, Axp, Axt);
}

void cOrvaneSub::AxesPBTfptf(const DirectionCosines& Axnf, DirectionCosines& Axnt,
                             DirectionCosines& Axb, DirectionCosines& Axp, DirectionCosines& Axt,
                             DirectionCosines& Axs, float& alpha)
{
    const DirectionCosines nf = Axnf;
    float angle = 0.0f;
    AngleVector(nf, Axnt, angle);
    if (angle > 90.0f) {
        angle = 180.0f - angle;
        Axnt = Negated(Axnt);
    }
    alpha = angle;
    const DirectionCosines nt = Axnt;
    DirectionCosines b{};
    vec(nf, nt, b);
    DirectionCosines p{};
    vec(b, nt, p);
    DirectionCosines t{};
    vec(b, p, t);
    DirectionCosines s{};
    vec(b, nf, s);
    Axb = b;
    Axp = p;
    Axt = t;
    Axs = s;
}
