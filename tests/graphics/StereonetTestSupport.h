/*
 * Lets a test run the drawer without a window and inspect the outcome. Drawing calls end up in the
 * lists of RecordingPicture together with the pen, fill or font settings in force at that moment.
 * For vector output a test keeps the text from before a call and passes it with the text after it
 * to AppendedLines. cStereonetProbe sets up or reads the drawer's inner state around such calls.
 */
#pragma once
// Shared helpers of the drawer's tests: white-box access to the drawer, a picture that records
// the calls it receives, and splitting of vector texts into lines.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"

// Holds no state of its own. Members of cStereonet that are not public can be reached only if that
// class names this struct as a friend, so renaming it here breaks the access.
struct cStereonetProbe {
    static int CirclePointCount(const cStereonet& s) { return s.CirclePointCount; }
    // The index is passed on unchecked; callers keep it within the points counted by
    // CirclePointCount.
    static float CirclePointX(const cStereonet& s, int i) { return s.CirclePointX[i]; }
    static float CirclePointY(const cStereonet& s, int i) { return s.CirclePointY[i]; }
    static void KeepCirclePoints(cStereonet& s, bool v) { s.KeepCirclePoints = v; }
    static int CircleStep(const cStereonet& s) { return s.CircleStep; }
    static int OutlinePointCount(const cStereonet& s) { return s.OutlinePointCount; }
    static float OutlinePointX(const cStereonet& s, int i) { return s.OutlinePointX[i]; }
    static float OutlinePointY(const cStereonet& s, int i) { return s.OutlinePointY[i]; }
    static void ProjectionDistance(const cStereonet& s, double p, double& r) { s.ProjectionDistance(p, r); }
    static void NodalPlanesFromAxes(cStereonet& s, float pl1, float az1, float pl2, float az2, float& d1,
                                    float& r1, float& d2, float& r2) {
        s.NodalPlanesFromAxes(pl1, az1, pl2, az2, d1, r1, d2, r2);
    }
    // Returns a reference into the drawer, so it follows later changes and must not outlive the
    // drawer.
    static const std::string& SVGIndent(const cStereonet& s) { return s.SVGIndent; }
    static const std::string& SVGDashAttribute(const cStereonet& s) { return s.SVGDashAttribute; }
    // The setters write the field directly, so a test can start from a given state without drawing
    // first.
    static void CurrentLineWidth(cStereonet& s, float v) { s.mCurrentLineWidth = v; }
    static void CurrentLineColor(cStereonet& s, int v) { s.mCurrentLineColor = v; }
    static void CurrentFillColor(cStereonet& s, int v) { s.mCurrentFillColor = v; }
    static void PCTScaleHeight(cStereonet& s, float v) { s.mPCTScaleHeight = v; }
    static void DXFHandle(cStereonet& s, const std::string& v) { s.mDXFHandle = v; }
    // Graphic settings by their keys.
    static float sngPicture_BorderLineWidth(const cStereonet& s) { return s.sngPicture_BorderLineWidth; }
    static float sngRose_Opacity(const cStereonet& s) { return s.sngRose_Opacity; }
    // Go by the return types, not the prefixes: this one is a float, and bNet_Ticks below is an
    // int.
    static float intSlipArrow_Scale(const cStereonet& s) { return s.intSlipArrow_Scale; }
    static int intDashPattern_Dash(const cStereonet& s) { return s.intDashPattern_Dash; }
    static int bNet_Ticks(const cStereonet& s) { return s.bNet_Ticks; }
    static double Pole_Width(const cStereonet& s) { return s.Pole_Width; }
    static float sngNet_BorderLineWidth(const cStereonet& s) { return s.sngNet_BorderLineWidth; }
    static int lngNet_FillColor(const cStereonet& s) { return s.lngNet_FillColor; }
    static int DXFTextColor(const cStereonet& s) { return s.DXFTextColor; }
};

// A picture that keeps the calls it receives (in scale units) and paints nothing.
class RecordingPicture : public Picture {
public:
    struct LineCall { float x1, y1, x2, y2; int color; bool box, filled; float width; int style; };
    struct CircleCall {
        float x, y, r; int color; std::optional<float> start, end; float width; int fillStyle; int fillColor;
    };
    struct FillCall { float x, y; int border; int fillColor; };
    struct PrintCall { float x, y; std::string text; float size; int color; std::string font; bool bold; };

    RecordingPicture(float scaleWidth, float scaleHeight) {
        // Pixel sizes drop the fraction while the scale keeps it: a width of 300.7 gives 300
        // pixels and 300.7 units.
        SetPixelSize(static_cast<int>(scaleWidth), static_cast<int>(scaleHeight));
        Scale(0, 0, scaleWidth, scaleHeight);
    }
    int Width() const override { return pxWidth_; }
    int Height() const override { return pxHeight_; }
    void Resize(int w, int h) override { SetPixelSize(w, h); }
    // Only counts; calls recorded earlier stay in the lists.
    void Cls() override { ++clsCount; }
    void Line(float x1, float y1, float x2, float y2, int color, bool box, bool filled) override {
        // Width and style are copied now because the caller may change them before the next call.
        lines.push_back({x1, y1, x2, y2, color, box, filled, DrawWidth(), DrawStyle()});
    }
    void Circle(float x, float y, float r, int color, std::optional<float> start, std::optional<float> end,
                std::optional<float>) override {
        // An empty start or end means the caller gave no such angle. The last argument is not
        // recorded.
        circles.push_back({x, y, r, color, start, end, DrawWidth(), FillStyle(), FillColor()});
    }
    // Points reuse LineCall; only x1, y1 and color carry information.
    void PSet(float x, float y, int color) override { points.push_back({x, y, 0, 0, color, false, false, 0, 0}); }
    // Nothing is painted, so there is no colour to read back.
    int Point(float, float) const override { return -1; }
    void Print(const std::string& text, bool) override {
        // The position is the current one and is not moved on, so two prints in a row record the
        // same place.
        prints.push_back({CurrentX(), CurrentY(), text, FontSize(), ForeColor(), FontName(), FontBold()});
    }
    // Texts measure charWidth per character and point (0: no width at all).
    float TextWidth(const std::string& text) const override {
        // With charWidth 0.5, "abcd" at size 10 measures 0.5 * 4 * 10 = 20. Bytes are counted, so
        // a non-ASCII letter in UTF-8 counts more than once.
        return charWidth * static_cast<float>(text.size()) * FontSize();
    }
    float charWidth = 0;
    // Texts are lineHeight per point high (0: no height at all).
    float TextHeight(const std::string&) const override { return lineHeight * FontSize(); }
    float lineHeight = 0;
    void PaintPicture(const Picture&, float, float, std::optional<float>, std::optional<float>, std::optional<float>,
                      std::optional<float>, std::optional<float>, std::optional<float>, int) override {}
    bool FloodFill(float x, float y, int borderColor) override {
        fills.push_back({x, y, borderColor, FillColor()});
        // Reports success so that the caller carries on as after a real fill.
        return true;
    }
    void SetPictureToImage() override {}
    void ClearPicture() override {}
    bool SaveBMP(const std::string&) const override { return false; }
    // There is no copy to work on; code that needs a cloned picture cannot be tested with this
    // class.
    std::unique_ptr<Picture> Clone() const override { return nullptr; }

    // Each kind of call has its own list in call order; the order between a line and a circle is
    // not kept.
    std::vector<LineCall> lines;
    std::vector<LineCall> points;
    std::vector<CircleCall> circles;
    std::vector<FillCall> fills;
    std::vector<PrintCall> prints;
    int clsCount = 0;
    int eraseCount = 0;

protected:
    void EraseAll() override { ++eraseCount; }
};

// The lines of a vector text (CR LF separated); a text starting with CR LF yields an empty first line.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = text.find("\r\n", start);
        if (pos == std::string::npos) {
            // The rest after the last CR LF is always a line, even when empty: "a\r\n" gives "a"
            // and "", and an empty text gives one empty line.
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 2;
    }
}

// The lines of what a call appended to a text: the text after `before`, without its leading CR LF.
inline std::vector<std::string> AppendedLines(const std::string& before, const std::string& after) {
    // Expects `after` to begin with `before`, which is not compared; a shorter `after` makes
    // substr throw.
    std::string added = after.substr(before.size());
    // Only one CR LF goes, so a blank line written on purpose survives.
    if (added.rfind("\r\n", 0) == 0) added.erase(0, 2);
    // Without this, SplitLines would report one empty line where nothing was added.
    if (added.empty()) return {};
    return SplitLines(added);
}

inline int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    // Matches do not overlap: "aa" occurs once in "aaa". `what` must not be empty, since the
    // search advances by its length.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size())) ++n;
    return n;
}
