// Picture: a drawing surface with a user scale, pen, fill, font and a current position.
//
// Coordinates given to drawing members are in the picture's scale units (ScaleMode). The
// surface has two layers: with AutoRedraw on, drawing goes to the persistent image; with it off,
// drawing goes to a transient layer shown on top of it, which Cls removes without touching what
// was drawn persistently. A background picture (SetPictureToImage) is what Cls returns to.
//
// Colours are 32-bit values red + 256 green + 65536 blue; a value with the high bit set is a
// system colour resolved by the raster implementation.
//
// The scale and the pen, fill and font state live here; the pixels live in the implementation
// that the program's backend installs at start-up (SetPictureFactory; the Qt raster picture). With
// none installed, CreatePicture makes a ModelPicture, which records what is drawn on it. Obtain a
// surface with CreatePicture(), an image file with LoadPicture().
//
// Clipping: ClipToCircle / ClipOutsideCircle limit every later drawing to the inside (outside)
// of a circle until NoClip, so the outside of a net can be masked whatever colours it holds.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vb {
// ScaleMode
inline constexpr int vbUser = 0;
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;
inline constexpr int vbCharacters = 4;
inline constexpr int vbInches = 5;
inline constexpr int vbMillimeters = 6;
inline constexpr int vbCentimeters = 7;
// DrawStyle
inline constexpr int vbSolid = 0;
inline constexpr int vbDash = 1;
inline constexpr int vbDot = 2;
inline constexpr int vbDashDot = 3;
inline constexpr int vbDashDotDot = 4;
inline constexpr int vbInvisible = 5;
inline constexpr int vbInsideSolid = 6;
// FillStyle
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;
inline constexpr int vbHorizontalLine = 2;
inline constexpr int vbVerticalLine = 3;
inline constexpr int vbUpwardDiagonal = 4;
inline constexpr int vbDownwardDiagonal = 5;
inline constexpr int vbCross = 6;
inline constexpr int vbDiagonalCross = 7;
// DrawMode (the common raster operations)
inline constexpr int vbBlackness = 1;
inline constexpr int vbNotMergePen = 2;
inline constexpr int vbMaskNotPen = 3;
inline constexpr int vbNotCopyPen = 4;
inline constexpr int vbMaskPenNot = 5;
inline constexpr int vbInvert = 6;
inline constexpr int vbXorPen = 7;
inline constexpr int vbNotMaskPen = 8;
inline constexpr int vbMaskPen = 9;
inline constexpr int vbNotXorPen = 10;
inline constexpr int vbNop = 11;
inline constexpr int vbMergeNotPen = 12;
inline constexpr int vbCopyPen = 13;
inline constexpr int vbMergePenNot = 14;
inline constexpr int vbMergePen = 15;
inline constexpr int vbWhiteness = 16;
// PaintPicture raster operations
inline constexpr int vbSrcCopy = 0x00CC0020;
inline constexpr int vbDstInvert = 0x00550009;
inline constexpr int vbSrcInvert = 0x00660046;
inline constexpr int vbSrcAnd = 0x008800C6;
inline constexpr int vbSrcPaint = 0x00EE0086;
// Colours
inline constexpr int vbBlack = 0x000000;
inline constexpr int vbRed = 0x0000FF;
inline constexpr int vbGreen = 0x00FF00;
inline constexpr int vbYellow = 0x00FFFF;
inline constexpr int vbBlue = 0xFF0000;
inline constexpr int vbMagenta = 0xFF00FF;
inline constexpr int vbCyan = 0xFFFF00;
inline constexpr int vbWhite = 0xFFFFFF;

// RGB(r, g, b) as the original platform packs it.
constexpr int RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
}  // namespace vb

class Picture {
 public:
  static constexpr float kTwipsPerPixel = 15.0f;  // 1440 twips per inch at 96 pixels per inch

  virtual ~Picture() = default;

  // --- size in pixels --------------------------------------------------------------------
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Changes the pixel size. The top-left content stays; new area takes BackColor. A user scale
  // keeps its ScaleWidth/ScaleHeight; the other modes follow the new size.
  virtual void Resize(int widthPx, int heightPx) = 0;

  // --- scale -------------------------------------------------------------------------------
  int ScaleMode() const { return scaleMode_; }
  void ScaleMode(int mode);  // any mode but vbUser resets ScaleLeft/Top to 0
  float ScaleLeft() const { return scaleLeft_; }
  void ScaleLeft(float v) { ScaleMode(vb::vbUser); scaleLeft_ = v; }
  float ScaleTop() const { return scaleTop_; }
  void ScaleTop(float v) { ScaleMode(vb::vbUser); scaleTop_ = v; }
  float ScaleWidth() const;
  void ScaleWidth(float v);
  float ScaleHeight() const;
  void ScaleHeight(float v);
  // Scale(x1, y1, x2, y2): (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
  void Scale(float x1, float y1, float x2, float y2);
  void Scale();  // back to twips
  // Converts a width (ScaleX) or height (ScaleY) between two scale modes; vbUser is this
  // picture's own user scale.
  float ScaleX(float width, int fromMode, int toMode) const;
  float ScaleY(float height, int fromMode, int toMode) const;
  // Position conversions between scale units and pixel coordinates.
  double ToPixelX(float x) const;
  double ToPixelY(float y) const;
  float FromPixelX(double px) const;
  float FromPixelY(double py) const;

  // --- pen, fill, font, position -----------------------------------------------------------
  float DrawWidth() const { return drawWidth_; }
  void DrawWidth(float v) { drawWidth_ = v < 1 ? 1 : std::nearbyint(v); }
  int DrawStyle() const { return drawStyle_; }
  void DrawStyle(int v) { drawStyle_ = v; }
  int DrawMode() const { return drawMode_; }
  void DrawMode(int v) { drawMode_ = v; }
  int ForeColor() const { return foreColor_; }
  void ForeColor(int v) { foreColor_ = v; }
  int BackColor() const { return backColor_; }
  // Setting the back colour erases both layers, whatever AutoRedraw is.
  void BackColor(int v) { backColor_ = v; EraseAll(); }
  int FillColor() const { return fillColor_; }
  void FillColor(int v) { fillColor_ = v; }
  int FillStyle() const { return fillStyle_; }
  void FillStyle(int v) { fillStyle_ = v; }
  const std::string& FontName() const { return fontName_; }
  void FontName(const std::string& v) { fontName_ = v; }
  float FontSize() const { return fontSize_; }
  void FontSize(float v) { fontSize_ = v; }
  bool FontBold() const { return fontBold_; }
  void FontBold(bool v) { fontBold_ = v; }
  bool FontItalic() const { return fontItalic_; }
  void FontItalic(bool v) { fontItalic_ = v; }
  bool FontUnderline() const { return fontUnderline_; }
  void FontUnderline(bool v) { fontUnderline_ = v; }
  bool FontTransparent() const { return fontTransparent_; }
  void FontTransparent(bool v) { fontTransparent_ = v; }
  float CurrentX() const { return currentX_; }
  void CurrentX(float v) { currentX_ = v; }
  float CurrentY() const { return currentY_; }
  void CurrentY(float v) { currentY_ = v; }
  bool AutoRedraw() const { return autoRedraw_; }
  void AutoRedraw(bool v) { autoRedraw_ = v; }

  // --- drawing -----------------------------------------------------------------------------
  // Clears: with AutoRedraw on, the persistent image returns to the background picture (or
  // BackColor) and the transient marks go; with it off, only the transient marks go.
  // CurrentX and CurrentY become 0.
  virtual void Cls() = 0;
  // A line, or with box a rectangle, or with box and filled a rectangle filled in the line
  // colour. color -1 is ForeColor. An unfilled box is filled by FillStyle/FillColor.
  // The current position moves to (x2, y2).
  virtual void Line(float x1, float y1, float x2, float y2, int color = -1, bool box = false,
                    bool filled = false) = 0;
  // A circle, ellipse (aspect = height/width), arc or sector. Angles in radians, counter-
  // clockwise from east; a negative angle also draws the radius to that end (sector). The radius
  // is in horizontal units. Filled by FillStyle/FillColor when closed. color -1 is ForeColor.
  virtual void Circle(float x, float y, float radius, int color = -1,
                      std::optional<float> start = {}, std::optional<float> end = {},
                      std::optional<float> aspect = {}) = 0;
  // Connected line segments through the points (at least two), painted in one pass with the
  // current pen; the current position moves to the last point. color -1 is ForeColor.
  struct Point2 {
    float x = 0, y = 0;
  };
  virtual void Polyline(const std::vector<Point2>& points, int color = -1) {
    for (size_t i = 1; i < points.size(); ++i)
      Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, color);
  }
  // Limits later drawing to the inside (or the outside) of a circle of the given radius in
  // horizontal units; NoClip lifts the limit. Cls and the background are not affected.
  virtual void ClipToCircle(float x, float y, float radius) { (void)x, (void)y, (void)radius; }
  virtual void ClipOutsideCircle(float x, float y, float radius) { (void)x, (void)y, (void)radius; }
  virtual void NoClip() {}
  // A point of DrawWidth size; the current position moves there.
  virtual void PSet(float x, float y, int color = -1) = 0;
  // The colour at a point, -1 outside the picture.
  virtual int Point(float x, float y) const = 0;
  // Prints text at the current position; with newline the position moves to the start of the
  // next line (CurrentX = ScaleLeft), otherwise to the end of the text.
  virtual void Print(const std::string& text, bool newline = true) = 0;
  virtual float TextWidth(const std::string& text) const = 0;   // scale units
  virtual float TextHeight(const std::string& text) const = 0;  // scale units
  // Copies (stretches) a rectangle of src onto this picture. Destination in this picture's
  // scale units, source in src's. Omitted sizes take the whole source; a negative size
  // mirrors. src may be this picture itself.
  virtual void PaintPicture(const Picture& src, float x1, float y1,
                            std::optional<float> width1 = {}, std::optional<float> height1 = {},
                            std::optional<float> x2 = {}, std::optional<float> y2 = {},
                            std::optional<float> width2 = {}, std::optional<float> height2 = {},
                            int opcode = vb::vbSrcCopy) = 0;
  // Fills, with FillColor and FillStyle, the region around (x, y) bounded by pixels of exactly
  // borderColor. Returns false (nothing drawn) when the point is outside, lies on the border
  // colour, or FillStyle is transparent.
  virtual bool FloodFill(float x, float y, int borderColor) = 0;

  // --- images ------------------------------------------------------------------------------
  // Makes the displayed image (both layers) the persistent image and the background picture
  // that Cls returns to.
  virtual void SetPictureToImage() = 0;
  // Drops the background picture and erases both layers to BackColor.
  virtual void ClearPicture() = 0;
  // Saves the displayed image as a 24-bit BMP; false on failure (nothing is left behind).
  virtual bool SaveBMP(const std::string& path) const = 0;
  // As SaveBMP, with the reason of a failure in error (the system's words: "No space left on
  // device").
  virtual bool SaveBMP(const std::string& path, std::string& error) const {
    const bool saved = SaveBMP(path);
    if (!saved) error = "the bitmap could not be made";
    return saved;
  }
  // A copy of the displayed image with this picture's scale and state.
  virtual std::unique_ptr<Picture> Clone() const = 0;
  // Makes image the background picture, at the top-left corner, pixel for pixel: what Cls returns
  // to (the platform's Picture property). The scale and AutoRedraw stay as they were.
  void LoadBackground(const Picture& image);

  // The pixel height the picture's window is designed for (0: none given). Drawings size their
  // texts by the picture's height; at any other height they keep the size they have at the
  // design height.
  void DesignHeight(int px) { designHeight_ = px; }
  int DesignHeight() const { return designHeight_; }
  // Asks whoever shows this picture to repaint it.
  void Refresh() { if (changed_) changed_(); }
  // The screen side registers here to hear about changes (nullptr to stop).
  void OnChanged(std::function<void()> f) { changed_ = std::move(f); }

 protected:
  Picture() = default;
  Picture(const Picture&) = default;
  Picture& operator=(const Picture&) = default;
  void NotifyChanged() { if (changed_) changed_(); }
  // Returns the persistent image to the background picture (or BackColor) and drops the
  // transient marks.
  virtual void EraseAll() = 0;
  // Sets the pixel size the scale works from; implementations call it on creation and resize.
  void SetPixelSize(int w, int h);
  float TwipsOfMode(int mode, bool horizontal) const;  // twips per unit of a fixed mode

  int pxWidth_ = 0, pxHeight_ = 0;
  int designHeight_ = 0;
  int scaleMode_ = vb::vbTwips;
  float scaleLeft_ = 0, scaleTop_ = 0;
  float userWidth_ = 0, userHeight_ = 0;  // only with vbUser
  float drawWidth_ = 1;
  int drawStyle_ = vb::vbSolid;
  int drawMode_ = vb::vbCopyPen;
  int foreColor_ = vb::vbBlack;
  int backColor_ = vb::vbWhite;
  int fillColor_ = vb::vbBlack;
  int fillStyle_ = vb::vbFSTransparent;
  std::string fontName_ = "Sans Serif";
  float fontSize_ = 8.25f;
  bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false, fontTransparent_ = true;
  float currentX_ = 0, currentY_ = 0;
  bool autoRedraw_ = false;
  std::function<void()> changed_;
};

// --- scale arithmetic ------------------------------------------------------------------------

inline float Picture::TwipsOfMode(int mode, bool horizontal) const {
  switch (mode) {
    case vb::vbTwips: return 1.0f;
    case vb::vbPoints: return 20.0f;
    case vb::vbPixels: return kTwipsPerPixel;
    case vb::vbCharacters: return horizontal ? 120.0f : 240.0f;
    case vb::vbInches: return 1440.0f;
    case vb::vbMillimeters: return 1440.0f / 25.4f;
    case vb::vbCentimeters: return 1440.0f / 2.54f;
    default: {  // user scale
      const float units = horizontal ? ScaleWidth() : ScaleHeight();
      const int px = horizontal ? pxWidth_ : pxHeight_;
      return units == 0 ? 0.0f : px * kTwipsPerPixel / units;
    }
  }
}

inline void Picture::SetPixelSize(int w, int h) {
  pxWidth_ = w < 0 ? 0 : w;
  pxHeight_ = h < 0 ? 0 : h;
}

inline void Picture::ScaleMode(int mode) {
  if (mode == vb::vbUser) {
    if (scaleMode_ != vb::vbUser) {
      userWidth_ = ScaleWidth();
      userHeight_ = ScaleHeight();
    }
  } else {
    scaleLeft_ = scaleTop_ = 0;
  }
  scaleMode_ = mode;
}

inline float Picture::ScaleWidth() const {
  if (scaleMode_ == vb::vbUser) return userWidth_;
  return pxWidth_ * kTwipsPerPixel / TwipsOfMode(scaleMode_, true);
}

inline float Picture::ScaleHeight() const {
  if (scaleMode_ == vb::vbUser) return userHeight_;
  return pxHeight_ * kTwipsPerPixel / TwipsOfMode(scaleMode_, false);
}

inline void Picture::ScaleWidth(float v) {
  ScaleMode(vb::vbUser);
  userWidth_ = v;
}

inline void Picture::ScaleHeight(float v) {
  ScaleMode(vb::vbUser);
  userHeight_ = v;
}

inline void Picture::Scale(float x1, float y1, float x2, float y2) {
  scaleLeft_ = x1;
  scaleTop_ = y1;
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
  scaleMode_ = vb::vbUser;
}

inline void Picture::Scale() { ScaleMode(vb::vbTwips); }

inline float Picture::ScaleX(float width, int fromMode, int toMode) const {
  const float from = TwipsOfMode(fromMode, true), to = TwipsOfMode(toMode, true);
  return to == 0 ? 0.0f : width * from / to;
}

inline float Picture::ScaleY(float height, int fromMode, int toMode) const {
  const float from = TwipsOfMode(fromMode, false), to = TwipsOfMode(toMode, false);
  return to == 0 ? 0.0f : height * from / to;
}

inline double Picture::ToPixelX(float x) const {
  const float w = ScaleWidth();
  return w == 0 ? 0.0 : (double(x) - scaleLeft_) * pxWidth_ / w;
}

inline double Picture::ToPixelY(float y) const {
  const float h = ScaleHeight();
  return h == 0 ? 0.0 : (double(y) - scaleTop_) * pxHeight_ / h;
}

inline float Picture::FromPixelX(double px) const {
  return pxWidth_ == 0 ? scaleLeft_ : float(scaleLeft_ + px * ScaleWidth() / pxWidth_);
}

inline float Picture::FromPixelY(double py) const {
  return pxHeight_ == 0 ? scaleTop_ : float(scaleTop_ + py * ScaleHeight() / pxHeight_);
}

inline void Picture::LoadBackground(const Picture& image) {
  const int mode = scaleMode_;
  const float left = scaleLeft_, top = scaleTop_, w = userWidth_, h = userHeight_;
  const bool autoRedraw = autoRedraw_;
  ClearPicture();
  scaleMode_ = vb::vbPixels;
  scaleLeft_ = scaleTop_ = 0;
  autoRedraw_ = true;
  const float srcW = image.FromPixelX(image.Width()) - image.ScaleLeft();
  const float srcH = image.FromPixelY(image.Height()) - image.ScaleTop();
  PaintPicture(image, 0, 0, float(image.Width()), float(image.Height()), image.ScaleLeft(), image.ScaleTop(),
               srcW, srcH);
  SetPictureToImage();
  scaleMode_ = mode;
  scaleLeft_ = left;
  scaleTop_ = top;
  userWidth_ = w;
  userHeight_ = h;
  autoRedraw_ = autoRedraw;
}

// --- creation ----------------------------------------------------------------------------------

// Creates a picture of the given pixel size, white, twips scale, with the installed factory, or
// a ModelPicture when none is installed.
using PictureFactory = std::function<std::unique_ptr<Picture>(int widthPx, int heightPx)>;
// Reads an image file into a new picture (pixel size of the image, twips scale); nullptr when the
// file cannot be read as an image.
using PictureLoader = std::function<std::unique_ptr<Picture>(const std::string& path)>;

std::unique_ptr<Picture> CreatePicture(int widthPx, int heightPx);
// Installs a factory (an empty function returns to ModelPicture); returns the previous one.
PictureFactory SetPictureFactory(PictureFactory factory);
PictureLoader SetPictureLoader(PictureLoader loader);
// The image file at path as a picture. forms::RuntimeError 53 when the file does not exist, 481
// when it is no image that the installed loader reads (or no loader is installed).
std::unique_ptr<Picture> LoadPicture(const std::string& path);
