// The data worksheet's Cut, Copy, Copy All Properties and Paste: grid blocks as text (Tab between
// cells, CR LF between rows), the selected text of the value box, the cell editor and
// the site-property boxes, and the pictures of the two stereonets.
#include <algorithm>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {

// The compiled columns a changed orientation input makes stale.
bool PasteClearsCompiled(int c) {
  return (c >= 15 && c <= 19) || (c >= 22 && c <= 26) || (c >= 29 && c <= 38);
}

std::string Separated(std::string text) {
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  for (char& ch : text)
    if (ch == ',' || ch == '.') ch = sep[0];
  return text;
}

}  // namespace

namespace {
// The box named by strActiveControl ("Properties n", "Formula", "Edit"); nullptr for another.
TextBox* NamedBox(frmOrvaneDataSheet& ws, const std::string& name) {
  static const std::string props = "Properties ";
  if (name.rfind(props, 0) == 0) {
    try {
      const int i = std::stoi(name.substr(props.size()));
      if (i >= 0 && i <= 15) return &ws.txtProperties(i);
    } catch (const std::exception&) {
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
  if (bNet1HasFocus || bNet2HasFocus) {
    clip.Clear();
    clip.SetImage(Ctl<PictureBox>(bNet1HasFocus ? "pctNet1" : "pctNet2").Surface());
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
  if (bNet1HasFocus || bNet2HasFocus) {
    clip.SetImage(Ctl<PictureBox>(bNet1HasFocus ? "pctNet1" : "pctNet2").Surface());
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
  if (strActiveControl != "FlexGrid") {
    if (TextBox* box = NamedBox(*this, strActiveControl)) text = box->SelText();
  } else {
    Grid& grid = fgData();
    int r1 = grid.Row(), c1 = grid.Col(), r2 = grid.RowSel(), c2 = grid.ColSel();
    if (r2 == grid.Rows() - 1) {
      // A whole column: the data rows only, and the selection shows it.
      QuietGuard quiet(bfgDataSelChangeDisabled);
      grid.RowSel(LastDataRow());
      r2 = LastDataRow();
    }
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    bool firstRow = true;
    for (int r = std::max(r1, 0); r <= r2 && r < grid.Rows(); ++r) {
      if (IsDeletedRow(grid, r)) continue;
      if (!firstRow) text += "\r\n";
      firstRow = false;
      bool firstCell = true;
      for (int c = std::max(c1, 0); c <= c2 && c < grid.Cols(); ++c) {
        if (c == colPlane1Pitch || c == colPlane2Pitch) continue;
        if (!firstCell) text += '\t';
        firstCell = false;
        text += grid.TextMatrix(r, c);
      }
    }
  }
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void frmOrvaneDataSheet::CutSelectionToClipboard() {
  CopySelectionToClipboard();
  if (strActiveControl == "FlexGrid") {
    ClearGridSelection();
    oFlexGridInterface->DataModifiedSinceLastSave(true);
    oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  } else if (TextBox* box = NamedBox(*this, strActiveControl)) {
    box->SelText("");
  }
}

void frmOrvaneDataSheet::ClearGridSelection() {
  Grid& grid = fgData();
  int r1 = grid.Row(), c1 = grid.Col(), r2 = grid.RowSel(), c2 = grid.ColSel();
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  r1 = std::max(r1, grid.FixedRows());
  const int last = LastDataRow();
  for (int r = r1; r <= r2 && r < grid.Rows(); ++r) {
    for (int c = std::max(c1, 0); c <= c2 && c < kFirstCompiledCol; ++c) grid.TextMatrix(r, c, "");
    if (c1 <= colId && c2 >= colSubsetInput)
      for (int c = colSubsetInput; c <= colSet1TempSubset; ++c) grid.TextMatrix(r, c, "");
    // An emptied input from the format to the subset leaves the row's results stale: the row
    // is to be validated again and shows no compiled values meanwhile.
    if (r <= last && !IsDeletedRow(grid, r) && c1 <= colSubsetInput && c2 >= colFormat) {
      grid.TextMatrix(r, colRowState, "0");
      for (int c = kFirstCompiledCol; c <= kLastCompiledCol; ++c)
        if ((c >= 15 && c <= 19) || (c >= 22 && c <= 26) || c >= 29)
          grid.TextMatrix(r, c, "");
    }
  }
}

void frmOrvaneDataSheet::mnuEditPaste_Click() {
  Clipboard& clip = Services::clipboard();
  if (bfgDataHasFocus) {
    UndoRecordAllRows("FgData");
    PasteClipboardText();
    return;
  }
  if (bTxtFormulaHasFocus) {
    strUndoFormula = txtFormula().Text();
    Mnu("mnuEditUndo").Visible(true);
    Mnu("mnuEditSep1").Visible(true);
    if (clip.HasText()) txtFormula().SelText(clip.GetText());
    return;
  }
  if (bTxtEditHasFocus) {
    if (clip.HasText()) txtEdit().SelText(clip.GetText());
    return;
  }
  for (int i = 0; i <= 15; ++i) strUndoProperties[static_cast<size_t>(i)] = txtProperties(i).Text();
  strUndoAction = "AllProperties";
  bPropertiesPasted = true;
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
  std::string text = clip.HasText() ? clip.GetText() : std::string();
  std::replace(text.begin(), text.end(), '/', '\t');
  if (text.empty()) return;
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  else if (!text.empty() && text.back() == '\n')
    text.pop_back();
  if (strActiveControl != "FlexGrid") {
    if (TextBox* box = NamedBox(*this, strActiveControl)) box->SelText(text);
    return;
  }
  Grid& grid = fgData();
  const int last = LastDataRow();
  const int r0 = grid.Row(), c0 = grid.Col();
  int first = r0, lastRow = r0;
  auto staleRow = [&](int r) {
    for (int c = kFirstCompiledCol; c <= 38; ++c)
      if (PasteClearsCompiled(c)) grid.TextMatrix(r, c, "");
    grid.TextMatrix(r, colRowState, "0");
  };
  if (grid.RowSel() != r0) {
    // One value down the current column of the selected rows.
    const std::string value = text.substr(0, text.find_first_of("\t\r\n"));
    first = std::min(r0, grid.RowSel());
    lastRow = std::min(std::max(r0, grid.RowSel()), last);
    if (c0 <= colComments)
      for (int r = std::max(first, grid.FixedRows()); r <= lastRow; ++r) grid.TextMatrix(r, c0, value);
  } else {
    if (r0 < grid.FixedRows() || r0 > last) return;
    const bool orientation = c0 >= colFormat && c0 <= colSlipSense;
    if (c0 <= colComments) grid.TextMatrix(r0, c0, "");
    if (orientation) staleRow(r0);
    int dr = 0, dc = 0;
    char previous = 0;
    for (const char ch : text) {
      if (r0 + dr > last) break;
      const int r = r0 + dr;
      if (ch == '\t') {
        ++dc;
        if (c0 + dc <= colComments) grid.TextMatrix(r, c0 + dc, "");
      } else if (ch == '\r' || (ch == '\n' && previous != '\r')) {
        // A line feed alone breaks the row as well; CR LF counts once.
        ++dr;
        dc = 0;
        if (r0 + dr <= last) {
          if (c0 <= colComments) grid.TextMatrix(r0 + dr, c0, "");
          if (orientation) staleRow(r0 + dr);
        }
      } else if (ch != '\n') {
        if (c0 + dc <= colComments) grid.TextMatrix(r, c0 + dc, grid.TextMatrix(r, c0 + dc) + ch);
      }
      previous = ch;
    }
    lastRow = std::min(r0 + dr, last);
  }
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
