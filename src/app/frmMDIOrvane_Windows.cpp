// The Window and Help menus of the main frame (the worksheets' own menus call the same commands).
#include "app/frmDialog_About.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "platform/forms/Application.h"
#include "platform/forms/Constants.h"

void frmMDIOrvane::SetWindowStates(int state) {
  std::vector<forms::Form*> forms = forms::Application::Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    const std::string& name = (*it)->Name();
    if (name == "frmMDIOrvane" || name == "frmDialog_ProcessingGraphicOptions") continue;
    // A hidden window (the data worksheet behind its processing worksheet) keeps its state: the
    // frame keeps one child maximised, and maximising a hidden one would restore the one shown
    // while the shown one still lays out as maximised.
    if (state == forms::vbMaximized && !(*it)->Visible()) continue;
    (*it)->WindowState(state);
  }
}

void frmMDIOrvane::WindowArrange(int how) {
  SetWindowStates(forms::vbNormal);
  Arrange(how);
}

void frmMDIOrvane::mnuWindowCascade_Click() { WindowArrange(forms::vbCascade); }
void frmMDIOrvane::mnuWindowTileHorizontal_Click() { WindowArrange(forms::vbTileHorizontal); }
void frmMDIOrvane::mnuWindowTileVertical_Click() { WindowArrange(forms::vbTileVertical); }
void frmMDIOrvane::mnuWindowMinimizeAll_Click() { SetWindowStates(forms::vbMinimized); }
void frmMDIOrvane::mnuWindowMaximizeAll_Click() { SetWindowStates(forms::vbMaximized); }

// The one About window: shown without blocking, brought forward when already open.
void frmMDIOrvane::mnuHelpAboutOrvane_Click() {
  if (!fAbout_) fAbout_ = std::make_unique<frmDialog_About>();
  fAbout_->Show();
  fAbout_->ZOrder(0);
}

cDataDigitizer& frmMDIOrvane::DataDigitizer() {
  if (!fDataDigitize_) fDataDigitize_ = std::make_unique<frmDialog_DataDigitize>(strDefaultFilePath);
  return *fDataDigitize_;
}
