// The Tools menu's choice of a tab (F1 to F9) and the Edit menu's paste of stress parameters.
#include <string>
#include <vector>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::WireTools() {
  for (int i = 1; i <= 9; ++i)
    if (auto* item = dynamic_cast<forms::Menu*>(Find("mnuToolsTab", i))) item->Click = [this, i] { mnuToolsTab_Click(i); };
  Ctl<forms::Menu>("mnuEditPasteStressParameters").Click = [this] { mnuEditPasteStressParameters_Click(); };
  // The handlers that re-run the shown tab go through the tab driver.
  if (!sstProcessingCommand) sstProcessingCommand = [this](int& command) { sstProcessing_Click(command); };
}

void frmOrvaneProcessingSheet::mnuToolsTab_Click(int Index) {
  // The tab control raises its click (and the driver runs) only when the tab changes.
  Ctl<forms::TabStrip>("sstProcessing").Tab(Index);
}

void frmOrvaneProcessingSheet::mnuEditPasteStressParameters_Click() {
  if (!Services::clipboard().HasText()) return;
  const std::string text = Services::clipboard().GetText();
  // A spreadsheet row or column: numbers separated by Tabs or line breaks, one separator inside
  // the text at least.
  bool inner = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) inner = inner || text[i] == '\t' || text[i] == '\n';
  if (text.size() < 2 || !inner) return;

  // The fields, carriage returns skipped; a separator at the very end opens no field.
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') continue;
    if (c == '\t' || c == '\n') {
      std::size_t rest = i + 1;
      while (rest < text.size() && text[rest] == '\r') ++rest;
      if (rest < text.size()) fields.emplace_back();
      continue;
    }
    fields.back() += c == ',' || c == '.' ? mOrvaneMain::DecimalSeparator : std::string(1, c);
  }
  // Seven numbers at most (three axes as plunge and azimuth, then R), every one a number:
  // anything else would leave boxes half written.
  bool numbers = fields.size() <= 7;
  for (const std::string& f : fields) numbers = numbers && mOrvaneMain::IsNumericText(f);
  if (!numbers) {
    Services::MsgBox("The clipboard does not hold stress parameters: up to seven numbers are expected "
                     "(plunge and azimuth of Sigma 1, Sigma 2 and Sigma 3, then R), separated by Tabs or "
                     "line breaks.\r\nNothing was pasted.",
                     vb::vbExclamation, "Paste stress parameters");
    return;
  }

  // Plunge "/" azimuth into the axis boxes in turn; the seventh number is R.
  for (std::size_t f = 0; f < fields.size() && f < 6; f += 2) {
    std::string axis = fields[f];
    if (f + 1 < fields.size()) axis += "/" + fields[f + 1];
    Ctl<forms::TextBox>("txtShearSigmaOrient", static_cast<int>(f / 2) + 1).Text(axis);
  }
  // The R box's own change handling keeps R within 0 and 1.
  if (fields.size() == 7) Ctl<forms::TextBox>("txtShearRvalue").Text(fields[6]);

  CaptureStressControls();
  int kept = 1;
  oStressEditor->ApplySigmaOrientations(kept);
  MirrorStressControls();
  RepositionLoadedFormsInFront();
}
