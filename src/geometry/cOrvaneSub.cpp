/*
 * Turns plunge and azimuth in degrees into unit vectors and back, and does the vector geometry of
 * lines and planes in between. Angles enter through cart, the vectors are combined by vec,
 * polevec, orthog or AngleVector, and circ turns a vector back into angles. A plane is handled
 * through its dip line or its pole, and polevec swaps one for the other. Components are stored in
 * single precision, but products and lengths are computed in double. No method here stores a
 * result in the object, so results travel through the reference arguments and return values.
 */
#include "geometry/cOrvaneSub.h"

#include "geometry/AngleUnits.h"
#include "geometry/mOrvaneMain.h"

#include <array>
#include <cmath>

namespace {

double Length(const DirectionCosines& v)
{
    // Widening before squaring keeps very large or very small float components from overflowing or
    // vanishing in the sum.
    const double x = v[1];
    const double y = v[2];
    const double z = v[3];
    return std::sqrt(x * x + y * y + z * z);
}

// Sine and cosine of an angle in degrees, as single-precision values of the double-precision
// functions. Data are mostly whole degrees: those from -90 to 360 come from a table made with the
// same expressions, which gives the same values without the two calls.
void SinCosDegrees(float degrees, float& s, float& c)
{
    constexpr int kLow = -90;
    constexpr int kHigh = 360;
    // The range test must come before the cast: converting a float outside the range of int is
    // undefined, and a NaN fails both comparisons and goes to the direct computation.
    if (degrees >= static_cast<float>(kLow) && degrees <= static_cast<float>(kHigh)) {
        const int k = static_cast<int>(degrees);
        if (static_cast<float>(k) == degrees) {
            // cart passes the negated plunge, so a horizontal line arrives as -0, which the
            // integer index would turn into +0.
            if (k == 0) {
                s = degrees; // the sine of -0 is -0
                c = 1.0f;
                return;
            }
            struct Table {
                std::array<float, kHigh - kLow + 1> Sin{}, Cos{};
                Table()
                {
                    for (int d = kLow; d <= kHigh; ++d) {
                        const double r = AngleUnits::Radians(static_cast<float>(d));
                        Sin[static_cast<std::size_t>(d - kLow)] = static_cast<float>(std::sin(r));
                        Cos[static_cast<std::size_t>(d - kLow)] = static_cast<float>(std::cos(r));
                    }
                }
            };
            // Built once, by the first call with a whole non-zero degree in range; degree -90 sits
            // at index 0 and 360 at index 450.
            static const Table table;
            s = table.Sin[static_cast<std::size_t>(k - kLow)];
            c = table.Cos[static_cast<std::size_t>(k - kLow)];
            return;
        }
    }
    const double r = AngleUnits::Radians(degrees);
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

} // namespace

// Azimuths are shifted by one turn at most: 400 becomes 40, while 800 becomes 440, which still
// gives the right sine and cosine. Plunges are clamped, so -10 counts as 0. For 30/090 the result
// is about (0.866, 0, -0.5).
void cOrvaneSub::cart(float sngPlunge, float sngAzimuth, float& Cx, float& Cy, float& cz)
{
    if (sngAzimuth > 360.0f)
        sngAzimuth -= 360.0f;
    else if (sngAzimuth < 0.0f)
        sngAzimuth += 360.0f;
    if (sngPlunge > 90.0f)
        sngPlunge = 90.0f;
    else if (sngPlunge < 0.0f)
        sngPlunge = 0.0f;
    float sinPl = 0.0f, cosPl = 0.0f, sinAz = 0.0f, cosAz = 0.0f;
    // The third component grows upward, so a line plunging down needs a negative one; the cosine
    // is the same for either sign.
    SinCosDegrees(-sngPlunge, sinPl, cosPl);
    SinCosDegrees(sngAzimuth, sinAz, cosAz);
    Cx = cosPl * sinAz;
    Cy = cosPl * cosAz;
    cz = sinPl;
}

void cOrvaneSub::cart(float sngPlunge, float sngAzimuth, DirectionCosines& v)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    cart(sngPlunge, sngAzimuth, x, y, z);
    v = MakeDirectionCosines(x, y, z);
}

// Accepts a vector of any length. One that points up is replaced by its opposite: (-0.866, 0, 0.5)
// first reads azimuth 270 and plunge -30, then 30 and 450, and ends as 30/090.
void cOrvaneSub::circ(float Cx, float Cy, float cz, float& sngPlunge, float& sngAzimuth)
{
    float x = Cx;
    float y = Cy;
    float z = cz;
    const double len = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                 static_cast<double>(z) * z);
    if (len > 0.0) {
        x = static_cast<float>(x / len);
        y = static_cast<float>(y / len);
        z = static_cast<float>(z / len);
    }
    float azimuth = 0.0f;
    // The arctangent of y / x spans only -90 to 90, so the sign of x picks the eastern half,
    // centred on 90, or the western half, centred on 270.
    if (x > 0.0f)
        azimuth = 90.0f - AngleUnits::Degrees(std::atan(static_cast<double>(y) / x));
    else if (x < 0.0f)
        azimuth = 270.0f - AngleUnits::Degrees(std::atan(static_cast<double>(y) / x));
    else
        azimuth = y >= 0.0f ? 0.0f : 180.0f;
    float plunge = AngleUnits::Degrees(AngleUnits::ArcSine(-z)) + 0.0f; // no negative zero
    if (plunge < 0.0f) {
        plunge = -plunge;
        azimuth += 180.0f;
    }
    // Azimuths run from 0 up to, not including, 360: a line a hair west of north (or a sum
    // rounded up in single precision) reads 0.
    if (azimuth >= 360.0f)
        azimuth -= 360.0f;
    if (azimuth >= 360.0f || azimuth < 0.0f)
        azimuth = 0.0f;
    if (plunge == 0.0f)
        plunge = 0.0f; // a horizontal or zero vector reads plunge 0, never -0
    sngPlunge = plunge;
    sngAzimuth = azimuth;
}

void cOrvaneSub::circ(const DirectionCosines& v, float& sngPlunge, float& sngAzimuth)
{
    circ(v[1], v[2], v[3], sngPlunge, sngAzimuth);
}

void cOrvaneSub::polevec(const DirectionCosines& X1, DirectionCosines& X2)
{
    const DirectionCosines input = X1;
    const double hx = input[1];
    const double hy = input[2];
    const double h = std::sqrt(hx * hx + hy * hy);
    // For an exactly vertical input c stays zero, and vec then returns the zero vector.
    DirectionCosines c{};
    if (h > 0.0) {
        c[1] = static_cast<float>(hy / h);
        c[2] = static_cast<float>(-hx / h);
    }
    vec(input, c, X2);
}

// Swapping X1 and X2 reverses the result. Because of the scaling to length 1, the angle between
// the inputs can't be read from it.
void cOrvaneSub::vec(const DirectionCosines& X1, const DirectionCosines& X2, DirectionCosines& V)
{
    if (X1[1] == X2[1] && X1[2] == X2[2] && X1[3] == X2[3]) {
        V = DirectionCosines{};
        return;
    }
    const double a1 = X1[1], a2 = X1[2], a3 = X1[3];
    const double b1 = X2[1], b2 = X2[2], b3 = X2[3];
    DirectionCosines out = MakeDirectionCosines(static_cast<float>(a2 * b3 - a3 * b2),
                                                static_cast<float>(a3 * b1 - a1 * b3),
                                                static_cast<float>(a1 * b2 - a2 * b1));
    const float r = static_cast<float>(Length(out));
    // A zero product has no direction, so it is passed on as the zero vector instead of being
    // divided by 0.
    if (r != 0.0f) {
        for (int i = 1; i <= 3; ++i)
            out[i] = static_cast<float>(static_cast<double>(out[i]) / r);
    }
    V = out;
}

void cOrvaneSub::AngleVector(const DirectionCosines& Vecta, const DirectionCosines& Vectb,
                             float& Vectorangle)
{
    double a[4] = {0.0, Vecta[1], Vecta[2], Vecta[3]};
    double b[4] = {0.0, Vectb[1], Vectb[2], Vectb[3]};
    const double la = std::sqrt(a[1] * a[1] + a[2] * a[2] + a[3] * a[3]);
    const double lb = std::sqrt(b[1] * b[1] + b[2] * b[2] + b[3] * b[3]);
    for (int i = 1; i <= 3; ++i) {
        // Scaling first lets the inputs have any length; a zero vector stays zero rather than
        // becoming NaN.
        a[i] = la > 0.0 ? a[i] / la : 0.0;
        b[i] = lb > 0.0 ? b[i] / lb : 0.0;
    }
    if (a[1] == -b[1] && a[2] == -b[2] && a[3] == -b[3]) {
        Vectorangle = 180.0f;
        return;
    }
    const double d = a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // Opposite vectors whose dot product rounds to -1 or below are 180 degrees
    // apart (the inverse cosine would answer 0 there).
    if (d <= -1.0) {
        Vectorangle = 180.0f;
        return;
    }
    float angle = mFunctions.DEG(mFunctions.ACOS(d));
    if (angle < 0.0f)
        angle += 180.0f;
    Vectorangle = angle;
}

// Two planes make the same angle as their poles. A plane against a line gives the angle from the
// line to the pole, so a line lying in the plane reads 90, not 0.
float cOrvaneSub::AngleOrientationData(const std::string& strType1, float Pl1, float Az1,
                                       const std::string& strType2, float Pl2, float Az2)
{
    DirectionCosines v1{};
    DirectionCosines v2{};
    cart(Pl1, Az1, v1);
    if (strType1 == "P")
        polevec(v1, v1);
    cart(Pl2, Az2, v2);
    if (strType2 == "P")
        polevec(v2, v2);
    float angle = 0.0f;
    AngleVector(v1, v2, angle);
    // Lines and poles have no sense, so 120 between the vectors means 60 between the axes.
    if (angle > 90.0f)
        angle = 180.0f - angle;
    return angle;
}

void cOrvaneSub::BissectingLine(const DirectionCosines& Vecta, const DirectionCosines& Vectb,
                                DirectionCosines& Vectc)
{
    float angle = 0.0f;
    AngleVector(Vecta, Vectb, angle);
    double w[4] = {};
    // Past 90 degrees Vectb is reversed, so the acute angle is the one halved: (1, 0, 0) and
    // (-0.866, 0.5, 0) are 150 apart, and their difference (1.866, -0.5, 0) lies 15 from Vecta.
    // The sum bisects only if both vectors have the same length.
    for (int i = 1; i <= 3; ++i)
        w[i] = angle > 90.0f ? static_cast<double>(Vecta[i]) - Vectb[i]
                             : static_cast<double>(Vecta[i]) + Vectb[i];
    const double len = std::sqrt(w[1] * w[1] + w[2] * w[2] + w[3] * w[3]);
    if (len > 0.0) {
        Vectc = MakeDirectionCosines(static_cast<float>(w[1] / len), static_cast<float>(w[2] / len),
                                     static_cast<float>(w[3] / len));
    }
}

// Subtracts from ax2 its projection on ax1, which is right only for an ax1 of length 1. With (1,
// 0, 0) and (0.6, 0.8, 0), d is 0.6, ax2 becomes (0, 1, 0) and ax3 (0, 0, 1). If nothing is left
// of ax2, both ax2 and ax3 end as zero.
void cOrvaneSub::orthog(const DirectionCosines& ax1, DirectionCosines& ax2, DirectionCosines& ax3)
{
    const DirectionCosines a1 = ax1;
    const double d = static_cast<double>(a1[1]) * ax2[1] + static_cast<double>(a1[2]) * ax2[2] +
                     static_cast<double>(a1[3]) * ax2[3];
    for (int i = 1; i <= 3; ++i)
        ax2[i] = static_cast<float>(ax2[i] - d * a1[i]);
    const double len = Length(ax2);
    if (len != 0.0)
        for (int i = 1; i <= 3; ++i)
            ax2[i] = static_cast<float>(ax2[i] / len);
    vec(a1, ax2, ax3);
}

namespace {

// Only the first slash separates; later ones are dropped, so "45/12/0" gives "45" and "120".
// Without a slash the whole text is the first part.
void SplitOrientationText(const std::string& text, std::string& first, std::string& second)
{
    first.clear();
    second.clear();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        first = text;
        return;
    }
    first = text.substr(0, slash);
    for (std::size_t i = slash + 1; i < text.size(); ++i)
        if (text[i] != '/')
            second += text[i];
}

} // namespace

void cOrvaneSub::StdOrient(const std::string& strOri, float& sngPlunge, float& sngAzimuth)
{
    std::string first;
    std::string second;
    SplitOrientationText(strOri, first, second);
    sngPlunge = mOrvaneMain::SingleFromString(first);
    sngAzimuth = mOrvaneMain::SingleFromString(second);
    if (sngPlunge > 90.0f)
        sngPlunge = 90.0f;
    else if (sngPlunge < 0.0f)
        sngPlunge = 0.0f;
    // An azimuth out of range is reset, not wrapped: 370 gives 0 here, whereas cart would take it
    // as 10.
    if (sngAzimuth >= 360.0f || sngAzimuth < 0.0f)
        sngAzimuth = 0.0f;
}

// The numbers come back as read, while cart limits its own copies: "30/370" returns 30 and 370
// with the vector of 30/010.
void cOrvaneSub::StdOrientVec(const std::string& strOri, DirectionCosines& Ordt, float& sngPlunge,
                              float& sngAzimuth)
{
    std::string first;
    std::string second;
    SplitOrientationText(strOri, first, second);
    sngPlunge = mOrvaneMain::SingleFromString(first);
    sngAzimuth = mOrvaneMain::SingleFromString(second);
    cart(sngPlunge, sngAzimuth, Ordt);
}

// t is the angle above or below the horizontal through the centre, added to or taken from 90
// (right) or 270 (left). With y growing downward, a point 1 right and 1 up has dy = -1 and reads
// 90 - 45 = 45. The centre itself reads 0.
float cOrvaneSub::PointAzimuth(float XCenter, float YCenter, float Xpoint, float Ypoint)
{
    const double dx = static_cast<double>(Xpoint) - XCenter;
    const double dy = static_cast<double>(Ypoint) - YCenter;
    float t = 0.0f;
    if (dx != 0.0)
        t = mFunctions.DEG(std::atan(std::fabs(dy) / std::fabs(dx)));
    if (dx >= 0.0) {
        if (dy > 0.0)
            return dx == 0.0 ? 180.0f : 90.0f + t;
        return dx == 0.0 ? 0.0f : 90.0f - t;
    }
    if (dy <= 0.0)
        return 270.0f + t;
    return 270.0f - t;
}

void cOrvaneSub::LineOrientation(float XCenter, float YCenter, float Radius, float Xline,
                                 float Yline, float& Plunge, float& Azimuth)
{
    Azimuth = PointAzimuth(XCenter, YCenter, Xline, Yline);
    // With no radius only Azimuth is set; Plunge keeps the caller's value.
    if (Radius == 0.0f)
        return;
    const double dx = static_cast<double>(Xline) - XCenter;
    const double dy = static_cast<double>(Yline) - YCenter;
    const float q = static_cast<float>(std::sqrt(dx * dx + dy * dy) / Radius);
    // In an equal-area picture the sine of the plunge is 1 - q * q: the centre gives 90, half the
    // radius asin(0.75), about 48.6, and the rim 0. Points just outside the rim come out negative
    // and are set to 0.
    float plunge = mFunctions.DEG(mFunctions.ASIN(1.0f - q * q));
    if (plunge < 0.0f)
        plunge = 0.0f;
    Plunge = plunge;
}

void cOrvaneSub::PlaneOrientation(float Pl1, float Az1, float Pl2, float Az2, float& Dip,
                                  float& Dir)
{
    DirectionCosines l1{};
    DirectionCosines l2{};
    DirectionCosines n{};
    cart(Pl1, Az1, l1);
    cart(Pl2, Az2, l2);
    vec(l1, l2, n);
    polevec(n, n);
    circ(n, Dip, Dir);
}
