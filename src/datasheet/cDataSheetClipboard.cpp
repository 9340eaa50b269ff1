#include "datasheet/cDataSheetClipboard.h"

#include <algorithm>

#include "datamodel/mDataModelText.h"
#include "datasheet/DataGridColumns.h"
#include "platform/forms/Grid.h"
#include <string>
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace DataGridColumns;

namespace {

// The compiled columns a changed orientation input makes stale.
bool PasteClearsCompiled(int c) {
  return (c >= 15 && c <= 19) || (c >= 22 && c <= 26) || (c >= 29 && c <= 38);
}

}  // namespace

std::string cDataSheetClipboard::BlockText(const forms::Grid& grid, int r1, int c1, int r2, int c2) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  std::string text;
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
  return text;
}

void cDataSheetClipboard::ClearSelection(forms::Grid& grid, int lastDataRow) {
  int r1 = grid.Row(), c1 = grid.Col(), r2 = grid.RowSel(), c2 = grid.ColSel();
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  r1 = std::max(r1, grid.FixedRows());
  const int last = lastDataRow;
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

std::string cDataSheetClipboard::PasteText(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\t');
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  else if (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

std::optional<cDataSheetClipboard::PastedRows> cDataSheetClipboard::PasteIntoGrid(forms::Grid& grid,
                                                                                  const std::string& text,
                                                                                  int lastDataRow) {
  const int last = lastDataRow;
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
    if (r0 < grid.FixedRows() || r0 > last) return std::nullopt;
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
  return PastedRows{first, lastRow};
}

using namespace forms;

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
    const std::optional<int> i = mDataModelText::LeadingInteger(name.substr(props.size()));
    if (i && *i >= 0 && *i <= 15) return &ws.txtProperties(*i);
    return nullptr;
  }
  if (name == "Formula") return &ws.txtFormula();
  if (name == "Edit") return &ws.txtEdit();
  return nullptr;
}
}  // namespace

void cDataSheetClipboard::Copy(frmOrvaneDataSheet& ws) {
  Clipboard& clip = Services::clipboard();
  auto putText = [&clip](const std::string& t) {
    clip.Clear();
    clip.SetText(t);
  };
  if (ws.nets_.HasFocus(1) || ws.nets_.HasFocus(2)) {
    clip.Clear();
    clip.SetImage(ws.Ctl<PictureBox>(ws.nets_.HasFocus(1) ? "pctNet1" : "pctNet2").Surface());
  } else if (ws.bfgDataHasFocus) {
    CopySelection(ws);
  } else if (ws.bTxtFormulaHasFocus) {
    putText(ws.txtFormula().SelText());
  } else if (ws.bTxtEditHasFocus) {
    putText(ws.txtEdit().SelText());
  } else {
    for (int i = 0; i <= 15; ++i)
      if (ws.bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
        putText(ws.txtProperties(i).SelText());
        break;
      }
  }
  ws.mnuEdit_Click();
}

void cDataSheetClipboard::Cut(frmOrvaneDataSheet& ws) {
  Clipboard& clip = Services::clipboard();
  if (ws.nets_.HasFocus(1) || ws.nets_.HasFocus(2)) {
    clip.SetImage(ws.Ctl<PictureBox>(ws.nets_.HasFocus(1) ? "pctNet1" : "pctNet2").Surface());
  } else if (ws.bfgDataHasFocus) {
    CutSelection(ws);
  } else if (ws.bTxtFormulaHasFocus) {
    clip.SetText(ws.txtFormula().SelText());
    ws.txtFormula().SelText("");
  } else {
    for (int i = 1; i <= 15; ++i)
      if (ws.bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
        clip.SetText(ws.txtProperties(i).SelText());
        ws.txtProperties(i).SelText("");
        break;
      }
  }
  ws.mnuEdit_Click();
}

void cDataSheetClipboard::CopyAllProperties(frmOrvaneDataSheet& ws) {
  std::string text;
  for (int i = 0; i <= 15; ++i) text += ws.txtProperties(i).Text() + "\r\n";
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void cDataSheetClipboard::CopySelection(frmOrvaneDataSheet& ws) {
  std::string text;
  if (!GridActive()) {
    if (TextBox* box = NamedBox(ws, ActiveControl())) text = box->SelText();
  } else {
    Grid& grid = ws.fgData();
    const int r1 = grid.Row(), c1 = grid.Col(), c2 = grid.ColSel();
    int r2 = grid.RowSel();
    if (r2 == grid.Rows() - 1) {
      // A whole column: the data rows only, and the selection shows it.
      QuietGuard quiet(ws.bfgDataSelChangeDisabled);
      grid.RowSel(ws.LastDataRow());
      r2 = ws.LastDataRow();
    }
    text = cDataSheetClipboard::BlockText(grid, r1, c1, r2, c2);
  }
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetText(text);
}

void cDataSheetClipboard::CutSelection(frmOrvaneDataSheet& ws) {
  CopySelection(ws);
  if (GridActive()) {
    ws.ClearGridSelection();
    ws.oFlexGridInterface->DataModifiedSinceLastSave(true);
    ws.oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  } else if (TextBox* box = NamedBox(ws, ActiveControl())) {
    box->SelText("");
  }
}

void cDataSheetClipboard::Paste(frmOrvaneDataSheet& ws) {
  Clipboard& clip = Services::clipboard();
  if (ws.bfgDataHasFocus) {
    ws.UndoRecordAllRows("FgData");
    PasteClipboard(ws);
    return;
  }
  if (ws.bTxtFormulaHasFocus) {
    ws.undo_.RecordFormula(ws.txtFormula().Text());
    ws.Mnu("mnuEditUndo").Visible(true);
    ws.Mnu("mnuEditSep1").Visible(true);
    if (clip.HasText()) ws.txtFormula().SelText(clip.GetText());
    return;
  }
  if (ws.bTxtEditHasFocus) {
    if (clip.HasText()) ws.txtEdit().SelText(clip.GetText());
    return;
  }
  std::array<std::string, 16> properties;
  for (int i = 0; i <= 15; ++i) properties[static_cast<size_t>(i)] = ws.txtProperties(i).Text();
  ws.undo_.RecordProperties(properties);
  ws.Mnu("mnuEditUndo").Visible(true);
  ws.Mnu("mnuEditSep1").Visible(true);
  if (!clip.HasText()) return;
  const std::string text = clip.GetText();
  int focused = -1;
  for (int i = 0; i <= 15; ++i)
    if (ws.bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
      focused = i;
      break;
    }
  bool block = false;
  for (size_t k = 0; k + 1 < text.size(); ++k)
    if (text[k] == '\n' || text[k] == '\t') block = true;
  if (block) {
    int box = focused < 0 ? 0 : focused;
    std::string value = focused < 0 ? ws.txtProperties(0).Text() : "";
    auto put = [&] { ws.txtProperties(box).Text(box == 7 || box == 8 ? Separated(value) : value); };
    for (size_t k = 0; k < text.size(); ++k) {
      const char ch = text[k];
      if (ch == '\r') continue;
      if (ch == '\n' || ch == '\t') {
        put();
        if (box == 15) return;
        ++box;
        value = k + 1 < text.size() ? std::string() : ws.txtProperties(box).Text();
        continue;
      }
      value += ch;
    }
    put();
    return;
  }
  if (focused < 0) return;
  TextBox& target = ws.txtProperties(focused);
  target.SelText(text);
  std::string v = target.Text();
  if (!v.empty() && v.back() == '\n') v.pop_back();
  if (!v.empty() && v.back() == '\r') v.pop_back();
  if (focused == 7 || focused == 8) v = Separated(v);
  target.Text(v);
}

void cDataSheetClipboard::PasteClipboard(frmOrvaneDataSheet& ws) {
  Clipboard& clip = Services::clipboard();
  const std::string raw = clip.HasText() ? clip.GetText() : std::string();
  if (raw.empty()) return;
  const std::string text = cDataSheetClipboard::PasteText(raw);
  if (!GridActive()) {
    if (TextBox* box = NamedBox(ws, ActiveControl())) box->SelText(text);
    return;
  }
  Grid& grid = ws.fgData();
  const int r0 = grid.Row();
  const std::optional<cDataSheetClipboard::PastedRows> pasted =
      cDataSheetClipboard::PasteIntoGrid(grid, text, ws.LastDataRow());
  if (!pasted) return;
  const int first = pasted->first, lastRow = pasted->last;
  ws.oFlexGridInterface->DataModifiedSinceLastSave(true);
  ws.oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  if (!ws.bDataValidation) return;
  ws.bDataValid = false;
  if (ws.ValidateDataRows(first, lastRow)) {
    ws.oFlexGridInterface_RefreshNet2();
    ws.txtMsg().Text("Pasted data validated");
    ws.RefreshFormula();
    int row = r0;
    ws.oFlexGridInterface_RefreshNet1(row);
  } else {
    ws.txtMsg().Text("Invalid data remaining in the database !");
    Services::MsgBox(
        "Invalid data remaining in the database !\r\nPlease check invalid data (marked in bold red)",
        vb::vbInformation, "Data Validation");
  }
}
