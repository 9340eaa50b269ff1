#pragma once
// The places of the data worksheet's controls as plain functions of the window's inner size and
// of its view state: the design places, the Resize rules, the docked and floating places of the
// Active Cell and Stereonets frames, and the conversion of a drop point into window coordinates.
//
// Sizes are in twips. The worksheet's rules were written for the outer size of a child window
// whose caption and borders take kNominalFrameWidth x kNominalFrameHeight; they are applied here
// to the inner size, so that the window lays out the same whatever its frame measures.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/ChildFrame.h"

namespace forms {
class Form;
class Control;
}

namespace DataSheetLayout {

inline constexpr int kNominalFrameWidth = forms::kNominalChildFrameWidth,
                     kNominalFrameHeight = forms::kNominalChildFrameHeight;
inline constexpr int kToolbarHeight = 396, kStatusBarHeight = 330;
inline constexpr int kFramesTop = 480, kFramesHeight = 4575;
inline constexpr int kPropertiesLeft = 120, kPropertiesWidth = 6015;
inline constexpr int kStereonetsLeft = 6240, kStereonetsWidth = 2535;
// The Active Cell frame is never narrower than kFormulaMinWidth: its boxes hold a few words a
// line, its title the row and the column. A worksheet placed on load is wide enough for it docked.
inline constexpr int kFormulaLeft = 8860, kFormulaMinWidth = 4080, kFormulaFloatingWidth = kFormulaMinWidth;
inline constexpr int kMinimumWidth = kFormulaLeft + kFormulaMinWidth + 240;
inline constexpr int kGridLeft = 120, kGridTopDocked = 5160, kGridTopFloating = 480;
inline constexpr int kGridLift = 4680;  // kGridTopDocked - kGridTopFloating
inline constexpr int kRowButtonSize = 285;
// Design size of the window.
inline constexpr int kDesignWidth = 14880, kDesignHeight = 9360;

struct Point {
  int x = 0, y = 0;
};

// Places every control at its design place for a window of the given inner size (called once by
// the creation function, then Resize adapts what depends on the size).
void PlaceDesign(forms::Form& f);

// The Resize rules: grid width and height (a whole number of rows of the height of row 0), the
// docked Active Cell frame's width and inner boxes, or floating frames kept inside the window,
// the toolbar and status bar across the window and the row buttons at the status bar's free end.
// A minimised window (WindowState vbMinimized) changes nothing.
void Resize(forms::Form& f, bool framesFloating);

// The docked Stereonets and Active Cell frames: the Stereonets frame, when shown, takes the
// width the window has beyond its design width and lays its nets out to it (side by side once
// that makes them larger than designed); the Active Cell frame follows it to the window's edge.
// In a window wider than designed, when stacked beside the grid (from the frames' top down to the
// grid's bottom) the nets are larger than side by side in the frames' band, they stand there: the
// Active Cell frame takes the Stereonets frame's place in the band and the grid ends left of them.
void PlaceDockedFrames(forms::Form& f);
// The Stereonets frame's size, nets and buttons at their designed places (its place unchanged).
void PlaceNetsAtDesign(forms::Form& f);

// View > Properties: the places of the grid and the two frames with the Site properties frame
// hidden (frames floating over the grid) or shown (frames docked beside it).
void FloatFrames(forms::Form& f);
void DockFrames(forms::Form& f);

// The Active Cell frame's title: the whole text is kept in the frame's Tag; the frame shows the
// longest form that fits beside its close button ("Data Row 3 (F3) / Dip direction", then
// "Row 3 (F3) / ...", "Row 3 / ...", then cut with an ellipsis), with the whole in its tool tip.
void SetFormulaTitle(forms::Control& frame, const std::string& whole);
// The title fitted again to the frame's present width.
void FitFormulaTitle(forms::Control& frame);
// The forms of a title, longest first, and the one that fits `room` as widthOf measures it.
std::string FittingFormulaTitle(const std::string& whole, int room,
                                const std::function<float(const std::string&)>& widthOf);
// The first of `forms` (longest first) that fits `room`, else the last one cut to fit with an
// ellipsis; empty when not even one character and the ellipsis fit.
std::string FittingText(const std::vector<std::string>& forms, int room,
                        const std::function<float(const std::string&)>& widthOf);

// The drop point (x, y) reported by target, in the window's inner coordinates; false when the
// target takes no drop.
bool DropPoint(const forms::Form& f, const forms::Control* target, int x, int y, Point& out);

// MoveFloatingFrame's place for a frame dropped at (x, y): left x, top y + 400, pulled back inside
// the inner area at the right and at the bottom (no lower bound).
Point FloatingFramePlace(int innerWidth, int innerHeight, int frameWidth, int frameHeight, int x,
                         int y);

}  // namespace DataSheetLayout
