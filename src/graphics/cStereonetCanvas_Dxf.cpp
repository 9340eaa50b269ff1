// DXF entity and table writers, colour numbers and entity handles.
#include <cmath>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"

namespace {

const char* const CRLF = "\r\n";

// Appends one group (code line and value line), each preceded by CR LF.
void Group(std::string& out, const char* code, const std::string& value) {
    // The break precedes each line, so an entity's text starts with one and can be appended
    // straight to a document that ends without one.
    out += CRLF;
    out += code;
    out += CRLF;
    out += value;
}

std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

}  // namespace

// The names have to match the LTYPE records of the document header. A style other than 1 or 2 is
// drawn as a solid line.
std::string cStereonetCanvas::DXFlstyle(int LineStyle) const {
    if (LineStyle == 1) return "DOT";
    if (LineStyle == 2) return "DASHED";
    return "CONTINUOUS";
}

// Gives no text; the DXF header is written by InitialiseNetGraphic.
std::string cStereonetCanvas::DXFheader() const { return std::string(); }

// Builds a complete TABLES section holding just the three line types, without handles. The first
// code is written without a leading line break, so the text can stand at the start of a document.
// Dash and gap lengths come from the same fields as in InitialiseNetGraphic.
std::string cStereonetCanvas::DXFtable() const {
    std::string out = "  0";
    out += CRLF;
    out += "SECTION";
    Group(out, "  2", "TABLES");
    Group(out, "  0", "TABLE");
    Group(out, "  2", "LTYPE");
    // The number of LTYPE records that follow; it must change with them.
    Group(out, " 70", "3");
    Group(out, "  0", "LTYPE");
    Group(out, "  2", "CONTINUOUS");
    Group(out, " 70", "0");
    Group(out, "  3", "Solid Line");
    Group(out, " 72", "65");
    Group(out, " 73", "0");
    Group(out, "  0", "LTYPE");
    Group(out, "  2", "DOT");
    Group(out, " 70", "0");
    Group(out, "  3", ". . . .");
    Group(out, " 72", "65");
    Group(out, " 73", "2");
    Group(out, " 49", std::to_string(intDotPattern_Dash));
    // A negative length marks a gap in the pattern, a positive one a drawn part.
    Group(out, " 49", std::to_string(-intDotPattern_Gap));
    Group(out, "  0", "LTYPE");
    Group(out, "  2", "DASHED");
    Group(out, " 70", "0");
    Group(out, "  3", "_ _ _ _ _");
    Group(out, " 72", "65");
    Group(out, " 73", "2");
    Group(out, " 49", std::to_string(intDashPattern_Dash));
    Group(out, " 49", std::to_string(-intDashPattern_Gap));
    Group(out, "  0", "ENDTAB");
    Group(out, "  0", "ENDSEC");
    return out;
}

// A straight line is an open polyline of two vertices. DXF readers take the first subclass
// marker of an entity as its common part, so it carries "AcDbEntity" before "AcDbPolyline".
std::string cStereonetCanvas::LwLine(float X1, float Y1, float X2, float Y2) {
    // The leading zero fills slot 0, since LwPolyline reads from index 1.
    const float X[3] = {0, X1, X2};
    const float Yv[3] = {0, Y1, Y2};
    return LwPolyline(X, Yv, 2, false);
}

// Returns the entity's text without adding it to the document; the caller appends it. Each call
// uses up one handle and takes style, colour and width from the current line settings, so these
// must be set beforehand.
std::string cStereonetCanvas::LwPolyline(std::span<const float> X, std::span<const float> Y_, int Vertice,
                                   bool bClosed) {
    // Limits the count to what both spans hold beyond slot 0: spans of 5 and 4 values with Vertice
    // 4 give 3. Empty spans or a negative count give 0, so the loop never reads out of range.
    const int n = std::max(0, std::min<int>(Vertice, static_cast<int>(std::min(X.size(), Y_.size())) - 1));
    // Raised before use, so the field holds the handle given out last.
    mDXFHandle = IncrementHandle(mDXFHandle);
    std::string out;
    Group(out, "  0", "LWPOLYLINE");
    Group(out, "  5", mDXFHandle);
    Group(out, "100", "AcDbEntity");
    Group(out, "100", "AcDbPolyline");
    Group(out, "  8", "GSLAYER");
    Group(out, "  6", DXFlstyle(mCurrentLineStyle));
    Group(out, " 62", DXFcolor(mCurrentLineColor));
    Group(out, " 43", Num(LineWidthW()));
    // Has to equal the number of coordinate pairs written below, so it uses the limited count and
    // not Vertice.
    Group(out, " 90", std::to_string(n));
    // Bit 1 closes the outline, and bit 128 runs the line pattern on across the vertices instead
    // of restarting it at each one.
    Group(out, " 70", bClosed ? "129" : "128");
    for (int i = 1; i <= n; ++i) {
        Group(out, " 10", Num(X[i]));
        Group(out, " 20", Y(Y_[i]));
    }
    return out;
}

// Writes a solid area bounded by straight edges through the vertices, in the current fill colour.
// Indexing and limits are those of LwPolyline, so one pair of arrays serves both.
std::string cStereonetCanvas::LwHatch(std::span<const float> X, std::span<const float> Y_, int Vertice) {
    const int n = std::max(0, std::min<int>(Vertice, static_cast<int>(std::min(X.size(), Y_.size())) - 1));
    mDXFHandle = IncrementHandle(mDXFHandle);
    std::string out;
    Group(out, "  0", "HATCH");
    Group(out, "  5", mDXFHandle);
    Group(out, "100", "AcDbEntity");
    Group(out, "100", "AcDbHatch");
    Group(out, "  8", "GSLAYER");
    Group(out, " 62", DXFcolor(mCurrentFillColor));
    Group(out, " 10", "0");
    Group(out, " 20", "0");
    Group(out, " 30", "0");
    Group(out, "210", "0");
    Group(out, "220", "0");
    // With the two zeros above, this is the direction (0,0,1), perpendicular to the drawing plane.
    Group(out, "230", "1");
    Group(out, "  2", "SOLID");
    Group(out, " 70", "1");
    Group(out, " 71", "0");
    Group(out, " 91", "1");
    Group(out, " 92", "1");
    // The number of edges equals the number of vertices, because each vertex starts one edge.
    Group(out, " 93", std::to_string(n));
    for (int i = 1; i <= n; ++i) {
        // The last edge leads back to vertex 1, so with 4 vertices the edges are 1-2, 2-3, 3-4 and
        // 4-1. The caller need not repeat the first vertex.
        const int j = i < n ? i + 1 : 1;
        Group(out, " 72", "1");
        Group(out, " 10", Num(X[i]));
        Group(out, " 20", Y(Y_[i]));
        Group(out, " 11", Num(X[j]));
        Group(out, " 21", Y(Y_[j]));
    }
    Group(out, " 97", "0");
    Group(out, " 75", "0");
    Group(out, " 76", "1");
    Group(out, " 98", "1");
    Group(out, " 10", "0");
    Group(out, " 20", "0");
    return out;
}

// Returns a true CIRCLE entity in the current line settings, whereas GraphicDrawCircle writes its
// circles as polylines.
std::string cStereonetCanvas::DXFcircle(float Cx, float Cy, float Radius) const {
    std::string out;
    Group(out, "  0", "CIRCLE");
    Group(out, "100", "AcDbEntity");
    Group(out, "100", "AcDbCircle");
    Group(out, "  8", "GSLAYER");
    Group(out, "  6", DXFlstyle(mCurrentLineStyle));
    Group(out, " 62", DXFcolor(mCurrentLineColor));
    Group(out, "  39", Num(LineWidthW()));
    Group(out, "  2", "SOLID");
    Group(out, "  10", Num(Cx));
    Group(out, "  20", Y(Cy));
    Group(out, "  30", "0.0");
    Group(out, "  40", Num(Radius));
    return out;
}

std::string cStereonetCanvas::DXFtext(float X, float Y_, const std::string& strText, int FontType, float TextHeight,
                                float /*TextRotation*/) {
    mDXFHandle = IncrementHandle(mDXFHandle);
    std::string style;
    // The chosen name must be one of the styles listed in the STYLE table of InitialiseNetGraphic.
    switch (FontType) {
        case 10: style = "STANDARD"; break;
        case 11: case 21: case 41: style = "ARIAL_BOLD"; break;
        case 20: case 40: style = "ARIAL"; break;
        case 30: style = "TIMES"; break;
        case 31: style = "TIMES_BOLD"; break;
        default: style = "STANDARD"; break;  // a style that the document declares
    }
    std::string out;
    Group(out, "  0", "TEXT");
    Group(out, "  5", mDXFHandle);
    Group(out, "100", "AcDbEntity");
    Group(out, "100", "AcDbText");
    Group(out, "  8", "TXTLAYER");
    // Texts have a colour of their own, independent of the current line and fill colours.
    Group(out, " 62", DXFcolor(DXFTextColor));
    Group(out, "  10", Num(X));
    Group(out, "  20", Y(Y_));
    Group(out, "  30", "0");
    Group(out, "  40", Num(TextHeight));
    // A group's value occupies a single line, so the text goes through the DXF conversion first.
    Group(out, "  1", mVectorText::DxfText(strText));
    Group(out, "  50", "0");
    Group(out, "  7", style);
    Group(out, "  72", "0");
    Group(out, "  73", "0");
    return out;
}

// Its section stays open while shapes are appended and must be ended by
// DXFTerminateEntitiesSection. Both do nothing unless the DXF output is chosen.
void cStereonetCanvas::DXFInitiateENTITIES() {
    if (!mExports.DXF) return;
    Group(mNetDXFString, "  0", "SECTION");
    Group(mNetDXFString, "  2", "ENTITIES");
}

void cStereonetCanvas::DXFTerminateEntitiesSection() {
    if (!mExports.DXF) return;
    Group(mNetDXFString, "  0", "ENDSEC");
}

// Finds the table entry nearest to the colour by its distance in red, green and blue.
// DXFcolorIndexTable must have filled the table before.
std::string cStereonetCanvas::DXFcolor(int ActiveColor) const {
    const int r = ActiveColor & 0xFF;
    const int g = (ActiveColor >> 8) & 0xFF;
    const int b = (ActiveColor >> 16) & 0xFF;
    // Larger than any possible distance, which is at most about 442 between black and white, so
    // the first entry is always accepted and the result is never empty.
    int best = 765;
    std::string result;
    for (int i = 0; i <= 255; ++i) {
        const double dr = r - DXFColorTable[i][0];
        const double dg = g - DXFColorTable[i][1];
        const double db = b - DXFColorTable[i][2];
        const int d = static_cast<int>(std::nearbyint(std::sqrt(dg * dg + dr * dr + db * db)));
        // The strict comparison keeps the lowest index on a tie. Pure red stands at both 1 and 10
        // and gives 1. Distances are rounded to whole numbers, so nearly equal ones also count as
        // ties.
        if (d < best) {
            best = d;
            result = std::to_string(i);
        }
    }
    return result;
}

std::array<int, 3> cStereonetCanvas::DXFColorTableEntry(int index) const {
    // An index outside the table gives black instead of reading beyond it.
    if (index < 0 || index > 255) return {0, 0, 0};
    return DXFColorTable[index];
}

// Counts the last digit in hexadecimal and carries into the rest in decimal: 2010009, 201000A, on
// to 201000F, then 2010010. Some hexadecimal values are skipped, but the handles keep rising and
// do not repeat. Digits before the last must be decimal, or the handle stops advancing at the next
// carry.
std::string cStereonetCanvas::IncrementHandle(const std::string& strHandle) {
    if (strHandle.empty()) return strHandle;
    const char c = strHandle.back();
    // The whole text read as a decimal number; handles of other forms come back unchanged.
    auto decimalPlusOne = [&](const std::string& text) -> std::string {
        // Eighteen digits always fit a long long, so neither the reading nor the increment can
        // overflow.
        if (text.size() > 18) return strHandle;
        long long v = 0;
        for (char d : text) {
            if (d < '0' || d > '9') return strHandle;
            v = v * 10 + (d - '0');
        }
        return std::to_string(v + 1);
    };
    if (c >= '0' && c <= '8') return decimalPlusOne(strHandle);
    if (c == '9') return strHandle.substr(0, strHandle.size() - 1) + 'A';
    if (c >= 'A' && c <= 'E') return strHandle.substr(0, strHandle.size() - 1) + static_cast<char>(c + 1);
    // Putting 9 in place of F turns the carry into a plain decimal increment: 201009F becomes
    // 2010099 and then 2010100.
    if (c == 'F') return decimalPlusOne(strHandle.substr(0, strHandle.size() - 1) + '9');
    return strHandle;
}

// Fills the 256 colours that DXFcolor searches, in an order that matters: clear, set the fixed
// entries, compute the hues, then overwrite single entries. Entry 0 stays black.
void cStereonetCanvas::DXFcolorIndexTable() {
    for (auto& e : DXFColorTable) e = {0, 0, 0};
    const int fixedLow[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},
                                 {0, 255, 255}, {0, 0, 255},   {255, 0, 255},   {0, 0, 0},
                                 {128, 128, 128}, {192, 195, 192}};
    // Starts at 1; row 0 is there only so that row numbers equal table indices.
    for (int i = 1; i <= 9; ++i) DXFColorTable[i] = {fixedLow[i][0], fixedLow[i][1], fixedLow[i][2]};
    const int fixedHigh[6][3] = {{0, 0, 0},       {45, 45, 45},    {91, 91, 91},
                                 {128, 128, 128}, {192, 192, 192}, {255, 255, 255}};
    for (int i = 0; i < 6; ++i) DXFColorTable[250 + i] = {fixedHigh[i][0], fixedHigh[i][1], fixedHigh[i][2]};

    // The ring of 24 hues, 10 shades each.
    const double values[5] = {255, 165, 127, 76, 38};
    for (int k = 10; k <= 249; ++k) {
        // The index splits into a hue (0 to 23) and a shade (0 to 9): entry 33 is hue 2, shade 3.
        const int h = (k - 10) / 10;
        const int j = (k - 10) % 10;
        // Shades come in pairs of equal brightness, the even one fully saturated and the odd one
        // at half saturation.
        const double V = values[j / 2];
        const double S = (j % 2 == 0) ? 1.0 : 0.5;
        const double m = V * (1.0 - S);
        // Hues lie 15 degrees apart; s is the 60-degree sector of the colour wheel and f the
        // position within it. Hue 2 is at 30 degrees, so s is 0 and f is 0.5.
        const int s = (15 * h) / 60;
        const double f = static_cast<double>((15 * h) % 60) / 60.0;
        const double rising = m + (V - m) * f;
        const double falling = V - (V - m) * f;
        double rgb[3];
        switch (s) {
            case 0: rgb[0] = V; rgb[1] = rising; rgb[2] = m; break;
            case 1: rgb[0] = falling; rgb[1] = V; rgb[2] = m; break;
            case 2: rgb[0] = m; rgb[1] = V; rgb[2] = rising; break;
            case 3: rgb[0] = m; rgb[1] = falling; rgb[2] = V; break;
            case 4: rgb[0] = rising; rgb[1] = m; rgb[2] = V; break;
            default: rgb[0] = V; rgb[1] = m; rgb[2] = falling; break;
        }
        // The cast cuts off the fraction. For entry 33, V is 165, m is 82.5 and rising is 123.75,
        // which gives 165, 123, 82.
        DXFColorTable[k] = {static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2])};
    }
    // Entries of the published table that stand one unit above the rule.
    const int published[18][4] = {
        {33, 165, 124, 82},  {42, 165, 124, 0},   {43, 165, 145, 82},  {62, 124, 165, 0},
        {63, 145, 165, 82},  {73, 124, 165, 82},  {113, 82, 165, 124}, {122, 0, 165, 124},
        {123, 82, 165, 145}, {142, 0, 124, 165},  {143, 82, 145, 165}, {153, 82, 124, 165},
        {193, 124, 82, 165}, {202, 124, 0, 165},  {203, 145, 82, 165}, {222, 165, 0, 124},
        {223, 165, 82, 145}, {233, 165, 82, 124}};
    // Must follow the loop, which would otherwise overwrite these entries. The first number of a
    // row is the index; entry 33 changes from 165, 123, 82 to 165, 124, 82.
    for (const auto& p : published) DXFColorTable[p[0]] = {p[1], p[2], p[3]};
}
