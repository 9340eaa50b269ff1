// Separation of the data the current tensor does not explain: the threshold of mean + k
// standard deviations, the count of the data beyond it, their move into the rejected-data
// subset and the undo of the last move.
#include "engines/cProcessingShearInterface.h"
#include "engines/mEngineControls.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"

namespace pg = ProcessingGridColumns;

namespace {

using mEngineControls::Reach;

std::string CaptionOf(forms::Form* sheet, const char* name, int index) {
  auto* l = Reach<forms::Label>(sheet, name, index);
  return l ? l->Caption() : std::string();
}

void Caption(forms::Form* sheet, const char* name, int index, const std::string& text) {
  if (auto* l = Reach<forms::Label>(sheet, name, index)) l->Caption(text);
}

void Enable(forms::Form* sheet, const char* name, int index, bool v) {
  if (auto* c = Reach<forms::Control>(sheet, name, index)) c->Enabled(v);
}

// Row key of a grid row, -1 when its column 1 holds none.
int RowKey(const forms::Grid& grid, int r) {
  const std::string& text = grid.TextMatrix(r, pg::colRowKey);
  if (!mOrvaneMain::IsNumericText(text)) return -1;
  return static_cast<int>(
      mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
}

void SetBold(forms::Grid& grid, int r, int c, bool bold) {
  grid.Row(r);
  grid.Col(c);
  grid.CellFontBold(bold);
}

}  // namespace

float cProcessingShearInterface::SeparationFactor(float mean, float SD, float maximum,
                                                  bool oneByOne) {
  if (SD <= 0.0f) return 0.0f;
  const double k = (double(maximum) - mean) / (oneByOne ? double(SD) : 2.0 * SD);
  return static_cast<float>(mOrvaneMain::RoundHalfEven(k - 0.05, 1));
}

void cProcessingShearInterface::ShearCountSeparateData(bool bSeparate, bool bUpdateTreshold) {
  forms::Grid* grid = Grid();
  if (!grid) return;
  auto step = [](auto&& work) { forms::TryStep(work); };
  forms::Form* sheet = Sheet;

  // The threshold is built from the statistics of the column it is compared with.
  float mean = 0, SD = 0, maximum = 0;
  step([&] {
    if (ShearHistoFunction) {
      mean = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShear", 58));
      SD = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShear", 59));
      maximum = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShear", 60));
    } else {
      mean = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShearAlpha", 1));
      SD = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShearAlpha", 3));
      maximum = mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblShearAlpha", 5));
    }
  });
  if (bUpdateTreshold)
    step([&] {
      auto* oneByOne = Reach<forms::CheckBox>(sheet, "chkSmoothing", 6);
      const float k = SeparationFactor(mean, SD, maximum, oneByOne && oneByOne->Value() == 1);
      bool spare = false;
      forms::QuietGuard quiet(Link ? Link->Flags().bShearvscTreshold_ChangeDesactivate : spare);
      if (auto* bar = Reach<forms::ScrollBar>(sheet, "vscFunctionStep", 0)) {
        bar->Max(static_cast<int>(mOrvaneMain::RoundHalfEven(double(k) * 10.0, 0)));
        bar->Min(0);
        bar->Value(0);
      }
      if (auto* box = Reach<forms::TextBox>(sheet, "txtFunctionStep", 0))
        box->Text(mOrvaneMain::SingleToLocaleString(k));
    });
  step([&] {
    float k = 0;
    if (auto* box = Reach<forms::TextBox>(sheet, "txtFunctionStep", 0))
      k = mOrvaneMain::SingleFromString(box->Text());
    const float threshold =
        static_cast<float>(mOrvaneMain::RoundHalfEven(double(SD) * k + mean, 2));
    Caption(sheet, "lblFunctionTreshold", -1, mOrvaneMain::SingleToLocaleString(threshold));
  });
  bool warningAllowed = true;
  const std::string rejected = IndexRejectedData;
  if (bSeparate)
    step([&] {
      if (auto* tree = Reach<forms::TreeView>(sheet, "tvwSubsetManager"))
        for (forms::TreeNode* node : tree->Nodes()) {
          const std::string& key = node->Key();
          if (key.rfind("Subset", 0) == 0 && !rejected.empty() && key.size() >= rejected.size() &&
              key.compare(key.size() - rejected.size(), rejected.size(), rejected) == 0)
            node->Checked(false);
        }
      ++SeparationStep;
    });

  int count = 0;
  grid->Redraw(false);
  const int rememberedCol = grid->Col(), rememberedRow = grid->Row();
  const float threshold =
      mOrvaneMain::SingleFromString(CaptionOf(sheet, "lblFunctionTreshold", -1));
  const int valueCol = ShearHistoFunction ? 22 : 17;
  for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
    step([&] {
      const float value = mOrvaneMain::SingleFromString(grid->TextMatrix(r, valueCol));
      if (value <= threshold) {
        SetBold(*grid, r, 17, false);
        SetBold(*grid, r, 22, false);
        return;
      }
      if (!bSeparate) {
        ++count;
        SetBold(*grid, r, 17, true);
        SetBold(*grid, r, 22, true);
        return;
      }
      const int key = RowKey(*grid, r);
      const std::string index = grid->TextMatrix(r, pg::colWorkingIndex);
      if (key >= 0 && key < static_cast<int>(SeparationHistory.size())) {
        SeparationHistory[static_cast<size_t>(key)][1] = index;
        SeparationHistory[static_cast<size_t>(key)][2] = std::to_string(SeparationStep);
      }
      if (index.size() > 2) {
        const std::string moved = index.substr(0, index.size() - 1) + rejected;
        if (index == moved) {
          if (warningAllowed && bMsg_DataSeparation) {
            warningAllowed = false;
            if (Services::MsgBox("Minor Index for rejected data is the same as for the data "
                                 "selected !\r\nNo separation will be performed.\r\n"
                                 "To desactivate this message, press Cancel",
                                 vb::vbOKCancel, "Data separation") == vb::vbCancel)
              bMsg_DataSeparation = false;
          }
        } else {
          grid->TextMatrix(r, pg::colWorkingIndex, moved);
        }
      }
      SetBold(*grid, r, 17, false);
      SetBold(*grid, r, 22, false);
      grid->TextMatrix(r, pg::colMisfit, "");
      grid->TextMatrix(r, pg::colFunctionValue, "");
    });
  }
  grid->Col(rememberedCol);
  grid->Row(rememberedRow);
  grid->Redraw(true);

  if (!bSeparate) {
    Caption(sheet, "lblShearNonCompatibleData", -1, std::to_string(count));
    Caption(sheet, "lblShearCompatibleData", -1, std::to_string(ne - count));
    return;
  }
  step([&] {
    Enable(sheet, "cmdShearPreviousSeparation", 0, true);
    Enable(sheet, "cmdShearPreviousSeparation", 1, true);
    Enable(sheet, "mnuPrevious", -1, true);
  });
  step([&] {
    if (!Link) return;
    Link->MarkSelectedData(false);
    Link->ShowNonSelectedSubsets();
    Link->HighlightSelectedSubsets();
  });
  if (ResetInitialDataNumber == 0) ResetInitialDataNumber = ne;
  step([&] { TransferData(false, false); });
}

void cProcessingShearInterface::ShearPreviousSeparation() {
  forms::Grid* grid = Grid();
  if (!grid) return;
  forms::Form* sheet = Sheet;
  try {
    const std::string step = std::to_string(SeparationStep);
    for (int r = grid->FixedRows(); r <= grid->Rows() - 2; ++r) {
      const int key = RowKey(*grid, r);
      if (key < 0 || key >= static_cast<int>(SeparationHistory.size())) continue;
      auto& record = SeparationHistory[static_cast<size_t>(key)];
      if (record[2] != step) continue;
      std::string index = record[1];
      if (index.size() == 1) index += mOrvaneMain::DecimalSeparator + "0";
      grid->TextMatrix(r, pg::colWorkingIndex, index);
      // The records of the undone step go, so a later step of the same number starts clean.
      record[1].clear();
      record[2].clear();
    }
    if (Link) {
      Link->MarkSelectedData(false);
      Link->ShowNonSelectedSubsets();
      Link->HighlightSelectedSubsets();
    }
    TransferData(false, false);
    std::string ratio;
    if (ResetInitialDataNumber >= 1)
      ratio = mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(
                  double(ne) / double(ResetInitialDataNumber) * 100.0, 1))) +
              " %";
    Caption(sheet, "lblShearUsedDataRatio", 0, ratio);
    Caption(sheet, "lblShearUsedDataRatio", 1, ratio);
    if (SeparationStep > 0) --SeparationStep;
    if (SeparationStep == 0) {
      Enable(sheet, "cmdShearPreviousSeparation", 0, false);
      Enable(sheet, "mnuPrevious", -1, false);
      Enable(sheet, "cmdShearPreviousSeparation", 1, false);
    }
  } catch (const std::exception&) {
    Services::MsgBox("ShearPreviousSeparation");
  }
}
