#pragma once
// A picture box: a control showing a Picture (Picture.h) that code draws on through Surface().
//
// The surface is created on first use through CreatePicture() with the control's size in pixels
// (Width and Height in twips / 15), and is resized with the control. Mouse event coordinates of a
// picture box are in the surface's scale units (a backend converts pixels with
// Surface().FromPixelX/FromPixelY before calling UserMouseDown and the like).
// Resize is raised after the control's size changed (and the surface followed); Paint when the
// backend asks for a repaint of a surface without AutoRedraw (UserPaint).
// LoadPicture(path) makes an image file the box's picture (the background that Cls returns to);
// with AutoSize on, the box takes the image's size. Appearance: vbFlat or vb3D (sunken) border.
#include <memory>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

class PictureBox : public Control {
public:
  PictureBox();
  PictureBox(const PictureBox& other);
  ~PictureBox() override;
  const char* TypeName() const override { return "PictureBox"; }

  ::Picture& Surface();
  bool HasSurface() const { return surface_ != nullptr; }
  // The scale mode the surface takes when it is made (at once when it exists already).
  void StartScaleMode(int mode);
  // The height in twips the box's window is designed for: the surface's design height
  // (Picture::DesignHeight), at once when it exists already.
  void DesignHeight(int twips);

  bool AutoRedraw() { return Surface().AutoRedraw(); }
  void AutoRedraw(bool v) { Surface().AutoRedraw(v); }
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int v);
  bool AutoSize() const { return autoSize_; }
  void AutoSize(bool v) { autoSize_ = v; }
  int Appearance() const { return appearance_; }
  void Appearance(int v);
  // Loads an image file as the box's picture (forms::RuntimeError 53 or 481 as LoadPicture);
  // an empty path removes the picture.
  void LoadPicture(const std::string& path);

  Event<> Paint;
  Event<> Resize;

  void UserPaint() { Paint(); }

protected:
  void GeometryChanged() override;
  // The surface clears to the control's back colour.
  void BackColorChanged() override;

private:
  std::unique_ptr<::Picture> surface_;
  int borderStyle_ = 1;
  bool autoSize_ = false;
  int appearance_ = vb3D;
  int startScaleMode_ = -1;
  int designHeight_ = 0;
  int lastW_ = -1, lastH_ = -1;
};

}  // namespace forms
