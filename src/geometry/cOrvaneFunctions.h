#pragma once

#include <span>
#include <string>

// Toolbox of scalar operations: angle conversions and inverse functions with
// their own edge conventions, extremes, weighted mean and deviation, slip code
// numbers, colour ramps, fixed-width number and orientation texts, swaps.
// Colours are red + 256 green + 65536 blue. Arrays are indexed from 1.
class cOrvaneFunctions {
public:
    // "rgb(r,g,b)" of the last colour RedToBlueColor computed on its ramp.
    std::string strRedToBlueColorRGB;
    // "rgb(r,g,b)" of the last colour RprimeColor (or SlipTendencyColor)
    // computed on its ramp.
    std::string strSlipTendencyColorRGB;

    // Arc cosine in radians; 0 outside -1..1, 1.570796 for 0; for x < 0 the
    // result is the arc cosine minus pi (between -pi/2 and 0).
    float ACOS(double x);
    float AMAX(float a, float b, float c);
    float AMIN(float a, float b, float c);
    // Arc sine in radians; 0 outside -1..1, +-1.570796327 for exactly +-1.
    double ASIN(float x);
    // Number of a slip or structure code text; 0 for a text not in the table.
    int CODESLIP(const std::string& code);
    // Cotangent; 1E20 where the sine is 0.
    float CTAN(float a);
    // Radians to degrees with pi = 3.14159265358.
    float DEG(double r);
    // Largest element from index first to last; 0 when first < 0 or
    // first >= last.
    float FINDMAX(std::span<const float> MyArray, float first, float last);

    // Leading digits of the text, cut or zero-padded to width.
    std::string StringFormat(const std::string& text, int width);
    // Fixed-decimal text: integer part of intDigits digits, DecimalSeparator,
    // intDecimals decimals (7.46, 2, 1 -> 07,5).
    std::string StringFormatDecimalFromSng(float sngValue, int intDigits, int intDecimals);
    // The same for the number in a text; the empty text gives the empty text.
    std::string StringFormatDecimalFromStr(const std::string& text, int intDigits, int intDecimals);
    // The same for a number as its text read back gives it: a positive number's fraction rounds
    // on its own (halves to even), so a half rounds down (81.5 gives 81 where
    // StringFormatDecimalFromSng gives 82).
    std::string StringFormatDecimalFromRead(float v, int intDigits, int intDecimals);
    // Orientation text: 2-digit first part, "/", 3-digit second part.
    std::string StringFormatORD(const std::string& text, int intDecimals);
    // Code text of a slip or structure number; "XX" for a number not in the table.
    std::string FullSlip(int code);
    // A one-character index x becomes "0", DecimalSeparator, x.
    std::string IndexOut(const std::string& text);
    // Plane and/or line text in the notation OutPutMode; "XXXXXX" when empty.
    std::string OUTDATA(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                        int OutPutMode, int OrType, int intDecimals);
    // Degrees to radians with pi = 3.14159265358.
    double RAD(float d);
    // Mean and standard deviation of X(1..n) (weighted by W when bWeighting);
    // values of -999 are skipped.
    void StandartDev(int n, bool bWeighting, std::span<const float> X, std::span<const float> W,
                     float& Mx, float& SD);
    // Locale-independent number text ("." as decimal sign, 0.5 -> .5).
    std::string SVALUE(float value);
    // The text without its trailing blanks.
    std::string RemoveBlanks(const std::string& text);
    void SwapInteger(int& a, int& b);
    void SwapLong(int& a, int& b);
    void SwapSingle(float& a, float& b);
    void SwapString(std::string& a, std::string& b);

    // Colour of R' (0..3) on the six-band ramp dark red .. dark blue.
    int RprimeColor(float Rprime);
    // RprimeColor(3 - 3 Ts).
    int SlipTendencyColor(float Ts);
    // Colour of a value 0..1 on the ramp blue .. red.
    int RedToBlueColor(float value);
    // Grey of R' (0..3), black to white.
    int RprimeGrey(float Rprime);
    // Font size in points of the display text size setting.
    int DisplayFontSize(int setting);
    // Font name of the display text size setting.
    std::string DisplayFont(int setting);
};
