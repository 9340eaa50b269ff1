// The graphic options and graphic properties dialogs and their menus wired to the graphic options
// part (cProcessingGraphicOptions), which handles them.
#include "platform/forms/Menu.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingGraphicOptions.h"

// Events of the two graphic dialogs and clicks on their two menu items are passed on to graphics_,
// with one exception: a tab change in the options dialog goes to layout_. WireGraphicDialogs hides
// both items and sets their clicks, then AttachGraphicDialogs hands the dialogs over, hooks their
// events and shows the item of each dialog that exists. The wiring must come first, as running it
// later would hide the items again.
cProcessingGraphicOptionsLink& frmOrvaneProcessingSheet::GraphicOptions() { return graphics_; }
const cProcessingGraphicOptionsLink& frmOrvaneProcessingSheet::GraphicOptions() const { return graphics_; }

void frmOrvaneProcessingSheet::AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                                                     std::unique_ptr<cGraphicPropertiesDialog> properties) {
  // Ownership passes on here, so the two parameters must not be used below; the events are hooked
  // through the pointers that graphics_ gives back, and an absent dialog is passed over.
  graphics_.Attach(std::move(options), std::move(properties));
  if (auto* d = graphics_.OptionsDialog()) {
    // The handlers hold references to parts of this worksheet, so they must not be called after it
    // is gone.
    d->Apply = [&graphics = graphics_] { graphics.fDialog_ProcessingGraphicOptions_Apply(); };
    d->ChangeTab = [&layout = layout_](int& index) { layout.fDialog_ProcessingGraphicOptions_ChangeTab(index); };
    d->FormUnloaded = [&graphics = graphics_] { graphics.fDialog_ProcessingGraphicOptions_FormUnloaded(); };
    d->FormResize = [&graphics = graphics_] { graphics.fDialog_ProcessingGraphicOptions_FormResize(); };
    d->GraphicProperties = [&graphics = graphics_] { graphics.fDialog_ProcessingGraphicOptions_GraphicProperties(); };
  }
  if (auto* d = graphics_.PropertiesDialog()) {
    d->Apply = [&graphics = graphics_] { graphics.fDialog_GraphicProperties_Apply(); };
    d->FormUnloaded = [&graphics = graphics_] { graphics.fDialog_GraphicProperties_FormUnloaded(); };
    d->FormResize = [&graphics = graphics_] { graphics.fDialog_GraphicProperties_FormResize(); };
  }
  // The commands are offered once their dialog exists.
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(graphics_.OptionsDialog() != nullptr);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(graphics_.PropertiesDialog() != nullptr);
}

void frmOrvaneProcessingSheet::WireGraphicDialogs() {
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(false);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(false);
  Ctl<forms::Menu>("mnuGraphicOptions").Click = [&graphics = graphics_] { graphics.mnuGraphicOptions_Click(); };
  Ctl<forms::Menu>("mnuGraphicProperties").Click = [&graphics = graphics_] { graphics.mnuGraphicProperties_Click(); };
}
