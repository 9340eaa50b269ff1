// RasterPicture: the Picture drawing surface on QImage.
//
// The persistent image (RGB32) holds what is drawn with AutoRedraw on; the transient layer
// (ARGB32, transparent where nothing was drawn) holds what is drawn with it off. Painting is
// aliased so that flood fills find exact border colours.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSize>
#include <QPen>
#include <QBrush>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/Picture.h"

class QPainter;

// The factory and loader the backend installs (SetPictureFactory, SetPictureLoader): a raster
// picture of a pixel size, and an image file read into one (nullptr when it is no image).
std::unique_ptr<Picture> CreateRasterPicture(int widthPx, int heightPx);
// A picture larger than the program shows, or than the limit holds, is read scaled down to fit
// both (PictureReadSize); one that cannot be read so within the limit (a decoder that reads it
// whole before scaling it, past the limit) is refused with a run-time error "Picture too large"
// (kOutOfMemory) that states its size and the limit.
std::unique_ptr<Picture> LoadRasterPicture(const std::string& path);
// The most pixels a picture is read at: the largest the program shows (the digitiser zooms in no
// further than 128 MB at 4 bytes a pixel).
inline constexpr long long kLargestPicturePixels = 32LL * 1024 * 1024;
// The size a picture of that size is read at under the limit (megabytes, every copy the loading
// makes counted): its own, or scaled down, its proportions kept, to at most kLargestPicturePixels
// and what the limit holds.
QSize PictureReadSize(const QSize& size, int limitMB);
// The limit in megabytes of decoded pixels (0: the default, a fixed 300 MB whatever the machine);
// returns the one before.
int SetPictureLimitMB(int megabytes);

class RasterPicture : public Picture {
 public:
  RasterPicture(int widthPx, int heightPx);
  RasterPicture(const RasterPicture& other);
  ~RasterPicture() override;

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
  bool SaveBMP(const std::string& path, std::string& error) const override;
  std::unique_ptr<Picture> Clone() const override;

  // The displayed image: the persistent image with the transient marks on top.
  QImage Composite() const;
  // Replaces the whole picture (both layers) by an image, resizing to it.
  void SetImage(const QImage& image);
  // The 24-bit colour of a pixel as shown, -1 outside.
  int PixelAt(int px, int py) const;
  // Small whole circles are painted once per shape and copied pixel for pixel (the same pixels
  // as painting each); off paints every circle with a painter of its own.
  void CircleStamps(bool on) { stampsOn_ = on; }
  // Short solid lines are likewise painted once per shape (their run from start to end in whole
  // pixels, the pen's width and cap) and copied in the line's colour from the second one on; off
  // paints every line. How many lines were copied so far.
  void LineStamps(bool on) { lineStampsOn_ = on; }
  long long LinesStamped() const { return linesStamped_; }
  // Polylines of a plain one-pixel pen whole inside the picture (the great circles of a net,
  // drawn by the thousand) are traced pixel by pixel into the layer, each segment from its start
  // pixel to its end pixel; the painter's own tracing differs from it only at some corners, by
  // a pixel. Off paints every polyline. How many polylines were traced so far.
  void PolylineRuns(bool on) { polylineRunsOn_ = on; }
  long long PolylinesTraced() const { return polylinesTraced_; }
  // The texts shown now, each with the box its ink covers and its font's line height, in pixels
  // of the picture (a text printed over an erased layer is gone from the list). At most
  // kTextsKept are kept: beyond that a picture is a cloud of numbers, not labels to read.
  struct ShownText {
    QString text;
    QRectF ink;
    double lineHeight = 0;
    bool transient = false;
  };
  static constexpr std::size_t kTextsKept = 4096;
  const std::vector<ShownText>& ShownTexts() const { return shownTexts_; }

 protected:
  void EraseAll() override;

 private:
  // The layer drawing goes to. The transient layer is made at its first use: most pictures
  // only ever draw what they keep.
  QImage& Target() {
    if (!autoRedraw_ && transient_.size() != persistent_.size()) MakeTransient();
    return autoRedraw_ ? persistent_ : transient_;
  }
  void MakeTransient();
  void ClearTransient();
  // The font of the current font state and its metrics on this picture, made once for as long
  // as the state and the picture's resolution stay the same (not once per text).
  const QFont& CurrentFont() const;
  const QFontMetricsF& CurrentMetrics() const;
  // The pen and fill of the current state, made once for as long as the state stays the same
  // (not once per symbol).
  const QPen& CurrentPen(int color) const;
  const QBrush& CurrentFillBrush() const;
  // Paints path with pen and brush onto the target layer, honouring DrawMode.
  void Stroke(const QPainterPath& path, const QPen& pen, const QBrush& brush);
  void PaintWithMode(const std::function<void(QPainter&)>& paint);
  // The painter on the target layer, kept open from one drawing call to the next (opening one
  // costs more than drawing most symbols), with no transform and the picture's clip. Ended
  // before anything takes or replaces a layer as a whole (EndPainter).
  QPainter& Painter();
  void EndPainter() const;
  QPointF ToPx(float x, float y) const;
  QPainterPath CirclePx(float x, float y, float radius) const;

  // The pixels a whole circle of one shape, pen and fill paints, around its centre pixel.
  struct StampKey {
    double rx = 0, ry = 0;
    QRgb pen = 0, brush = 0;
    int penWidth = 0;
    bool hasPen = false, hasBrush = false;
    bool operator==(const StampKey&) const = default;
  };
  struct Stamp {
    StampKey key;
    int margin = 0;  // pixels painted lie within this distance of the centre pixel
    bool usable = false;
    std::vector<std::array<int, 3>> pixels;  // dx, dy, colour as the layer holds it
  };
  // Paints a whole circle centred on a pixel from its stamp; false when the circle must be
  // painted (a pen, fill, mode or clip a stamp does not reproduce, or too near the edge).
  bool StampCircle(const QPointF& centrePx, double rx, double ry, const QPen& pen, const QBrush& fill);
  // The pixels a line of one run and pen paints, from its start pixel: built at the second line
  // of that shape (most shapes of a picture come once), unusable when the painter does more
  // than cover pixels in the pen's colour.
  struct LineStamp {
    enum class State : unsigned char { Seen, Usable, Unusable };
    State state = State::Seen;
    int left = 0, top = 0, right = 0, bottom = 0;  // bounds of the offsets
    std::vector<std::array<std::int16_t, 2>> pixels;  // dx, dy from the start pixel
    // The pixels as byte offsets from the start pixel in a layer of lines of `stride` bytes,
    // worked out at the first copy into such a layer.
    qsizetype stride = 0;
    std::vector<qsizetype> offsets;
  };
  // Paints the line from a to b (whole pixels) from its stamp; false when it must be painted.
  bool StampLine(const QPointF& a, const QPointF& b, const QPen& pen);
  // Traces a polyline (whole pixels) in the current pen into the layer; false when it must be
  // painted (a pen, mode or clip the tracing does not reproduce, or a point outside the picture).
  bool TracePolyline(const QPolygonF& poly);

  QImage persistent_;
  QImage transient_;
  bool hasTransient_ = false;
  std::optional<QImage> background_;
  std::optional<QPainterPath> clip_;  // pixels; drawing stays inside it
  bool stampsOn_ = true;
  std::vector<Stamp> stamps_;
  bool lineStampsOn_ = true;
  std::unordered_map<std::uint64_t, LineStamp> lineStamps_;
  long long linesStamped_ = 0;
  bool polylineRunsOn_ = true;
  long long polylinesTraced_ = 0;
  std::vector<ShownText> shownTexts_;
  // Forgets the texts of the transient layer, or of both layers.
  void ForgetTexts(bool transientOnly);
  struct FontMade {
    std::string name;
    float size = 0;
    bool bold = false, italic = false, underline = false;
    int dpiX = 0, dpiY = 0;
    QFont font;
    std::optional<QFontMetricsF> metrics;
  };
  mutable std::optional<FontMade> font_;
  struct PenMade {
    int color = 0, width = 0, style = 0;
    QPen pen;
    // The pen's colour as the layer holds it; whether it paints in one opaque colour without
    // dashes; its width in pixels, cap and join (asked of the pen once, not per line drawn).
    QRgb rgba = 0;
    bool plain = false;
    int penWidth = 0, cap = 0, join = 0;
  };
  // The pens made last, a few at once: data drawn in turn in their own colours and the net's
  // lines in another take their pens as made. penNow_ is the one CurrentPen gave last.
  static constexpr std::size_t kPensKept = 8;
  mutable std::array<std::optional<PenMade>, kPensKept> pens_;
  mutable std::size_t penNow_ = 0, penNext_ = 0;
  struct BrushMade {
    int color = 0, style = 0;
    QBrush brush;
  };
  mutable std::optional<BrushMade> brush_;
  // Flood fill's marks of the pixels it has visited, one number per pixel: the pixels marked
  // with the current fill's number (kept between fills, so that no fill clears the whole map).
  std::vector<std::uint16_t> fillSeen_;
  std::uint16_t fillMark_ = 0;
  std::vector<std::pair<int, int>> fillStack_;  // the runs still to fill, kept between fills
  // Bumped whenever the clip changes: the open painter takes the clip again only then.
  int clipVersion_ = 0;
  // Declared last: ended before the layers it paints on go.
  mutable std::unique_ptr<QPainter> painter_;
  mutable const QImage* painterOn_ = nullptr;
  mutable int painterClip_ = -1;
  mutable bool painterTransformed_ = false;
};
