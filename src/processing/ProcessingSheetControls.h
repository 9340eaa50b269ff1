#pragma once
// The control inventory of the processing worksheet: one function creates every control and
// menu item of a processing worksheet, with its kind, name, index, container, tab page, caption
// and design placement. The worksheet, its layout, its engines' tests and its window tests all
// build it through this function.
#include <vector>

namespace forms {
class Control;
class Form;
}

enum class ProcessingControlKind {
  Label, TextBox, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame, HScrollBar,
  VScrollBar, PictureBox, ProgressBar, TreeView, TabStrip, Grid, Line
};

// Creates every control and menu item on an empty form.
void CreateProcessingSheetControls(forms::Form& f);
// Places the labels of the results panels in their frames (called by
// CreateProcessingSheetControls with the controls created for them; the ones no panel names are
// hidden).
void PlaceProcessingResultsPanels(forms::Form& f, const std::vector<forms::Control*>& panel);
// The menu bar (called by CreateProcessingSheetControls).
void CreateProcessingSheetMenus(forms::Form& f);
