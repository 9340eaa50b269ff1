#pragma once
// The drawer of one figure (stereonet, rose, histogram, Frohlich triangle, legend): the canvas
// with its symbols, and the figures built from them: SHmax frequencies and stress roses, the
// Frohlich triangle, roses, the deviation histogram and the stress-axis legend.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/StressTensor.h"
#include "graphics/cStereonetSymbols.h"

class cStereonet : public cStereonetSymbols {
public:
    cStereonet() = default;

    friend struct cStereonetProbe;  // white-box access for the unit tests

    // Nfreq is read from element 0 to ClassNumber; classes below 0.5 are set to 0 in it.
    void DrawSHFreq(int ClassNumber, float ClassInterval, std::span<float> Nfreq, int lngColor);
    void DrawStressSH(int SHtype, float SHmax, float Rprime, bool bInsert);
    // Nfreq is read from element 1 to ClassNumber.
    void DrawStressRose(int SHtype, float SHmax, float Rprime, int ClassNumber, float ClassInterval,
                        std::span<const float> Nfreq, bool bDisplaySHmax, bool bRoseAlone);

    void DrawFrohlichTriangle();
    void FrohlichProjection(float pPl, float bPl, float tPl, float& Hpr, float& Vpr) const;
    void PlotFrohlich(float pPl, float bPl, float tPl, int DataColor, bool bFrolichColor, bool bDataColorPalette,
                      bool bStressTensor);
    static void FrohlichColor(float fR, float fG, float fB, int& fColor);
    // The plunges of P, B and T of point k (1 to 10) of the domain boundary curve 1 (P at 55), 2
    // (B at 55) or 3 (T at 55), or of vertex k (1 to 3) of the central domain (curve 4).
    static void FrohlichDomainPoint(int curve, int k, float& pPl, float& bPl, float& tPl);
    // A triangle drawn by its owner: its centre and its height, the scale of the projection.
    void FrohlichGeometry(float cx, float cy, float height) {
        mFrohlichCx = cx;
        mFrohlichCy = cy;
        mFrohlichL = height;
    }
    // Centre and height of the triangle last drawn.
    float FrohlichCx() const { return mFrohlichCx; }
    float FrohlichCy() const { return mFrohlichCy; }
    float FrohlichHeight() const { return mFrohlichL; }

    // strike and weight are read from element 1 to nd.
    void DrawRose(int nd, std::span<const float> strike, std::span<const float> weight, int RoseFillColor,
                  bool bRoseAlone, int IntRoseType, float& FreqMax);
    // Nfreq holds class k in element k (0 to cn).
    void Rose(int cn, float ci, std::span<const float> Nfreq, int RoseFillColor, bool bRoseAlone, int IntRoseType,
              float FrMax);
    // Start and end in radians, counter-clockwise from east as seen on the picture.
    void DrawRoseSector(float X, float Y, float Radius, float StartAngle, float EndAngle, int Color, bool bBorder);
    // The centre, in degrees of the kind's range, of the most frequent class of the last rose
    // counted (the first of equal classes); 0 when nothing was counted.
    float RoseMaxClassCentre() const { return mRoseMaxClassCentre; }

    // values and weights are read from element 1 to n.
    void AngleHist(int n, std::span<const float> values, std::span<const float> weights, const std::string& kind,
                   bool bWeighted);

    // The full legend shows the tensor's axes and R as its labels do (blank for no tensor), and R
    // beside the method's misfit under its short name ("AD", "CD", "F5"; no such line for "").
    void DrawStressAxisLegend(std::string_view misfitName, bool bLegendFull, bool bFocalMechanisms,
                              const std::optional<StressTensor>& tensor, const std::string& strMisfit,
                              const std::string& QR, const std::string& QRt);

private:
    void StressSHBarsEps(float x1, float y1, float x2, float y2, float width);
    // A black bar across the small net (0.98 of its radius each side) at angle degrees, width
    // wide, in every output; objectId names it in the vector outputs (nullptr: the current name).
    void SolidBar(float angle, float width, const char* objectId);
    void FrequencyCircles(float FrMax, int IntRoseType);
    // Triangle state of DrawFrohlichTriangle.
    float mFrohlichCx = 0, mFrohlichCy = 0, mFrohlichL = 0;
};
