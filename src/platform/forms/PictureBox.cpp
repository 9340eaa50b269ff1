/*
 * Backs a control with a drawing surface that is made only when first needed. Until then the
 * control holds the settings, and Surface() applies them on creation. Later changes are passed on
 * only if the surface exists, so setting properties never creates one.
 */
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
// Rounds to the nearest pixel, at least 1: 2055 twips give 137, 5 twips still give 1.
int Px(int twips) { return std::max(1, static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)))); }
}  // namespace

PictureBox::PictureBox() {
  BackColor(vbButtonFace);
  Width(2055);
  Height(1455);
}

// A copy (a new control-array element) gets a surface of its own, drawn afresh.
PictureBox::PictureBox(const PictureBox& other)
    : Control(other),
      borderStyle_(other.borderStyle_),
      autoSize_(other.autoSize_),
      appearance_(other.appearance_),
      startScaleMode_(other.startScaleMode_) {}

PictureBox::~PictureBox() = default;

::Picture& PictureBox::Surface() {
  if (!surface_) {
    surface_ = CreatePicture(Px(Width()), Px(Height()));
    lastW_ = Width();
    lastH_ = Height();
    surface_->BackColor(static_cast<int>(BackColor()));
    if (startScaleMode_ >= 0) surface_->ScaleMode(startScaleMode_);
    surface_->DesignHeight(designHeight_ > 0 ? Px(designHeight_) : 0);
  }
  return *surface_;
}

void PictureBox::DesignHeight(int twips) {
  designHeight_ = std::max(0, twips);
  if (surface_) surface_->DesignHeight(designHeight_ > 0 ? Px(designHeight_) : 0);
}

void PictureBox::StartScaleMode(int mode) {
  startScaleMode_ = mode;
  if (surface_) surface_->ScaleMode(mode);
}

void PictureBox::BorderStyle(int v) { SetField(borderStyle_, v, Prop::State); }
void PictureBox::Appearance(int v) { SetField(appearance_, v, Prop::State); }

void PictureBox::LoadPicture(const std::string& path) {
  if (path.empty()) {
    Surface().ClearPicture();
    Notify(Prop::Picture);
    return;
  }
  // Loaded before anything changes: if this throws, the box keeps its size and picture.
  std::unique_ptr<::Picture> image = ::LoadPicture(path);
  // Sized before the image is painted, as a smaller surface would cut it off.
  if (autoSize_) Move(Left(), Top(), image->Width() * TwipsPerPixel, image->Height() * TwipsPerPixel);
  Surface().LoadBackground(*image);
  Notify(Prop::Picture);
}

void PictureBox::BackColorChanged() {
  if (surface_) surface_->BackColor(static_cast<int>(BackColor()));
}

void PictureBox::GeometryChanged() {
  // A move without a new size ends here and raises no Resize.
  if (Width() == lastW_ && Height() == lastH_) return;
  lastW_ = Width();
  lastH_ = Height();
  // Resized before the event, so that a handler drawing on the surface finds the new size.
  if (surface_) surface_->Resize(Px(Width()), Px(Height()));
  Resize();
}

}  // namespace forms
