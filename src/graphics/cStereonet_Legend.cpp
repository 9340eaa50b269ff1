// The legend of a net that shows a computed stress tensor: the Sigma symbols and labels and, in
// its full form, the axis orientations, R with the method's misfit and the quality ranks.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

void cStereonet::DrawStressAxisLegend(std::string_view misfitName, bool bLegendFull, bool bFocalMechanisms,
                                      const std::optional<StressTensor>& tensor, const std::string& strMisfit,
                                      const std::string& QR, const std::string& QRt) {
    const float H = mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight;
    const float u = H / 430, b = 490 * u;
    if (mPicture) mPicture->DrawWidth(1);
    // The legend stands where the picture's height puts it; its rows and margins keep the size
    // of its texts (on screen the size they have at the picture's design height), so no gap
    // grows between them with the picture.
    // A row's top, `units` above b: the first label's top stays at its place, the rows below it
    // are t apart per unit (u in a document, where this is the same as b - units * u).
    const float t = TextUnit(u);
    const auto row = [&](float units) { return b - units * u + (353 - units) * (t - u); };

    const float symbolSize = H / 130 * (u > 0 ? t / u : 1.0f);
    const float symbolY[3] = {row(340), row(312), row(290)};
    for (int i = 0; i < 3; ++i) {
        float x = 15 * t, y = symbolY[i];
        PlotSymbol(x, y, symbolSize, 7 + i, 0);
    }

    if (!bLegendFull) {
        GraphicComment(" --- Stress axis legend");
        const float size = H / 30;
        GraphicDrawText(30 * t, row(352), "s1", size, 0, 41);
        GraphicDrawText(30 * t, row(327), "s2", size, 0, 41);
        GraphicDrawText(30 * t, row(302), "s3", size, 0, 41);
        return;
    }

    const float small = H / 43, large = H / 30;
    float x = 45 * t;
    // In a document the values start after the widest Sigma label ("s1:" in Symbol, "σ1:"
    // elsewhere: about 1.55 em of its font) as the format sizes it, with a gap: an EPS font is
    // selected at 1.3 times the size, an SVG one in points of 4/3 user units, and a DXF text
    // height is the capital height, about 0.72 em.
    if (AnyVectorOutput()) {
        float em = large * 1.3f;
        if (mExports.DXF) em = large / 0.72f;
        else if (mExports.SVG && !mExports.EPS && !mExports.EPS2) em = std::nearbyint(large * 1.1f) * 4.0f / 3.0f;
        x = std::max(x, 30 * u + 1.55f * em + 3 * u);
    }
    // On screen the values start after the widest Sigma label as the screen's font draws it,
    // never under it.
    if (mPicture && !AnyVectorOutput() && mTextScale != 0) {
        mPicture->FontName("verdana");
        mPicture->FontBold(true);
        mPicture->FontSize(ScreenTextSize(large));
        float widest = 0;
        for (const char* label : {"s1:", "s2:", "s3:"})
            widest = std::max(widest, mPicture->TextWidth(mVectorText::SymbolToUnicode(label)));
        x = std::max(x, 30 * t + widest + 2 * t);
    }
    const float valueY[3] = {row(348), row(323), row(298)};
    for (int i = 0; i < 3; ++i)
        GraphicDrawText(x, valueY[i], mFunctions->StringFormatORD(stress_text::Axis(tensor, static_cast<std::size_t>(i)), 0) + "     ", small, 0, 20);
    GraphicDrawText(30 * t, row(353), "s1:", large, 0, 41);
    GraphicDrawText(30 * t, row(328), "s2:", large, 0, 41);
    GraphicDrawText(30 * t, row(303), "s3:", large, 0, 41);

    const float misfitValue =
        static_cast<float>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(strMisfit), 1));
    const std::string misfit = mOrvaneMain::SingleToLocaleString(misfitValue);
    const std::string R = stress_text::Ratio(tensor ? tensor->R : StressRatio{});
    const std::string first = misfitName.empty() ? std::string() : "R: " + R + "   " + std::string(misfitName) + ": " + misfit;
    const std::string second = bFocalMechanisms ? "QRfm: " + QR : "QRw: " + QR + "  QRt: " + QRt;
    // An empty first line would only add an empty text element.
    if (!first.empty()) GraphicDrawText(5 * t, row(275), first, small, 0, 20);
    GraphicDrawText(5 * t, row(258), second, small, 0, 20);
}
