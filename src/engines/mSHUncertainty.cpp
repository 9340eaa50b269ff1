/*
 * Turns trial SHmax azimuths into a histogram with its mode, mean and spread, and draws these, the
 * trial axes, the stress arrows and the Frohlich triangle on a net. SHmaxStatistics runs first,
 * and its result feeds the histogram, error bars and inset. CloseTexts belongs at the end of a
 * drawing: it copies the text each drawer has built, adds the closing lines and switches the
 * export off. The data arrays count from 1, with element 0 unused.
 */
#include "engines/mSHUncertainty.h"

#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"
#include "platform/forms/ProgressBar.h"
#include "platform/services/Services.h"

namespace mSHUncertainty {

// Azimuths repeat every 180 degrees, so a plain mean of 179 and 1 would give 90. The values are
// therefore counted in 5-degree classes, and those far from the fullest class are turned by 180
// before averaging. With 178, 179 and 2 the mode is 177.5, the 2 becomes 182 and the mean is
// 179.7. Mean can thus lie above 180 or below 0.
SHStatistics SHmaxStatistics(std::span<const float> SHmax, int n, Folding folding)
{
    SHStatistics st;
    // Azimuths beyond the array passed are not there to count.
    if (static_cast<std::size_t>(n) >= SHmax.size()) n = static_cast<int>(SHmax.size()) - 1;
    // An empty array has made n -1 above; the statistics then keep their initial values.
    if (n < 1) return st;
    const bool dihedron = folding == Folding::RightDihedron;
    const auto N = static_cast<std::size_t>(n);
    std::vector<float> values(N + 1, 0.0f), weights(N + 1, 0.0f);
    for (std::size_t k = 1; k <= N; ++k) {
        float v = SHmax[k];
        // One turn only, so the azimuths are expected below 360. Negative ones are brought up for
        // the right dihedron alone.
        if (v >= 180.0f) v -= 180.0f;
        if (dihedron && v < 0.0f) v += 180.0f;
        values[k] = v;
        weights[k] = 1.0f;
    }
    cOrvaneSub sub;
    std::vector<float> classes, norm;
    sub.FrequencyDistribution(n, values, weights, 36, 5.0f, classes);
    float freqMax = 0.0f;
    sub.FrequencyNormalisation(36, classes, norm, freqMax);
    for (std::size_t c = 1; c <= 36; ++c) {
        st.Frequency[c] = c < norm.size() ? norm[c] : 0.0f;
        // The same count 180 degrees further on, so that 72 classes of 5 degrees fill the circle
        // for the rose.
        st.Frequency[c + 36] = st.Frequency[c];
    }
    // Modal class: the first of the highest classes.
    float best = 0.0f;
    for (int c = 1; c <= 36; ++c) {
        const float f = st.Frequency[static_cast<std::size_t>(c)];
        if (f > best) {
            best = f;
            // The middle of the class: class 1 gives 2.5 and class 36 gives 177.5.
            st.Mode = 5.0f * static_cast<float>(c) - 2.5f;
        }
    }
    // The raw azimuths brought within 80 degrees of the mode, then their mean and spread.
    for (std::size_t k = 1; k <= N; ++k) {
        float v = SHmax[k];
        if (v >= st.Mode + 80.0f)
            v -= 180.0f;
        else if (!dihedron && v < st.Mode - 80.0f)
            v += 180.0f;
        // For the right dihedron this test also follows the subtraction above. With a mode of 2.5,
        // an azimuth of 90 is lowered to -90 and raised to 90 again, while with the other folding
        // it stays at -90.
        if (dihedron && v < st.Mode - 80.0f) v += 180.0f;
        values[k] = v;
    }
    cOrvaneFunctions functions;
    float mean = 0.0f, sd = 0.0f;
    functions.StandartDev(n, false, values, weights, mean, sd);
    st.Mean = static_cast<float>(mOrvaneMain::RoundHalfEven(mean, 1));
    st.SD = static_cast<float>(mOrvaneMain::RoundHalfEven(sd, 1));
    return st;
}

// For symbol 5 the order of the tests decides: between 100 and 200 both conditions hold and the
// first one wins. RPrime 1.5 gives SHMean, RPrime 0.8 gives SHMean + 90. Symbols other than 3, 4
// and 5 keep SHMean.
float InsertArcCentre(int InsertStressSymbol, float SHMean, float RPrime)
{
    const float r = 100.0f * RPrime;
    if (InsertStressSymbol == 3 || (InsertStressSymbol == 5 && r > 100.0f)) return SHMean;
    if (InsertStressSymbol == 4 || (InsertStressSymbol == 5 && r < 200.0f)) return SHMean + 90.0f;
    return SHMean;
}

void PlotSHHistogramAndErrorBars(cStereonet& net, const SHStatistics& st, bool bFrequencyBars,
                                 bool bLateralProjection, bool bStandardDeviation, int colour, int arcColour)
{
    if (bFrequencyBars && !bLateralProjection) {
        // The drawing call gets a copy, so st stays as it was for the later drawings.
        std::array<float, 73> frequency = st.Frequency;
        net.GraphicGroupOpening("SH_uncertainties_histogram");
        net.DrawSHFreq(72, 5.0f, frequency, colour);
        net.GraphicGroupClosing();
    }
    if (bStandardDeviation) {
        net.GraphicGroupOpening("SHmax_error-bars");
        net.plotSH("maxErr", st.Mean - st.SD, colour);
        net.plotSH("maxErr", st.Mean + st.SD, colour);
        // With no spread the two bars fall on one line and there is no arc to draw.
        if (st.SD > 0.0f) net.DrawSHerrorArc(st.Mean - st.SD, st.Mean + st.SD, arcColour);
        net.GraphicGroupClosing();
    }
}

void PlotInsertSH(cStereonet& insert, const SHStatistics& st, int InsertStressSymbol, float SHmax, float RPrime,
                  bool bInsertStandardDeviation, int arcColour, const RoseSettings& restore)
{
    // Settings for the inset's rose; the bin size of 5 agrees with the 72 classes of 5.0 degrees
    // passed below.
    insert.RoseType(false);
    insert.RoseBinSize(5);
    insert.RoseProjection(true);
    insert.GraphicGroupOpening("SH_uncertainties");
    if (InsertStressSymbol == 6)
        insert.DrawStressRose(6, SHmax, RPrime, 72, 5.0f, st.Frequency, false, false);
    else if (InsertStressSymbol == 7)
        insert.DrawStressRose(7, SHmax, RPrime, 72, 5.0f, st.Frequency, true, false);
    insert.GraphicGroupClosing();
    // Put back whether or not a rose was drawn, so the inset leaves with the caller's settings.
    insert.RoseType(restore.RoseType);
    insert.RoseBinSize(restore.RoseBinSize);
    insert.RoseProjection(restore.RoseProjection);
    if (bInsertStandardDeviation) {
        insert.GraphicGroupOpening("SH_error_arcs");
        const float c = InsertArcCentre(InsertStressSymbol, st.Mean, RPrime);
        insert.DrawSHerrorArc(c - st.SD, c + st.SD, arcColour);
        insert.GraphicGroupClosing();
    }
}

void PlotUncertaintyAxes(cStereonet& net, forms::ProgressBar* bar, int n, const TrialAxes& axes, float lineWidth,
                         std::array<int, 3> colours, bool bBeepFlatSigma1)
{
    net.GraphicGroupOpening("Uncertainty-axes");
    if (bar) {
        bar->Visible(true);
        bar->Min(0);
        // With no trials the maximum is left alone, as 0 would equal the minimum.
        if (n > 0) bar->Max(static_cast<float>(n));
    }
    net.SymbolSize(2);
    net.GraphicDrawWidth(lineWidth);
    // A missing element gives -1 and not 0, so an array that is too short does not sound the beep
    // for a flat Sigma 1.
    const auto at = [](std::span<const float> v, int i) {
        const auto k = static_cast<std::size_t>(i);
        return k < v.size() ? v[k] : -1.0f;
    };
    for (int i = 1; i <= n; ++i) {
        if (bar) bar->Value(static_cast<float>(i));
        if (bBeepFlatSigma1 && at(axes.S1Pl, i) == 0.0f) Services::beep().Sound();
        const std::string k = std::to_string(i);
        net.GraphicGroupOpening("Unc_" + k);
        net.GroupID("S1-Unc_" + k);
        net.PlotData("L", at(axes.S1Pl, i), at(axes.S1Az, i), 1, colours[0]);
        net.GroupID("S2-Unc_" + k);
        net.PlotData("L", at(axes.S2Pl, i), at(axes.S2Az, i), 1, colours[1]);
        net.GroupID("S3-Unc_" + k);
        net.PlotData("L", at(axes.S3Pl, i), at(axes.S3Az, i), 1, colours[2]);
        net.GraphicGroupClosing();
    }
    if (bar) bar->Visible(false);
    // The width goes back to 1, not to its earlier value, and the symbol size stays at 2.
    net.GraphicDrawWidth(1);
    net.GraphicGroupClosing();
}

void DrawStressArrows(cStereonet& net, const Solution& s, bool bLateralProjection, float RPrime, float& SCM,
                      float& SHmaxLateral, float& ShminLateral)
{
    // The two lateral azimuths are left untouched on this path; a caller must not expect them to
    // be set.
    if (!bLateralProjection) {
        net.DrawStressArrowsLund(s.SHmax, s.Shmin, s.S1M, s.S2M, s.S3M, false, s.TensorType, 0xFF0000, SCM, false);
        return;
    }
    const auto at = [](std::span<const float> v, std::size_t k) { return k < v.size() ? v[k] : 0.0f; };
    // Must come before the arrows, which are drawn from the two lateral azimuths it returns.
    // Missing axes count as 0.
    net.SHLateralProjection(at(s.SigmaPl, 1), at(s.SigmaAz, 1), at(s.SigmaPl, 2), at(s.SigmaAz, 2),
                            at(s.SigmaPl, 3), at(s.SigmaAz, 3), s.R, SHmaxLateral, ShminLateral);
    // The branches differ in the order of the three magnitudes alone; exactly 1.5 takes the
    // second.
    if (RPrime < 1.5f)
        net.DrawStressArrowsLund(SHmaxLateral, ShminLateral, s.S2M, s.S1M, s.S3M, false, s.TensorType, 0xFF0000, SCM,
                                 false);
    else
        net.DrawStressArrowsLund(SHmaxLateral, ShminLateral, s.S1M, s.S3M, s.S2M, false, s.TensorType, 0xFF0000, SCM,
                                 false);
}

void DrawFrohlich(cStereonet& net, ::Picture* pic, bool bPlotData, const FrohlichData& data, bool bColorByFrohlich,
                  bool bDataColorPalette, std::span<const float> SigmaPl)
{
    net.GraphicGroupOpening("Frohlich_Trigangle");
    if (pic) pic->AutoRedraw(true);
    net.DrawFrohlichTriangle();
    if (bPlotData && data.n > 0) {
        for (int i = 1; i <= data.n; ++i) {
            // Data without weight are left out of the triangle.
            if (!data.Weighed(i)) continue;
            const std::array<float, 3> p = data.Plunges(i);
            net.PlotFrohlich(p[0], p[1], p[2], data.Colour(i), bColorByFrohlich, bDataColorPalette, false);
        }
    }
    const auto at = [&](std::size_t k) { return k < SigmaPl.size() ? SigmaPl[k] : 0.0f; };
    // The solution is plotted after the data, so that its symbol lies on top of them.
    net.PlotFrohlich(at(1), at(2), at(3), 0, true, false, true);
    if (pic) pic->AutoRedraw(false);
    net.GraphicGroupClosing();
}

// One format is closed per call, the first switched on in the order EPS, DXF, SVG. With
// bOneEpsTrailer, EPS2 shares the trailer of EPS and both are switched off; without it EPS2 has
// its own ending.
void CloseTexts(const ExportSwitches& sw, std::span<cStereonet* const> drawers, std::span<const int> slots, const Texts& out,
                bool bOneEpsTrailer)
{
    const std::string nl = "\r\n";
    // The slot keeps its storage from one drawing to the next: the text is copied once, without
    // a fresh allocation for every redraw of a large figure.
    const auto put = [&](std::span<std::string> texts, const std::string& (cStereonet::*body)() const,
                         std::initializer_list<const char*> trailer) {
        for (std::size_t e = 0; e < drawers.size() && e < slots.size(); ++e) {
            const auto s = static_cast<std::size_t>(slots[e]);
            // Drawer e writes to slot slots[e]. A null drawer or a slot outside the texts is
            // passed over, and a negative slot becomes a huge index and is passed over too.
            if (!drawers[e] || s >= texts.size()) continue;
            std::string& t = texts[s];
            const std::string& b = ((*drawers[e]).*body)();
            // The longest trailer takes 35 characters with its line ends, so 64 spare ones avoid
            // growing the text again.
            t.reserve(b.size() + 64);
            t.assign(b);
            for (const char* line : trailer) {
                // The line end goes before each trailer line, so the text itself ends without one.
                t += nl;
                t += line;
            }
        }
    };
    const auto each = [&](const std::function<void(cStereonet&)>& f) {
        for (cStereonet* d : drawers)
            if (d) f(*d);
    };
    if (sw.EPS || (bOneEpsTrailer && sw.EPS2)) {
        put(out.EPS, &cStereonet::NetEpsString, {"grestore", "showpage", "%%EndDocument"});
        each([&](cStereonet& d) {
            d.EPS(false);
            if (bOneEpsTrailer) d.EPS2(false);
        });
    } else if (sw.EPS2) {
        put(out.EPS, &cStereonet::NetEpsString, {"grestore", "showpage", "%%EOF"});
        each([](cStereonet& d) { d.EPS2(false); });
    } else if (sw.DXF || sw.DXF2) {
        put(out.DXF, &cStereonet::NetDXFString, {"  0", "ENDSEC", "  0", "EOF"});
        // When both DXF switches are on, DXF alone is turned off.
        each([&](cStereonet& d) {
            if (sw.DXF)
                d.DXF(false);
            else
                d.DXF2(false);
        });
    } else if (sw.SVG) {
        put(out.SVG, &cStereonet::NetSVGString, {"  </g>", "</svg>"});
        each([](cStereonet& d) { d.SVG(false); });
    }
}

}  // namespace mSHUncertainty
