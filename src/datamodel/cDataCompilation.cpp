/*
 * Turns the four raw orientation texts of one row into the compiled texts of its data type.
 * Compile reads the type, corrects compass directions for declination, runs the checks that may
 * question the user, then passes the numbers to the builder for that type, which fills the shared
 * set and axis members. The getters format those members when they are read, so the inputs must be
 * set and Compile run first. ConvertType is a separate path that needs only the inputs and the
 * declination, and fills just the dip and dip direction of the second set.
 */
#include "datamodel/cDataCompilation.h"

#include <cmath>

#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

using mDataModelText::IntText;

namespace {

float Num(const std::string& s) { return mOrvaneMain::SingleFromString(s); }

// Only the exact values 0 and 90 are moved; a dip of 0.005 passes unchanged.
float DipFix(float d) {
    if (d == 0.0f) return 0.01f;
    if (d == 90.0f) return 89.99f;
    return d;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long long RoundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// Whole-number text of a rounded value; no value for a text that is no number.
bool ReadWhole(const std::string& text, long long& out) {
    if (!mOrvaneMain::IsNumericText(text)) return false;
    const double v = mOrvaneMain::SingleFromString(text);
    // Written as a negated comparison so that NaN fails too. The limit also keeps the result
    // within the int that Compile casts it to.
    if (!(std::fabs(v) < 2e9)) return false;
    out = RoundHalfEven(v);
    return true;
}

// Decimal text with the locale's sign, rounded half to even, without trailing zeros.
std::string DecimalText(double value, int decimals) {
    return mOrvaneMain::SingleToLocaleString(
        static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals)));
}

}  // namespace

cDataCompilation::cDataCompilation()
    : m_functions(std::make_unique<cOrvaneFunctions>()), m_sub(std::make_unique<cOrvaneSub>()) {}

// Defined here because the header only forward-declares the two helper classes, and unique_ptr
// needs their full types to delete them.
cDataCompilation::~cDataCompilation() = default;

std::string cDataCompilation::Fixed(const std::string& text, int width) const {
    return m_functions->StringFormat(text, width);
}

// The members hold unpadded text; width is applied on reading, 2 for dips and plunges (up to 90)
// and 3 for azimuths (up to 359).
std::string cDataCompilation::DataSet1Dip() const { return Fixed(m_set1[0], 2); }
std::string cDataCompilation::DataSet1Dir() const { return Fixed(m_set1[1], 3); }
std::string cDataCompilation::DataSet1Pl() const { return Fixed(m_set1[2], 2); }
std::string cDataCompilation::DataSet1Az() const { return Fixed(m_set1[3], 3); }
std::string cDataCompilation::DataSet2Dip() const { return Fixed(m_set2[0], 2); }
std::string cDataCompilation::DataSet2Dir() const { return Fixed(m_set2[1], 3); }
std::string cDataCompilation::DataSet2Pl() const { return Fixed(m_set2[2], 2); }
std::string cDataCompilation::DataSet2Az() const { return Fixed(m_set2[3], 3); }
std::string cDataCompilation::AxPpl() const { return Fixed(m_axes[0], 2); }
std::string cDataCompilation::AxPaz() const { return Fixed(m_axes[1], 3); }
std::string cDataCompilation::AxBpl() const { return Fixed(m_axes[2], 2); }
std::string cDataCompilation::AxBaz() const { return Fixed(m_axes[3], 3); }
std::string cDataCompilation::AxTpl() const { return Fixed(m_axes[4], 2); }
std::string cDataCompilation::AxTaz() const { return Fixed(m_axes[5], 3); }

// Slip codes are emptied as well, so a type 5 row of sense X keeps no compiled value. The
// projected line of the last check stays.
void cDataCompilation::ClearCompiled() {
    for (auto& s : m_set1) s.clear();
    for (auto& s : m_set2) s.clear();
    for (auto& s : m_axes) s.clear();
    m_lineamentAz.clear();
    m_lineamentLen.clear();
}

void cDataCompilation::Compile(const std::string& dataType, const std::string& activationType) {
    long long type = 0;
    // An unreadable type becomes 0, which matches no case, so nothing is compiled.
    if (!ReadWhole(dataType, type)) type = 0;
    long long activation = 3;
    if (!ReadWhole(activationType, activation)) activation = 3;

    const float A1 = Num(m_ori[0]);
    const float B1 = Num(m_ori[1]);
    const float A2 = Num(m_ori[2]);
    const float B2 = Num(m_ori[3]);
    // An answer left empty, or "OK", lets compilation go on; these two end it before any set is
    // written.
    const auto stops = [](const std::string& answer) {
        return answer == "Retype" || answer == "Cancel";
    };
    std::string answer;

    switch (type) {
    case 1:
    case 6: {
        const bool compass = (type == 1);
        const float dip = DipFix(A1);
        const float dir = compass ? Declined(B1) : B1;
        float plunge = A2;
        if (m_ori[3].rfind("-9", 0) == 0) {
            // A pitch whose letter does not fit the plane: ask for another letter; the row is
            // compiled again once it is rewritten. Never compiled with the marker as azimuth.
            if (mOrvaneMain::IsNumericText(m_ori[3]))
                CheckPitchDirection(dip, dir, plunge, Num(m_ori[3]), answer);
            return;
        }
        float azimuth = compass ? Declined(B2) : B2;
        CheckLineInPlane(static_cast<int>(type), dip, dir, plunge, azimuth, answer);
        if (stops(answer)) return;
        // The user accepted the projection, so the line that CheckLineInPlane left in the members
        // replaces the measured one.
        if (answer == "OK") {
            plunge = m_projPlunge;
            azimuth = m_projAzimuth;
        }
        SetFaultPlaneAndSlip(static_cast<int>(type), static_cast<int>(activation), dip, dir, plunge,
                             azimuth, m_fullSlip1);
        std::string slipAnswer;
        // Runs after the set is built, and its answer is not read here.
        CheckSlipSense(static_cast<int>(type), dip, dir, plunge, azimuth, m_singleSlip, slipAnswer);
        return;
    }
    case 2:
    case 3:
    case 5:
    case 9: {
        // Type 5 directions are taken as given, without declination.
        const bool compass = (type != 5);
        float dip1 = DipFix(A1);
        float dir1 = compass ? Declined(B1) : B1;
        float dip2 = DipFix(A2);
        float dir2 = compass ? Declined(B2) : B2;
        // The four values go by reference, so the builders below work on whatever the check leaves
        // in them.
        CheckDataGroup(static_cast<int>(type), dip1, dir1, dip2, dir2, answer);
        if (stops(answer)) return;
        // Type 2 passes no sense because the builder reads that argument only for type 5.
        if (type == 2) SetAuxilliaryPlane(2, dip1, dir1, dip2, dir2, "");
        else if (type == 3) SetSlipFromTensionFracture(dip1, dir1, dip2, dir2);
        else if (type == 5) SetAuxilliaryPlane(5, dip1, dir1, dip2, dir2, m_fullSlip1);
        else {
            SetCurrentDirection(dip1, dir1, dip2, dir2);
            // Must follow the builder, which writes an empty code into this slot.
            m_set1[4] = "CD";
        }
        return;
    }
    case 4:
        SetPlane(DipFix(A1), Declined(B1), m_fullSlip1);
        return;
    case 7:
    case 10: {
        float Ppl = A1, Paz = B1, Tpl = A2, Taz = B2;
        CheckDataGroup(static_cast<int>(type), Ppl, Paz, Tpl, Taz, answer);
        if (stops(answer)) return;
        SetPlanesFromAxes(Ppl, Paz, Tpl, Taz);
        return;
    }
    case 8:
        // A line without a plane: the dip and dip direction stay empty.
        m_set1[0].clear();
        m_set1[1].clear();
        m_set1[2] = IntText(RoundHalfEven(A2));
        m_set1[3] = mDataModelText::AzimuthText(Declined(B2));
        m_set1[4] = m_fullSlip1;
        return;
    case 11:
        m_lineamentAz = IntText(RoundHalfEven(A1));
        m_lineamentLen = IntText(RoundHalfEven(B1));
        return;
    case 12: {
        // Projected coordinates run to millions of metres: read in double, a 32-bit float keeps
        // only half a metre there.
        const double dx = mOrvaneMain::DoubleFromString(m_ori[0]) - mOrvaneMain::DoubleFromString(m_ori[2]);
        const double dy = mOrvaneMain::DoubleFromString(m_ori[1]) - mOrvaneMain::DoubleFromString(m_ori[3]);
        double a = 90.0;
        // The arctangent of the slope ignores which end point comes first. Equal differences give
        // a = 45, then 450 - 45 = 405, wrapped to 45; a slope of -1 gives 495, wrapped to 135.
        // With dx = 0, a stays 90 and the azimuth is 0.
        if (dx != 0.0) a = m_functions->DEG(std::atan(dy / dx));
        double azimuth = 450.0 - a;
        if (azimuth >= 360.0) azimuth -= 360.0;
        const double length = std::sqrt(dx * dx + dy * dy);
        // Shorter lengths keep more decimals: 250.46 is stored as 250.5, while a length of exactly
        // 1 still falls in the four-decimal class.
        int decimals = 4;
        if (length > 100.0) decimals = 1;
        else if (length > 10.0) decimals = 2;
        else if (length > 1.0) decimals = 3;
        m_lineamentAz = DecimalText(azimuth, 1);
        m_lineamentLen = DecimalText(length, decimals);
        return;
    }
    default:
        return;
    }
}

void cDataCompilation::ConvertType(int dataType) {
    const float dip = Num(m_ori[0]);
    const float dir = Declined(Num(m_ori[1]));
    const float plunge = Num(m_ori[2]);
    const float azimuth = Declined(Num(m_ori[3]));
    DirectionCosines n{}, l{}, b{}, p{}, t{};
    Pole(dip, dir, n);
    m_sub->cart(plunge, azimuth, l);
    if (dataType == 2 || dataType == 3) {
        m_sub->AxesPBTfps(n, l, dataType == 2 ? 30.0f : 60.0f, b, p, t);
        // The p axis found with this half angle serves as the pole of the second plane; polevec
        // turns it into that plane's dip line, so circ then yields dip and dip direction.
        m_sub->polevec(p, p);
    }
    float pl = 0.0f, az = 0.0f;
    m_sub->circ(p, pl, az);
    m_set2[0] = IntText(RoundHalfEven(pl));
    m_set2[1] = mDataModelText::AzimuthText(az);
}

float cDataCompilation::Declined(float direction) const {
    float d = direction + static_cast<float>(m_declination);
    // One turn is enough while the sum stays between -360 and 720: 2 with a declination of -5
    // gives 357. Exactly 360 is left as it is.
    if (d < 0.0f) d += 360.0f;
    else if (d > 360.0f) d -= 360.0f;
    return d;
}

// Goes through the dip line: its direction cosines first, then the pole perpendicular to the
// plane.
void cDataCompilation::Pole(float dip, float dir, DirectionCosines& n) {
    DirectionCosines d{};
    m_sub->cart(dip, dir, d);
    m_sub->polevec(d, n);
}
