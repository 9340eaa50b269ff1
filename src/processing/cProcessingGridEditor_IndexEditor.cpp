// The in-place editor TxtEdit of working indexes: its keys, the filter of typed characters with
// the automatic separator, and the commit into the visible rows of the grid's selection.
#include "processing/cProcessingGridEditor.h"
#include "engines/PendingWork.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "geometry/AzertyDigit.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetSwitches.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingRunState.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/ShearRunParametersOf.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr int vbKeyEscape = 27, vbKeyReturn = 13, vbKeyUp = 38, vbKeyDown = 40;

bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> c;
  const int n = forms::TextBox::CharCount(text);
  for (int i = 0; i < n; ++i) c.push_back(forms::TextBox::CharSubstr(text, i, 1));
  return c;
}

}  // namespace

void cProcessingGridEditor::SetEditorTextQuietly(const std::string& text) {
  // On a move the editor shows the row's temporary index, not the cell it writes to: its Change
  // has no index in force to compare with, so only this flag tells the grid's text from typing.
  forms::QuietGuard quiet(bTxtEditSetByCode);
  views_.sheet.TxtEdit().Text(text);
}

void cProcessingGridEditor::ShowEditor(bool open) {
  bEditorOpen = open;
  views_.sheet.TxtEdit().Visible(open);
}

void cProcessingGridEditor::SetEditorLook() {
  auto& editor = views_.sheet.TxtEdit();
  editor.BackColor(0xFF0000);
  editor.ForeColor(0xFFFFFF);
  editor.FontBold(true);
}

bool cProcessingGridEditor::IndexTextAcceptable(const std::string& text) const {
  if (text.empty()) return true;
  // Major 0 to 99, the separator, minor 0 to 9.
  const std::vector<std::string> c = Characters(text);
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  if (c.size() == 3) return IsDigit(c[0]) && c[1] == sep && IsDigit(c[2]);
  if (c.size() == 4) return IsDigit(c[0]) && IsDigit(c[1]) && c[2] == sep && IsDigit(c[3]);
  return false;
}

void cProcessingGridEditor::SaveIndexUndo() {
  // The working indexes as they were, for the Edit menu's Undo.
  indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Change Indexes");
}

void cProcessingGridEditor::AfterIndexChange(bool changed) {
  if (!changed) return;
  ShowUpdatePending(flags_, &views_.sheet.cmdUpdate(), true);
  if (!flags_.bAutoUpdate) return;
  run_.WorkingIndexesEdited.Tell();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  // The data read again honour the general option on the uncertainties; the engine's other
  // checks are followed by them as before.
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  ShearRunParameters p = e.Parameters();
  p.UncertaintiesAfterOptim = switches_.bUncertaintiesAfterOptim;
  e.Parameters(p);
  worksheet_.TransferData(false);
  p = e.Parameters();
  p.UncertaintiesAfterOptim = true;
  e.Parameters(p);
}

void cProcessingGridEditor::WriteEditorTextToEditRow() {
  auto& grid = views_.sheet.DataNew();
  const std::string& text = views_.sheet.TxtEdit().Text();
  const std::string formatted = text.empty() ? text : mOrvaneMain::FormatSubsetIndex(text);
  const bool dataRow = lngEditRow >= grid.FixedRows() && lngEditRow <= grid.Rows() - 2;
  if (!dataRow || !IndexTextAcceptable(formatted)) {
    // Not an index: the cell keeps its index, the editor shows it again.
    if (dataRow) SetEditorTextQuietly(pg::RowsOf(grid).Text(lngEditRow, lngEditCol));
    return;
  }
  pg::RowsOf(grid).Text(lngEditRow, lngEditCol, formatted);
}

// ---- Keys of the editor -------------------------------------------------------------------------------

void cProcessingGridEditor::TxtEdit_KeyDown(int& KeyCode, int /*Shift*/) {
  auto& grid = views_.sheet.DataNew();
  const int top = std::min(grid.Row(), grid.RowSel());
  const int bottom = std::max(grid.Row(), grid.RowSel());
  const int first = grid.FixedRows(), last = grid.Rows() - 2;
  const bool showAll = views_.sheet.mnuViewShowNonSelectedSubsets().Checked();
  // A datum the marking left unselected (hidden unless every subset is shown).
  auto unselected = [&](int r) {
    const cProcessingRows& rows = pg::RowsOf(grid);
    return rows.Holds(r) && rows.Row(r).Mark == RowMark::Unselected;
  };
  auto focusGrid = [&] {
    if (grid.CanSetFocus()) grid.SetFocus();
  };
  switch (KeyCode) {
    case vbKeyEscape:
      ShowEditor(false);
      focusGrid();
      break;
    case vbKeyReturn: {
      ApplyEditedIndex();
      if (!showAll && unselected(grid.Row())) {
        int r = grid.Row();
        while (r < last && unselected(r)) ++r;
        grid.Row(r);
      }
      focusGrid();
      FgHighlightRowNew();
      HighlightDataOnGraphs();
      break;
    }
    case vbKeyUp: {
      ApplyEditedIndex();
      if (lngEditRow >= first && lngEditRow <= last) grid.Row(lngEditRow);
      FgUnhighlightRow(grid.Row());
      if (top > first) {
        int r = std::min(top - 1, last);
        if (!showAll)
          while (r > first && unselected(r)) --r;
        grid.Row(r);
        lngEditRow = r;
      } else {
        grid.Row(first);
      }
      FgHighlightRowNew();
      HighlightDataOnGraphs();
      break;
    }
    case vbKeyDown: {
      ApplyEditedIndex();
      FgUnhighlightRow(grid.Row());
      if (bottom < last) {
        int r = std::max(bottom + 1, first);
        if (!showAll)
          while (r < last && unselected(r)) ++r;
        grid.Row(r);
        lngEditRow = r;
      } else {
        grid.Row(bottom);
      }
      FgHighlightRowNew();
      HighlightDataOnGraphs();
      break;
    }
    default:
      break;
  }
}

void cProcessingGridEditor::TxtEdit_KeyPress(int& KeyAscii) {
  auto& editor = views_.sheet.TxtEdit();
  if (KeyAscii == vbKeyReturn) {
    KeyAscii = 0;  // committed on key-down; the editor is closed
    return;
  }
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  const int sepCode = static_cast<unsigned char>(sep[0]);
  KeyAscii = AzertyDigit(KeyAscii);
  switch (KeyAscii) {
    case ';':
    case ':': KeyAscii = sepCode; break;
    default: break;
  }
  if (KeyAscii == 8) return;  // Backspace
  const std::string text = editor.Text();
  if (KeyAscii == ',' || KeyAscii == '.') {
    KeyAscii = sepCode;
    if (text.find(sep) != std::string::npos) KeyAscii = 0;
  } else if (KeyAscii < '0' || KeyAscii > '9') {
    KeyAscii = 0;
  }
  // The separator follows the major index of one or two digits.
  const std::vector<std::string> c = Characters(text);
  const bool isSep = KeyAscii == sepCode;
  if (c.size() == 1 && isSep) {
    editor.SelStart(1);
  } else if (c.size() == 2 && c[1] != sep && !isSep) {
    editor.Text(text + sep);
    editor.SelStart(3);
  } else if (c.size() == 3 && c[2] != sep && c[1] != sep) {
    editor.Text(text + sep);
    editor.SelStart(4);
  }
}

void cProcessingGridEditor::TxtEdit_Change() {
  // Only what the user types marks the indexes changed, not the text the grid shows on a move.
  if (!bTxtEditSetByCode) switches_.bIndexChanged = true;
}

// ---- Commit ---------------------------------------------------------------------------------------

void cProcessingGridEditor::ApplyEditedIndex() {
  auto& grid = views_.sheet.DataNew();
  auto& editor = views_.sheet.TxtEdit();
  if (grid.CanSetFocus()) grid.SetFocus();  // hides the editor
  ShowEditor(false);
  SetEditorLook();

  const std::string text = editor.Text();
  const std::vector<std::string> c = Characters(text);
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  const int top = std::max(std::min(grid.Row(), grid.RowSel()), grid.FixedRows());
  const int bottom = std::min(std::max(grid.Row(), grid.RowSel()), grid.Rows() - 2);
  const int col = lngEditCol;

  // The new index of every row to write; none is written when one of them is no index.
  std::vector<std::pair<int, std::string>> writes;
  cProcessingRows& rows = pg::RowsOf(grid);
  for (int r = top; r <= bottom; ++r) {
    if (grid.RowHeight(r) == 0) continue;
    const std::string cell = rows.Text(r, col);
    if (text == cell) continue;
    std::string candidate;
    if (c.size() == 1) {
      if (cell.empty()) continue;  // no minor index to replace
      const std::vector<std::string> k = Characters(cell);
      for (std::size_t i = 0; i + 1 < k.size(); ++i) candidate += k[i];
      candidate += text;
    } else if (c.size() == 2) {
      candidate = c[1] == sep ? text : c[0] + sep + c[1];
    } else {
      candidate = text;
    }
    const std::string formatted = candidate.empty() ? candidate : mOrvaneMain::FormatSubsetIndex(candidate);
    if (!IndexTextAcceptable(formatted)) {
      const bool dataRow = lngEditRow >= grid.FixedRows() && lngEditRow <= grid.Rows() - 2;
      SetEditorTextQuietly(dataRow ? rows.Text(lngEditRow, col) : "");
      if (grid.CanSetFocus()) grid.SetFocus();
      return;
    }
    if (formatted != cell) writes.emplace_back(r, formatted);
  }

  SaveIndexUndo();
  {
    cProcessingRows::Update update(rows);
    for (const auto& [r, index] : writes) rows.Text(r, col, index);
  }
  AfterIndexChange(!writes.empty());
  if (grid.CanSetFocus()) grid.SetFocus();
}
