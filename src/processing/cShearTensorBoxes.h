#pragma once
// The optimisation tab's tensor boxes and bars as a view of the current tensor: the three axes,
// the three magnitudes, Phi (two boxes, two bars), R and R' (a box and a bar each) show the value
// as the optimisation engine holds it once given (defaults and limits of each box), every time
// the value changes: each box whose field shows another text than the view last wrote (every box
// the first time). A box the user is typing in keeps the text typed while that text reads as the
// value's field. The controls' handlers find the value in force in what is written and run
// nothing, so the view writes with no quiet flag.
//
// Each field crosses text at this edge only: one formatter here, one parser in stress_text
// (ParseAxis, ParseMagnitude, ParseRatio, ParseRegimeIndex).
#include <cstddef>
#include <string>
#include <unordered_map>

#include "geometry/GivenStressTensor.h"

class cProcessingCurrentTensor;
class cShearTabView;
namespace forms {
class TextBox;
}

class cShearTensorBoxes {
 public:
  cShearTensorBoxes(const cShearTabView& view, cProcessingCurrentTensor& tensor);
  ~cShearTensorBoxes();
  cShearTensorBoxes(const cShearTensorBoxes&) = delete;
  cShearTensorBoxes& operator=(const cShearTensorBoxes&) = delete;

  // Writes every box and bar from the value, also those whose field shows as last written.
  void Show();

  // The box the user is typing in while it is typed (nullptr: none).
  class Typing {
   public:
    Typing(cShearTensorBoxes& boxes, forms::TextBox& box);
    ~Typing();
    Typing(const Typing&) = delete;
    Typing& operator=(const Typing&) = delete;

   private:
    cShearTensorBoxes& boxes_;
    forms::TextBox* before_;
  };

  // The tensor as its boxes show it: each field as the optimisation engine holds it once given
  // (defaults, limits), a ratio within its limits in the decimals the value has it.
  static GivenStressTensor Shown(const GivenStressTensor& value);
  // The formatters: each field of a shown tensor as its box shows it.
  static std::string AxisText(const GivenStressTensor& held, std::size_t k);
  static std::string MagnitudeText(const GivenStressTensor& held, std::size_t k);
  static std::string PhiText(const GivenStressTensor& held);
  static std::string RText(const GivenStressTensor& held);
  static std::string RPrimeText(const GivenStressTensor& held);
  // The bar positions (hundredths) of the ratios shown; -1 when the ratio shows no number.
  static int PhiBar(const GivenStressTensor& held);
  static int RBar(const GivenStressTensor& held);
  static int RPrimeBar(const GivenStressTensor& held);

 private:
  // The boxes of the fields that show another text than last written (all of them when all).
  void Refresh(bool all);
  // The box shows text when it differs from what the box was last given; a box being typed in
  // keeps its text while that reads as the value. True when the box was given the text.
  bool Write(forms::TextBox& box, const std::string& text, bool readsAsValue, bool all);

  const cShearTabView& view_;
  cProcessingCurrentTensor& tensor_;
  int observer_ = 0;
  forms::TextBox* typing_ = nullptr;
  bool shown_ = false;                                           // written once
  std::unordered_map<const forms::TextBox*, std::string> written_;  // each box's text as last given
};
