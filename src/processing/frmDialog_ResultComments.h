#pragma once
// The site-and-subset dialog of the processing worksheet: seven texts shown before results leave
// the worksheet. OK raises cmdOK, then unloads; Cancel and the close box unload and raise nothing.
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class TextBox;
}  // namespace forms

class frmDialog_ResultComments : public forms::Form {
 public:
  frmDialog_ResultComments();

  forms::Event<> cmdOK;

  forms::Frame& Frame1;
  forms::TextBox &txtSiteID, &txtLongitude, &txtLatitude, &txtLocation, &txtContext, &txtStructure,
      &txtComments;
  forms::CommandButton &OKButton, &CancelButton;
};
