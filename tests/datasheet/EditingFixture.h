#pragma once
// A data worksheet opened from a file of valid fault rows, shown, its grid focused: the state in
// which a user starts editing. Clipboard and pop-up menus are faked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/FakeClipboard.h"

namespace datasheet_test {

class EditingFixture : public DataSheetFixture {
 protected:
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  std::vector<std::string> popups;  // pop-up menus shown, by name
  forms::Application::ScopedPopupHandler popupGuard{
      [this](forms::Form&, forms::Menu& menu, int, std::optional<float>, std::optional<float>) {
        popups.push_back(menu.Name());
        return static_cast<forms::Menu*>(nullptr);
      }};
  // Compile questions asked (dialog names), each answered OK.
  std::vector<std::string> questions;
  forms::Application::ScopedModalLoop modalGuard{[this](forms::Form& f) {
    questions.push_back(f.Name());
    if (auto* ok = dynamic_cast<forms::CommandButton*>(f.Find("cmdOK"))) ok->UserClick();
    if (f.Visible()) f.Hide();
  }};
  std::unique_ptr<frmOrvaneDataSheet> ws;

  // Opens a file of the rows (valid faults F1.. unless given), shows the worksheet and gives its
  // grid the focus on the first data row's Id.
  frmOrvaneDataSheet& Loaded(const std::vector<std::vector<std::string>>& rows) {
    WriteFile(Path("data.txt"), rows);
    // The worksheet of a case before is gone first: left open, it would push the new one lower
    // down the frame, as a second open worksheet does.
    ws.reset();
    ws = Open(Path("data.txt"));
    ws->Show();
    G().SetFocus();
    return *ws;
  }
  frmOrvaneDataSheet& Loaded(int n) { return Loaded(FaultRows(n)); }

  forms::Grid& G() const { return ws->fgData(); }
  cFlexGridInterface& Controller() const { return *ws->FlexGridInterface(); }
  std::string Cell(int r, int c) const { return G().TextMatrix(r, c); }
  forms::Menu& Mnu(const char* name) const { return ws->Mnu(name); }
  int Last() const { return ws->LastDataRow(); }
  // The grid's block from (r1, c1) to (r2, c2), made as a user does: a click, then a
  // Shift+click.
  void Select(int r1, int c1, int r2, int c2) {
    G().UserClickCell(r1, c1);
    G().UserClickCell(r2, c2, forms::vbLeftButton, forms::vbShiftMask);
  }
  // Clears both modification flags, to see which command sets them.
  void ClearFlags() {
    Controller().DataModifiedSinceLastSave(false);
    Controller().DataModifiedSinceLastTransfer(false);
  }
  bool BothFlags() const {
    return Controller().DataModifiedSinceLastSave() && Controller().DataModifiedSinceLastTransfer();
  }
};

}  // namespace datasheet_test
