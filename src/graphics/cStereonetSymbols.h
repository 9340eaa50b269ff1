#pragma once
// The data and stress symbols drawn on the canvas of a net: points and their symbols, slip
// arrows and tangent lineations, beach balls and the activation field, stress symbols and
// arrows, SHmax and Shmin bars, and the read-out of a picture point as an orientation.

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "graphics/cStereonetCanvas.h"

class cStereonetSymbols : public cStereonetCanvas {
public:
    // ---- Beach balls and the activation field ------------------------------------------------
    // PlS and AzS are used from element 1 to 3.
    void DrawFocalMechanism(std::span<const float> PlS, std::span<const float> AzS, bool bInsert);
    void DrawMohrActivationField(std::span<const float> Delta, std::span<const float> XI1,
                                 std::span<const float> YI1, std::span<const float> XI2,
                                 std::span<const float> YI2, std::span<const float> XI3,
                                 std::span<const float> YI3, std::span<const float> rMohr,
                                 std::span<const float> cXMohr, float cYMohr,
                                 std::span<const float> StartAngle, std::span<const float> Endangle);
    void FillBeachBallQuadrants(float sngDip1, float sngDir1, float sngDip2, float sngDir2,
                                const std::string& strMecaType, int lngFillColor);

    // ---- Data points and symbols -------------------------------------------------------------
    void PlotAxis(const std::string& AxisType, float sngPlunge, float sngAzimuth, int DataColor);
    void PlotData(const std::string& PlotType, float Pl, float Az, int Symbol, int DataColor);
    void PlotSymbol(float& Xo, float& Yo, float sngSymbolSize, int Symbol, int DataColor);

    // ---- Slip arrows and tangent lineations --------------------------------------------------
    void plotStriae(float Dip, float Dir, float Plunge, float Azimuth, std::string strSlip, int& Symbol,
                    int DataColor);
    void plotTangent(float Dip, float Dir, float Pl, float Az, std::string StrSense, int& Symbol,
                     int DataColor);

    // ---- Horizontal stress bars --------------------------------------------------------------
    void SHLateralProjection(float Pl1, float Az1, float Pl2, float Az2, float Pl3, float Az3,
                             const std::string& strR, float& RSHmax, float& RShmin);
    void plotSH(const std::string& strAxis, float SHazim, int DataColor);
    // The bars of many data in their order, as plotSH draws each. On the screen picture alone, a
    // bar that a later one covers pixel for pixel (the same kind, colour and end pixels) is left
    // out: the later one paints every pixel it would have painted.
    struct SHBar {
        bool max = true;  // SHmax, else Shmin
        float azimuth = 0.0f;
        int color = 0;
    };
    void plotSHBars(std::span<const SHBar> bars);
    void DrawSHerrorArc(float SHErrorMin, float SHErrorMax, int lngArcColor);

    // Tensor type (0 to 8), its text and the signed relative magnitudes of the three axes from
    // the plunges of Sigma 1, 2, 3 and R; outputs that the matching rule does not set keep the
    // caller's values.
    static void StressTensorType(float S1Pl, float S2pl, float S3pl, float Sratio, float& S1M, float& S2M,
                                 float& S3M, int& intTensorType, std::string& strTensorType);
    // ArrowColor is accepted for the callers' sake; the arrows take the Sigma arrow colours.
    void DrawStressArrowsLund(float SHmax, float Shmin, float S1M, float S2M, float S3M, bool bStressSymbol,
                              int intTensorType, int ArrowColor, float& SCM, bool bInsert);
    void DrawArrow(float azimx, float ArrowMag, bool bStressSymbol, bool bInsert, int lngColorData, bool bArrowFill);
    void DrawStressSymbol(float SHmax, float Shmin, float S1M, float S2M, float S3M, bool bStressSymbol,
                          int intTensorType, int ArrowColor, float SCM, bool bInsert);

    // ---- Read-out of a picture point --------------------------------------------------------
    // Orientation of the line plotted at a picture point, by the net's projection and hemisphere
    // (the result is a lower-hemisphere line).
    void LineOrientation(float XCenter, float YCenter, float Radius, float Xline, float Yline, float& Plunge,
                         float& Azimuth);
    static void PointAzimuth(float XCenter, float YCenter, float Xpoint, float Ypoint, float& Azimuth);
    // Dip and dip direction of the plane holding two lines (lower hemisphere).
    void PlaneOrientation(float Pl1, float Az1, float Pl2, float Az2, float& Dip, float& DipDirection);
    void NetPlotData(int DataType, float Dip, float Dir, float Plunge, float Azimuth, const std::string& strSlip,
                     int DataColor);

protected:
    void NodalPlanesFromAxes(float pl1, float az1, float pl2, float az2, float& Dip1, float& Dir1,
                             float& Dip2, float& Dir2);
    void DrawFocalMechanismCircle(float x, float y, float radius, int color);
    void AppendCirclePointsToOutline(bool bReversed);
    void FloodFillAt(float x, float y, int borderColor);
    void DrawArrowOnScreen(std::span<const float> x, std::span<const float> y, int head, int DataColor,
                           bool bStrikeSlip);
    // The PostScript of two segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) defined as "box" under
    // title, stroked in a graphics state of its own after the style lines given (colour, width).
    void AppendEpsTwoSegments(const char* title, float x1, float y1, float x2, float y2, float x3, float y3,
                              float x4, float y4, std::initializer_list<std::string> style);
    static void StepPointAlong(float qx, float qy, float n, float k, float phi, float P, float& x, float& y);
    // A straight slip arrow of length L centred on (ox, oy) along phi (scale k, picture scale P):
    // vertex 1 its tail, 2 the shaft's end S from the tail, 4 its tip, 3 and 5 the barbs Bb long
    // turned barbTurn (radians) either side, 6 closing on 2, 7 where the head's fill starts.
    static void StraightArrow(float ox, float oy, float phi, float k, float P, float L, float S, float Bb,
                              float barbTurn, float cosA, int head, std::array<float, 8>& x,
                              std::array<float, 8>& y);
    // Draws that arrow in the data colour: as a polyline named objectId in the vector outputs, on
    // the picture otherwise.
    void PaintStraightArrow(const std::array<float, 8>& x, const std::array<float, 8>& y, int head, int DataColor,
                            const std::string& objectId);
    void DrawSmallNet(float Cx, float Cy, float Radius);
};
