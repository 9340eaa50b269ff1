/*
 * Asks for a label and a comment and hands both to the opener through the cmdOK event, storing
 * nothing itself. Either button ends in UnloadForm, and closing raises QueryUnloadEvent, so after
 * "OK" the opener receives cmdOK first.
 */
#include "processing/frmDialog_InputTensorLabel.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

frmDialog_InputTensorLabel::frmDialog_InputTensorLabel()
    : forms::Form("frmDialog_InputTensorLabel"),
      lblTensorLabel(Add<forms::Label>("lblTensorLabel")),
      txtTensorLabel(Add<forms::TextBox>("txtTensorLabel")),
      lblComment(Add<forms::Label>("lblComment")),
      txtComment(Add<forms::TextBox>("txtComment")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Marking a Tensor Solution");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 4695, 2460);
  lblTensorLabel.Caption("Label  (max. 10 characters)");
  lblTensorLabel.Move(120, 120, 2160, 255);
  txtTensorLabel.MaxLength(10);
  txtTensorLabel.Move(2400, 90, 1455, 285);
  lblComment.Caption("Comment");
  lblComment.Move(120, 540, 2160, 255);
  txtComment.Move(120, 810, 4215, 285);  // a margin as wide as the left one
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(1080, 1440, 1095, 375);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(2400, 1440, 1095, 375);
  OKButton.Click = [this] {
    // The texts are copied before the event is raised, so the handler's references stay valid even
    // if it changes the boxes.
    const std::string label = txtTensorLabel.Text(), comment = txtComment.Text();
    cmdOK(label, comment);
    UnloadForm();
  };
  CancelButton.Click = [this] { UnloadForm(); };
  // The cancel argument is ignored, so this handler does not prevent the closing.
  QueryUnload = [this](int&, int) { QueryUnloadEvent(); };
}
