// The data worksheet's Cut, Copy, Copy All Properties and Paste: grid blocks as text (Tab between
// cells, CR LF between rows), the selected text of the value box, the cell editor and
// the site-property boxes, and the pictures of the two stereonets.
#include <algorithm>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {

std::string Separated(std::string text) {
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  for (char& ch : text)
    if (ch == ',' || ch == '.') ch = sep[0];
  return text;
}

}  // namespace

namespace {
// The box named by the clipboard's active control ("Properties n", "Formula", "Edit"); nullptr for another.
TextBox* NamedBox(frmOrvaneDataSheet& ws, const std::string& name) {
  static const std::string props = "Properties ";
  if (name.rfind(props, 0) == 0) {
    try {
      const int i = std::stoi(name.substr(props.size()));
      if (i >= 0 && i <= 15) return &ws.txtProperties(i);
    } catch (const std::exception& e) {
      forms::SkipStepFailure(e);
      return nullptr;
    }
    return nullptr;
  }
  if (name == "Formula") return &ws.txtFormula();
  if (name == "Edit") return &ws.txtEdit();
  return nullptr;
}
}  // namespace

void frmOrvaneDataSheet::mnuEditCopy_Click() {
  Clipboard& clip = Services::clipboard();
  auto putText = [&clip](const std::string& t) {
    clip.Clear();
    clip.SetText(t);
  };
  if (nets_.HasFocus(1) || nets_.HasFocus(2)) {
    clip.Clear();
    clip.SetImage(Ctl<PictureBox>(nets_.HasFocus(1) ? "pctNet1" : "pctNet2").Surface());
  } else if (bfgDataHasFocus) {
    CopySelectionToClipboard();
  } else if (bTxtFormulaHasFocus) {
    putText(txtFormula().SelText());
  } else if (bTxtEditHasFocus) {
    putText(txtEdit().SelText());
  } else {
    for (int i = 0; i <= 15; ++i)
      if (bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
        putText(txtProperties(i).SelText());
        break;
      }
  }
  mnuEdit_Click();
}

void frmOrvaneDataSheet::mnuEditCut_Click() {
  Clipboard& clip = Services::clipboard();
  if (nets_.HasFocus(1) || nets_.HasFocus(2)) {
    clip.SetImage(Ctl<PictureBox>(nets_.HasFocus(1) ? "pctNet1" : "pctNet2").Surface());
  } else if (bfgDataHasFocus) {
    CutSelectionToClipboard();
  } else if (bTxtFormulaHasFocus) {
    clip.SetText(txtFormula().SelText());
    txtFormula().SelText("");
  } else {
    for (int i = 1; i <= 15; ++i)
      if (bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
        clip.SetText(txtProperties(i).SelText());
        txtProperties(i).SelText("");
        break;
      }
  }
  mnuEdit_Click();
}

void frmOrvaneDataSheet::mnuEditCopyAllProperties_Click() {
  std::string text;
  for (int i = 0; i <= 15; ++i) text += txtProperties(i).Text() + "\r\n";
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void frmOrvaneDataSheet::CopySelectionToClipboard() {
  std::string text;
  if (!clipboard_.GridActive()) {
    if (TextBox* box = NamedBox(*this, clipboard_.ActiveControl())) text = box->SelText();
  } else {
    Grid& grid = fgData();
    const int r1 = grid.Row(), c1 = grid.Col(), c2 = grid.ColSel();
    int r2 = grid.RowSel();
    if (r2 == grid.Rows() - 1) {
      // A whole column: the data rows only, and the selection shows it.
      QuietGuard quiet(bfgDataSelChangeDisabled);
      grid.RowSel(LastDataRow());
      r2 = LastDataRow();
    }
    text = cDataSheetClipboard::BlockText(grid, r1, c1, r2, c2);
  }
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void frmOrvaneDataSheet::CutSelectionToClipboard() {
  CopySelectionToClipboard();
  if (clipboard_.GridActive()) {
    ClearGridSelection();
    oFlexGridInterface->DataModifiedSinceLastSave(true);
    oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  } else if (TextBox* box = NamedBox(*this, clipboard_.ActiveControl())) {
    box->SelText("");
  }
}

void frmOrvaneDataSheet::ClearGridSelection() { cDataSheetClipboard::ClearSelection(fgData(), LastDataRow()); }

void frmOrvaneDataSheet::mnuEditPaste_Click() {
  Clipboard& clip = Services::clipboard();
  if (bfgDataHasFocus) {
    UndoRecordAllRows("FgData");
    PasteClipboardText();
    return;
  }
  if (bTxtFormulaHasFocus) {
    undo_.RecordFormula(txtFormula().Text());
    Mnu("mnuEditUndo").Visible(true);
    Mnu("mnuEditSep1").Visible(true);
    if (clip.HasText()) txtFormula().SelText(clip.GetText());
    return;
  }
  if (bTxtEditHasFocus) {
    if (clip.HasText()) txtEdit().SelText(clip.GetText());
    return;
  }
  std::array<std::string, 16> properties;
  for (int i = 0; i <= 15; ++i) properties[static_cast<size_t>(i)] = txtProperties(i).Text();
  undo_.RecordProperties(properties);
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
  if (!clip.HasText()) return;
  const std::string text = clip.GetText();
  int focused = -1;
  for (int i = 0; i <= 15; ++i)
    if (bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
      focused = i;
      break;
    }
  bool block = false;
  for (size_t k = 0; k + 1 < text.size(); ++k)
    if (text[k] == '\n' || text[k] == '\t') block = true;
  if (block) {
    int box = focused < 0 ? 0 : focused;
    std::string value = focused < 0 ? txtProperties(0).Text() : "";
    auto put = [&] { txtProperties(box).Text(box == 7 || box == 8 ? Separated(value) : value); };
    for (size_t k = 0; k < text.size(); ++k) {
      const char ch = text[k];
      if (ch == '\r') continue;
      if (ch == '\n' || ch == '\t') {
        put();
        if (box == 15) return;
        ++box;
        value = k + 1 < text.size() ? std::string() : txtProperties(box).Text();
        continue;
      }
      value += ch;
    }
    put();
    return;
  }
  if (focused < 0) return;
  TextBox& target = txtProperties(focused);
  target.SelText(text);
  std::string v = target.Text();
  if (!v.empty() && v.back() == '\n') v.pop_back();
  if (!v.empty() && v.back() == '\r') v.pop_back();
  if (focused == 7 || focused == 8) v = Separated(v);
  target.Text(v);
}

void frmOrvaneDataSheet::PasteClipboardText() {
  Clipboard& clip = Services::clipboard();
  const std::string raw = clip.HasText() ? clip.GetText() : std::string();
  if (raw.empty()) return;
  const std::string text = cDataSheetClipboard::PasteText(raw);
  if (!clipboard_.GridActive()) {
    if (TextBox* box = NamedBox(*this, clipboard_.ActiveControl())) box->SelText(text);
    return;
  }
  Grid& grid = fgData();
  const int r0 = grid.Row();
  const std::optional<cDataSheetClipboard::PastedRows> pasted =
      cDataSheetClipboard::PasteIntoGrid(grid, text, LastDataRow());
  if (!pasted) return;
  const int first = pasted->first, lastRow = pasted->last;
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  if (!bDataValidation) return;
  bDataValid = false;
  if (ValidateDataRows(first, lastRow)) {
    oFlexGridInterface_RefreshNet2();
    txtMsg().Text("Pasted data validated");
    RefreshFormula();
    int row = r0;
    oFlexGridInterface_RefreshNet1(row);
  } else {
    txtMsg().Text("Invalid data remaining in the database !");
    Services::MsgBox(
        "Invalid data remaining in the database !\r\nPlease check invalid data (marked in bold red)",
        vb::vbInformation, "Data Validation");
  }
}
