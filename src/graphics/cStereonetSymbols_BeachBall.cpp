// Filled regions bounded by circles: focal-mechanism beach balls and the Mohr activation field.
// On screen the regions are flood-filled from seed points; in the vector outputs a closed
// outline is assembled from the traced circles and drawn as one filled polyline.
#include <cmath>
#include <stdexcept>
#include <string>

#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonetSymbols.h"
#include "platform/forms/Picture.h"

// Fills regions bounded by circles, as one closed outline in the vector outputs or by flooding
// from seed points on the picture. DrawFocalMechanism gets two nodal planes from axes 1 and 3 and
// fills the quadrants around axis 3; FillBeachBallQuadrants just plants seeds and needs its
// boundaries drawn beforehand. Traced circles pass from the shared circle buffer to the outline
// arrays, both used from element 1, and must be appended in the order in which one would walk the
// boundary. KeepCirclePoints makes a great circle stay in the buffer instead of being drawn, so
// the methods that set it clear it at the end.
void cStereonetSymbols::NodalPlanesFromAxes(float pl1, float az1, float pl2, float az2, float& Dip1, float& Dir1,
                                     float& Dip2, float& Dir2) {
    // Equal plunges are split by a hair, 45 and 45 becoming 45.001 and 44.999.
    if (pl1 == pl2) {
        pl1 += 0.001f;
        pl2 -= 0.001f;
    }
    DirectionCosines a{}, b{}, c1{}, B{}, c2{}, line{};
    mSub->cart(pl1, az1, a);
    mSub->cart(pl2, az2, b);
    // The poles of the nodal planes halve the angles between the two axes: c1 is one bisector, and
    // c2 the other, obtained from c1 and the common perpendicular B.
    mSub->BissectingLine(a, b, c1);
    mSub->vec(a, b, B);
    mSub->vec(B, c1, c2);
    mSub->polevec(c1, line);
    mSub->circ(line, Dip1, Dir1);
    mSub->polevec(c2, line);
    mSub->circ(line, Dip2, Dir2);
    // These are DrawGreatCircle's own limits, applied here too so that seeds computed from the
    // dips match the circles traced.
    for (float* dip : {&Dip1, &Dip2}) {
        if (*dip == 0.0f) *dip = 0.01f;
        if (*dip == 90.0f) *dip = 89.99f;
    }
}

void cStereonetSymbols::AppendCirclePointsToOutline(bool bReversed) {
    // Element 0 is unused, hence the minus one. Points beyond the capacity are dropped without
    // notice.
    const int capacity = static_cast<int>(OutlinePointX.size()) - 1;
    for (int k = 1; k <= CirclePointCount && OutlinePointCount < capacity; ++k) {
        const int i = bReversed ? CirclePointCount + 1 - k : k;
        ++OutlinePointCount;
        OutlinePointX[OutlinePointCount] = CirclePointX[i];
        OutlinePointY[OutlinePointCount] = CirclePointY[i];
    }
}

// Filled takes precedence over line; with neither flag set, nothing is drawn.
void cStereonetSymbols::DrawFocalMechanismCircle(float x, float y, float radius, int /*color*/) {
    GraphicDrawWidth(sngSmallNet_BorderLineWidth);
    GraphicFillColor(lngSmallNet_FillColor);
    GraphicLineColor(lngSmallNet_BorderColor);
    if (bSmallNet_Filled)
        GraphicDrawCircle(x, y, radius, 0);
    else if (bSmallNet_Line)
        GraphicDrawCircle(x, y, radius, 1);
}

void cStereonetSymbols::DrawFocalMechanism(std::span<const float> PlS, std::span<const float> AzS, bool bInsert) {
    if (PlS.size() < 4 || AzS.size() < 4) throw std::out_of_range("DrawFocalMechanism needs axes 1 to 3");
    // Zeros in axis 1 and in the plunge of axis 3 are taken as no solution.
    if (PlS[1] == 0 && AzS[1] == 0 && PlS[3] == 0) return;
    const bool vector = AnyVectorOutput();
    // In the vector outputs the circles are kept as pieces of the outline. On screen they are
    // drawn at once in colour 0, the colour at which the seeds' flooding stops.
    KeepCirclePoints = vector;

    float Dip1 = 0, Dir1 = 0, Dip2 = 0, Dir2 = 0;
    NodalPlanesFromAxes(PlS[1], AzS[1], PlS[3], AzS[3], Dip1, Dir1, Dip2, Dir2);

    if (bInsert) DrawFocalMechanismCircle(mNetCx, mNetCy, mNetRadius, 0);
    if (mPicture) mPicture->DrawWidth(std::nearbyint(sngFocalMec_LineWidth));
    mCurrentLineWidth = sngFocalMec_LineWidth;

    OutlinePointCount = 0;
    DrawGreatCircle("P", Dip1, Dir1, 0, 90);
    AppendCirclePointsToOutline(false);

    // An end angle below the start is taken a turn further: 350 to 80 becomes 350 to 440. The
    // append relies on GraphicDrawArc leaving its points in the circle buffer.
    auto arc = [&](float a1, float a2, bool bReversed) {
        if (!vector) return;
        if (a2 < a1) a2 += 360.0f;
        GraphicDrawArc(mNetCx, mNetCy, mNetRadius, a1, a2, 0, false);
        AppendCirclePointsToOutline(bReversed);
    };
    const float pl1 = PlS[1], pl3 = PlS[3];
    // Each piece must begin where the last one ended. A great circle runs from Dir + 90 to Dir -
    // 90, so with Dir1 = 100 the first ends at 10 on the edge, and the arc leads from there to an
    // end of the second circle. Which end that is decides whether circle 2 is appended forwards or
    // reversed.
    if (pl1 < pl3) {
        arc(Dir2 + 90.0f, Dir1 - 90.0f, false);
        DrawGreatCircle("P", Dip2, Dir2, 0, 90);
        AppendCirclePointsToOutline(false);
        arc(Dir2 - 90.0f, Dir1 + 90.0f, true);
    } else {
        // Equal plunges take this side too: the nodal planes were computed with axis 1 raised and
        // axis 3 lowered a little, and the outline must follow the primitive between them as on
        // screen (joining the half-circles by straight lines would fill two triangles).
        arc(Dir1 - 90.0f, Dir2 - 90.0f, true);
        DrawGreatCircle("P", Dip2, Dir2, 0, 90);
        AppendCirclePointsToOutline(true);
        arc(Dir1 + 90.0f, Dir2 + 90.0f, false);
    }

    if (vector) {
        mCurrentLineColor = lngFocalMec_BorderColor;
        mCurrentFillColor = lngFocalMec_FillColor;
        mCurrentLineWidth = sngFocalMec_LineWidth;
        GraphicDrawPolyLine(OutlinePointX, OutlinePointY, OutlinePointCount, 2, true);
    } else if (mPicture) {
        mPicture->ForeColor(0);
        mPicture->FillStyle(vb::vbFSSolid);
        mPicture->FillColor(lngFocalMec_FillColor);
        float pl2 = PlS[2];
        const float az2 = AzS[2], az3 = AzS[3];
        auto seed = [&](float plunge, float azimuth) { PlotData("L", plunge, azimuth, 10, 0); };
        float p3 = pl3;
        // The clamp keeps the first seed off the net's edge and off its centre.
        if (p3 < 15) p3 = 15;
        if (p3 > 80) p3 = 80;
        seed(p3, az3);
        // At exactly 45 and 45 the strict tests below would miss the branch for pl1 < 55 and pl2 <
        // 45; 44.9 lets it match when p3 is below 45.
        if (pl1 == 45 && pl2 == 45) pl2 = 44.9f;
        // With axes 2 and 3 both shallow, the region around axis 3 shows at both ends of its
        // diameter, so the opposite end gets a seed too: azimuth 200 also seeds 20.
        if (pl2 < 10 && p3 < 45) seed(15, az3 < 180 ? az3 + 180 : az3 - 180);
        // The chain looks for a part that the first seed does not reach. Its conditions overlap
        // and the first match wins, so the order of the branches matters.
        if (pl2 > 45) {
            seed(pl2 / 2, az3 + 180);
        } else if (p3 < 35 && p3 < pl1 && pl2 < 35) {
            // Along its dip direction a plane's trace plunges by the full dip, so half of it falls
            // between trace and edge: dip 60 seeds at 30.
            seed(Dip1 / 2, Dir1);
            seed(Dip2 / 2, Dir2);
        } else if (p3 > 60 && pl2 < 5) {
            // no further seed
        } else if (pl1 < 45 && pl2 < 45) {
            // Axis 2 is where the nodal planes cross; the 3 degrees move the seed to one side of
            // it.
            seed(pl2 / 2, pl1 < p3 ? az2 + 3 : az2 - 3);
        } else if (pl1 < 55 && pl2 < 45 && p3 < 45) {
            if (Dip1 < Dip2)
                seed(std::nearbyint(Dip1 / 2), std::nearbyint(Dir1) - (Dip2 > 85 ? 5.0f : 0.0f));
            else
                seed(std::nearbyint(Dip2 / 2), std::nearbyint(Dir2));
        } else if (pl1 > p3) {
            seed(Dip1 / 2, Dir1);
            seed(Dip2 / 2, Dir2);
        } else {
            seed(Dip1 / 3, az3 + 110);
        }
    }

    // The flag must be cleared first, or these circles would not be drawn. They come last so that
    // they lie over the fill in the border colour.
    KeepCirclePoints = false;
    DrawGreatCircle("P", Dip1, Dir1, lngFocalMec_BorderColor, 90);
    DrawGreatCircle("P", Dip2, Dir2, lngFocalMec_BorderColor, 90);
}

void cStereonetSymbols::FillBeachBallQuadrants(float sngDip1, float sngDir1, float sngDip2, float sngDir2,
                                        const std::string& strMecaType, int lngFillColor) {
    if (strMecaType.empty() || strMecaType == "X" || strMecaType == "XX") return;
    DirectionCosines d1{}, d2{}, n1{}, n2{}, B{}, P{}, T{}, sa{}, sb{};
    mSub->cart(sngDip1, sngDir1, d1);
    mSub->polevec(d1, n1);
    mSub->cart(sngDip2, sngDir2, d2);
    mSub->polevec(d2, n2);
    float angle = 0;
    mSub->AxesPBTfpfp(n1, n2, B, P, T, sa, sb, angle);
    float plP = 0, azP = 0, plB = 0, azB = 0, plT = 0, azT = 0;
    mSub->circ(P, plP, azP);
    mSub->circ(B, plB, azB);
    mSub->circ(T, plT, azT);

    const char kind = strMecaType[0];
    auto swapPT = [&]() {
        std::swap(plP, plT);
        std::swap(azP, azT);
    };
    if (kind == 'N') {
        if (plP <= plT) swapPT();
    } else if (kind == 'R' || kind == 'I') {
        if (plP >= plT) swapPT();
    } else {
        return;
    }

    if (mPicture) {
        mPicture->FillStyle(vb::vbFSSolid);
        mPicture->FillColor(lngFillColor);
    }
    auto seed = [&](float plunge, float azimuth) { PlotData("L", plunge, azimuth, 10, lngFillColor); };
    float t = plT;
    // Values below 7 jump to 10, while 7 to 10 stay as they are.
    if (t < 7) t = 10;
    if (t > 80) t = 80;
    seed(t, azT);
    // As in DrawFocalMechanism, the first matching branch wins, and half a dip along its direction
    // lands between trace and edge.
    if (plB > 45) {
        seed(plB / 2, azT + 180);
    } else if (t < 35 && t < plP && plB < 35) {
        seed(sngDip1 / 2, sngDir1);
        seed(sngDip2 / 2, sngDir2);
    } else if (plP < 35 && plB < 45) {
        seed(plB / 2, plP < t ? azB - 3 : azB + 3);
    } else if (plP < 55 && plB < 45 && t < 45) {
        if (sngDip1 < sngDip2)
            seed(sngDip1 / 2, sngDir1);
        else
            seed(sngDip2 / 2, sngDir2);
    } else if (plP > t) {
        seed(sngDip1 / 2, sngDir1);
        seed(sngDip2 / 2, sngDir2);
    } else {
        seed(7, azT + 180);
    }
}

void cStereonetSymbols::DrawMohrActivationField(std::span<const float> Delta, std::span<const float> XI1,
                                         std::span<const float> YI1, std::span<const float> /*XI2*/,
                                         std::span<const float> /*YI2*/, std::span<const float> /*XI3*/,
                                         std::span<const float> /*YI3*/, std::span<const float> rMohr,
                                         std::span<const float> cXMohr, float cYMohr,
                                         std::span<const float> StartAngle, std::span<const float> Endangle) {
    // On screen this method draws nothing.
    if (!AnyVectorOutput()) return;
    if (Delta.size() < 4 || XI1.size() < 2 || YI1.size() < 2 || rMohr.size() < 4 || cXMohr.size() < 4 ||
        StartAngle.size() < 4 || Endangle.size() < 4)
        throw std::out_of_range("DrawMohrActivationField needs circles 1 to 3");
    // Set after the size check, so that an exception cannot leave the flag on.
    KeepCirclePoints = true;
    if (Delta[1] > 0) {
        OutlinePointCount = 1;
        OutlinePointX[1] = XI1[1];
        OutlinePointY[1] = YI1[1];
        auto arc = [&](int k, bool bReversed) {
            GraphicDrawArc(cXMohr[k], cYMohr, rMohr[k], StartAngle[k], Endangle[k], 0, false);
            AppendCirclePointsToOutline(bReversed);
        };
        // The outline runs from the start point along circle 3, then circle 2, leaving out those
        // whose Delta is not positive, and returns along circle 1 reversed. Another order would
        // make the boundary cross itself.
        if (Delta[2] > 0 && Delta[3] > 0) {
            arc(3, false);
            arc(2, false);
        } else if (Delta[2] > 0) {
            arc(2, false);
        } else if (Delta[3] > 0) {
            arc(3, false);
        }
        arc(1, true);
        mCurrentLineWidth = 0.75f;
        mCurrentLineColor = 0;
        mCurrentFillColor = 0xE0E0E0;
        GraphicGroupOpening("Activation field");
        GraphicDrawPolyLine(OutlinePointX, OutlinePointY, OutlinePointCount, 0, true);
        GraphicGroupClosing();
    }
    // Left set, it would stop later great circles from being drawn.
    KeepCirclePoints = false;
}
