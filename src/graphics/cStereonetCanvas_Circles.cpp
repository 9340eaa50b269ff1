// Circles, arcs and sectors. DXF has no arc entity here: they become polylines of computed
// vertices. While KeepCirclePoints is on, an arc in a vector output only fills the circle point
// buffer, for the beach-ball and activation-field outlines.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

namespace {

// EPS and DXF coordinates take their text from here, while the SVG branches stream theirs through
// the SvgNumber wrapper.
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

using N = cStereonetCanvas::SvgNumber;
using Rgb = cStereonetCanvas::SvgColour;
using Id = cStereonetCanvas::SvgUniqueId;

// Step in whole degrees between polyline vertices, finer for larger radii so the chords stay
// short. The tests are strict, so a radius of exactly 100 gets 4. Each step divides 360 evenly,
// which lets GraphicDrawCircle close a full turn with equal sides: radius 60 gives step 4 and 90
// vertices.
int CircleStepOf(float radius) {
    if (radius > 100) return 2;
    if (radius > 50) return 4;
    if (radius > 20) return 8;
    return 10;
}

// Sectors get their own table, never finer than CircleStepOf for the same radius: radius 150 gives
// 4 here against 2 there. The steps need not divide the sector's angle, because GraphicDrawSector
// adds the exact end itself.
int SectorStepOf(float radius) {
    if (radius > 100) return 4;
    if (radius > 50) return 6;
    if (radius > 20) return 8;
    if (radius > 10) return 12;
    if (radius > 5) return 30;
    return 40;
}

// Mathematical angle (counter-clockwise from +x, y up) of an azimuth, one reduction only.
float MathAngle(float azimuth) {
    // 450 is 90 plus a full turn. Azimuth 0 gives 450, reduced to 90 (straight up), and azimuth
    // 180 gives 270. Azimuth 90 gives exactly 360, which the strict test leaves as 360 instead of
    // 0. The result stays within one turn for azimuths from 0 to 360; 500 would already give -50.
    float a = 450.0f - azimuth;
    if (a > 360.0f) a -= 360.0f;
    return a;
}

}  // namespace

// Writes to the first output whose flag is set, in the order tested, and reaches the picture only
// when no export flag is set. intFill 0 paints interior and outline, 1 the outline alone, 2 the
// interior alone.
void cStereonetCanvas::GraphicDrawCircle(float Cx, float Cy, float Radius, int intFill) {
    // Written as a negated comparison so that a NaN radius is turned away along with zero and
    // negative ones.
    if (!(Radius > 0)) return;
    const bool fill = intFill == 0 || intFill == 2;
    const bool outline = intFill == 0 || intFill == 1;
    // The line width as the vector texts write it (the screen needs no text).
    const std::string W = AnyVectorOutput() ? Num(LineWidthW()) : std::string();
    // PostScript's fill and stroke both consume the current path. The path is therefore defined as
    // a procedure named circle, and each paint operator runs it afresh.
    if (mExports.EPS) {
        AppendEps("/circle");
        AppendEps("  {newpath");
        AppendEps("      " + Num(Cx) + " " + Y(Cy) + " " + Num(Radius) + " 0 360 arc");
        AppendEps("    closepath");
        AppendEps("  }def");
        // The colour and line width set below last only until the matching grestore, so they do
        // not leak into the next shape.
        AppendEps("gsave");
        if (fill) {
            AppendEps(NetEpsColor(mCurrentFillColor));
            AppendEps("circle fill");
        }
        if (outline) {
            AppendEps(W + " setlinewidth");
            AppendEps(NetEpsColor(mCurrentLineColor));
            AppendEps("circle stroke");
        }
        AppendEps("grestore");
    } else if (mExports.EPS2) {
        // Here the path is built once, inline. No gsave surrounds the whole shape, so the width
        // and colours set below remain in force afterwards.
        AppendEps("newpath " + Num(Cx) + "  " + Y(Cy) + " " + Num(Radius) + " 0 360 arc closepath");
        if (fill) {
            AppendEps("  " + W + " setlinewidth");
            AppendEps("  " + NetEpsColor(mCurrentFillColor));
            // The inner gsave and grestore bring the path back after the fill has consumed it, so
            // that the stroke below still has something to draw.
            AppendEps("  gsave fill grestore");
        }
        if (outline) {
            AppendEps("  " + W + " setlinewidth");
            AppendEps("  " + NetEpsColor(mCurrentLineColor));
            AppendEps("stroke");
        }
    } else if (mExports.DXF) {
        const int step = CircleStepOf(Radius);
        // Slot 0 is a placeholder: LwPolyline and LwHatch read vertices from index 1, and the
        // vertex count is the size less one.
        std::vector<float> x(1), y(1);
        // Stops one step short of 360, because a vertex at 360 would repeat the one at 0. The
        // closed flag of the polyline supplies the last side.
        for (int theta = 0; theta <= 360 - step; theta += step) {
            const double t = mFunctions->RAD(theta);
            x.push_back(static_cast<float>(Cx + Radius * std::cos(t)));
            y.push_back(static_cast<float>(Cy + Radius * std::sin(t)));
        }
        const int n = static_cast<int>(x.size()) - 1;
        // The hatch goes first so that the outline comes after it in the drawing order.
        if (fill) AppendDxf(LwHatch(x, y, n));
        if (outline) AppendDxf(LwPolyline(x, y, n, true));
    } else if (mExports.DXF2) {
    } else if (mExports.SVG) {
        // A fill mode of no paint writes no element; its id is given out all the same.
        if (intFill < 0 || intFill > 2) {
            SvgId(mObjectID);
            return;
        }
        // The tag is left open after the radius; the paint attributes are appended by the next
        // call.
        SvgAppendLine("<circle id=\"", Id{mObjectID}, "\" cx=\"", N{Cx}, "\" cy=\"", N{Cy}, "\" r=\"", N{Radius}, '"');
        SvgAppendPaint(intFill, LineWidthW());
    } else if (mPicture) {
        mPicture->FillColor(mCurrentFillColor);
        mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
        if (intFill == 0) {
            mPicture->FillStyle(vb::vbFSSolid);
            mPicture->Circle(Cx, Cy, Radius, mCurrentLineColor);
        } else if (intFill == 1) {
            mPicture->FillStyle(vb::vbFSTransparent);
            // With a transparent fill style the interior keeps whatever was drawn before.
            mPicture->Circle(Cx, Cy, Radius, mCurrentLineColor);
        } else if (intFill == 2) {
            // Circle draws a border even when only the interior is wanted, so the border is made
            // one unit wide and given the fill colour, which lets it merge with the interior.
            mPicture->DrawWidth(1);
            mPicture->FillStyle(vb::vbFSSolid);
            mPicture->Circle(Cx, Cy, Radius, mCurrentFillColor);
        }
    }
}

// Draws the arc running clockwise from StartAzim to EndAzim, with bSector joining its ends to the
// centre in the EPS2, SVG and picture branches. The point-collecting branch comes first and
// returns early, so while it applies nothing is written for the figure.
void cStereonetCanvas::GraphicDrawArc(float Cx, float Cy, float Radius, float StartAzim, float EndAzim, int intFill,
                                bool bSector) {
    // Azimuths run clockwise and mathematical angles counter-clockwise, so the ends swap roles:
    // azimuths 30 to 60 give A1 = 60 and A2 = 30, and the arc is drawn counter-clockwise from A2
    // to A1.
    float A1 = MathAngle(StartAzim);
    float A2 = MathAngle(EndAzim);
    const bool fill = intFill == 0 || intFill == 2;
    const bool outline = intFill == 0 || intFill == 1;
    // The line width as the vector texts write it (the screen needs no text).
    const std::string W = AnyVectorOutput() ? Num(LineWidthW()) : std::string();

    // DXF takes this way for each arc; the other vector outputs take it only while points are
    // being kept. A picture drawn without an export flag never fills the buffer.
    if (mExports.DXF || (KeepCirclePoints && (mExports.EPS || mExports.EPS2 || mExports.DXF2 || mExports.SVG))) {
        // An arc that crosses due east has A2 above A1. Azimuths 80 to 100 give A1 = 10 and A2 =
        // 350; lowering A2 to -10 lets the loop climb from A2 to A1.
        if (A2 > A1) A2 -= 360.0f;
        const int step = CircleStepOf(Radius);
        std::vector<float> x(1), y(1);
        const double last = std::nearbyint(A1);
        // Walks whole degrees from the rounded A2. With radius 60 and angles 30 to 60 the step is
        // 4, so the vertices fall at 30, 34 and so on up to 58.
        for (double theta = std::nearbyint(A2); theta <= last; theta += step) {
            const double t = mFunctions->RAD(theta);
            x.push_back(static_cast<float>(Cx + Radius * std::cos(t)));
            // The angle is measured with y up while picture y grows downwards, hence the minus
            // sign.
            y.push_back(static_cast<float>(Cy - Radius * std::sin(t)));
        }
        const double t = mFunctions->RAD(A1);
        // The exact A1 is added after the stepped vertices, so the arc reaches its end whatever
        // the step and the rounding leave over; in the example above that is the vertex at 60.
        x.push_back(static_cast<float>(Cx + Radius * std::cos(t)));
        y.push_back(static_cast<float>(Cy - Radius * std::sin(t)));
        const int n = static_cast<int>(x.size()) - 1;
        if (KeepCirclePoints) {
            // The buffer also leaves slot 0 unused, so it holds one point fewer than its size.
            // Points beyond that are dropped instead of written past its end.
            const int kept = std::min(n, static_cast<int>(CirclePointX.size()) - 1);
            for (int k = 1; k <= kept; ++k) {
                CirclePointX[k] = x[k];
                CirclePointY[k] = y[k];
            }
            // Each arc overwrites the buffer from index 1, so a caller must use the points before
            // drawing the next arc. They run from the end azimuth back to the start azimuth.
            CirclePointCount = kept;
        } else {
            AppendDxf(LwPolyline(x, y, n, false));
        }
        return;
    }

    const std::string centre = Num(Cx) + " " + Y(Cy);
    // PostScript's arc operator runs counter-clockwise from its first angle to its second, which
    // is why A2 stands before A1.
    const std::string arc = centre + " " + Num(Radius) + " " + Num(A2) + " " + Num(A1) + " arc";
    if (mExports.EPS) {
        AppendEps("/circle");
        AppendEps("  {newpath");
        AppendEps("      " + arc);
        AppendEps("  }def");
        AppendEps("gsave");
        AppendEps(W + " setlinewidth");
        AppendEps(NetEpsColor(mCurrentLineColor));
        AppendEps("circle stroke");
        AppendEps("grestore");
    } else if (mExports.EPS2) {
        AppendEps("newpath");
        // With the centre as current point, arc first draws a straight line to the start of the
        // curve. The closepath below then returns to the centre, which completes both straight
        // edges.
        if (bSector) AppendEps(centre + " moveto");
        mNetEpsString += " " + arc;
        if (bSector) AppendEps("    closepath");
        if (fill) {
            AppendEps(W + " setlinewidth");
            AppendEps(NetEpsColor(mCurrentFillColor));
            AppendEps("gsave fill grestore");
        }
        if (outline) {
            AppendEps(W + " setlinewidth");
            AppendEps(NetEpsColor(mCurrentLineColor));
            AppendEps("stroke");
        }
    } else if (mExports.DXF2) {
    } else if (mExports.SVG) {
        // SVG's y axis points down, so angles grow clockwise and an azimuth needs only a shift of
        // 90 degrees. Azimuth 0 becomes -90, which puts the point at Cy - Radius, the top.
        const double s = mFunctions->RAD(StartAzim - 90.0f);
        const double e = mFunctions->RAD(EndAzim - 90.0f);
        const float p1x = static_cast<float>(Cx + Radius * std::cos(s));
        const float p1y = static_cast<float>(Cy + Radius * std::sin(s));
        const float p2x = static_cast<float>(Cx + Radius * std::cos(e));
        const float p2y = static_cast<float>(Cy + Radius * std::sin(e));
        // The arc runs clockwise from the start to the end azimuth; over a half turn it is the
        // large arc between its end points.
        double sweep = std::fmod(static_cast<double>(EndAzim) - StartAzim, 360.0);
        // fmod keeps the sign of its first argument. From 350 to 20 it gives -330, which becomes
        // 30 and selects the small arc; from 10 to 300 it gives 290 and selects the large one.
        if (sweep < 0) sweep += 360.0;
        const char* largeArc = sweep > 180.0 ? "1" : "0";
        SvgAppendLine("<path id=\"", Id{mObjectID}, '"');
        SvgAppendLine("  d=\"M", N{p1x}, ' ', N{p1y});
        // The 1 after the large-arc flag is SVG's sweep flag, which selects the clockwise
        // direction.
        SvgAppendLine("     A ", N{Radius}, ' ', N{Radius}, " 0 ", largeArc, " 1 ", N{p2x}, ' ', N{p2y});
        if (bSector)
            SvgAppendLine("     L ", N{Cx}, ' ', N{Cy}, " Z\"");
        else
            SvgAppend('"');
        // Each of these branches also ends the element, so a new paint mode must write its own
        // closing.
        if (intFill == 0)
            SvgAppendLine("     stroke=\"", Rgb{mCurrentLineColor}, "\" stroke-width=\"", W, '"', SVGDashAttribute,
                          " stroke-opacity=\"", N{SVGStrokeOpacity}, "\" fill=\"", Rgb{mCurrentFillColor},
                          "\" fill-opacity=\"", N{SVGFillOpacity}, "\"/>");
        else if (intFill == 1)
            SvgAppendLine("     stroke=\"", Rgb{mCurrentLineColor}, "\" stroke-width=\"", W, '"', SVGDashAttribute,
                          " stroke-opacity=\"", N{SVGStrokeOpacity}, "\" fill=\"none\"/>");
        else if (intFill == 2)
            SvgAppendLine("     stroke=\"none\" fill=\"", Rgb{mCurrentFillColor}, "\" fill-opacity=\"",
                          N{SVGFillOpacity}, "\"/>");
        else
            SvgAppendLine("     fill=\"none\"/>");  // keep the element well formed
    } else if (mPicture) {
        if (bSector) {
            // Circle takes negative angles as a request to join that end to the centre. MathAngle
            // yields 360 and not 0 for azimuth 90, so the sign survives there too.
            A1 = -A1;
            A2 = -A2;
        }
        mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
        if (intFill == 0 || intFill == 2) mPicture->DrawStyle(vb::vbSolid);
        mPicture->Circle(Cx, Cy, Radius, mCurrentLineColor, static_cast<float>(mFunctions->RAD(A2)),
                         static_cast<float>(mFunctions->RAD(A1)));
    }
}

// EPS and DXF sectors are written here directly, without looking at KeepCirclePoints. The other
// outputs go through GraphicDrawArc as a sector, where that switch still counts.
void cStereonetCanvas::GraphicDrawSector(float Cx, float Cy, float Radius, float StartAzim, float EndAzim, bool bFilled) {
    if (mExports.EPS) {
        const float A1 = MathAngle(StartAzim), A2 = MathAngle(EndAzim);
        AppendEps("/circle");
        AppendEps("  {newpath");
        AppendEps("      " + Num(Cx) + " " + Y(Cy) + " moveto");
        AppendEps("      " + Num(Cx) + " " + Y(Cy) + " " + Num(Radius) + " " + Num(A2) + " " + Num(A1) + " arc");
        AppendEps("    closepath");
        AppendEps("  }def");
        AppendEps("gsave");
        if (bFilled) {
            AppendEps(NetEpsColor(mCurrentFillColor));
            AppendEps("circle fill");
        }
        // The outline takes the net's border colour, not the current line colour.
        AppendEps(NetEpsColor(lngNet_BorderColor));
        AppendEps("circle stroke");
        AppendEps("grestore");
    } else if (mExports.DXF) {
        std::vector<float> x(1), y(1);
        // In a half circle the straight edge already passes through the centre, so no centre
        // vertex is needed.
        if (EndAzim - StartAzim != 180.0f) {
            x.push_back(Cx);
            y.push_back(Cy);
        }
        // Azimuths less 90 degrees are clockwise angles in y-down coordinates, hence the plus sign
        // before the sine in the helper below, unlike in GraphicDrawArc.
        const float B = EndAzim - 90.0f, C = StartAzim - 90.0f;
        const int step = SectorStepOf(Radius);
        auto vertex = [&](double thetaDeg) {
            const double t = mFunctions->RAD(thetaDeg);
            x.push_back(static_cast<float>(Cx + Radius * std::cos(t)));
            y.push_back(static_cast<float>(Cy + Radius * std::sin(t)));
        };
        if (B != C) {
            const float from = std::min(B, C), to = std::max(B, C);
            const size_t before = x.size();
            const double last = std::nearbyint(to);
            for (double theta = std::nearbyint(from); theta <= last; theta += step) vertex(theta);
            if (x.size() > before) {
                x.pop_back();
                y.pop_back();
            }
            // The end vertex uses the unrounded angle, so the sector's edge lies exactly on its
            // azimuth.
            vertex(to);
        }
        // Repeats the first vertex to close the outline, which is why the polyline below is
        // written as open. Index 1 exists in either case: it is the centre, or for a half circle
        // the first arc vertex.
        x.push_back(x[1]);
        y.push_back(y[1]);
        const int n = static_cast<int>(x.size()) - 1;
        if (bFilled) AppendDxf(LwHatch(x, y, n));
        AppendDxf(LwPolyline(x, y, n, false));
    } else {
        GraphicDrawArc(Cx, Cy, Radius, StartAzim, EndAzim, 0, true);
    }
}
