// The worksheet's handlers of the graphic options and graphic properties dialogs and their
// wiring: each forwards to the graphic options part (cProcessingGraphicOptions).
#include "platform/forms/Menu.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingGraphicOptions.h"

void frmOrvaneProcessingSheet::GraphicOption(const std::string& name, long value) { graphics_.GraphicOption(name, value); }
long frmOrvaneProcessingSheet::GraphicOption(const std::string& name) const { return graphics_.GraphicOption(name); }
void frmOrvaneProcessingSheet::CreateGraphicDialogs() { graphics_.CreateGraphicDialogs(); }
cProcessingGraphicOptionsDialog* frmOrvaneProcessingSheet::GraphicOptionsDialog() const { return graphics_.OptionsDialog(); }
cGraphicPropertiesDialog* frmOrvaneProcessingSheet::GraphicPropertiesDialog() const {
  return graphics_.PropertiesDialog();
}
void frmOrvaneProcessingSheet::mnuGraphicOptions_Click() { graphics_.mnuGraphicOptions_Click(); }
void frmOrvaneProcessingSheet::mnuGraphicProperties_Click() { graphics_.mnuGraphicProperties_Click(); }
void frmOrvaneProcessingSheet::SetTangentLineationInGraphicOptions(bool value) {
  graphics_.SetTangentLineationInGraphicOptions(value);
}
void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_Apply() { graphics_.fDialog_ProcessingGraphicOptions_Apply(); }
void frmOrvaneProcessingSheet::fDialog_GraphicProperties_Apply() { graphics_.fDialog_GraphicProperties_Apply(); }
void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_FormUnloaded() {
  graphics_.fDialog_ProcessingGraphicOptions_FormUnloaded();
}
void frmOrvaneProcessingSheet::fDialog_GraphicProperties_FormUnloaded() { graphics_.fDialog_GraphicProperties_FormUnloaded(); }
void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_FormResize() {
  graphics_.fDialog_ProcessingGraphicOptions_FormResize();
}
void frmOrvaneProcessingSheet::fDialog_GraphicProperties_FormResize() { graphics_.fDialog_GraphicProperties_FormResize(); }
void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_GraphicProperties() {
  graphics_.fDialog_ProcessingGraphicOptions_GraphicProperties();
}

void frmOrvaneProcessingSheet::AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
                                                     std::unique_ptr<cGraphicPropertiesDialog> properties) {
  graphics_.Attach(std::move(options), std::move(properties));
  if (auto* d = graphics_.OptionsDialog()) {
    d->Apply = [this] { fDialog_ProcessingGraphicOptions_Apply(); };
    d->ChangeTab = [this](int& index) { fDialog_ProcessingGraphicOptions_ChangeTab(index); };
    d->FormUnloaded = [this] { fDialog_ProcessingGraphicOptions_FormUnloaded(); };
    d->FormResize = [this] { fDialog_ProcessingGraphicOptions_FormResize(); };
    d->GraphicProperties = [this] { fDialog_ProcessingGraphicOptions_GraphicProperties(); };
  }
  if (auto* d = graphics_.PropertiesDialog()) {
    d->Apply = [this] { fDialog_GraphicProperties_Apply(); };
    d->FormUnloaded = [this] { fDialog_GraphicProperties_FormUnloaded(); };
    d->FormResize = [this] { fDialog_GraphicProperties_FormResize(); };
  }
  // The commands are offered once their dialog exists.
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(graphics_.OptionsDialog() != nullptr);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(graphics_.PropertiesDialog() != nullptr);
}

void frmOrvaneProcessingSheet::WireGraphicDialogs() {
  Ctl<forms::Menu>("mnuGraphicOptions").Visible(false);
  Ctl<forms::Menu>("mnuGraphicProperties").Visible(false);
  Ctl<forms::Menu>("mnuGraphicOptions").Click = [this] { mnuGraphicOptions_Click(); };
  Ctl<forms::Menu>("mnuGraphicProperties").Click = [this] { mnuGraphicProperties_Click(); };
}
