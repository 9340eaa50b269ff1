/*
 * Takes a snapshot of a form's controls and later writes it back. The constructor records common
 * properties, the text of labels and text boxes, and cloned images of the picture boxes named by
 * the caller. PutBack restores the properties first and then the images. The snapshot holds plain
 * pointers, so the controls must outlive it.
 */
#include "platform/forms/ControlsKept.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

namespace forms {

namespace {

// Copies kept over the picture's displayed image and takes back its scale and AutoRedraw.
void PaintBack(::Picture& p, const ::Picture& kept) {
  if (p.Width() != kept.Width() || p.Height() != kept.Height()) p.Resize(kept.Width(), kept.Height());
  p.NoClip();
  p.ScaleMode(vb::vbPixels);
  p.AutoRedraw(true);
  // The source size is wanted in kept's own units. If its scale runs from 10 to 110 across the
  // width, the right edge converts to 110 and srcW is 110 - 10 = 100.
  const float srcW = kept.FromPixelX(kept.Width()) - kept.ScaleLeft();
  const float srcH = kept.FromPixelY(kept.Height()) - kept.ScaleTop();
  p.PaintPicture(kept, 0, 0, float(kept.Width()), float(kept.Height()), kept.ScaleLeft(), kept.ScaleTop(), srcW,
                 srcH);
  // A user scale is defined by its corners, so it is rebuilt from them: left 10 and width 100 give
  // a right edge of 110.
  if (kept.ScaleMode() == vb::vbUser)
    p.Scale(kept.ScaleLeft(), kept.ScaleTop(), kept.ScaleLeft() + kept.ScaleWidth(),
            kept.ScaleTop() + kept.ScaleHeight());
  else
    p.ScaleMode(kept.ScaleMode());
  p.AutoRedraw(kept.AutoRedraw());
  // Set after the scale, since the position is expressed in its units.
  p.CurrentX(kept.CurrentX());
  p.CurrentY(kept.CurrentY());
  p.Refresh();
}

}  // namespace

ControlsKept::ControlsKept(const Form& form, const std::vector<std::string>& pictures) {
  controls_.reserve(form.Controls().size());
  for (Control* c : form.Controls()) {
    Kept k;
    k.control = c;
    k.visible = c->Visible();
    k.enabled = c->Enabled();
    k.fore = c->ForeColor();
    k.back = c->BackColor();
    k.toolTip = c->ToolTipText();
    k.tag = c->Tag();
    if (auto* label = dynamic_cast<Label*>(c)) k.text = label->Caption();
    if (auto* box = dynamic_cast<TextBox*>(c)) k.text = box->Text();
    controls_.push_back(std::move(k));
    auto* box = dynamic_cast<PictureBox*>(c);
    // A picture box without a surface has nothing to clone and is skipped even when named.
    if (box && box->HasSurface() && std::find(pictures.begin(), pictures.end(), c->Name()) != pictures.end())
      images_.push_back({box, box->Surface().Clone()});
  }
}

// Writes only values that differ, which spares needless setter calls and the events they may
// raise. The snapshot is not changed, so it can be put back repeatedly.
void ControlsKept::PutBack() const {
  for (const Kept& k : controls_) {
    Control& c = *k.control;
    if (c.Visible() != k.visible) c.Visible(k.visible);
    if (c.Enabled() != k.enabled) c.Enabled(k.enabled);
    if (c.ForeColor() != k.fore) c.ForeColor(k.fore);
    if (c.BackColor() != k.back) c.BackColor(k.back);
    if (c.ToolTipText() != k.toolTip) c.ToolTipText(k.toolTip);
    if (c.Tag() != k.tag) c.Tag(k.tag);
    if (auto* label = dynamic_cast<Label*>(&c); label && label->Caption() != k.text) label->Caption(k.text);
    if (auto* box = dynamic_cast<TextBox*>(&c); box && box->Text() != k.text) box->Text(k.text);
  }
  for (const KeptImage& i : images_) PaintBack(i.box->Surface(), *i.image);
}

}  // namespace forms
