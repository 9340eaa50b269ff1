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

    const float symbolSize = H / 130;
    const float symbolY[3] = {b - 340 * u, b - 312 * u, b - 290 * u};
    for (int i = 0; i < 3; ++i) {
        float x = 15 * u, y = symbolY[i];
        PlotSymbol(x, y, symbolSize, 7 + i, 0);
    }

    if (!bLegendFull) {
        GraphicComment(" --- Stress axis legend");
        const float size = H / 30;
        GraphicDrawText(30 * u, b - 352 * u, "s1", size, 0, 41);
        GraphicDrawText(30 * u, b - 327 * u, "s2", size, 0, 41);
        GraphicDrawText(30 * u, b - 302 * u, "s3", size, 0, 41);
        return;
    }

    const float small = H / 43, large = H / 30;
    float x = 45 * u;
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
        x = std::max(x, 30 * u + widest + 2 * u);
    }
    const float valueY[3] = {b - 348 * u, b - 323 * u, b - 298 * u};
    for (int i = 0; i < 3; ++i)
        GraphicDrawText(x, valueY[i], mFunctions->StringFormatORD(stress_text::Axis(tensor, static_cast<std::size_t>(i)), 0) + "     ", small, 0, 20);
    GraphicDrawText(30 * u, b - 353 * u, "s1:", large, 0, 41);
    GraphicDrawText(30 * u, b - 328 * u, "s2:", large, 0, 41);
    GraphicDrawText(30 * u, b - 303 * u, "s3:", large, 0, 41);

    const float misfitValue =
        static_cast<float>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(strMisfit), 1));
    const std::string misfit = mOrvaneMain::SingleToLocaleString(misfitValue);
    const std::string R = stress_text::Ratio(tensor ? tensor->R : StressRatio{});
    const std::string first = misfitName.empty() ? std::string() : "R: " + R + "   " + std::string(misfitName) + ": " + misfit;
    const std::string second = bFocalMechanisms ? "QRfm: " + QR : "QRw: " + QR + "  QRt: " + QRt;
    // An empty first line would only add an empty text element.
    if (!first.empty()) GraphicDrawText(5 * u, b - 275 * u, first, small, 0, 20);
    GraphicDrawText(5 * u, b - 258 * u, second, small, 0, 20);
}
