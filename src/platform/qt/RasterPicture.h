// RasterPicture: the Picture drawing surface on QImage.
//
// The persistent image (RGB32) holds what is drawn with AutoRedraw on; the transient layer
// (ARGB32, transparent where nothing was drawn) holds what is drawn with it off. Painting is
// aliased so that flood fills find exact border colours.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <optional>

#include "platform/forms/Picture.h"

class QPainter;

// The factory and loader the backend installs (SetPictureFactory, SetPictureLoader): a raster
// picture of a pixel size, and an image file read into one (nullptr when it is no image).
std::unique_ptr<Picture> CreateRasterPicture(int widthPx, int heightPx);
std::unique_ptr<Picture> LoadRasterPicture(const std::string& path);

class RasterPicture : public Picture {
 public:
  RasterPicture(int widthPx, int heightPx);
  RasterPicture(const RasterPicture& other);

  int Width() const override { return persistent_.width(); }
  int Height() const override { return persistent_.height(); }
  void Resize(int widthPx, int heightPx) override;

  void Cls() override;
  void Line(float x1, float y1, float x2, float y2, int color = -1, bool box = false,
            bool filled = false) override;
  void Circle(float x, float y, float radius, int color = -1, std::optional<float> start = {},
              std::optional<float> end = {}, std::optional<float> aspect = {}) override;
  void Polyline(const std::vector<Point2>& points, int color = -1) override;
  void ClipToCircle(float x, float y, float radius) override;
  void ClipOutsideCircle(float x, float y, float radius) override;
  void NoClip() override;
  void PSet(float x, float y, int color = -1) override;
  int Point(float x, float y) const override;
  void Print(const std::string& text, bool newline = true) override;
  float TextWidth(const std::string& text) const override;
  float TextHeight(const std::string& text) const override;
  void PaintPicture(const Picture& src, float x1, float y1, std::optional<float> width1 = {},
                    std::optional<float> height1 = {}, std::optional<float> x2 = {},
                    std::optional<float> y2 = {}, std::optional<float> width2 = {},
                    std::optional<float> height2 = {}, int opcode = vb::vbSrcCopy) override;
  bool FloodFill(float x, float y, int borderColor) override;
  void SetPictureToImage() override;
  void ClearPicture() override;
  bool SaveBMP(const std::string& path) const override;
  std::unique_ptr<Picture> Clone() const override;

  // The displayed image: the persistent image with the transient marks on top.
  QImage Composite() const;
  // Replaces the whole picture (both layers) by an image, resizing to it.
  void SetImage(const QImage& image);
  // The 24-bit colour of a pixel as shown, -1 outside.
  int PixelAt(int px, int py) const;

 protected:
  void EraseAll() override;

 private:
  QImage& Target() { return autoRedraw_ ? persistent_ : transient_; }
  void ClearTransient();
  QFont CurrentFont() const;
  QPen CurrentPen(int color) const;
  QBrush CurrentFillBrush() const;
  // Paints path with pen and brush onto the target layer, honouring DrawMode.
  void Stroke(const QPainterPath& path, const QPen& pen, const QBrush& brush);
  void PaintWithMode(const std::function<void(QPainter&)>& paint);
  QPointF ToPx(float x, float y) const;
  QPainterPath CirclePx(float x, float y, float radius) const;

  QImage persistent_;
  QImage transient_;
  bool hasTransient_ = false;
  std::optional<QImage> background_;
  std::optional<QPainterPath> clip_;  // pixels; drawing stays inside it
};
