#pragma once
// The read-out labels under a tab's pictures, by what each shows.
//
// lblCoord holds a block for each tab with a read-out: a " Coord." caption, the coordinates
// under the cursor, a caption for the datum and the datum under the cursor; the rotation tab's
// block goes on with the datum's orientation before and after the rotation, each after its
// caption. lblDataDetail holds one line a tab: the grid's current datum described.
#include <optional>

#include "processing/ProcessingTab.h"

namespace forms {
class Form;
class Grid;
class Label;
}  // namespace forms

struct CoordReadout {
  int First = 0, Last = 0;  // the block's lblCoord labels, captions included
  int Coord = 0;            // the coordinates under the cursor
  int DatumCaption = 0;     // the datum's caption
  int Datum = 0;            // the datum under the cursor
};

// The rotation tab's orientations of the datum under the cursor (lblCoord).
inline constexpr int kRotationOriginalReadout = 29, kRotationRotatedReadout = 31;

// The read-out block of a tab; none for the data sheet, the rose diagram and the stability tab.
constexpr std::optional<CoordReadout> CoordReadoutOf(ProcessingTab tab) {
  switch (tab) {
    case ProcessingTab::Optimisation: return CoordReadout{0, 3, 1, 2, 3};
    case ProcessingTab::RightDihedron: return CoordReadout{4, 7, 5, 6, 7};
    case ProcessingTab::MohrCircle: return CoordReadout{8, 11, 9, 10, 11};
    case ProcessingTab::Stereonet: return CoordReadout{12, 15, 13, 14, 15};
    case ProcessingTab::Statistics: return CoordReadout{16, 19, 17, 18, 19};
    case ProcessingTab::PbtAxes: return CoordReadout{20, 23, 21, 22, 23};
    case ProcessingTab::Rotations: return CoordReadout{24, 31, 25, 26, 27};
    default: return std::nullopt;
  }
}

// The lblDataDetail line of a tab, 1 to 9 (the stability tab's is the last, 9); 0 for the data
// sheet, which has none.
inline constexpr int kDataDetailLines = 9;
constexpr int DataDetailIndex(ProcessingTab tab) {
  const int t = TabIndex(tab);
  return tab == ProcessingTab::DataSheet   ? 0
         : tab == ProcessingTab::Stability ? kDataDetailLines
         : t <= TabIndex(ProcessingTab::Optimisation) ? t
                                                      : t - 1;
}

// The labels themselves, on the processing worksheet.
forms::Label& CoordLabel(forms::Form& sheet, int index);
forms::Label& DataDetailLabel(forms::Form& sheet, ProcessingTab tab);
// Shows or hides a tab's read-out block (nothing for a tab without one).
void ShowCoordReadout(forms::Form& sheet, ProcessingTab tab, bool visible);
// Shows the grid's current datum on the tab's detail line: "key/ Id: comments", also as its tool
// tip (nothing for the data sheet). A line that shows the nothing-ticked hint keeps it.
void ShowDataDetail(forms::Form& sheet, ProcessingTab tab);
// The same on a given detail line, of the given grid's current datum.
void ShowDataDetail(forms::Label& line, const forms::Grid& grid);

// While no datum is ticked in the subset tree, every tab's detail line says what to do instead of
// describing a datum, and stays shown when the grid loses the focus; once data are ticked again
// the lines describe the grid's current datum.
inline constexpr const char* kNothingTickedHint = "Tick a subset in the tree.";
void ShowNothingTickedHint(forms::Form& sheet, bool nothingTicked);
bool ShowsNothingTickedHint(const forms::Label& line);
