/*
 * Does the scalar arithmetic and text building for angles, slip codes, colours and orientations.
 * Number texts pass through a chain: a value is rounded, split into whole part and fraction, and
 * joined by FixedDecimalText, which leaves padding and cutting to FitDigits. StringFormatORD and
 * OUTDATA build their orientation texts on that chain. The colour ramps compute three components,
 * check them against 0..255 and pack them into one int. The only members written are the two rgb
 * texts, so a caller that needs one reads it before the next ramp call on the same object.
 */
#include "geometry/cOrvaneFunctions.h"

#include "geometry/AngleUnits.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

struct SlipCodeEntry {
    std::string_view code;  // compared by length first: a code is looked up for every datum
    int number;
};

// Searched in both directions, by code in CODESLIP and by number in FullSlip, with the first match
// winning. Codes and numbers are both unique here, so each entry converts there and back; a
// repeated number would make FullSlip return the earlier code.
constexpr SlipCodeEntry kSlipCodes[] = {
    {"XX", 0},   {"NX", 10},  {"ND", 11},  {"NS", 12},  {"E", 13},   {"IX", -10},
    {"ID", -11}, {"IS", -12}, {"C", -13},  {"XA", 20},  {"FA", 21},  {"BA", 22},
    {"SA", -24}, {"TJ", 23},  {"CJ", -23}, {"HJ", 25},  {"XJ", 30},  {"DJ", 31},
    {"SJ", 32},  {"NJ", 33},  {"IJ", 34},  {"MJ", 35},  {"UJ", 36},  {"BJ", 40},
};

std::string RgbText(long r, long g, long b)
{
    return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

bool InByteRange(long v)
{
    return v >= 0 && v <= 255;
}

// Returns -1 for NaN, infinity and huge values, which must not be cast to long; InByteRange then
// rejects that result.
long RoundComponent(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return -1;
    return static_cast<long>(std::nearbyint(v));
}

int Rgb(long r, long g, long b)
{
    // Red sits in the lowest byte, so 255 is pure red and 16711680 (255 * 65536) is pure blue.
    return static_cast<int>(r + 256 * g + 65536 * b);
}

// Decimal text of a whole number held in a double (any magnitude).
std::string WholeText(double n)
{
    // The largest double has 309 digits before the decimal point, so the text always fits.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.0f", n);
    return buffer;
}

// Cuts a digit text to its first width characters or pads it with zeros.
std::string FitDigits(const std::string& digits, int width)
{
    if (width <= 0)
        return std::string();
    // The leading digits are the ones kept: 123 at width 2 gives "12".
    if (static_cast<int>(digits.size()) > width)
        return digits.substr(0, width);
    return std::string(width - digits.size(), '0') + digits;
}

// Expects a fraction already rounded to intDecimals and below 1. A fraction of 1 would give k = 10
// at one decimal, which FitDigits cuts to "1".
std::string FixedDecimalText(double wholePart, double fraction, int intDigits, int intDecimals)
{
    const std::string integerText = FitDigits(WholeText(wholePart), intDigits);
    if (intDecimals <= 0)
        return integerText;
    // Scaling can leave a small binary remainder, so the product is rounded to a whole number
    // again. Padding on the left keeps the place value: 0.05 at two decimals gives k = 5 and the
    // text "05".
    const double k = std::nearbyint(fraction * std::pow(10.0, intDecimals));
    return integerText + mOrvaneMain::DecimalSeparator + FitDigits(WholeText(k), intDecimals);
}

} // namespace

float cOrvaneFunctions::ACOS(double x)
{
    if (x < -1.0 || x > 1.0)
        return 0.0f;
    // The formula below divides by x, so zero needs its own answer.
    if (x == 0.0)
        return 1.570796f;
    return static_cast<float>(std::atan(std::sqrt(1.0 - x * x) / x));
}

float cOrvaneFunctions::AMAX(float a, float b, float c)
{
    const float m = a >= b ? a : b;
    return m >= c ? m : c;
}

float cOrvaneFunctions::AMIN(float a, float b, float c)
{
    const float m = a <= b ? a : b;
    return m <= c ? m : c;
}

double cOrvaneFunctions::ASIN(float x)
{
    return AngleUnits::ArcSine(x);
}

// The match is exact and case-sensitive. An unknown text gives 0, which is also the number of
// "XX", so a caller cannot tell the two apart.
int cOrvaneFunctions::CODESLIP(const std::string& code)
{
    const std::string_view text(code);
    for (const SlipCodeEntry& entry : kSlipCodes)
        if (text == entry.code)
            return entry.number;
    return 0;
}

float cOrvaneFunctions::CTAN(float a)
{
    const double s = std::sin(static_cast<double>(a));
    // Only an exact zero is caught, as for a = 0. The float nearest to pi has a sine of about
    // -8.7E-8 and goes through the division, giving about 1.1E7.
    if (s == 0.0)
        return 1e20f;
    if (s == 1.0)
        return 0.0f;
    return static_cast<float>(std::cos(static_cast<double>(a)) / s);
}

float cOrvaneFunctions::DEG(double r)
{
    return AngleUnits::Degrees(r);
}

float cOrvaneFunctions::FINDMAX(std::span<const float> MyArray, float first, float last)
{
    // The negated comparison also turns away NaN limits. Equal limits give 0, so a range of 3 to 3
    // does not return element 3.
    if (first < 0.0f || !(first < last))
        return 0.0f;
    // The limits are rounded to the nearest index with halves going to the even one, so 2.5 starts
    // at element 2.
    const long from = static_cast<long>(std::nearbyint(first));
    const long to = static_cast<long>(std::nearbyint(last));
    const long size = static_cast<long>(MyArray.size());
    if (from >= size)
        return 0.0f;
    // Starting from an element instead of 0 keeps the result right when the whole range is
    // negative.
    float result = MyArray[from];
    for (long i = from; i <= to && i < size; ++i)
        if (MyArray[i] > result)
            result = MyArray[i];
    return result;
}

// Reading stops at the first character that is not a digit: "12a4" at width 4 gives "0012". A text
// that starts with another character, such as "-5", gives zeros only, while the empty text stays
// empty.
std::string cOrvaneFunctions::StringFormat(const std::string& text, int width)
{
    if (text.empty())
        return std::string();
    std::size_t run = 0;
    while (run < text.size() && text[run] >= '0' && text[run] <= '9')
        ++run;
    return FitDigits(text.substr(0, run), width);
}

std::string cOrvaneFunctions::StringFormatDecimalFromSng(float sngValue, int intDigits,
                                                         int intDecimals)
{
    // NaN and infinity are written as zero.
    double value = std::isfinite(sngValue) ? static_cast<double>(sngValue) : 0.0;
    const int decimals = intDecimals > 0 ? intDecimals : 0;
    // A negative value that rounds to zero is written without a sign ("00,000", never "-00,000").
    if (value < 0.0 && mOrvaneMain::RoundHalfEven(-value, decimals) > 0.0)
        return "-" + StringFormatDecimalFromSng(static_cast<float>(-value), intDigits, intDecimals);
    if (value <= 0.0)
        value = 0.0;  // also turns -0 into 0
    // The whole value is rounded before it is split, so a carry reaches the integer part: 9.96 at
    // one decimal becomes 10.0, and the fraction left is 0.
    const double r = mOrvaneMain::RoundHalfEven(value, decimals);
    const double n = std::floor(r);
    return FixedDecimalText(n, r - n, intDigits, intDecimals);
}

std::string cOrvaneFunctions::StringFormatDecimalFromStr(const std::string& text, int intDigits,
                                                         int intDecimals)
{
    if (text.empty())
        return std::string();
    return StringFormatDecimalFromRead(mOrvaneMain::SingleFromString(text), intDigits, intDecimals);
}

std::string cOrvaneFunctions::StringFormatDecimalFromRead(float v, int intDigits, int intDecimals)
{
    // Negative numbers take the other rounding, on the whole value; the split below is for zero
    // and above.
    if (v < 0.0f)
        return StringFormatDecimalFromSng(v, intDigits, intDecimals);
    const float n = std::floor(v);
    double whole = n;
    double f = mOrvaneMain::RoundHalfEven(static_cast<double>(v - n),
                                          intDecimals > 0 ? intDecimals : 0);
    // Rounding the fraction alone can reach 1, and the carry must then be moved by hand. For 7.96
    // at one decimal, 0.96 becomes 1.0, so whole goes to 8 and f to 0; without this step the text
    // would end in 7 and a decimal 1.
    if (f >= 1.0) {
        whole += 1.0;
        f = 0.0;
    }
    return FixedDecimalText(whole, f, intDigits, intDecimals);
}

// The first slash divides the parts and later ones are dropped, so "45/12/0" has the second part
// "120". Without a slash the second part is empty and the result ends in "/".
std::string cOrvaneFunctions::StringFormatORD(const std::string& text, int intDecimals)
{
    std::string first;
    std::string second;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        first = text;
    } else {
        first = text.substr(0, slash);
        for (std::size_t i = slash + 1; i < text.size(); ++i)
            if (text[i] != '/')
                second += text[i];
    }
    return StringFormatDecimalFromStr(first, 2, intDecimals) + "/" +
           StringFormatDecimalFromStr(second, 3, intDecimals);
}

std::string cOrvaneFunctions::FullSlip(int code)
{
    for (const SlipCodeEntry& entry : kSlipCodes)
        if (code == entry.number)
            return std::string(entry.code);
    return "XX";
}

std::string cOrvaneFunctions::IndexOut(const std::string& text)
{
    // One character, also when it is a multi-byte one.
    bool oneCharacter = false;
    if (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        // The lead byte of a UTF-8 sequence tells its length, so a two-byte letter counts as one
        // character while "10" does not.
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        oneCharacter = text.size() == len;
    }
    if (!oneCharacter)
        return text;
    return "0" + mOrvaneMain::DecimalSeparator + text;
}

std::string cOrvaneFunctions::OUTDATA(float sngDip, float sngDir, float sngPlunge,
                                      float sngAzimuth, int OutPutMode, int OrType,
                                      int intDecimals)
{
    // The tens digit chooses the plane notation and the units digit the line notation: 25 gives t
    // = 2 and u = 5. The digit that OrType does not use is set to 0.
    int t = OutPutMode / 10;
    int u = OutPutMode - 10 * t;
    if (OrType == 1)
        u = 0;
    // Clearing t also lets units digit 4 through below, which writes a line only when t is 0.
    if (OrType == 2)
        t = 0;
    const std::string D = StringFormatDecimalFromSng(sngDip, 2, intDecimals);
    const std::string R = StringFormatDecimalFromSng(sngDir, 3, intDecimals);
    // Must come before the texts P and A are made. Plunge 30 and azimuth 100 become 60 and -80,
    // wrapped to 280, so the line reads "280/60" without decimals.
    if (u == 5) {
        sngPlunge = 90.0f - sngPlunge;
        sngAzimuth = sngAzimuth - 180.0f;
        if (sngAzimuth < 0.0f)
            sngAzimuth += 360.0f;
    }
    const std::string P = StringFormatDecimalFromSng(sngPlunge, 2, intDecimals);
    const std::string A = StringFormatDecimalFromSng(sngAzimuth, 3, intDecimals);

    std::string plane;
    if (OrType == 1 || OrType == 3) {
        if (t == 0 || t == 1)
            plane = D + "/" + R;
        else if (t == 2)
            plane = R + "/" + D;
    }
    std::string line;
    if (OrType == 2 || OrType == 3) {
        if (u == 0 || u == 1)
            line = P + "/" + A;
        else if (u == 2 || u == 5)
            line = A + "/" + P;
        else if (u == 3)
            line = A + "/" + P;
        else if (u == 4 && t == 0)
            line = A + "/" + P;
    }
    std::string result;
    if (OrType == 1)
        result = plane;
    else if (OrType == 2)
        result = line;
    else if (OrType == 3)
        result = plane + "  " + line;
    // For OrType 3 the two blanks between the parts keep the result from being empty, so this
    // replaces only a missing plane text, a missing line text or an unknown OrType.
    if (result.empty())
        result = "XXXXXX";
    return result;
}

double cOrvaneFunctions::RAD(float d)
{
    return AngleUnits::Radians(d);
}

void cOrvaneFunctions::StandartDev(int n, bool bWeighting, std::span<const float> X,
                                   std::span<const float> W, float& Mx, float& SD)
{
    double sumW = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    // Entries beyond the arrays passed are not there to count.
    long last = n;
    // Slot 0 is unused, so the last index is size - 1. An empty array gives -1, the loop does not
    // run, and both results are 0.
    if (last > static_cast<long>(X.size()) - 1)
        last = static_cast<long>(X.size()) - 1;
    if (bWeighting && last > static_cast<long>(W.size()) - 1)
        last = static_cast<long>(W.size()) - 1;
    for (long i = 1; i <= last; ++i) {
        const double x = X[i];
        // A marked value is left out together with its weight.
        if (X[i] == -999.0f)
            continue;
        if (bWeighting) {
            const double w = W[i];
            sumW += w;
            s1 += w * x;
            s2 += x * x * w;
        } else {
            sumW += 1.0;
            s1 += x;
            s2 += x * x;
        }
    }
    Mx = sumW != 0.0 ? static_cast<float>(s1 / sumW) : 0.0f;
    SD = 0.0f;
    // The variance below divides by w - 1, so a total weight of exactly 1 leaves SD at 0.
    if (sumW == 0.0 || sumW == 1.0)
        return;
    const double w = sumW;
    // The total weight stands in for the number of values. For 1, 2, 3 unweighted: w = 3, s1 = 6,
    // s2 = 14, so q = (42 - 36) / 6 = 1.
    const double q = (w * s2 - s1 * s1) / (w * (w - 1.0));
    // Rounding can push q slightly below zero for nearly equal values; SD then stays 0 instead of
    // becoming NaN.
    if (std::isfinite(q) && q >= 0.0)
        SD = static_cast<float>(std::sqrt(q));
}

std::string cOrvaneFunctions::SVALUE(float value)
{
    if (!std::isfinite(value))
        value = 0.0f;
    std::string text = mOrvaneMain::DoubleAsDotText(value, 'G', 7);
    if (value == 0.0f)
        text = "0";
    // No "0" before the decimal sign.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

// Only the space character is removed; a trailing tab or line end stays and protects the blanks
// before it.
std::string cOrvaneFunctions::RemoveBlanks(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.substr(0, end);
}

void cOrvaneFunctions::SwapInteger(int& a, int& b)
{
    std::swap(a, b);
}

void cOrvaneFunctions::SwapLong(int& a, int& b)
{
    std::swap(a, b);
}

void cOrvaneFunctions::SwapSingle(float& a, float& b)
{
    std::swap(a, b);
}

void cOrvaneFunctions::SwapString(std::string& a, std::string& b)
{
    std::swap(a, b);
}

// Each band changes one component, so neighbouring bands meet without a jump. R' = 1.2 gives x =
// 120, r = (100 - 40) * 2.55 = 153 and g = 255, packed as 65433.
int cOrvaneFunctions::RprimeColor(float Rprime)
{
    const float x = 100.0f * Rprime;
    const double k = 2.55;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    if (x < 50.0f) {
        r = (static_cast<double>(x) + 50.0) * k;
    } else if (x < 100.0f) {
        r = 255.0;
        g = (static_cast<double>(x) - 50.0) / 50.0 * 255.0;
    } else if (x < 150.0f) {
        r = (100.0 - 2.0 * (static_cast<double>(x) - 100.0)) * k;
        g = 255.0;
    } else if (x < 200.0f) {
        g = 255.0;
        b = (static_cast<double>(x) - 150.0) / 50.0 * 255.0;
    } else if (x < 250.0f) {
        g = (100.0 - 2.0 * (static_cast<double>(x) - 200.0)) * k;
        b = 255.0;
    } else {
        b = (100.0 - (static_cast<double>(x) - 250.0)) * k;
    }
    const long rr = RoundComponent(r);
    const long gg = RoundComponent(g);
    const long bb = RoundComponent(b);
    // The ends run somewhat past 0..3: red reaches 0 near R' = -0.5 and blue near 3.5. Beyond that
    // the result is pure red or pure blue and the rgb text keeps its former value. NaN fails each
    // band test and ends as blue.
    if (!InByteRange(rr) || !InByteRange(gg) || !InByteRange(bb))
        return x < 50.0f ? 255 : 16711680;
    strSlipTendencyColorRGB = RgbText(rr, gg, bb);
    return Rgb(rr, gg, bb);
}

// Reverses the ramp: Ts = 0 gives dark blue and Ts = 1 dark red.
int cOrvaneFunctions::SlipTendencyColor(float Ts)
{
    return RprimeColor(3.0f - 3.0f * Ts);
}

int cOrvaneFunctions::RedToBlueColor(float value)
{
    const float x = 100.0f * value;
    const double k = 2.55;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    if (x < 25.0f) {
        g = 4.0 * static_cast<double>(x) * k;
        b = 255.0;
    } else if (x < 50.0f) {
        g = 255.0;
        b = (100.0 - 4.0 * (static_cast<double>(x) - 25.0)) * k;
    } else if (x < 75.0f) {
        r = 4.0 * (static_cast<double>(x) - 50.0) * k;
        g = 255.0;
    } else {
        r = 255.0;
        g = (100.0 - 4.0 * (static_cast<double>(x) - 75.0)) * k;
    }
    const long rr = RoundComponent(r);
    const long gg = RoundComponent(g);
    const long bb = RoundComponent(b);
    if (!InByteRange(rr) || !InByteRange(gg) || !InByteRange(bb))
        return x < 25.0f ? 255 : 16711680;
    strRedToBlueColorRGB = RgbText(rr, gg, bb);
    return Rgb(rr, gg, bb);
}

int cOrvaneFunctions::RprimeGrey(float Rprime)
{
    long g = RoundComponent(static_cast<double>(Rprime) * 255.0 / 3.0);
    // The test on Rprime itself is needed because RoundComponent gives -1 for infinity, which
    // would otherwise come out black instead of white.
    if (Rprime > 3.0f || g > 255)
        g = 255;
    // Negative values and NaN end as black.
    if (g < 0)
        return 0;
    return Rgb(g, g, g);
}

// Settings 1 and 2 share this size and differ only in the font that DisplayFont returns.
int cOrvaneFunctions::DisplayFontSize(int setting)
{
    return (setting == 1 || setting == 2) ? 8 : 10;
}

std::string cOrvaneFunctions::DisplayFont(int setting)
{
    return setting == 2 ? "MS Serif" : "MS Sans Serif";
}
