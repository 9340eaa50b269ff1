#include "geometry/cOrvaneSub.h"

#include "geometry/mOrvaneMain.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace {

std::string UpperLetter(char c)
{
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
}

bool IsQuadrantLetter(const std::string& s)
{
    return s == "N" || s == "S" || s == "E" || s == "W";
}

// Angle between two azimuths measured on the circle (the smaller arc).
double CircleAngle(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    if (d > 180.0)
        d = 360.0 - d;
    return d;
}

float Leading(const std::string& text)
{
    return static_cast<float>(mOrvaneMain::LeadingNumber(text));
}

// The acute angle (0 to 90) between a line and the horizontal line of azimuth strike: the pitch
// of the line in a plane of that strike, measured from either end of the strike line.
float AcuteAngleToStrike(cOrvaneSub& sub, float plunge, float azimuth, float strike)
{
    DirectionCosines line{};
    DirectionCosines strikeLine{};
    sub.cart(plunge, azimuth, line);
    sub.cart(0.0f, strike, strikeLine);
    float pitch = 0.0f;
    sub.AngleVector(line, strikeLine, pitch);
    if (pitch > 90.0f)
        pitch = 180.0f - pitch;
    return pitch;
}

} // namespace

void cOrvaneSub::FindDipDirFromStrike(const std::string& strStrike, const std::string& strDip,
                                      std::string strFlag, float& sngDipOut, float& sngDir,
                                      std::string& strStrikeDip, std::string& strDipDir)
{
    (void)strFlag;
    std::string dipSense;
    if (!strDip.empty()) {
        dipSense = UpperLetter(strDip.back());
        sngDipOut = Leading(strDip.substr(0, strDip.size() - 1));
    }

    bool error = strStrike.empty() || strStrike.size() > 5;
    std::string first = "N";
    std::string last = "E";
    float a = 0.0f;
    if (!error) {
        std::size_t begin = 0;
        std::size_t end = strStrike.size();
        if (IsQuadrantLetter(UpperLetter(strStrike.front()))) {
            first = UpperLetter(strStrike.front());
            begin = 1;
        }
        if (IsQuadrantLetter(UpperLetter(strStrike.back())) && end > begin) {
            last = UpperLetter(strStrike.back());
            end -= 1;
        } else if (IsQuadrantLetter(UpperLetter(strStrike.back()))) {
            // A one-letter text: its only letter is both the first and the last.
            last = UpperLetter(strStrike.back());
        }
        a = Leading(strStrike.substr(begin, end - begin));
        if (first == last)
            error = true;
    }
    if (!IsQuadrantLetter(dipSense))
        error = true;
    if (error) {
        sngDipOut = 0.0f;
        sngDir = 0.0f;
        strDipDir.clear();
        return;
    }

    const std::string pair = first + last;
    float sigma = a;
    if (pair == "NE")
        sigma = a;
    else if (pair == "ES")
        sigma = 90.0f + a;
    else if (pair == "SW")
        sigma = 180.0f + a;
    else if (pair == "WN")
        sigma = 270.0f + a;
    else if (pair == "NW")
        sigma = 360.0f - a;
    else if (pair == "WS")
        sigma = 270.0f - a;
    else if (pair == "SE")
        sigma = 180.0f - a;
    else if (pair == "EN")
        sigma = 90.0f - a;
    if (sigma > 180.0f)
        sigma -= 180.0f * std::ceil((sigma - 180.0f) / 180.0f);

    float dir = sngDir;
    if (dipSense == "N" && sigma != 0.0f)
        dir = sigma - 90.0f;
    else if (dipSense == "S" && sigma != 0.0f)
        dir = sigma + 90.0f;
    else if (dipSense == "E" && sigma != 90.0f)
        dir = sigma >= 90.0f ? sigma - 90.0f : sigma + 90.0f;
    else if (dipSense == "W" && sigma != 90.0f)
        dir = sigma >= 90.0f ? sigma + 90.0f : sigma - 90.0f;
    if (dir < 0.0f)
        dir += 360.0f;
    sngDir = dir;

    std::string dipText = mFunctions.SVALUE(sngDipOut);
    if (dipText.size() == 1)
        dipText = "0" + dipText;
    std::string dirText = mFunctions.SVALUE(sngDir);
    if (dirText.size() < 3)
        dirText = std::string(3 - dirText.size(), '0') + dirText;
    strDipDir = dipText + " / " + dirText;
    strStrikeDip = first + mFunctions.SVALUE(sigma) + last + "  " + dipText + dipSense;
}

void cOrvaneSub::FindStrikeFromDipDir(float sngDip, float sngDir, int opt, float& sngStrike,
                                      std::string& strStrike, std::string& strDipNESW)
{
    float d = sngDir;
    if (d > 360.0f)
        d -= 360.0f;
    else if (d < 0.0f)
        d += 360.0f;
    auto threeDigits = [this](float strike) { return mFunctions.StringFormat(mFunctions.SVALUE(strike), 3); };

    if (opt == 0 || opt == 2) {
        if (d >= 90.0f && d <= 180.0f)
            sngStrike = d - 90.0f;
        else if (d >= 0.0f && d < 90.0f)
            sngStrike = d + 90.0f;
        else if (d > 180.0f && d <= 270.0f)
            sngStrike = d - 90.0f;
        else if (d > 270.0f && d <= 360.0f)
            sngStrike = d - 270.0f;
        strStrike = threeDigits(sngStrike);
    } else if (opt == 1) {
        if (d >= 90.0f && d <= 180.0f) {
            sngStrike = d - 90.0f;
            strStrike = "N" + threeDigits(sngStrike) + "E";
        } else if (d >= 0.0f && d < 90.0f) {
            sngStrike = d;
            strStrike = "W" + threeDigits(sngStrike) + "N";
        } else if (d > 180.0f && d <= 270.0f) {
            sngStrike = d - 180.0f;
            strStrike = "E" + threeDigits(sngStrike) + "S";
        } else if (d > 270.0f && d <= 360.0f) {
            sngStrike = d - 270.0f;
            strStrike = "S" + threeDigits(sngStrike) + "W";
        }
    } else if (opt == 3) {
        sngStrike = d - 90.0f;
        if (sngStrike < 0.0f)
            sngStrike += 360.0f;
        strStrike = threeDigits(sngStrike);
    } else {
        strStrike = threeDigits(sngStrike);
    }

    const std::string dipDigits =
        mFunctions.StringFormat(mOrvaneMain::SingleToLocaleString(sngDip), 2);
    if (opt == 3) {
        strDipNESW = dipDigits;
        return;
    }
    std::string letter = "N";
    if (d > 45.0f && d <= 135.0f)
        letter = "E";
    else if (d > 135.0f && d <= 225.0f)
        letter = "S";
    else if (d > 225.0f && d <= 315.0f)
        letter = "W";
    strDipNESW = dipDigits + letter;
}

void cOrvaneSub::FindPitchFromPlungeAzimuth(float sngDip, float sngDir, float sngPlunge,
                                            float sngAzimuth, float& sngPitchAngle,
                                            std::string& strPitchDir)
{
    (void)sngDip;
    float s = sngDir - 90.0f;
    if (CircleAngle(s, sngAzimuth) > 90.0)
        s += 180.0f;
    if (s < 0.0f)
        s += 360.0f;
    else if (s > 360.0f)
        s -= 360.0f;

    const float pitch = AcuteAngleToStrike(*this, sngPlunge, sngAzimuth, s);
    sngPitchAngle = pitch;

    const double r = std::nearbyint(s);
    if (r <= 45.0)
        strPitchDir = "N";
    else if (r <= 135.0)
        strPitchDir = "E";
    else if (r <= 225.0)
        strPitchDir = "S";
    else if (r <= 315.0)
        strPitchDir = "W";
    else
        strPitchDir = "N";
}

void cOrvaneSub::FindPitchfromTrend(float sngDip, float sngDir, float sngTrend,
                                    float& sngPitchAngle, std::string& strPitchDir)
{
    float trend = std::isfinite(sngTrend) ? sngTrend : 0.0f;
    if (trend < 0.0f || trend > 360.0f) {
        trend = std::fmod(trend, 360.0f);
        if (trend < 0.0f)
            trend += 360.0f;
    }
    const float c = sngDir + 90.0f;
    const double cosDip = std::cos(mFunctions.RAD(sngDip));
    float p = 0.0f;
    if (cosDip != 0.0)
        p = mFunctions.DEG(std::atan(std::tan(mFunctions.RAD(c - trend)) / cosDip));

    const double rc = std::nearbyint(c);
    const bool positive = p > 0.0f;
    std::string letter = "X";
    if ((rc >= 0.0 && rc <= 44.0) || (rc >= 315.0 && rc <= 404.0))
        letter = positive ? "N" : "S";
    else if ((rc >= 45.0 && rc <= 134.0) || (rc >= 405.0 && rc <= 450.0))
        letter = positive ? "E" : "W";
    else if (rc >= 135.0 && rc <= 224.0)
        letter = positive ? "S" : "N";
    else if (rc >= 225.0 && rc <= 314.0)
        letter = positive ? "W" : "E";
    strPitchDir = letter;

    float pitch = std::fabs(p);
    if (!(pitch >= 0.01f))
        pitch = 0.01f;
    if (pitch > 89.99f)
        pitch = 89.99f;
    sngPitchAngle = pitch;
}

void cOrvaneSub::FindRake(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                          const std::string& strFullSlip, float& sngRake, std::string& strRake,
                          float& sngPitch)
{
    if (sngDip == 90.0f) {
        const char last = strFullSlip.empty() ? '\0' : strFullSlip.back();
        if (last == 'D') {
            strRake = "180";
            sngRake = 180.0f;
        } else if (last == 'S') {
            strRake = "0";
            sngRake = 0.0f;
        } else {
            strRake.clear();
        }
        return;
    }
    if (sngDip == 0.0f) {
        strRake.clear();
        return;
    }
    float s = sngDir - 90.0f;
    if (s < 0.0f)
        s += 360.0f;
    const float pitch = AcuteAngleToStrike(*this, sngPlunge, sngAzimuth, s);
    sngPitch = pitch;
    const float r = CircleAngle(s, sngAzimuth) <= 90.0 ? pitch : 180.0f - pitch;

    const char first = strFullSlip.empty() ? '\0' : strFullSlip.front();
    const char strikeSlip = strFullSlip.size() == 2 ? strFullSlip.back() : '\0';
    if (pitch < 0.5f && (strikeSlip == 'D' || strikeSlip == 'S')) {
        // Slip along the strike line: its sense alone gives the rake, 180 dextral and 0
        // sinistral, whichever end of the strike line the line names.
        sngRake = strikeSlip == 'D' ? 180.0f : 0.0f;
        strRake = mFunctions.StringFormatDecimalFromSng(sngRake, 3, 0);
        return;
    }
    if (first == 'N') {
        strRake = "-" + mFunctions.StringFormatDecimalFromSng(r, 3, 0);
        sngRake = -r;
    } else if (first == 'R' || first == 'I') {
        sngRake = 180.0f - r;
        strRake = mFunctions.StringFormatDecimalFromSng(sngRake, 3, 0);
    } else {
        sngRake = r;
        strRake.clear();
    }
}

void cOrvaneSub::FindPlungeFromPitch(float sngPitchAngle, const std::string& strPitchDir,
                                     float sngDip, float sngDir, float& sngPlunge,
                                     float& sngAzimuth)
{
    const double dip = mFunctions.RAD(sngDip);
    const double pitch = mFunctions.RAD(sngPitchAngle);
    const float f = static_cast<float>(std::sin(dip) * std::sin(pitch));
    if (f == 1.0f)
        sngPlunge = 90.0f;
    else
        sngPlunge = std::fabs(mFunctions.DEG(
            std::atan(static_cast<double>(f) / std::sqrt(1.0 - static_cast<double>(f) * f))));

    const float h = std::fabs(mFunctions.DEG(std::atan(std::cos(dip) * std::tan(pitch))));
    const float g = 90.0f - h;
    const float dir = sngDir;
    const std::string& letter = strPitchDir;
    const bool northOrEast = letter == "N" || letter == "E";

    float az = 0.0f;
    if (letter == "N" || letter == "S") {
        if (dir >= 1.0f && dir <= 179.0f)
            az = northOrEast ? dir - g : dir + g;
        else if (dir >= 181.0f && dir <= 359.0f)
            az = northOrEast ? dir + g : dir - g;
        else
            az = letter == "N" ? -91.0f : -92.0f;
    } else if (letter == "E" || letter == "W") {
        if (dir >= 91.0f && dir <= 269.0f)
            az = northOrEast ? dir - g : dir + g;
        else if (dir >= 271.0f && dir <= 360.0f)
            az = northOrEast ? dir + g : dir - g;
        else if (dir >= 0.0f && dir <= 89.0f)
            az = northOrEast ? dir + g : dir - g;
        else
            az = letter == "E" ? -93.0f : -94.0f;
    }
    // Markers are -91 to -94; a computed azimuth (dir - g reaches -90 on a plane dipping due
    // north with a pitch of 0) is brought into 0..360.
    if (az > -91.0f) {
        if (az < 0.0f)
            az += 360.0f;
        else if (az >= 360.0f)
            az -= 360.0f;
        if (az >= 360.0f) // a sum rounded up to 360 in single precision
            az = 0.0f;
    }
    sngAzimuth = az;
}

void cOrvaneSub::FindPlungefromRake(float sngDip, float sngDir, float sngStrike, float Rake,
                                    float& sngPlunge, float& sngAzimuth,
                                    std::string& strFullSilp)
{
    float dir = sngDir;
    float strike = sngStrike;
    if (strike != 0.0f) {
        dir = strike + 90.0f;
        if (dir > 360.0f)
            dir -= 360.0f;
    } else {
        strike = dir - 90.0f;
        if (strike < 0.0f)
            strike += 360.0f;
    }
    int sign = Rake < 0.0f ? -1 : (Rake > 0.0f ? 1 : 0);
    float p = std::fabs(Rake);
    if (p > 180.0f) {
        sign = -sign;
        strike += 180.0f;
        if (strike > 360.0f)
            strike -= 360.0f;
        p -= 180.0f;
    }
    const std::string sense = sign == -1 ? "N" : (sign == 1 ? "I" : "X");
    float r = strike;
    if (sign != -1) {
        r = strike + 180.0f;
        if (r > 360.0f)
            r -= 360.0f;
    }
    // A pitch above 90 is measured from the other end of the strike line.
    if (p > 90.0f) {
        p = 180.0f - p;
        r += 180.0f;
    }
    r = std::fmod(r, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // The end of the strike line is named by the letter of the direction nearest to it: a
    // letter of the other axis cannot be placed on a plane striking along that axis (the end
    // 360 of a plane dipping due west is "N", not "W").
    std::string pitchLetter;
    if (r < 45.0f || r >= 315.0f)
        pitchLetter = "N";
    else if (r < 135.0f)
        pitchLetter = "E";
    else if (r < 225.0f)
        pitchLetter = "S";
    else
        pitchLetter = "W";
    // A rake of 180 is the dextral slip along the strike line: the line is horizontal, so no
    // dip-slip letter can be read from it and the sense is the rake's own.
    if (std::fabs(std::fmod(Rake, 360.0f)) == 180.0f) {
        sngPlunge = 0.0f;
        sngAzimuth = std::fmod(strike + 180.0f, 360.0f);  // where the hanging wall moves
        strFullSilp = "XD";
        return;
    }
    if (sngDip == 90.0f || Rake == 0.0f) {
        sngPlunge = 0.0f;
        sngAzimuth = 0.0f;
        strFullSilp = "XX";
        return;
    }
    FindPlungeFromPitch(p, pitchLetter, sngDip, dir, sngPlunge, sngAzimuth);
    std::string dSlip;
    std::string sSlip;
    DirectionCosines slip{};
    FaultSlipVector(sngDip, dir, sngPlunge, sngAzimuth, sense, dSlip, sSlip, slip);
    SlipFromVector(sngDip, dir, slip, strFullSilp);
}

void cOrvaneSub::SetLineInPlane(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                                float& NewPlunge, float& NewAzimuth, float& Angle)
{
    if (sngPlunge == 0.0f && sngAzimuth == 0.0f)
        return;
    DirectionCosines n{};
    cart(sngDip, sngDir, n);
    polevec(n, n);
    DirectionCosines l{};
    cart(sngPlunge, sngAzimuth, l);
    DirectionCosines w{};
    // A line along the pole has no direction in the plane: it reads 0/0
    // rather than a direction made of rounding noise.
    const double cx = static_cast<double>(n[2]) * l[3] - static_cast<double>(n[3]) * l[2];
    const double cy = static_cast<double>(n[3]) * l[1] - static_cast<double>(n[1]) * l[3];
    const double cz = static_cast<double>(n[1]) * l[2] - static_cast<double>(n[2]) * l[1];
    if (std::sqrt(cx * cx + cy * cy + cz * cz) > 1e-6) {
        vec(n, l, w);
        vec(n, w, w);
    }
    circ(w, NewPlunge, NewAzimuth);
    float angle = 0.0f;
    AngleVector(n, l, angle);
    Angle = std::fabs(90.0f - angle);
}

int cOrvaneSub::MagneticDeclination(const std::string& strD)
{
    if (strD.empty())
        return 0;
    std::size_t letter = std::string::npos;
    for (std::size_t i = 0; i < strD.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(strD[i])));
        if (c == 'W' || c == 'E') {
            letter = i;
            break;
        }
    }
    // Either decimal sign is accepted in the number.
    const std::string number = mOrvaneMain::ToDotDecimal(strD.substr(0, letter));
    const double value = std::nearbyint(mOrvaneMain::LeadingNumber(number));
    if (!(std::fabs(value) <= 360.0 * 1000.0))
        return 0;
    const int degrees = static_cast<int>(value);
    if (letter == std::string::npos)
        return degrees;
    const bool west = std::toupper(static_cast<unsigned char>(strD[letter])) == 'W';
    return west ? -degrees : degrees;
}

void cOrvaneSub::CheckOrientationData(const std::string& Indata, int InputMode, int InputType,
                                      float& sngPlunge, float& sngAzimuth,
                                      std::string& strOutLabel)
{
    sngPlunge = 0.0f;
    sngAzimuth = 0.0f;
    strOutLabel.clear();
    int P = InputMode / 10;
    int L = InputMode % 10;
    if (InputType == 1) {
        L = 0;
    } else if (InputType == 2) {
        P = 0;
    } else if (InputType == 3) {
        P = 0;
        if (L == 3 || L == 4)
            L = 2;
    }

    if (L == 3) {
        if (Indata.empty()) {
            strOutLabel = "X";
        } else if (Indata.size() == 3 && std::isdigit(static_cast<unsigned char>(Indata.back()))) {
            sngAzimuth = Leading(Indata);
            sngPlunge = 0.0f;
            strOutLabel = "T";
        } else if (Indata.size() == 3 && IsQuadrantLetter(std::string(1, Indata.back()))) {
            sngPlunge = Leading(Indata.substr(0, 2));
            sngAzimuth = 0.0f;
            strOutLabel = std::string(1, Indata.back());
        } else {
            strOutLabel = "X";
        }
        return;
    }
    if (L == 4) {
        sngPlunge = Leading(Indata);
        if (sngPlunge == 0.0f)
            strOutLabel = "nul";
        return;
    }

    std::string A;
    std::string B;
    const std::size_t sep = Indata.find_first_of("/ .-:");
    if (sep != std::string::npos) {
        A = Indata.substr(0, sep);
        B = Indata.substr(sep + 1);
    }
    bool tooLong = false;
    auto limited = [&tooLong](const std::string& part, std::size_t maxLength) {
        if (part.size() > maxLength)
            tooLong = true;
        return Leading(part);
    };
    // Convention 1: "dip/direction" (plunge/azimuth); convention 2: the two the other way round.
    auto angleFirst = [&] {
        sngPlunge = limited(A, 2);
        sngAzimuth = limited(B, 3);
        strOutLabel = A + "/" + B;
    };
    auto directionFirst = [&] {
        sngAzimuth = limited(A, 3);
        sngPlunge = limited(B, 2);
        strOutLabel = B + "/" + A;
    };

    if (P == 1) {
        angleFirst();
    } else if (P == 2) {
        directionFirst();
    } else if (P == 3) {
        float dip = 0.0f;
        float dir = 0.0f;
        std::string strikeDip;
        std::string dipDir;
        FindDipDirFromStrike(A, B, std::string(), dip, dir, strikeDip, dipDir);
        sngPlunge = dip;
        sngAzimuth = dir;
        strOutLabel = mFunctions.StringFormatDecimalFromSng(dip, 2, 0) + "/" +
                      mFunctions.StringFormatDecimalFromSng(dir, 3, 0);
    } else if (P == 4) {
        float dir = limited(A, 3) + 90.0f;
        if (dir > 360.0f)
            dir -= 360.0f;
        sngPlunge = limited(B, 2);
        sngAzimuth = dir;
    }

    if (L == 1) {
        angleFirst();
    } else if (L == 2) {
        directionFirst();
    } else if (L == 5) {
        sngPlunge = 90.0f - Leading(B);
        float az = Leading(A) + 180.0f;
        if (az > 360.0f)
            az -= 360.0f;
        sngAzimuth = az;
        strOutLabel = mFunctions.SVALUE(sngAzimuth) + "/" + mFunctions.SVALUE(sngPlunge);
    }

    if (Indata.empty())
        strOutLabel = "nul";
    else if (tooLong || A.empty() || B.empty())
        strOutLabel = "X";
}
