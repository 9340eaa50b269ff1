#pragma once
// The control inventory of the processing worksheet: one function creates every control and
// menu item of a processing worksheet, with its kind, name, index, container, tab page, caption
// and design placement. The worksheet, its layout, its engines' tests and its window tests all
// build it through this function.
namespace forms {
class Form;
}

enum class ProcessingControlKind {
  Label, TextBox, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame, HScrollBar,
  VScrollBar, PictureBox, ProgressBar, TreeView, TabStrip, Grid, Line
};

// Creates every control and menu item on an empty form.
void CreateProcessingSheetControls(forms::Form& f);
// The menu bar (called by CreateProcessingSheetControls).
void CreateProcessingSheetMenus(forms::Form& f);
