#pragma once
// The graphic properties dialog of the processing worksheet: a modeless window editing the
// worksheet's four graphic property arrays (fills, outlines, widths, dash patterns, slip arrows,
// symbol sizes, colours) through controls indexed by slot: chkBooleans(i), cmdColor(i),
// txtInteger(i) with vscIntStep(i), txtSingle(i) with vscSngStep(i), the line-style buttons
// cmdLineStyle(0) (dashed) and (1) (dotted) and the list cmbSlipArrowHead. Each change reaches the
// opener through Apply at once while "Real time" is ticked, else when the user presses "Apply".
// "OK && Save" stores the keyed slots; Load and Reset replace them by the stored values or the
// defaults.
#include "engines/GraphicArrays.h"
#include "graphics/cGraphicPropertyDialog.h"
#include "processing/cProcessingGraphicDialogs.h"

class frmDialog_GraphicProperties : public cGraphicPropertyDialog, public cGraphicPropertiesDialog {
 public:
  frmDialog_GraphicProperties();

  // The one function that creates every control of the window.
  void CreateControls();

  // Slots 0 to 31 (std::out_of_range for another index); the setters store only.
  void GraphicBooleans(int i, bool v) override { values_.Booleans.at(Slot(i)) = v; }
  bool GraphicBooleans(int i) const override { return values_.Booleans.at(Slot(i)); }
  void GraphicIntegers(int i, int v) override { values_.Integers.at(Slot(i)) = v; }
  int GraphicIntegers(int i) const override { return values_.Integers.at(Slot(i)); }
  void GraphicSingles(int i, float v) override { values_.Singles.at(Slot(i)) = v; }
  float GraphicSingles(int i) const override { return values_.Singles.at(Slot(i)); }
  void GraphicLongs(int i, forms::Color v) override { values_.Longs.at(Slot(i)) = v; }
  forms::Color GraphicLongs(int i) const override { return values_.Longs.at(Slot(i)); }
  const GraphicArrays& Values() const { return values_; }

  void InitialiseControls() override;
  forms::Form& Window() override { return *this; }

  // The stored values into the arrays (Load), the arrays into the store then the controls
  // refilled (OK && Save), the defaults (Reset).
  void LoadGraphicPropertiesSettings();
  void SaveGraphicPropertiesSettings();
  void ResetGraphicProperties();

  static constexpr int kBooleanSlots[16] = {0, 1, 2, 4, 5, 6, 7, 8, 15, 16, 18, 21, 24, 27, 28, 29};
  static constexpr int kIntegerSlots[5] = {7, 8, 10, 11, 12};
  static constexpr int kSingleSlots[21] = {0, 1, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 20, 27, 28, 29, 30, 31};
  static constexpr int kColourSlots[22] = {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28, 29, 30, 31};

 private:
  static std::size_t Slot(int i);
  void WireEvents();
  float& SingleSlot(int slot) override { return values_.Singles.at(Slot(slot)); }
  int& IntegerSlot(int slot) override { return values_.Integers.at(Slot(slot)); }
  void RaiseApply() override { Apply(); }
  void ShowLineControls(int slot);
  void chkBooleans_Click(int slot);
  void cmdColor_Click(int slot);
  void cmdLineStyle_Click(int index);
  void cmbSlipArrowHead_Click();
  void cmdOK_Click();
  void cmdLoad_Click();
  void cmdReset_Click();

  GraphicArrays values_;
};
