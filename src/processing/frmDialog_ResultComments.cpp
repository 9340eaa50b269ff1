/*
 * Collects seven texts describing a site and its subset and tells the owner when they are
 * confirmed. The constructor does all the work: it creates the boxes, lays them out in six
 * labelled rows and wires the two buttons. The texts are neither checked nor stored here, so the
 * owner reads them from the public boxes while it handles cmdOK.
 */
#include "processing/frmDialog_ResultComments.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

frmDialog_ResultComments::frmDialog_ResultComments()
    : forms::Form("frmDialog_ResultComments"),
      Frame1(Add<forms::Frame>("Frame1")),
      txtSiteID(Add<forms::TextBox>("txtSiteID")),
      txtLongitude(Add<forms::TextBox>("txtLongitude")),
      txtLatitude(Add<forms::TextBox>("txtLatitude")),
      txtLocation(Add<forms::TextBox>("txtLocation")),
      txtContext(Add<forms::TextBox>("txtContext")),
      txtStructure(Add<forms::TextBox>("txtStructure")),
      txtComments(Add<forms::TextBox>("txtComments")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Saving Tensor parameters :  Site and subset description");
  BorderStyle(3);
  ShowInTaskbar(false);
  // The design's rows and buttons need a client area of 7455 x 3060: the outer size holds it
  // with the frame and caption the backend draws.
  Move(2760, 3756, 7700, 3660);
  Frame1.Caption("Site and Subset");
  Frame1.Move(120, 60, 7215, 2535);
  static const char* const kLabels[] = {"Site ID", "Site Long. / Lat.", "Site Location", "Site Context",
                                        "Structures", "Comment"};
  for (int i = 0; i < 6; ++i) {
    auto& l = Add<forms::Label>("Label1", i);
    l.Container(&Frame1);
    l.Caption(kLabels[i]);
    l.Move(120, 360 + 360 * i, 1275, 285);
  }
  // The five full-width boxes skip the row at 720, which longitude and latitude share. Labels
  // stand at 360 + 360 * i, so a box and its label must keep the same top: the third label and
  // txtLocation are both at 1080.
  forms::TextBox* rows[] = {&txtSiteID, &txtLocation, &txtContext, &txtStructure, &txtComments};
  const int tops[] = {360, 1080, 1440, 1800, 2160};
  for (int i = 0; i < 5; ++i) {
    rows[i]->Container(&Frame1);
    rows[i]->Move(1440, tops[i], 5655, 285);
  }
  txtLongitude.Container(&Frame1);
  txtLongitude.Move(2160, 720, 1455, 285);
  txtLatitude.Container(&Frame1);
  txtLatitude.Move(4200, 720, 1575, 285);
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(1440, 2640, 1215, 300);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(4080, 2640, 1215, 300);
  // The event comes before the unload, so its handler runs while the form is still loaded with the
  // user's texts in it.
  OKButton.Click = [this] {
    cmdOK();
    UnloadForm();
  };
  CancelButton.Click = [this] { UnloadForm(); };
}
