#pragma once
// The graphic size dialog of the processing worksheet: a modeless fixed tool dialog with five
// sizes. Clicking a size raises Apply(index) at once; "Close" unloads it, and unloading raises
// FormUnload. It opens on "Large (def.)", whatever size is in force.
#include <array>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class OptionButton;
}  // namespace forms

class frmDialog_GraphicSize : public forms::Form {
 public:
  frmDialog_GraphicSize();

  forms::Event<int> Apply;  // intGraphicSize: the index of the chosen button
  forms::Event<> FormUnload;

  forms::Frame& FraGraphicSize;
  std::array<forms::OptionButton*, 5> OptGraphicSize{};
  forms::CommandButton& CancelButton;

 private:
  void Form_Load();
  void FitClientArea();
  bool bLoading = false;
};
