/*
 * Turns a fault plane, its slip line and a sense code into a slip vector, and reads such a vector
 * back into a two-letter code. Both directions go through ReadSlipLetters, which compares the
 * line's azimuth with the dip direction, so a change there affects vectors and codes together. On
 * top of this, the code derives the second plane of a movement and builds the B, P and T axes from
 * two poles or from a pole and a slip vector. Results go out through reference arguments, some of
 * which are left untouched on certain paths.
 */
#include "geometry/cOrvaneSub.h"

#include "geometry/SlipCode.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>
#include <string_view>

namespace {

// Brings the dip direction and the line azimuth to the southern half so that
// the side of the dip line on which the line lies can be read by comparing
// them.
void SouthernHalf(float& dd, float& a)
{
    // Both angles turn together or not at all, so their difference survives. For dd = 30 and a =
    // 350 the result is 210 and 170: the line is 40 degrees below the dip direction, which the raw
    // numbers would show as above it.
    if (dd > 90.0f && dd <= 270.0f)
        return;
    dd += 180.0f;
    a += 180.0f;
    // Exactly 360 is kept: dd = 90 and a = 180 become 270 and 360, and wrapping to 0 would put the
    // line on the other side.
    if (dd > 360.0f)
        dd -= 360.0f;
    if (a > 360.0f)
        a -= 360.0f;
}

DirectionCosines Negated(const DirectionCosines& v)
{
    return MakeDirectionCosines(-v[1], -v[2], -v[3]);
}

// The letters of a slip line read against its plane, and the way its slip vector points.
struct SlipLetters {
    enum Side { None, Up, Down };
    char DSlip = 'X', SSlip = 'X';
    Side Way = None;
};

// The dip-slip and strike-slip letters of a slip line of azimuth az (0 to 360) on a plane of dip
// direction dir, for the sense letter s ('N', 'I', 'D' or 'S'; any other matches nothing).
SlipLetters ReadSlipLetters(float dir, float az, char s)
{
    float dd = dir;
    float a = az;
    SouthernHalf(dd, a);
    // Both are rounded to whole degrees, so 119.6 and 120.4 count as the same direction, while
    // 120.4 and 120.6 do not.
    const bool onDipLine = std::nearbyint(a) == std::nearbyint(dd);
    if (onDipLine && s == 'N')
        return {'N', 'X', SlipLetters::Up};
    if (onDipLine && s == 'I')
        return {'I', 'X', SlipLetters::Down};
    // The side of the line ties the two letters together, so either one is enough: beyond the dip
    // direction, N and D both give N, D and Up.
    if (!onDipLine && a > dd && (s == 'N' || s == 'D'))
        return {'N', 'D', SlipLetters::Up};
    if (!onDipLine && a > dd && (s == 'I' || s == 'S'))
        return {'I', 'S', SlipLetters::Down};
    if (!onDipLine && a < dd && (s == 'N' || s == 'S'))
        return {'N', 'S', SlipLetters::Up};
    if (!onDipLine && a < dd && (s == 'I' || s == 'D'))
        return {'I', 'D', SlipLetters::Down};
    // Reached for an unknown letter, and for D or S on the dip line, where no side exists to
    // settle the way; the result is X, X and None.
    return {};
}

float WithinFullCircle(float az)
{
    // A single turn is added or removed, so the input must lie between -360 and 720; 360 itself
    // stays 360.
    if (az > 360.0f)
        az -= 360.0f;
    else if (az < 0.0f)
        az += 360.0f;
    return az;
}

// The slip vector of a line of plunge pl and azimuth az (0 to 360) pointing the way given.
DirectionCosines SlipVector(cOrvaneSub& sub, float pl, float az, SlipLetters::Side way)
{
    // An unknown way yields the zero vector, which callers receive as "no slip".
    if (way == SlipLetters::None)
        return DirectionCosines{};
    DirectionCosines down{};
    sub.cart(pl, az, down);
    return way == SlipLetters::Down ? down : Negated(down);
}

} // namespace

// sngSlip is written only when the sense letter is neither F nor X, so a caller that needs zero
// otherwise must set it beforehand. For X, a non-empty strDSlip also keeps its incoming value.
void cOrvaneSub::FaultSlipVector(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                                 const std::string& strSlip, std::string& strDSlip,
                                 std::string& strSSlip, DirectionCosines& sngSlip)
{
    (void)sngDip;
    strSSlip = "X";
    // The sense letter: the first of a two-letter code, or its second when the first is "X".
    std::string_view s = strSlip;
    if (s.size() == 2)
        s = s[0] != 'X' ? s.substr(0, 1) : s.substr(1, 1);

    if (s == "F") {
        strDSlip = "M";
        strSSlip = "L";
    } else if (s != "X") {
        const float az = WithinFullCircle(sngAzimuth);
        // An empty code or one longer than two letters is passed as '\0', matches nothing and ends
        // as X, X with a zero vector.
        const SlipLetters l = ReadSlipLetters(sngDir, az, s.size() == 1 ? s[0] : '\0');
        strDSlip.assign(1, l.DSlip);
        strSSlip.assign(1, l.SSlip);
        sngSlip = SlipVector(*this, sngPlunge, az, l.Way);
    }
    if (strDSlip.empty())
        strDSlip = "X";
}

void cOrvaneSub::FaultDataToDirectionCosines(float Dip, float Dir, float Pl, float Az,
                                             const std::string& StrSense, DirectionCosines& fp,
                                             DirectionCosines& Sl)
{
    // Cleared first because the early returns below rely on it to report no slip.
    Sl = DirectionCosines{};
    // Here the line itself takes the place of the pole, and Dip and Dir are not used.
    if (StrSense == "SA") {
        cart(Pl, Az, fp);
        return;
    }
    DirectionCosines dipLine{};
    cart(Dip, Dir, dipLine);
    polevec(dipLine, fp);
    // Zero plunge with zero azimuth stands for a missing line, so a horizontal line towards north
    // has to come in with azimuth 360 to be read.
    if (Pl == 0.0f && Az == 0.0f)
        return;
    // The sense letter: the code's first, or its last when the first is "X"; "XX" reads as "N".
    char letter = StrSense.empty() ? '\0' : StrSense.front();
    // XD is read by its D; a lone X has the same first and last letter and so also becomes N.
    if (letter == 'X') {
        letter = StrSense.back();
        if (letter == 'X')
            letter = 'N';
    }
    if (letter == 'F')
        return;
    const float az = WithinFullCircle(Az);
    Sl = SlipVector(*this, Pl, az, ReadSlipLetters(Dir, az, letter).Way);
}

void cOrvaneSub::SlipFromVector(float sngDip, float sngDir, const DirectionCosines& slip,
                                std::string& strFullSilp)
{
    float plunge = 0.0f;
    float azimuth = 0.0f;
    circ(slip, plunge, azimuth);
    strFullSilp = SlipCode::OfSlipLine(sngDip, sngDir, slip[3], azimuth);
}

// The sign of slipUp gives the first letter, which then serves as the sense letter for finding the
// second. With direction 120, an upward slip at azimuth 160 gives ND and a downward one at 80
// gives ID. A dip of 0 or 90, or a slipUp of 0, gives XX.
std::string SlipCode::OfSlipLine(float sngDip, float sngDir, float slipUp, float slipAzimuth)
{
    char dSlip = 'X';
    if (sngDip != 0.0f && sngDip != 90.0f) {
        if (slipUp > 0.0f)
            dSlip = 'N';
        else if (slipUp < 0.0f)
            dSlip = 'I';
    }
    const char sSlip =
        dSlip == 'X' ? 'X' : ReadSlipLetters(sngDir, WithinFullCircle(slipAzimuth), dSlip).SSlip;
    return std::string{dSlip, sSlip};
}

// Works in two passes: the Sig1 axis proposes both letters, then the side of the slip line
// replaces the second one where the first is usable.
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

    // Brings the difference into 0 to 180, so opposite azimuths of the axis read alike: 20 against
    // 350 gives -330, then 30, hence S. Multiples of 90 give X.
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
    // An exact match, without the rounding of ReadSlipLetters, keeps both letters found from the
    // axis.
    if (a == dd)
        return;
    // Without a usable dip component only the first letter is reset; the second stays as the axis
    // gave it.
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
    // With an unknown sense the planes are still computed from the bare line, but fslipm is not
    // written and strFslipa becomes XX.
    const bool senseKnown = SlipM != "XX" && SlipM != "X";
    DirectionCosines s{};
    if (senseKnown) {
        std::string dSlip;
        std::string sSlip;
        // The two letters are discarded; only the vector s is used, and the code is read back from
        // it.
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
    // The line is used here as the pole of the second plane, so it is brought to a non-negative
    // third component whatever the slip's way.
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
    // w is whichever of nb and its opposite lies at 90 degrees or more from na, while the reported
    // angle is folded to 90 or less: 110 becomes 70. Only b uses w; sb below takes nb as given.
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
    // Copies, since Axb is written before n and s are read again and may be the same object as an
    // input.
    const DirectionCosines n = Axn;
    const DirectionCosines s = Axs;
    vec(n, s, Axb);
    const double a = static_cast<double>(alpha) * 0.01745;
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    double p[4] = {};
    // Turns from s towards the opposite of n by alpha degrees: alpha = 0 gives s itself, alpha =
    // 30 about 0.87 s - 0.5 n.
    for (int i = 1; i <= 3; ++i)
        p[i] = -sinA * n[i] + cosA * s[i];
    const double len = std::sqrt(p[1] * p[1] + p[2] * p[2] + p[3] * p[3]);
    // Zero input vectors leave p at zero instead of dividing by zero.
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
        // The reversal is visible to the caller: at 130 degrees alpha becomes 50 and Axnt comes
        // back negated. The axes below are built from this turned vector, so the copy nt must be
        // taken after it.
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
