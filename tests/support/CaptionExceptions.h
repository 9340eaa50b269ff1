#pragma once
// The captions the caption check lets through, each with its reason: one table for the dialogs'
// check and the sweep of the windows at the screen sizes people use.
#include "support/CaptionFit.h"

namespace caption_fit {

// None now: every dialog and window shows its captions whole at the sizes people use.
inline constexpr std::span<const Exception> kKnownExceptions{};

// Controls the layout check lets lie past the edge of what holds them, each with its reason: none
// now (the optimisation's uncertainty table stands whole under the separation frame, the page
// scrolling to it on a low tab).
inline constexpr std::span<const Exception> kKnownUnreachable{};

// Controls laid over another on purpose, each pair with its reason.
inline constexpr OverlapException kKnownOverlaps[] = {
    {"frmOrvaneProcessingSheet", "pctDiederStereonet", "pctDiederStereonet", "the stress-symbol inset drawn over the right dihedron net"},
    {"frmOrvaneProcessingSheet", "pctShearStereonet", "pctShearStereonet", "the stress-symbol inset drawn over the optimisation net"},
    {"frmOrvaneProcessingSheet", "PctRotation", "PctRotation", "the stress-symbol insets drawn over the rotation nets"},
    {"frmOrvaneProcessingSheet", "txtFGHeader", "DataNew", "the group titles laid over the grid's header rows"},
    {"frmOrvaneProcessingSheet", "pctPBT", "pctPBT", "the stress-symbol inset drawn over the P-B-T net"},
    {"frmOrvaneProcessingSheet", "pctStereonet", "pctStereonet", "the subset legend runs down the Frohlich triangle's column, the triangle drawn over its lower part"},
    {"frmOrvaneProcessingSheet", "lblDataDetail", "lblCoord", "the picked datum's line spans the read-out row; the cursor's read-outs stand over its free right part"},
    {"frmOrvaneProcessingSheet", "lblDataDetail", "fraProcessing", "the picked datum's line spans the read-out row, under the divider's foot"},
    {"frmOrvaneDataSheet", "txtFGHeader", "fgData", "the header caption boxes laid over the grid's header rows"},
    {"frmOrvaneDataSheet", "txtBeforeFgData", "fgData", "a focus trap under the grid"},
    {"frmOrvaneDataSheet", "txtBeforeFgData", "txtFGHeader", "a focus trap under the grid's header"},
    {"frmOrvaneDataSheet", "txtAfterFgData", "fgData", "a focus trap under the grid"},
    {"frmOrvaneDataSheet", "txtAfterFgData", "txtFGHeader", "a focus trap under the grid's header"},
    {"frmOrvaneDataSheet", "txtBeforeEdt", "fgData", "a focus trap under the grid"},
    {"frmOrvaneDataSheet", "txtBeforeEdt", "txtFGHeader", "a focus trap under the grid's header"},
    {"frmOrvaneDataSheet", "txtAfterEdt", "fgData", "a focus trap under the grid"},
    {"frmOrvaneDataSheet", "txtAfterEdt", "txtFGHeader", "a focus trap under the grid's header"},
    {"frmOrvaneDataSheet", "cmdUp", "sbrDataSheet", "the row buttons stand on the status bar's free end"},
    {"frmOrvaneDataSheet", "cmdDown", "sbrDataSheet", "the row buttons stand on the status bar's free end"},
};

}  // namespace caption_fit
