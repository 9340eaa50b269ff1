#pragma once
// "Marking a Tensor Solution": a modeless dialog asking for the label (at most 10 characters) and
// a comment under which the current tensor is stored. "OK" raises cmdOK(label, comment) and
// closes the dialog; "Cancel" closes it; every closing raises QueryUnload.
#include <string>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Label;
class TextBox;
}  // namespace forms

class frmDialog_InputTensorLabel : public forms::Form {
 public:
  frmDialog_InputTensorLabel();

  forms::Event<const std::string&, const std::string&> cmdOK;  // TensorLabel, Comment
  forms::Event<> QueryUnloadEvent;

  forms::Label& lblTensorLabel;
  forms::TextBox& txtTensorLabel;
  forms::Label& lblComment;
  forms::TextBox& txtComment;
  forms::CommandButton& OKButton;
  forms::CommandButton& CancelButton;
};
