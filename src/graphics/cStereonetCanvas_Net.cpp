// The net's background disc, its 10-degree grid, the border circle with central cross and
// ticks, and the magnetic-north tick with its label.
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "graphics/cStereonetCanvas.h"
#include "platform/forms/Picture.h"

// Paints the net's frame in two passes, disc and grid in one, outline and marks in the other. Both
// read centre and radius from the canvas members and hand shapes to the Graphic primitives, which
// send them to the picture or the active vector export. The pen is shared state that stays set
// between calls, so each pass sets its own colours and widths before drawing. mObjectID must
// likewise be assigned before a primitive, because the SVG writer takes the element's id from it.
// Each group opened is closed again in the same call.
void cStereonetCanvas::DrawNet(bool bProcessingNet, bool bNetGrid, int lngNetGridColor) {
    const float R = mNetRadius;
    GraphicDrawWidth(sngNet_BorderLineWidth);
    GraphicFillColor((mSlipTendency || mDilationTendency || mColorByFrohlich) ? mFrohlichBackColor
                                                                               : lngNet_FillColor);
    GraphicLineColor(lngNet_BorderColor);

    // Only the processing net can go without its disc; other nets get it whatever bNet_Filled
    // says.
    if (bNet_Filled || !bProcessingNet) {
        GraphicGroupOpening("Stereonet_Fill");
        mObjectID = mGroupID + "_Net-BG";
        GraphicDrawCircle(mNetCx, mNetCy, R, 2);
        GraphicGroupClosing();
    }

    if (bNetGrid && bProcessingNet) {
        GraphicGroupOpening("10deg_grid");
        if (mPicture) {
            mPicture->DrawStyle(vb::vbDot);
            mPicture->DrawWidth(1);
        }
        // Needed beside the direct picture calls above: this sets the style the exports use, and
        // while an export is active it leaves the picture's style alone.
        GraphicDrawStyle(2);
        // On the picture 0.5 rounds to 0, which GraphicDrawWidth raises to 1.
        GraphicDrawWidth(0.5f);
        GraphicLineColor(lngNetGridColor);

        GraphicGroupOpening("grid_great_circles");
        if (!mLateralProjection) {
            for (int dip = 10; dip <= 170; dip += 10) {
                mObjectID = mGroupID + "_Net-GC-" + std::to_string(dip);
                DrawGreatCircle("P", static_cast<float>(dip), dip < 90 ? 90.0f : 270.0f, lngNetGridColor, 90);
            }
        }
        GraphicGroupClosing();

        GraphicGroupOpening("grid_small_circles");
        for (int angle = 10; angle <= 90; angle += 10) {
            mObjectID = mGroupID + "_Net-SC-" + std::to_string(angle);
            DrawSmallCircle("L", 0, 0, lngNetGridColor, static_cast<float>(angle));
        }
        // Both resets are needed, or the dash pattern would carry over to whatever is drawn after
        // the grid.
        if (mPicture) mPicture->DrawStyle(vb::vbSolid);
        GraphicDrawStyle(0);
        GraphicGroupClosing();
        GraphicGroupClosing();
    }

    if (AnyVectorOutput() || !mPicture) return;
    mPicture->DrawStyle(vb::vbSolid);
    const float width = std::nearbyint(sngNet_BorderLineWidth);
    // Whole widths of at least 1: 0.4 rounds to 0 and becomes 1, 2.6 becomes 3.
    mPicture->DrawWidth(width >= 1 ? width : 1.0f);
    // A transparent fill keeps this last circle from covering the grid.
    mPicture->FillStyle(vb::vbFSTransparent);
    mPicture->Circle(mNetCx, mNetCy, R, lngNet_BorderColor);
}

namespace {
// How far east of the north tick the processing net's "N" begins, in net radii: clear of the
// widest thing drawn along the north direction (a stress arrow's head, 0.1 R at full length).
constexpr float kNorthLabelShift = 0.17f;
}  // namespace

void cStereonetCanvas::DrawNetBorder(bool bProcessingNet, bool bInsert) {
    const float R = mNetRadius, Cx = mNetCx, Cy = mNetCy;
    GraphicGroupOpening("Net_border");
    const float width = bInsert ? sngSmallNet_BorderLineWidth : sngNet_BorderLineWidth;
    const bool cross = bInsert ? bInsertNet_CentralCross : bNet_CentralCross;
    const bool ticks = bInsert ? bInsertNet_Ticks : (bNet_Ticks != 0);
    const int color = bInsert ? lngSmallNet_BorderColor : lngNet_BorderColor;

    GraphicLineColor(color);
    GraphicDrawWidth(width);
    mObjectID = mGroupID + "_circle";
    GraphicDrawCircle(Cx, Cy, R, 1);

    if (cross) {
        GraphicDrawWidth(width);
        mObjectID = mGroupID + "_central-cross-NS";
        GraphicDrawLine(Cx - 0.1f * R, Cy, Cx + 0.1f * R, Cy);
        mObjectID = mGroupID + "_central-cross-EEW";
        GraphicDrawLine(Cx, Cy - 0.1f * R, Cx, Cy + 0.1f * R);
    }

    if (ticks) {
        mObjectID = mGroupID + "_East-tick";
        // Ticks run outward from R to 1.1 R. Y grows downward, so south is Cy + R and north Cy -
        // R.
        GraphicDrawLine(Cx + R, Cy, Cx + 1.1f * R, Cy);
        mObjectID = mGroupID + "_West-tick";
        GraphicDrawLine(Cx - R, Cy, Cx - 1.1f * R, Cy);
        mObjectID = mGroupID + "_South-tick";
        GraphicDrawLine(Cx, Cy + R, Cx, Cy + 1.1f * R);
        // Set after the other three ticks, so that only the north one takes this width.
        GraphicDrawWidth(bProcessingNet ? width + 1.0f : 1.5f);
        mObjectID = mGroupID + "_North-tick";
        GraphicDrawLine(Cx, Cy - R, Cx, Cy - 1.1f * R);
    }

    if (mDisplayMagNorth) {
        const double d = mFunctions->RAD(static_cast<float>(mMagneticDeclination));
        const float sinD = static_cast<float>(std::sin(d)), cosD = static_cast<float>(std::cos(d));
        const float k = AnyVectorOutput() ? 1.1f : 1.12f;
        GraphicDrawWidth(1);
        mObjectID = mGroupID + "_Magnetic-North-tick";
        // The declination turns the tick clockwise from north: 0 puts its start at (Cx, Cy - R),
        // 90 at (Cx + R, Cy), due east.
        GraphicDrawLine(Cx + R * sinD, Cy - R * cosD, Cx + k * R * sinD, Cy - k * R * cosD);

        float s = 1;
        if (bProcessingNet) {
            // Cx = 25 gives 1.25, rounded to 1, and the size stays 1; Cx = 300 passes, and a
            // height of 600 gives 24.
            if (std::nearbyint(Cx / 20.0f) > 1) s = (mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight) / 25.0f;
        } else {
            const float v = std::nearbyint(Cx / 10.0f);
            if (v > 1) s = v;
        }
        // The processing net's "N" stands beside the tick, east of it: an SHmax bar, an axis marker
        // or a stress arrow pointing north lies along the tick and would cover a letter above it.
        const float labelX = mLateralProjection ? Cx - 0.05f * Cx : Cx + 1.3f * R * sinD + kNorthLabelShift * R;
        if (mLateralProjection) {
            mObjectID = "Up";
            GraphicDrawText(labelX, Cy - 1.35f * R, "Up", s, 0, 20);
            mObjectID = "Down";
            GraphicDrawText(Cx - 0.1f * Cx, Cy + 1.17f * R, "Down", s, 0, 20);
        } else if (bProcessingNet && !bInsert) {
            mObjectID = "Mag-N";
            // With R = 100 and no declination the letter starts 17 right of the centre and 133
            // above it.
            GraphicDrawText(labelX, Cy - 1.33f * R * cosD, "N", s, 0, 20);
        }
    }
    GraphicGroupClosing();
}
