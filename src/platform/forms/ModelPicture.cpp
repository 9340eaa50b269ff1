/*
 * Stands in for a real drawing surface by turning drawing calls into text entries. The drawing
 * methods format their arguments, update the current point where the call moves it, and pass the
 * entry to Record, which stores it and announces the change. Size, scale and colours come from the
 * state inherited from Picture, and no call touches a pixel.
 */
#include "platform/forms/ModelPicture.h"

#include <sstream>

namespace {

std::string Num(float v) {
  std::ostringstream o;
  // Default stream format: 10 gives "10", not "10.000000", and at most six significant digits are
  // kept.
  o << v;
  return o.str();
}

}  // namespace

ModelPicture::ModelPicture(int widthPx, int heightPx) { SetPixelSize(widthPx, heightPx); }

void ModelPicture::Record(std::string entry) {
  // Stored before the notification, so a listener that reads Log() finds the new entry.
  log_.push_back(std::move(entry));
  NotifyChanged();
}

void ModelPicture::Resize(int widthPx, int heightPx) {
  SetPixelSize(widthPx, heightPx);
  Record("Resize " + std::to_string(widthPx) + " " + std::to_string(heightPx));
}

void ModelPicture::Cls() {
  currentX_ = currentY_ = 0;
  Record("Cls");
}

void ModelPicture::Line(float x1, float y1, float x2, float y2, int color, bool box, bool filled) {
  currentX_ = x2;
  currentY_ = y2;
  // Color turns -1 into foreColor_, so the log shows the colour in force at the call. filled
  // counts only together with box.
  Record("Line " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " " + std::to_string(Color(color)) +
         (box ? filled ? " filled" : " box" : ""));
}

void ModelPicture::Circle(float x, float y, float radius, int color, std::optional<float> start,
                          std::optional<float> end, std::optional<float> aspect) {
  std::string e = "Circle " + Num(x) + " " + Num(y) + " " + Num(radius) + " " + std::to_string(Color(color));
  // Only the arguments given are logged, each with its word, so a full circle and an arc read
  // differently.
  if (start) e += " start " + Num(*start);
  if (end) e += " end " + Num(*end);
  if (aspect) e += " aspect " + Num(*aspect);
  // The current point ends at the centre, not on the rim.
  currentX_ = x;
  currentY_ = y;
  Record(std::move(e));
}

void ModelPicture::Polyline(const std::vector<Point2>& points, int color) {
  std::string e = "Polyline " + std::to_string(Color(color));
  for (const Point2& p : points) e += " " + Num(p.x) + "," + Num(p.y);
  // back() needs at least one point; an empty polyline is logged but leaves the current point
  // alone.
  if (!points.empty()) {
    currentX_ = points.back().x;
    currentY_ = points.back().y;
  }
  Record(std::move(e));
}

void ModelPicture::ClipToCircle(float x, float y, float radius) {
  Record("ClipToCircle " + Num(x) + " " + Num(y) + " " + Num(radius));
}
void ModelPicture::ClipOutsideCircle(float x, float y, float radius) {
  Record("ClipOutsideCircle " + Num(x) + " " + Num(y) + " " + Num(radius));
}
void ModelPicture::NoClip() { Record("NoClip"); }

void ModelPicture::PSet(float x, float y, int color) {
  currentX_ = x;
  currentY_ = y;
  Record("PSet " + Num(x) + " " + Num(y) + " " + std::to_string(Color(color)));
}

int ModelPicture::Point(float x, float y) const {
  const double px = ToPixelX(x), py = ToPixelY(y);
  // The far edges are outside: at a width of 100, px 99.5 is in and 100 is out. Comparing as
  // double keeps -0.5 from being cut to 0.
  if (px < 0 || py < 0 || px >= pxWidth_ || py >= pxHeight_) return -1;
  return backColor_;
}

void ModelPicture::Print(const std::string& text, bool newline) {
  Record("Print " + text);
  if (newline) {
    // A new line starts at the left of the scale, one text height down. Without it, "abc" moves
    // the point right by 21 pixels, in scale units.
    currentX_ = scaleLeft_;
    currentY_ += TextHeight(text);
  } else {
    currentX_ += TextWidth(text);
  }
}

float ModelPicture::TextWidth(const std::string& text) const {
  // size() counts bytes, so a character of several bytes in UTF-8 measures wider than one.
  return ScaleX(7.0f * static_cast<float>(text.size()), vb::vbPixels, scaleMode_);
}

float ModelPicture::TextHeight(const std::string&) const { return ScaleY(13.0f, vb::vbPixels, scaleMode_); }

void ModelPicture::PaintPicture(const Picture&, float x1, float y1, std::optional<float>, std::optional<float>,
                                std::optional<float>, std::optional<float>, std::optional<float>,
                                std::optional<float>, int opcode) {
  // Only the target corner and the opcode are logged; the source picture and the optional sizes
  // leave no trace.
  Record("PaintPicture " + Num(x1) + " " + Num(y1) + " " + std::to_string(opcode));
}

bool ModelPicture::FloodFill(float x, float y, int borderColor) {
  Record("FloodFill " + Num(x) + " " + Num(y) + " " + std::to_string(borderColor));
  // Reports whether a fill would have had an effect: a fill style that is not transparent and a
  // start inside the picture. The call is logged either way.
  return fillStyle_ != vb::vbFSTransparent && Point(x, y) != -1;
}

void ModelPicture::SetPictureToImage() { Record("SetPictureToImage"); }
void ModelPicture::ClearPicture() { Record("ClearPicture"); }
bool ModelPicture::SaveBMP(const std::string&) const { return false; }

std::unique_ptr<Picture> ModelPicture::Clone() const {
  auto c = std::make_unique<ModelPicture>(*this);
  // The copy keeps the log so far but gets no change callback, so drawing on it does not notify
  // the original's listener.
  c->OnChanged(nullptr);
  return c;
}

void ModelPicture::EraseAll() { Record("Erase"); }
