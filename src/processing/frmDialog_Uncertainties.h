#pragma once
// "Uncertainties": the floating box that shows the optimisation tab's uncertainty table when the
// tab is too low for its frame "Stand. dev. && Uncertainties". It has no commands of its own;
// TransferForm copies the worksheet's table in, and closing it raises FormUnloaded.
#include <array>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class Frame;
class Label;
}  // namespace forms
class frmOrvaneProcessingSheet;

class frmDialog_Uncertainties : public forms::Form {
 public:
  frmDialog_Uncertainties();

  // The captions of the tab's uncertainty table (kShearUncertaintyValues) and the back colours of
  // its angles and SHmax difference.
  void TransferForm(frmOrvaneProcessingSheet& fForm);

  forms::Event<> FormUnloaded;

  forms::Frame& fraUncertainties;
  // lblUncValue(i): 0 the header "Stress Axis", 1-20 the table (nullptr at 11 and 19).
  std::array<forms::Label*, 21> lblUncValue{};
  // Row and column captions: "σ1", "σ2", "σ3", "R'", "SH", "Av. Unc.", "1σ", "Ang.", "Diff.".
  std::array<forms::Label*, 9> lblUncCaption{};
};
