// Tensor type of a reduced stress tensor, the horizontal stress arrows of that type (around the
// net or inside the small stress symbol) and the stress symbol itself.
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetSymbols.h"
#include "platform/forms/Picture.h"

namespace {

// Classifies a reduced stress tensor by the plunges of its three axes and draws the matching
// horizontal stress arrows and symbol. StressTensorType yields a type from 0 to 8 and signed
// magnitudes. DrawStressArrowsLund maps the type to one or two arrow pairs, and DrawArrow builds
// each pair for whichever output is active. DrawStressSymbol combines a small net, these arrows
// and a central mark that shows the type again. The sign of a magnitude carries the direction
// throughout: positive arrows point inwards, negative ones outwards, and zero draws nothing.
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

}  // namespace

// The tests run from the clearest case to the least clear, and the first match wins, so their
// order is part of the classification. Types 1, 4 and 7 have a steep first, second or third axis;
// the rest are mostly oblique. S1M, S2M and S3M are the magnitudes the arrow code later scales.
void cStereonetSymbols::StressTensorType(float S1Pl, float S2pl, float S3pl, float Sratio, float& S1M, float& S2M,
                                  float& S3M, int& intTensorType, std::string& strTensorType) {
    const float p1 = S1Pl, p2 = S2pl, p3 = S3pl, R = Sratio;
    std::string qualifier, word;
    auto standard = [&]() {
        S1M = 1;
        S2M = 0;
        S3M = -1;
    };

    // Perpendicular axes satisfy sin²p1 + sin²p2 + sin²p3 = 1, so at most one of them can plunge
    // 55 degrees or more. The order of these first three tests therefore does not matter for a
    // valid tensor.
    if (p1 >= 55) {
        word = "EXTENSIVE";
        qualifier = R < 0.25f ? "Radial" : (R <= 0.75f ? "Pure" : "Strike-slip");
        intTensorType = 1;
        S1M = 1;
        // The second magnitude passes through zero at R = 0.5 and its positive half is halved: R =
        // 0 gives -1, R = 0.5 gives 0 and R = 1 gives 0.5.
        S2M = 2 * R - 1;
        if (R > 0.5f) S2M /= 2;
        S3M = -1;
    } else if (p2 >= 55) {
        word = "STRIKE-SLIP";
        qualifier = R < 0.3f ? "Compressional" : (R <= 0.7f ? "Pure" : "Extensional");
        intTensorType = 4;
        S2M = 0;
        // One horizontal axis weakens as R leaves 0.5 while the other stays at full size. R = 0
        // gives S3M = -0.5 with S1M = 1, and R = 1 gives S1M = 0.5 with S3M = -1.
        S3M = R < 0.5f ? -(0.5f + R) : -1.0f;
        S1M = R > 0.5f ? 1.5f - R : 1.0f;
    } else if (p3 >= 55) {
        word = "COMPRESSIVE";
        qualifier = R < 0.25f ? "Strike-slip" : (R <= 0.75f ? "Pure" : "radial");
        intTensorType = 7;
        S1M = 1;
        // Mirror image of the extensive case, with the negative half halved: R = 0 gives -0.5 and
        // R = 1 gives 1.
        S2M = 2 * R - 1;
        if (R < 0.5f) S2M /= 2;
        S3M = -1;
    } else if (p1 <= 30 && p3 <= 30) {
        standard();
        if (p2 == 0 && p3 == 0) {
            qualifier = "Strike-slip";
            word = "COMPRESSIVE";
            intTensorType = 7;
        } else {
            // The second axis is the steepest here but stays under 55. Plunges of 28, 53 and 22
            // give TRANSTENSIVE, type 3; with the outer two exchanged they give TRANSPRESSIVE,
            // type 5.
            qualifier = "Oblique";
            if (p1 > p3) {
                if (p3 > p2) {
                    word = "EXTENSIVE";
                    intTensorType = 2;
                } else {
                    word = "TRANSTENSIVE";
                    intTensorType = 3;
                }
            } else if (p2 > p1) {
                word = "TRANSPRESSIVE";
                intTensorType = 5;
            } else {
                word = "COMPRESSIVE";
                intTensorType = 6;
            }
        }
    } else if (p2 <= 30 && p3 <= 30) {
        qualifier = "Oblique";
        standard();
        // Between the two limits an oblique extensive tensor is of type 2, as in the other rows.
        int type = 2;
        if (R < 0.2f) type = 1;
        if (R > 0.8f) {
            type = 7;
            S2M = -1;
        }
        // The type chosen from R counts in this row alone. The UNDEFINED row falls back to type 0,
        // whose arrow has the size of S2M, so for R up to 0.8 it draws none.
        if (p2 > p3) {
            word = "EXTENSIVE";
            S3M = -1;
            intTensorType = type;
        } else {
            word = "UNDEFINED";
            intTensorType = 0;
        }
    } else if (p2 <= 30 && p1 <= 30) {
        standard();
        if (p1 == 0 && p2 == 0) {
            qualifier = "Strike-slip";
            word = "EXTENSIVE";
            intTensorType = 1;
        } else {
            qualifier = "Oblique";
            if (p2 > p1) {
                word = "EXTENSIVE";
                intTensorType = 2;
            } else if (p1 > p3) {
                word = "EXTENSIVE";
                intTensorType = 0;
                S2M = R >= 0.5f ? 1.0f : -1.0f;
            } else {
                word = "COMPRESSIVE";
                intTensorType = 8;
                S2M = R >= 0.5f ? -1.0f : 1.0f;
            }
        }
    } else if (p1 < 30) {
        // The earlier rows have taken the cases with a second gentle axis, so p2 and p3 both lie
        // between 30 and 55 here and the steeper one decides.
        qualifier = "Oblique";
        standard();
        if (p2 > p3) {
            word = "TRANSPRESSIVE";
            intTensorType = 5;
        } else {
            word = "COMPRESSIVE";
            intTensorType = 6;
        }
    } else if (p3 < 30) {
        // Likewise p1 and p2 both lie between 30 and 55 here. A tie counts as extensive.
        qualifier = "Oblique";
        standard();
        if (p1 >= p2) {
            word = "EXTENSIVE";
            intTensorType = 2;
        } else {
            word = "TRANSTENSIVE";
            intTensorType = 3;
        }
    } else if (p2 >= 30) {
        qualifier = "Oblique";
        word = "UNDEFINED";
        intTensorType = 0;
    } else {
        // The first and third axes are both steeper than 30 here. S1M and S3M keep the caller's
        // values, which types 0 and 8 do not use for their arrows.
        qualifier = "Oblique";
        if (p1 > p3) {
            word = "EXTENSIVE";
            intTensorType = 0;
            S2M = R <= 0.5f ? 1.0f : -1.0f;
        } else {
            word = "COMPRESSIVE";
            intTensorType = 8;
            S2M = R >= 0.5f ? 1.0f : -1.0f;
        }
    }
    strTensorType = qualifier + " " + word;
}

// Picks the axes to show by type. Types 1, 4 and 7 draw two filled pairs and put the magnitude of
// the remaining axis into SCM; the other types draw one open pair at most and leave SCM as it was.
void cStereonetSymbols::DrawStressArrowsLund(float SHmax, float Shmin, float S1M, float S2M, float S3M, bool bStressSymbol,
                                      int intTensorType, int /*ArrowColor*/, float& SCM, bool bInsert) {
    if (mExports.EPS) {
        AppendEps("% Draw Stress arrows");
        AppendEps("0.75 setlinewidth");
    } else {
        mCurrentLineWidth = mExports.EPS2 ? 0.75f : 1.0f;
    }
    // A pair of filled arrows, announced by its comment and id.
    auto filledPair = [&](float azimuth, float magnitude, int color, const char* comment, const char* suffix) {
        if (mExports.EPS) AppendEps(comment);
        // The id has to be set anew for each pair, because DrawArrow appends to it for the
        // opposite arrow.
        mObjectID = mGroupID + suffix;
        DrawArrow(azimuth, magnitude, bStressSymbol, bInsert, color, true);
    };
    auto plainPair = [&](float azimuth, float magnitude, int color) {
        DrawArrow(azimuth, magnitude, bStressSymbol, bInsert, color, false);
    };

    switch (intTensorType) {
        case 0: plainPair(SHmax, S2M, mS2ArrowColor); break;
        case 1:
            filledPair(Shmin, S3M, mS3ArrowColor, "% Sigma 3", "_Shmin");
            // In a lateral projection the second pair takes the colour and label of another axis,
            // while its magnitude stays S2M. Type 7 does the same with the third axis.
            if (mLateralProjection)
                filledPair(SHmax, S2M, mS1ArrowColor, "% Sigma 1", "_SHmax");
            else
                filledPair(SHmax, S2M, mS2ArrowColor, "% Sigma 2", "_SHmax");
            SCM = S1M;
            break;
        case 2: case 3: plainPair(Shmin, S3M, mS3ArrowColor); break;
        case 4:
            filledPair(SHmax, S1M, mS1ArrowColor, "% Sigma 1", "_SHmax");
            filledPair(Shmin, S3M, mS3ArrowColor, "% Sigma 3", "_Shmin");
            SCM = S2M;
            break;
        case 5: case 6: plainPair(SHmax, S1M, mS1ArrowColor); break;
        case 7:
            filledPair(SHmax, S1M, mS1ArrowColor, "% Sigma 1", "_SHmax");
            if (mLateralProjection)
                filledPair(Shmin, S3M, mS3ArrowColor, "% Sigma 3", "_Shmin");
            else
                filledPair(Shmin, S2M, mS2ArrowColor, "% Sigma 2", "_Shmin");
            SCM = S3M;
            break;
        case 8: plainPair(Shmin, S2M, mS2ArrowColor); break;
        default: break;
    }
}

void cStereonetSymbols::DrawArrow(float azimx, float ArrowMag, bool bStressSymbol, bool bInsert, int lngColorData,
                           bool bArrowFill) {
    // The magnitude sets the size and its sign the direction.
    const float m = std::fabs(ArrowMag);
    const bool inward = ArrowMag > 0;
    float cx = mNetCx, cy = mNetCy, R = mNetRadius, r0 = 0, u = 0;
    // r0 is the distance from the centre at which the arrow starts and u its unit of size. Inside
    // a symbol the arrows start at a fifth of the radius; around the net they start 8 percent
    // outside it with a smaller unit. For R = 100 and m = 1, u is about 1.43 in a symbol and 0.5
    // around the net.
    if (bStressSymbol && bInsert) {
        r0 = R / 5.0f;
        u = R * m / 70.0f;
    } else if (bStressSymbol) {
        const float H = mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight;
        // These fractions of the picture height repeat those in DrawStressSymbol and must change
        // together with them, or the arrows leave their small net.
        cx = H / 6.5f;
        cy = H / 6.2f;
        R = H / 8.0f;
        r0 = R / 5.0f;
        u = R * m / 70.0f;
    } else {
        r0 = R + 0.08f * R;
        u = R * m / 200.0f;
    }
    // Ends the call for a zero magnitude, and through the negated test also for one that is not a
    // number.
    if (!(u > 0)) return;

    const double s40 = std::sin(mFunctions->RAD(40.0f)), c40 = std::cos(mFunctions->RAD(40.0f));
    const double s20 = std::sin(mFunctions->RAD(20.0f));
    // The outline is walked like a path: step j goes L[j] along azimuth A[j] from the previous
    // vertex, starting at the centre. The shaft is 20u wide and 35u long, the head 40u wide. For
    // an outward arrow at azimuth 0 the tail lies at r0, the head begins at r0 + 35u and the tip
    // is near r0 + 51.8u.
    float L[10] = {};
    L[1] = inward ? static_cast<float>(r0 + 35 * u + 20 * u * s40) : r0;
    L[2] = 10 * u;
    L[3] = 35 * u;
    L[4] = 10 * u;
    L[5] = L[6] = static_cast<float>(20 * u / c40);
    L[7] = 10 * u;
    L[8] = 35 * u;
    L[9] = inward ? static_cast<float>(r0 + 40 * u * s20) : static_cast<float>(r0 + 35 * u * s20);
    float A[10] = {};
    A[1] = azimx;
    // An inward arrow starts at its far end and turns the other way, so the same lengths and later
    // turns lead the path towards the centre.
    A[2] = inward ? A[1] - 90 : A[1] + 90;
    A[3] = A[2] - 90;
    A[4] = A[3] + 90;
    A[5] = A[4] - 140;
    A[6] = A[5] - 80;
    A[7] = A[6] - 140;
    A[8] = A[7] + 90;
    A[9] = azimx;

    if (mExports.EPS) {
        AppendEps("/box");
        AppendEps("    {newpath");
    }
    // The second round turns each azimuth by 180 degrees and gives the opposite arrow of the pair.
    for (int k = 0; k <= 1; ++k) {
        float Px[10] = {}, Py[10] = {};
        Px[0] = cx;
        Py[0] = cy;
        for (int j = 1; j <= 8; ++j) {
            const double a = mFunctions->RAD(A[j] + 180.0f * k);
            Px[j] = static_cast<float>(Px[j - 1] + L[j] * std::sin(a));
            Py[j] = static_cast<float>(Py[j - 1] - L[j] * std::cos(a));
        }
        // Point 9 is the start of the flood fill. It is measured straight from the centre along
        // the arrow's axis and falls inside the shaft: at about r0 + 12u outwards, or r0 + 13.7u
        // inwards, where the shaft begins near r0 + 12.9u.
        const double a9 = mFunctions->RAD(A[9] + 180.0f * k);
        Px[9] = static_cast<float>(Px[0] + L[9] * std::sin(a9));
        Py[9] = static_cast<float>(Py[0] - L[9] * std::cos(a9));
        // Vertex 1 was the middle of the tail. Replacing it by vertex 8, the tail's second corner,
        // closes the outline and leaves seven distinct corners.
        Px[1] = Px[8];
        Py[1] = Py[8];

        if (mExports.EPS) {
            AppendEps("      " + Num(Px[1]) + " " + Y(Py[1]) + " moveto");
            for (int j = 2; j <= 7; ++j) AppendEps("      " + Num(Px[j]) + " " + Y(Py[j]) + " lineto");
        } else if (!AnyVectorOutput()) {
            // A filled arrow gets its outline in colour 0 because the flood fill further down uses
            // that colour as its boundary.
            GraphicDrawWidth(bArrowFill ? 1.0f : 2.0f);
            mCurrentLineColor = bArrowFill ? 0 : lngColorData;
            for (int j = 1; j <= 7; ++j) GraphicDrawLine(Px[j], Py[j], Px[j + 1], Py[j + 1]);
        }
        if (k == 1) mObjectID += "-opposed";

        const std::span<const float> X(Px, 8), Yv(Py, 8);  // vertices 1 to 7
        if (mExports.EPS) {
            AppendEps("      closepath");
        } else if (mExports.DXF) {
            if (bArrowFill) {
                GraphicDrawWidth(0.7f);
                GraphicLineColor(0);
                GraphicFillColor(lngColorData);
                // The hatch goes in before the outline so that the outline lies on top of it.
                AppendDxf(LwHatch(X, Yv, 7));
            } else {
                GraphicDrawWidth(2);
                GraphicLineColor(lngColorData);
            }
            AppendDxf(LwPolyline(X, Yv, 7, true));
        } else if (mExports.SVG || mExports.EPS2 || mExports.DXF2) {
            if (bArrowFill) {
                GraphicFillColor(lngColorData);
                GraphicLineColor(0);
                GraphicDrawWidth(0.7f);
                GraphicDrawPolyLine(X, Yv, 7, 0, true);
            } else {
                GraphicLineColor(lngColorData);
                GraphicDrawWidth(2);
                GraphicDrawPolyLine(X, Yv, 7, 1, true);
            }
        } else if (mPicture && bArrowFill && u > 0.1f) {
            // The size condition above keeps the fill away from arrows too small to enclose their
            // starting point.
            mPicture->FillStyle(vb::vbFSSolid);
            mPicture->FillColor(lngColorData);
            FloodFillAt(Px[9], Py[9], 0);
            mPicture->FillStyle(vb::vbFSTransparent);
        }
    }
    if (mExports.EPS) {
        // Both arrows of the pair are subpaths of this one definition, so a single fill and a
        // single stroke paint them together.
        AppendEps("    }def");
        AppendEps("gsave");
        AppendEps(NetEpsColor(lngColorData));
        AppendEps("box fill");
        AppendEps(NetEpsColor(15));
        AppendEps("box stroke");
        AppendEps("grestore");
    }
}

void cStereonetSymbols::DrawStressSymbol(float SHmax, float Shmin, float S1M, float S2M, float S3M, bool bStressSymbol,
                                  int intTensorType, int ArrowColor, float SCM, bool bInsert) {
    const float H = mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight;
    float cx = mNetCx, cy = mNetCy, r = mNetRadius;
    if (!bInsert) {
        cx = H / 6.5f;
        cy = H / 6.2f;
        r = H / 8.0f;
    }
    DrawSmallNet(cx, cy, r);
    // SCM is a copy in this method, so the value written by the arrow code does not reach the
    // caller.
    DrawStressArrowsLund(SHmax, Shmin, S1M, S2M, S3M, bStressSymbol, intTensorType, ArrowColor, SCM, bInsert);
    if (mPicture) mPicture->DrawWidth(1);
    mSymbolSize = r / 40.0f;

    // PlotData places its mark relative to the net members, so they stand in for the symbol's own
    // circle during the call and are put back afterwards. An inserted symbol uses the net's circle
    // and needs no exchange.
    const float savedCx = mNetCx, savedCy = mNetCy, savedRadius = mNetRadius;
    if (!bInsert) {
        mNetCx = cx;
        mNetCy = cy;
        mNetRadius = r;
    }
    if (mExports.EPS) AppendEps("0.5 setlinewidth");
    if (mExports.EPS2) mCurrentLineWidth = 0.5f;
    mObjectID = "Central_Circle";

    constexpr int kDisc = 13, kRing = 17;
    constexpr int kGrey = 0xC0C0C0, kWhite = 0xFFFFFF;
    int symbol = -1, color = 0;
    // Without default colours the mark is black for types 0 to 2, grey for 3 to 5 and white for 6
    // to 8; with them the same groups take the first, second and third axis colour. The clear
    // types 1, 4 and 7 get a disc.
    switch (intTensorType) {
        case 0: symbol = mDefaultColor ? kRing : kDisc; color = mDefaultColor ? mS1ArrowColor : 0; break;
        case 1: symbol = kDisc; color = mDefaultColor ? mS1ArrowColor : 0; break;
        case 2: symbol = kRing; color = mDefaultColor ? mS1ArrowColor : 0; break;
        case 3: symbol = kRing; color = mDefaultColor ? mS2ArrowColor : kGrey; break;
        case 4: symbol = kDisc; color = mDefaultColor ? mS2ArrowColor : kGrey; break;
        case 5: symbol = kRing; color = mDefaultColor ? mS2ArrowColor : kGrey; break;
        case 6: symbol = kRing; color = mDefaultColor ? mS3ArrowColor : kWhite; break;
        case 7: symbol = kDisc; color = mDefaultColor ? mS3ArrowColor : kWhite; break;
        case 8: symbol = mDefaultColor ? kRing : kDisc; color = mDefaultColor ? mS3ArrowColor : kWhite; break;
        default: break;
    }
    if (symbol > 0) {
        // The mark belongs at the symbol's centre, also in a laterally projected net.
        const bool lateral = mLateralProjection;
        mLateralProjection = false;
        // A plunge of 90 projects to the centre of the circle, whatever the azimuth.
        PlotData("A", 90, 90, symbol, color);
        mLateralProjection = lateral;
    }
    if (!bInsert) {
        mNetCx = savedCx;
        mNetCy = savedCy;
        mNetRadius = savedRadius;
    }
}

void cStereonetSymbols::DrawSmallNet(float Cx, float Cy, float Radius) {
    // Colours and width are set even if neither flag is on and no circle follows. When both flags
    // are on, the filled form wins.
    GraphicDrawWidth(sngSmallNet_BorderLineWidth);
    GraphicFillColor(lngSmallNet_FillColor);
    GraphicLineColor(lngSmallNet_BorderColor);
    if (bSmallNet_Filled)
        GraphicDrawCircle(Cx, Cy, Radius, 0);
    else if (bSmallNet_Line)
        GraphicDrawCircle(Cx, Cy, Radius, 1);
}
