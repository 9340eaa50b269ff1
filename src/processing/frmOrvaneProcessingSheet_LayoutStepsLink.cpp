// What the layout steps ask of the worksheet's window: where it stands, the places of its controls
// and the sizes of its pictures.
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

cProcessingLayoutStepsSheetLink::Place frmOrvaneProcessingSheet::WindowPlace() const {
  Place place;
  place.innerWidth = ScaleWidth();
  place.innerHeight = ScaleHeight();
  place.state = WindowState();
  place.left = Left();
  if (const forms::Form* frame = MDIParent()) {
    place.frameLeft = frame->Left();
    place.frameTop = frame->Top();
  }
  return place;
}

ProcessingLayoutGeometry frmOrvaneProcessingSheet::LayoutGeometry() const { return ProcessingLayoutGeometry(*this); }

std::vector<int> frmOrvaneProcessingSheet::PictureSizes() const {
  std::vector<int> sizes;
  for (const forms::Control* c : Controls())
    if (const auto* p = dynamic_cast<const forms::PictureBox*>(c)) {
      sizes.push_back(p->Width());
      sizes.push_back(p->Height());
    }
  return sizes;
}
