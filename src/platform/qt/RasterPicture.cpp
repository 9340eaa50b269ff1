#include "platform/qt/RasterPicture.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/forms/RuntimeError.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtColors.h"

namespace {

constexpr QRgb kClear = 0x00000000;

// The nearest whole pixel, halves upward (a position is rounded for every point drawn: the
// conversion to a whole number does it without a call to floor within the picture's reach).
int RoundPx(double v) {
  const double t = v + 0.5;
  if (!(t > -2e9 && t < 2e9)) return static_cast<int>(std::floor(t));
  const int i = static_cast<int>(t);
  return i - (t < i ? 1 : 0);
}

// A picture is 96 pixels to the inch (15 twips a pixel) whatever the screen: its font sizes in
// points become pixels at that scale, as its twips do.
constexpr int kDotsPerMeter = 3780;
QImage At96Dpi(QImage image) {
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  return image;
}

// The binary raster operations of DrawMode, on 24-bit colours.
QRgb Rop2(int mode, QRgb pen, QRgb dst) {
  const unsigned p = pen & 0xFFFFFF, d = dst & 0xFFFFFF;
  unsigned r;
  switch (mode) {
    case vb::vbBlackness: r = 0; break;
    case vb::vbNotMergePen: r = ~(d | p); break;
    case vb::vbMaskNotPen: r = d & ~p; break;
    case vb::vbNotCopyPen: r = ~p; break;
    case vb::vbMaskPenNot: r = p & ~d; break;
    case vb::vbInvert: r = ~d; break;
    case vb::vbXorPen: r = d ^ p; break;
    case vb::vbNotMaskPen: r = ~(d & p); break;
    case vb::vbMaskPen: r = d & p; break;
    case vb::vbNotXorPen: r = ~(d ^ p); break;
    case vb::vbNop: r = d; break;
    case vb::vbMergeNotPen: r = d | ~p; break;
    case vb::vbMergePenNot: r = p | ~d; break;
    case vb::vbMergePen: r = d | p; break;
    case vb::vbWhiteness: r = 0xFFFFFF; break;
    default: r = p; break;
  }
  return 0xFF000000u | (r & 0xFFFFFF);
}

// The raster operations of PaintPicture, on 24-bit colours.
QRgb Rop3(int opcode, QRgb src, QRgb dst) {
  const unsigned s = src & 0xFFFFFF, d = dst & 0xFFFFFF;
  unsigned r;
  switch (opcode) {
    case vb::vbDstInvert: r = ~d; break;
    case vb::vbSrcInvert: r = s ^ d; break;
    case vb::vbSrcAnd: r = s & d; break;
    case vb::vbSrcPaint: r = s | d; break;
    default: r = s; break;
  }
  return 0xFF000000u | (r & 0xFFFFFF);
}

// Whether the hatch of a fill style covers a pixel (8-pixel period).
bool HatchCovers(int style, int x, int y) {
  switch (style) {
    case vb::vbFSSolid: return true;
    case vb::vbHorizontalLine: return y % 8 == 0;
    case vb::vbVerticalLine: return x % 8 == 0;
    case vb::vbUpwardDiagonal: return (x + y) % 8 == 0;
    case vb::vbDownwardDiagonal: return ((x - y) % 8 + 8) % 8 == 0;
    case vb::vbCross: return x % 8 == 0 || y % 8 == 0;
    case vb::vbDiagonalCross: return (x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0;
    default: return false;
  }
}

Qt::BrushStyle HatchBrush(int style) {
  switch (style) {
    case vb::vbFSSolid: return Qt::SolidPattern;
    case vb::vbHorizontalLine: return Qt::HorPattern;
    case vb::vbVerticalLine: return Qt::VerPattern;
    case vb::vbUpwardDiagonal: return Qt::BDiagPattern;
    case vb::vbDownwardDiagonal: return Qt::FDiagPattern;
    case vb::vbCross: return Qt::CrossPattern;
    case vb::vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

void PutLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur.push_back(c);
    }
  }
  lines.push_back(cur);
  return lines;
}

}  // namespace

std::unique_ptr<Picture> CreateRasterPicture(int widthPx, int heightPx) {
  return std::make_unique<RasterPicture>(widthPx, heightPx);
}

namespace {

// The largest decoded picture that is read, in megabytes, every copy the loading makes counted:
// a fixed budget whatever the machine's memory, so that a small file claiming a huge picture
// costs little before it is read scaled down or refused (a picture shown is held about four
// times over: decoded, drawn on, its transient layer and the background kept for redrawing).
constexpr int kDefaultPictureLimitMB = 300;
int DefaultPictureLimitMB() { return kDefaultPictureLimitMB; }

int& PictureLimitMB() {
  static int limit = DefaultPictureLimitMB();
  return limit;
}

// Whether every chunk of a PNG file lies within the file, and its image data can unpack to
// the pixels its header claims. A chunk's length is trusted by the decoder, which reserves it
// before reading, so a small file claiming a chunk of gigabytes would cost that much memory
// before it turned out to be no picture; and deflate packs at most 1,032 bytes into one, so
// image data shorter than a 1,032nd of the rows it must unpack to is a picture the file cannot
// hold. Other files pass.
bool PngChunksFitTheFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char head[8];
  if (!in.read(reinterpret_cast<char*>(head), 8) || std::memcmp(head, kSignature, 8) != 0) return true;
  const auto be32 = [](const unsigned char* b) {
    return (std::uint64_t{b[0]} << 24) | (std::uint64_t{b[1]} << 16) | (std::uint64_t{b[2]} << 8) |
           std::uint64_t{b[3]};
  };
  std::uint64_t at = 8, imageData = 0, rawBytes = 0;
  while (at < size) {
    if (size - at < 12) return false;
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
    const std::uint64_t length = be32(head);
    if (length > size - at - 12) return false;
    if (std::memcmp(head + 4, "IHDR", 4) == 0 && length >= 13) {
      unsigned char ihdr[13];
      if (!in.read(reinterpret_cast<char*>(ihdr), 13)) return false;
      const std::uint64_t width = be32(ihdr), height = be32(ihdr + 4), depth = ihdr[8];
      static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
      const int channels = ihdr[9] < 7 ? kChannels[ihdr[9]] : 0;
      // Each row: a filter byte and its pixels' bits.
      rawBytes = height * ((width * static_cast<std::uint64_t>(channels) * depth + 7) / 8 + 1);
    } else if (std::memcmp(head + 4, "IDAT", 4) == 0) {
      imageData += length;
    }
    at += 12 + length;
    if (std::memcmp(head + 4, "IEND", 4) == 0) break;
  }
  return rawBytes / 1032 <= imageData + 64;
}

// Whether an uncompressed BMP file holds the pixel rows its header claims (a compressed one
// cannot be told from its header, and passes). Other files pass.
bool BmpPixelsFitTheFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  unsigned char h[34] = {};
  if (!in.read(reinterpret_cast<char*>(h), 26) || h[0] != 'B' || h[1] != 'M') return true;
  in.read(reinterpret_cast<char*>(h) + 26, 8);
  in.clear();
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(in.tellg());
  const auto le = [&h](int at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | h[at + i];
    return v;
  };
  const std::uint64_t offset = le(10, 4), header = le(14, 4);
  std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
  if (header == 12) {  // the old core header: 16-bit sizes, never compressed
    width = le(18, 2);
    height = le(20, 2);
    bits = le(24, 2);
  } else if (header >= 40) {
    const auto w = static_cast<std::int32_t>(le(18, 4)), hgt = static_cast<std::int32_t>(le(22, 4));
    width = static_cast<std::uint64_t>(w < 0 ? -static_cast<std::int64_t>(w) : w);
    height = static_cast<std::uint64_t>(hgt < 0 ? -static_cast<std::int64_t>(hgt) : hgt);
    bits = le(28, 2);
    compression = le(30, 4);
  } else {
    return true;
  }
  if (compression != 0 && compression != 3) return true;  // BI_RGB and BI_BITFIELDS only
  const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
  return offset <= size && rowBytes * height <= size - offset;
}

// Every copy the loading makes counts: the decoded image, its 32-bit form, the transient layer
// and the copies made to show it hold the picture some seven times over at 4 bytes a pixel.
constexpr double kPictureCopies = 7.0;
// Bytes a pixel of a picture read scaled down that a JPEG decoder holds on the way: its picture
// decoded at the nearest eighth above the size asked (at most twice it each way), 4 bytes a pixel.
constexpr double kScaledDecodingBytes = 16.0;

// The megabytes a picture of that size takes decoded whole in that form: 8 bytes a pixel at 16
// bits a channel, else 4.
double DecodedMB(const QSize& size, QImage::Format format) {
  const bool wide = format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 ||
                    format == QImage::Format_RGBA64 || format == QImage::Format_RGBA64_Premultiplied ||
                    format == QImage::Format_RGBX16FPx4 || format == QImage::Format_RGBA16FPx4 ||
                    format == QImage::Format_RGBA16FPx4_Premultiplied;
  return static_cast<double>(size.width()) * size.height() * (wide ? 8.0 : 4.0) / 1048576.0;
}

[[noreturn]] void TooLarge(const std::string& path, const QSize& size, double mb, int limit) {
  char text[160];
  std::snprintf(text, sizeof text, " (%d x %d pixels, %.0f MB; the limit is %d MB)", size.width(),
                size.height(), mb, limit);
  throw forms::RuntimeError(forms::RuntimeError::kOutOfMemory, "Picture too large: " + path + text);
}

}  // namespace

int SetPictureLimitMB(int megabytes) {
  const int previous = PictureLimitMB();
  PictureLimitMB() = megabytes > 0 ? megabytes : DefaultPictureLimitMB();
  return previous;
}

std::unique_ptr<Picture> LoadRasterPicture(const std::string& path) {
  QtApplication::Ensure();
  // A picture whose pixels its file cannot hold is refused before it is decoded.
  if (!PngChunksFitTheFile(path) || !BmpPixelsFitTheFile(path)) return nullptr;
  const int limit = PictureLimitMB();
  QImageReader::setAllocationLimit(limit);
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  const QSize read = PictureReadSize(size, limit);
  if (read.isValid() && !read.isEmpty()) {
    // Besides the copies of the picture as read, what decoding it takes on the way: a JPEG
    // decoder reads it scaled down by eighths (at most four times the pixels asked) and scales
    // that to the size asked; other decoders read it whole, then scale it; a picture of 16 bits
    // a channel is decoded at 8 bytes a pixel before it is held at 4.
    const QByteArray format = reader.format();
    const bool scaled = read != size;
    const bool scaledDecoding = format == "jpeg" || format == "jpg";
    const double readMB = static_cast<double>(read.width()) * read.height() * 4.0 * kPictureCopies / 1048576.0;
    double decodingMB = 0.0;
    if (scaled && scaledDecoding)
      decodingMB = static_cast<double>(read.width()) * read.height() * kScaledDecodingBytes / 1048576.0;
    else if (scaled || DecodedMB(size, reader.imageFormat()) > DecodedMB(size, QImage::Format_RGB32))
      decodingMB = DecodedMB(size, reader.imageFormat());
    if (readMB + decodingMB > limit) TooLarge(path, size, readMB + decodingMB, limit);
    if (scaled) reader.setScaledSize(read);
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) return nullptr;
  auto p = std::make_unique<RasterPicture>(0, 0);
  p->SetImage(image);
  return p;
}

QSize PictureReadSize(const QSize& size, int limitMB) {
  if (!size.isValid() || size.isEmpty()) return size;
  const double pixels = static_cast<double>(size.width()) * size.height();
  const double limit = std::max(limitMB, 1) * 1048576.0;
  // The picture as it is, when it is no larger than the largest shown and the limit holds every
  // copy of it.
  if (pixels <= std::min(static_cast<double>(kLargestPicturePixels), limit / (4.0 * kPictureCopies))) return size;
  // Else scaled down, to the largest shown and to what the limit holds of every copy and of the
  // decoding at a smaller scale (below).
  const double most = std::min(static_cast<double>(kLargestPicturePixels),
                               limit / (4.0 * kPictureCopies + kScaledDecodingBytes));
  const double scale = std::sqrt(most / pixels);
  return QSize(std::max(1, static_cast<int>(std::floor(size.width() * scale))),
               std::max(1, static_cast<int>(std::floor(size.height() * scale))));
}

RasterPicture::RasterPicture(int widthPx, int heightPx) {
  QtApplication::Ensure();
  widthPx = std::max(widthPx, 0);
  heightPx = std::max(heightPx, 0);
  persistent_ = At96Dpi(QImage(widthPx, heightPx, QImage::Format_RGB32));
  persistent_.fill(QtColors::ToQRgb(backColor_));
  SetPixelSize(widthPx, heightPx);
}

void RasterPicture::MakeTransient() {
  EndPainter();
  transient_ = At96Dpi(QImage(persistent_.width(), persistent_.height(), QImage::Format_ARGB32));
  transient_.fill(kClear);
  hasTransient_ = false;
}

RasterPicture::RasterPicture(const RasterPicture& other)
    : Picture(other),
      persistent_(other.persistent_.copy()),
      transient_(other.transient_.copy()),
      hasTransient_(other.hasTransient_),
      background_(other.background_) {
  changed_ = nullptr;
}

RasterPicture::~RasterPicture() { EndPainter(); }

QPainter& RasterPicture::Painter() {
  QImage& target = Target();
  if (painter_ && painterOn_ != &target) EndPainter();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&target);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painterOn_ = &target;
    painterClip_ = -1;
    painterTransformed_ = false;
  }
  QPainter& p = *painter_;
  if (painterTransformed_) {
    p.resetTransform();
    painterTransformed_ = false;
  }
  if (painterClip_ != clipVersion_) {
    if (clip_)
      p.setClipPath(*clip_);
    else
      p.setClipping(false);
    painterClip_ = clipVersion_;
  }
  return p;
}

void RasterPicture::EndPainter() const {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  painterOn_ = nullptr;
}

void RasterPicture::Resize(int widthPx, int heightPx) {
  widthPx = std::max(widthPx, 0);
  heightPx = std::max(heightPx, 0);
  if (widthPx == Width() && heightPx == Height()) return;
  EndPainter();
  QImage p(widthPx, heightPx, QImage::Format_RGB32);
  p.fill(QtColors::ToQRgb(backColor_));
  if (!p.isNull()) {
    QPainter pp(&p);
    pp.drawImage(0, 0, persistent_);
  }
  // The transient layer is kept only when it holds marks (else it is made again when used).
  QImage t;
  if (hasTransient_) {
    t = QImage(widthPx, heightPx, QImage::Format_ARGB32);
    t.fill(kClear);
    if (!t.isNull()) {
      QPainter tp(&t);
      tp.setCompositionMode(QPainter::CompositionMode_Source);
      tp.drawImage(0, 0, transient_);
    }
  }
  persistent_ = At96Dpi(p);
  transient_ = t.isNull() ? QImage() : At96Dpi(t);
  hasTransient_ = hasTransient_ && !transient_.isNull();
  SetPixelSize(widthPx, heightPx);
  NotifyChanged();
}

void RasterPicture::ClearTransient() {
  if (hasTransient_) transient_.fill(kClear);
  hasTransient_ = false;
  ForgetTexts(true);
}

void RasterPicture::ForgetTexts(bool transientOnly) {
  if (!transientOnly) {
    shownTexts_.clear();
    return;
  }
  std::erase_if(shownTexts_, [](const ShownText& t) { return t.transient; });
}

void RasterPicture::EraseAll() {
  EndPainter();
  ForgetTexts(false);
  persistent_.fill(QtColors::ToQRgb(backColor_));
  if (background_ && !persistent_.isNull()) {
    QPainter p(&persistent_);
    p.drawImage(0, 0, *background_);
  }
  ClearTransient();
  NotifyChanged();
}

void RasterPicture::Cls() {
  if (autoRedraw_) {
    EraseAll();
  } else {
    ClearTransient();
    NotifyChanged();
  }
  currentX_ = 0;
  currentY_ = 0;
}

QImage RasterPicture::Composite() const {
  // A layer being painted on would be copied whole by every copy taken of it.
  EndPainter();
  if (!hasTransient_) return persistent_;
  QImage out = persistent_.copy();
  QPainter p(&out);
  p.drawImage(0, 0, transient_);
  return out;
}

void RasterPicture::SetImage(const QImage& image) {
  EndPainter();
  persistent_ = At96Dpi(image.convertToFormat(QImage::Format_RGB32));
  ForgetTexts(false);
  transient_ = QImage();
  hasTransient_ = false;
  background_.reset();
  SetPixelSize(persistent_.width(), persistent_.height());
  NotifyChanged();
}

int RasterPicture::PixelAt(int px, int py) const {
  if (px < 0 || py < 0 || px >= Width() || py >= Height()) return -1;
  if (hasTransient_) {
    const QRgb t = transient_.pixel(px, py);
    if (qAlpha(t) != 0) return QtColors::FromQRgb(t);
  }
  return QtColors::FromQRgb(persistent_.pixel(px, py));
}

QPointF RasterPicture::ToPx(float x, float y) const {
  return QPointF(RoundPx(ToPixelX(x)), RoundPx(ToPixelY(y)));
}

const QFont& RasterPicture::CurrentFont() const {
  const int dpiX = persistent_.logicalDpiX(), dpiY = persistent_.logicalDpiY();
  if (!font_ || font_->name != fontName_ || font_->size != fontSize_ || font_->bold != fontBold_ ||
      font_->italic != fontItalic_ || font_->underline != fontUnderline_ || font_->dpiX != dpiX ||
      font_->dpiY != dpiY) {
    QFont f(QString::fromStdString(fontName_));
    f.setPointSizeF(fontSize_ > 0 ? fontSize_ : 8.25);
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    f.setUnderline(fontUnderline_);
    f.setStyleStrategy(QFont::NoAntialias);
    font_ = FontMade{fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_, dpiX, dpiY, f, std::nullopt};
  }
  return font_->font;
}

const QFontMetricsF& RasterPicture::CurrentMetrics() const {
  const QFont& font = CurrentFont();
  if (!font_->metrics) font_->metrics.emplace(font, &persistent_);
  return *font_->metrics;
}

const QPen& RasterPicture::CurrentPen(int color) const {
  const int rgb = color == -1 ? foreColor_ : color;
  const int w = std::max(1, static_cast<int>(drawWidth_));
  for (std::size_t i = 0; i < kPensKept; ++i) {
    const std::optional<PenMade>& kept = pens_[(penNow_ + i) % kPensKept];
    if (kept && kept->color == rgb && kept->width == w && kept->style == drawStyle_) {
      penNow_ = (penNow_ + i) % kPensKept;
      return kept->pen;
    }
  }
  QPen pen(Qt::NoPen);
  if (drawStyle_ != vb::vbInvisible) {
    Qt::PenStyle style = Qt::SolidLine;
    if (w == 1) {  // dashes exist only for one-pixel pens
      switch (drawStyle_) {
        case vb::vbDash: style = Qt::DashLine; break;
        case vb::vbDot: style = Qt::DotLine; break;
        case vb::vbDashDot: style = Qt::DashDotLine; break;
        case vb::vbDashDotDot: style = Qt::DashDotDotLine; break;
        default: break;
      }
    }
    pen = QPen(QtColors::ToQColor(rgb), w, style, w == 1 ? Qt::SquareCap : Qt::RoundCap, Qt::RoundJoin);
  }
  penNow_ = penNext_;
  penNext_ = (penNext_ + 1) % kPensKept;
  std::optional<PenMade>& made = pens_[penNow_];
  made = PenMade{rgb, w, drawStyle_, pen, pen.color().rgba(),
                 pen.style() == Qt::SolidLine && pen.color().alpha() == 255, pen.width(),
                 static_cast<int>(pen.capStyle()), static_cast<int>(pen.joinStyle())};
  return made->pen;
}

const QBrush& RasterPicture::CurrentFillBrush() const {
  if (brush_ && brush_->color == fillColor_ && brush_->style == fillStyle_) return brush_->brush;
  const Qt::BrushStyle s = HatchBrush(fillStyle_);
  brush_ = BrushMade{fillColor_, fillStyle_, s == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(QtColors::ToQColor(fillColor_), s)};
  return brush_->brush;
}

void RasterPicture::PaintWithMode(const std::function<void(QPainter&)>& paint) {
  if (persistent_.isNull()) return;
  if (drawMode_ == vb::vbNop) return;
  if (drawMode_ == vb::vbCopyPen) {
    QPainter& p = Painter();
    paint(p);
    if (!p.transform().isIdentity()) painterTransformed_ = true;
  } else {
    // Paint into a mask, then combine each covered pixel with what is shown.
    QImage mask = At96Dpi(QImage(Width(), Height(), QImage::Format_ARGB32));
    mask.fill(kClear);
    {
      QPainter p(&mask);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      if (clip_) p.setClipPath(*clip_);
      paint(p);
    }
    QImage& target = Target();
    for (int y = 0; y < mask.height(); ++y) {
      const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      QRgb* t = reinterpret_cast<QRgb*>(target.scanLine(y));
      for (int x = 0; x < mask.width(); ++x) {
        if (qAlpha(m[x]) == 0) continue;
        const int shown = PixelAt(x, y);
        const QRgb d = QtColors::ToQRgb(shown);
        t[x] = Rop2(drawMode_, m[x], d);
      }
    }
  }
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
}

void RasterPicture::Polyline(const std::vector<Point2>& points, int color) {
  if (points.empty()) return;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const Point2& pt : points) poly.append(ToPx(pt.x, pt.y));
  const QPen& pen = CurrentPen(color);
  if (TracePolyline(poly)) {
    currentX_ = points.back().x;
    currentY_ = points.back().y;
    return;
  }
  PaintWithMode([&](QPainter& p) {
    p.setPen(pen);
    if (poly.size() == 1)
      p.drawPoint(poly.front());
    else
      p.drawPolyline(poly);
  });
  currentX_ = points.back().x;
  currentY_ = points.back().y;
}

QPainterPath RasterPicture::CirclePx(float x, float y, float radius) const {
  const QPointF c(ToPixelX(x), ToPixelY(y));
  const float w = ScaleWidth();
  const double r = w == 0 ? 0.0 : std::abs(double(radius) * pxWidth_ / w);
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

void RasterPicture::ClipToCircle(float x, float y, float radius) {
  clip_ = CirclePx(x, y, radius);
  ++clipVersion_;
}

void RasterPicture::ClipOutsideCircle(float x, float y, float radius) {
  QPainterPath all;
  all.addRect(QRectF(-1, -1, Width() + 2, Height() + 2));
  clip_ = all.subtracted(CirclePx(x, y, radius));
  ++clipVersion_;
}

void RasterPicture::NoClip() {
  if (clip_) ++clipVersion_;
  clip_.reset();
}

void RasterPicture::Line(float x1, float y1, float x2, float y2, int color, bool box,
                         bool filled) {
  const QPointF a = ToPx(x1, y1), b = ToPx(x2, y2);
  const QPen& pen = CurrentPen(color);
  if (!box && StampLine(a, b, pen)) {
    currentX_ = x2;
    currentY_ = y2;
    return;
  }
  const QColor lineColor = QtColors::ToQColor(color == -1 ? foreColor_ : color);
  PaintWithMode([&](QPainter& p) {
    if (!box) {
      p.setPen(pen);
      if (a == b)
        p.drawPoint(a);
      else
        p.drawLine(a, b);
      return;
    }
    const int l = static_cast<int>(std::min(a.x(), b.x())), r = static_cast<int>(std::max(a.x(), b.x()));
    const int t = static_cast<int>(std::min(a.y(), b.y())), bo = static_cast<int>(std::max(a.y(), b.y()));
    if (filled) {
      p.fillRect(QRect(l, t, r - l + 1, bo - t + 1), lineColor);
      return;
    }
    const QBrush fill = CurrentFillBrush();
    if (fill.style() != Qt::NoBrush) p.fillRect(QRect(l, t, r - l + 1, bo - t + 1), fill);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(l, t, r - l, bo - t));
  });
  currentX_ = x2;
  currentY_ = y2;
}

void RasterPicture::Circle(float x, float y, float radius, int color, std::optional<float> start,
                           std::optional<float> end, std::optional<float> aspect) {
  const double sw = ScaleWidth();
  if (sw == 0 || persistent_.isNull()) return;
  const QPointF c(ToPixelX(x), ToPixelY(y));
  const QPointF cr(RoundPx(c.x()), RoundPx(c.y()));
  double rx = std::abs(radius * Width() / sw), ry = rx;
  if (aspect) {
    const double asp = std::abs(*aspect);
    if (asp > 1)
      rx = asp == 0 ? rx : rx / asp;
    else
      ry = rx * asp;
  }
  const QRectF rect(cr.x() - rx, cr.y() - ry, 2 * rx, 2 * ry);
  const bool arc = start.has_value() || end.has_value();
  const QPen& pen = CurrentPen(color);
  // A whole circle is closed; an arc only when both its ends are sectors (below).
  if (!arc && StampCircle(cr, rx, ry, pen, CurrentFillBrush())) {
    currentX_ = x;
    currentY_ = y;
    return;
  }
  QPainterPath path;
  bool closed = false;
  if (!arc) {
    path.addEllipse(rect);
    closed = true;
  } else {
    const float s = start.value_or(0.0f), e = end.value_or(0.0f);
    const bool sectorStart = std::signbit(s), sectorEnd = std::signbit(e);
    const double toDeg = 180.0 / std::numbers::pi;
    const double a0 = std::abs(s) * toDeg, a1 = std::abs(e) * toDeg;
    double sweep = std::fmod(a1 - a0, 360.0);
    if (sweep <= 0) sweep += 360.0;
    if (sectorStart) {
      path.moveTo(cr);
      path.arcTo(rect, a0, sweep);
    } else {
      path.arcMoveTo(rect, a0);
      path.arcTo(rect, a0, sweep);
    }
    if (sectorEnd) path.lineTo(cr);
    if (sectorStart && sectorEnd) {
      path.closeSubpath();
      closed = true;
    }
  }
  const QBrush fill = closed ? CurrentFillBrush() : QBrush(Qt::NoBrush);
  PaintWithMode([&](QPainter& p) {
    // Aliased paths sample at pixel centres: shift so that a point on a whole pixel
    // coordinate covers that pixel, as lines do.
    p.translate(0.5, 0.5);
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(path);
  });
  currentX_ = x;
  currentY_ = y;
}

bool RasterPicture::StampCircle(const QPointF& centrePx, double rx, double ry, const QPen& pen,
                                const QBrush& fill) {
  if (!stampsOn_ || drawMode_ != vb::vbCopyPen || clip_) return false;
  // Small circles only: the symbols of data, drawn by the thousand.
  constexpr double kLargestRadius = 24;
  if (!(rx >= 0 && ry >= 0 && rx <= kLargestRadius && ry <= kLargestRadius)) return false;
  const bool hasPen = pen.style() != Qt::NoPen, hasBrush = fill.style() != Qt::NoBrush;
  // A dash or a hatch keeps its phase on the picture, not on the circle; a colour that is not
  // opaque blends with what lies below.
  if (hasPen && (pen.style() != Qt::SolidLine || pen.color().alpha() != 255)) return false;
  if (hasBrush && (fill.style() != Qt::SolidPattern || fill.color().alpha() != 255)) return false;
  const StampKey key{rx, ry, hasPen ? pen.color().rgba() : 0u, hasBrush ? fill.color().rgba() : 0u,
                     hasPen ? pen.width() : 0, hasPen, hasBrush};
  const Stamp* stamp = nullptr;
  for (const Stamp& s : stamps_)
    if (s.key == key) stamp = &s;
  if (!stamp) {
    // Painted once, exactly as Circle paints it, around the centre pixel of a clear image.
    Stamp s;
    s.key = key;
    s.margin = static_cast<int>(std::ceil(std::max(rx, ry))) + std::max(1, pen.width()) + 2;
    const int side = 2 * s.margin + 1;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(kClear);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      QPainterPath path;
      path.addEllipse(QRectF(s.margin - rx, s.margin - ry, 2 * rx, 2 * ry));
      p.translate(0.5, 0.5);
      p.setPen(pen);
      p.setBrush(fill);
      p.drawPath(path);
    }
    s.usable = true;
    for (int y = 0; y < side; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < side; ++x) {
        if (qAlpha(line[x]) == 0) continue;
        // A pixel on the edge may have lost neighbours beyond it: such a shape is painted.
        if (x == 0 || y == 0 || x == side - 1 || y == side - 1) s.usable = false;
        s.pixels.push_back({x - s.margin, y - s.margin, static_cast<int>(line[x])});
      }
    }
    if (stamps_.size() >= 64) stamps_.clear();
    stamps_.push_back(std::move(s));
    stamp = &stamps_.back();
  }
  if (!stamp->usable) return false;
  // Whole inside the picture: at its edges the painter clips the outline itself.
  const int cx = static_cast<int>(centrePx.x()), cy = static_cast<int>(centrePx.y());
  if (cx != centrePx.x() || cy != centrePx.y()) return false;
  if (cx - stamp->margin < 0 || cy - stamp->margin < 0 || cx + stamp->margin >= Width() ||
      cy + stamp->margin >= Height())
    return false;
  QImage& target = Target();
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (const auto& [dx, dy, colour] : stamp->pixels)
    reinterpret_cast<QRgb*>(bits + (cy + dy) * stride)[cx + dx] = static_cast<QRgb>(colour);
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
  return true;
}

bool RasterPicture::StampLine(const QPointF& a, const QPointF& b, const QPen& pen) {
  if (!lineStampsOn_ || drawMode_ != vb::vbCopyPen || clip_) return false;
  // What the pen is, as worked out when it was made (pen is the current pen).
  const PenMade& made = *pens_[penNow_];
  // A dash keeps its phase on the picture; a colour that is not opaque blends with what lies
  // below; a point is not a line. (The pens of CurrentPen paint in one plain colour.)
  if (!made.plain) return false;
  if (a == b) return false;
  const int ax = static_cast<int>(a.x()), ay = static_cast<int>(a.y());
  const int bx = static_cast<int>(b.x()), by = static_cast<int>(b.y());
  if (ax != a.x() || ay != a.y() || bx != b.x() || by != b.y()) return false;
  // Short lines of narrow pens only: the symbols of data, drawn by the thousand.
  constexpr int kLongestRun = 127, kWidestPen = 15;
  const int dx = bx - ax, dy = by - ay, width = made.penWidth;
  if (std::abs(dx) > kLongestRun || std::abs(dy) > kLongestRun || width < 0 || width > kWidestPen) return false;
  const std::uint64_t key = (static_cast<std::uint64_t>(dx + 128) << 24) | (static_cast<std::uint64_t>(dy + 128) << 16) |
                            (static_cast<std::uint64_t>(width) << 8) | static_cast<std::uint64_t>(made.cap >> 4) |
                            (static_cast<std::uint64_t>(made.join >> 6) << 4);
  constexpr std::size_t kMostShapes = 4096;
  const auto [found, first] = lineStamps_.try_emplace(key);
  if (first) {
    // Painted: a shape drawn once needs no stamp. Past the most shapes kept, start again.
    if (lineStamps_.size() > kMostShapes) lineStamps_.clear();
    return false;
  }
  LineStamp& stamp = found->second;
  if (stamp.state == LineStamp::State::Seen) {
    // Painted once, exactly as Line paints it, from a start pixel of a clear image.
    const int margin = width + 2;
    const int x0 = margin + std::max(0, -dx), y0 = margin + std::max(0, -dy);
    QImage image(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1, QImage::Format_ARGB32);
    image.fill(kClear);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(pen);
      p.drawLine(QPointF(x0, y0), QPointF(x0 + dx, y0 + dy));
    }
    const QRgb colour = pen.color().rgba();
    stamp.state = LineStamp::State::Usable;
    for (int y = 0; y < image.height() && stamp.state == LineStamp::State::Usable; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(line[x]) == 0) continue;
        // A pixel on the edge may have lost neighbours beyond it; a pixel of another colour
        // was blended: such a shape is painted.
        if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1 || line[x] != colour) {
          stamp.state = LineStamp::State::Unusable;
          break;
        }
        const int ox = x - x0, oy = y - y0;
        if (stamp.pixels.empty()) {
          stamp.left = stamp.right = ox;
          stamp.top = stamp.bottom = oy;
        }
        stamp.left = std::min(stamp.left, ox);
        stamp.right = std::max(stamp.right, ox);
        stamp.top = std::min(stamp.top, oy);
        stamp.bottom = std::max(stamp.bottom, oy);
        stamp.pixels.push_back({static_cast<std::int16_t>(ox), static_cast<std::int16_t>(oy)});
      }
    }
    if (stamp.pixels.empty()) stamp.state = LineStamp::State::Unusable;
    if (stamp.state == LineStamp::State::Unusable) stamp.pixels = {};
  }
  if (stamp.state != LineStamp::State::Usable) return false;
  // Whole inside the picture: at its edges the painter clips the line itself.
  if (ax + stamp.left < 0 || ay + stamp.top < 0 || ax + stamp.right >= Width() || ay + stamp.bottom >= Height())
    return false;
  QImage& target = Target();
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const QRgb colour = made.rgba;
  if (stamp.stride != stride) {
    stamp.offsets.clear();
    stamp.offsets.reserve(stamp.pixels.size());
    for (const auto& [ox, oy] : stamp.pixels)
      stamp.offsets.push_back(oy * stride + ox * static_cast<qsizetype>(sizeof(QRgb)));
    stamp.stride = stride;
  }
  uchar* const start = bits + ay * stride + ax * static_cast<qsizetype>(sizeof(QRgb));
  for (const qsizetype offset : stamp.offsets) *reinterpret_cast<QRgb*>(start + offset) = colour;
  ++linesStamped_;
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
  return true;
}

bool RasterPicture::TracePolyline(const QPolygonF& poly) {
  if (!polylineRunsOn_ || drawMode_ != vb::vbCopyPen || clip_ || poly.size() < 2) return false;
  // What the pen is, as worked out when it was made (pen is the current pen).
  const PenMade& made = *pens_[penNow_];
  if (!made.plain || made.penWidth > 1) return false;
  const int w = Width(), h = Height();
  for (const QPointF& pt : poly)
    if (!(pt.x() >= 0 && pt.y() >= 0 && pt.x() < w && pt.y() < h)) return false;
  QImage& target = Target();
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const QRgb colour = made.rgba;
  const auto put = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour; };
  // Each segment steps along its longer axis from the lower end, one pixel a step; the other
  // axis advances by the slope in 16.16 fixed point, started half a step on when it grows, and
  // takes the pixel it falls in. Both ends are painted, so segments always join.
  for (qsizetype i = 1; i < poly.size(); ++i) {
    int x0 = static_cast<int>(poly[i - 1].x()), y0 = static_cast<int>(poly[i - 1].y());
    int x1 = static_cast<int>(poly[i].x()), y1 = static_cast<int>(poly[i].y());
    if (std::abs(x1 - x0) < std::abs(y1 - y0)) {
      if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      const std::int64_t step = std::int64_t{x1 - x0} * 65536 / (y1 - y0);
      std::int64_t x = std::int64_t{x0} * 65536 + (step > 0 ? step / 2 : 0);
      for (int y = y0; y <= y1; ++y, x += step) put(static_cast<int>(x >> 16), y);
    } else {
      if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      if (x0 == x1) {
        put(x0, y0);
        continue;
      }
      const std::int64_t step = std::int64_t{y1 - y0} * 65536 / (x1 - x0);
      std::int64_t y = std::int64_t{y0} * 65536 + (step > 0 ? step / 2 : 0);
      for (int x = x0; x <= x1; ++x, y += step) put(x, static_cast<int>(y >> 16));
    }
  }
  ++polylinesTraced_;
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
  return true;
}

void RasterPicture::PSet(float x, float y, int color) {
  const QPointF a = ToPx(x, y);
  QPen pen = CurrentPen(color);
  if (pen.style() == Qt::NoPen) pen = QPen(QtColors::ToQColor(color == -1 ? foreColor_ : color));
  pen.setStyle(Qt::SolidLine);
  PaintWithMode([&](QPainter& p) {
    p.setPen(pen);
    p.drawPoint(a);
  });
  currentX_ = x;
  currentY_ = y;
}

int RasterPicture::Point(float x, float y) const {
  return PixelAt(RoundPx(ToPixelX(x)), RoundPx(ToPixelY(y)));
}

void RasterPicture::Print(const std::string& text, bool newline) {
  const QFont font = CurrentFont();
  const QFontMetricsF fm = CurrentMetrics();
  const std::vector<std::string> lines = SplitLines(text);
  const QColor fore = QtColors::ToQColor(foreColor_);
  const QColor back = QtColors::ToQColor(backColor_);
  const double lineH = fm.height();
  double px = ToPixelX(currentX_), py = ToPixelY(currentY_);
  const double leftPx = ToPixelX(scaleLeft_);
  double lastWidth = 0;
  PaintWithMode([&](QPainter& p) {
    p.setFont(font);
    p.setPen(fore);
    double x = px, y = py;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) {
        x = leftPx;
        y += lineH;
      }
      const QString s = QString::fromStdString(lines[i]);
      lastWidth = fm.horizontalAdvance(s);
      if (!fontTransparent_) p.fillRect(QRectF(x, y, lastWidth, lineH), back);
      const QPointF baseline(std::floor(x + 0.5), std::floor(y + 0.5) + fm.ascent());
      p.drawText(baseline, s);
      if (!s.trimmed().isEmpty() && shownTexts_.size() < kTextsKept)
        shownTexts_.push_back({s, fm.tightBoundingRect(s).translated(baseline), lineH, !autoRedraw_});
    }
    px = x;
    py = y;
  });
  if (persistent_.isNull()) return;
  if (newline) {
    currentX_ = scaleLeft_;
    currentY_ = FromPixelY(py + lineH);
  } else {
    currentX_ = FromPixelX(px + lastWidth);
    currentY_ = FromPixelY(py);
  }
}

float RasterPicture::TextWidth(const std::string& text) const {
  const QFontMetricsF& fm = CurrentMetrics();
  double widest = 0;
  for (const std::string& line : SplitLines(text))
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(line)));
  return Width() == 0 ? 0.0f : static_cast<float>(std::abs(widest * ScaleWidth() / Width()));
}

float RasterPicture::TextHeight(const std::string& text) const {
  const QFontMetricsF& fm = CurrentMetrics();
  const double h = fm.height() * static_cast<double>(SplitLines(text).size());
  return Height() == 0 ? 0.0f : static_cast<float>(std::abs(h * ScaleHeight() / Height()));
}

void RasterPicture::PaintPicture(const Picture& src, float x1, float y1,
                                 std::optional<float> width1, std::optional<float> height1,
                                 std::optional<float> x2, std::optional<float> y2,
                                 std::optional<float> width2, std::optional<float> height2,
                                 int opcode) {
  if (persistent_.isNull() || src.Width() <= 0 || src.Height() <= 0) return;
  // The source as shown (taken first: the source may be this picture).
  QImage source;
  if (const auto* raster = dynamic_cast<const RasterPicture*>(&src)) {
    source = raster->Composite();
  } else {
    source = QImage(src.Width(), src.Height(), QImage::Format_RGB32);
    for (int py = 0; py < src.Height(); ++py)
      for (int px = 0; px < src.Width(); ++px)
        source.setPixel(px, py, QtColors::ToQRgb(src.Point(src.FromPixelX(px), src.FromPixelY(py))));
  }
  const float sx = x2.value_or(src.ScaleLeft()), sy = y2.value_or(src.ScaleTop());
  const float sw = width2.value_or(src.ScaleWidth()), sh = height2.value_or(src.ScaleHeight());
  int sx0 = RoundPx(src.ToPixelX(sx)), sx1 = RoundPx(src.ToPixelX(sx + sw));
  int sy0 = RoundPx(src.ToPixelY(sy)), sy1 = RoundPx(src.ToPixelY(sy + sh));
  bool flipX = false, flipY = false;
  if (sx1 < sx0) { std::swap(sx0, sx1); flipX = !flipX; }
  if (sy1 < sy0) { std::swap(sy0, sy1); flipY = !flipY; }
  const int dx0r = RoundPx(ToPixelX(x1)), dy0r = RoundPx(ToPixelY(y1));
  int dx0 = dx0r, dx1 = width1 ? RoundPx(ToPixelX(x1 + *width1)) : dx0r + (sx1 - sx0);
  int dy0 = dy0r, dy1 = height1 ? RoundPx(ToPixelY(y1 + *height1)) : dy0r + (sy1 - sy0);
  if (dx1 < dx0) { std::swap(dx0, dx1); flipX = !flipX; }
  if (dy1 < dy0) { std::swap(dy0, dy1); flipY = !flipY; }
  const int dw = dx1 - dx0, dh = dy1 - dy0;
  if (dw <= 0 || dh <= 0) return;
  QImage part;
  if (opcode != vb::vbDstInvert) {
    if (sx1 <= sx0 || sy1 <= sy0) return;
    part = source.copy(QRect(sx0, sy0, sx1 - sx0, sy1 - sy0))
               .mirrored(flipX, flipY)
               .scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .convertToFormat(QImage::Format_RGB32);
  }
  QImage& target = Target();
  for (int y = std::max(dy0, 0); y < std::min(dy1, Height()); ++y) {
    QRgb* t = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = std::max(dx0, 0); x < std::min(dx1, Width()); ++x) {
      const QRgb s = part.isNull() ? 0 : part.pixel(x - dx0, y - dy0);
      const QRgb d = opcode == vb::vbSrcCopy ? 0 : QtColors::ToQRgb(PixelAt(x, y));
      t[x] = Rop3(opcode, s, d);
    }
  }
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
}

bool RasterPicture::FloodFill(float x, float y, int borderColor) {
  const int w = Width(), h = Height();
  const int sx = RoundPx(ToPixelX(x)), sy = RoundPx(ToPixelY(y));
  if (sx < 0 || sy < 0 || sx >= w || sy >= h) return false;
  if (fillStyle_ == vb::vbFSTransparent || HatchBrush(fillStyle_) == Qt::NoBrush) return false;
  const int border = QtColors::FromQRgb(QtColors::ToQRgb(borderColor));
  if (PixelAt(sx, sy) == border) return false;
  // The region: every pixel 4-connected to the seed whose shown colour is not the border.
  const size_t pixels = static_cast<size_t>(w) * h;
  if (fillSeen_.size() != pixels) {
    fillSeen_.assign(pixels, 0);
    fillMark_ = 0;
  }
  if (++fillMark_ == 0) {
    std::fill(fillSeen_.begin(), fillSeen_.end(), std::uint16_t{0});
    fillMark_ = 1;
  }
  const std::uint16_t mark = fillMark_;
  const QRgb fill = QtColors::ToQRgb(fillColor_) | 0xFF000000u;
  QImage& target = Target();
  target.bits();  // its own pixels before any are read (the layers are read straight below)
  // The shown colour of a pixel inside the picture, as PixelAt answers it.
  const bool layered = hasTransient_;
  const uchar* const persistentBits = std::as_const(persistent_).constBits();
  const qsizetype persistentStride = persistent_.bytesPerLine();
  const uchar* const transientBits = layered ? std::as_const(transient_).constBits() : nullptr;
  const qsizetype transientStride = layered ? transient_.bytesPerLine() : 0;
  const auto shown = [&](int px, int py) {
    QRgb c = 0;
    if (layered) c = reinterpret_cast<const QRgb*>(transientBits + py * transientStride)[px];
    if (qAlpha(c) == 0) c = reinterpret_cast<const QRgb*>(persistentBits + py * persistentStride)[px];
    return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16);
  };
  auto open = [&](int px, int py) {
    return fillSeen_[static_cast<size_t>(py) * w + px] != mark && shown(px, py) != border;
  };
  std::vector<std::pair<int, int>>& stack = fillStack_;
  stack.assign(1, {sx, sy});
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    if (!open(px, py)) continue;
    int l = px, r = px;
    while (l > 0 && open(l - 1, py)) --l;
    while (r < w - 1 && open(r + 1, py)) ++r;
    QRgb* row = reinterpret_cast<QRgb*>(target.scanLine(py));
    for (int i = l; i <= r; ++i) {
      fillSeen_[static_cast<size_t>(py) * w + i] = mark;
      if (HatchCovers(fillStyle_, i, py)) row[i] = fill;
    }
    // Seed the rows above and below once per run of open pixels.
    for (int ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int i = l; i <= r; ++i) {
        const bool o = open(i, ny);
        if (o && !inRun) stack.emplace_back(i, ny);
        inRun = o;
      }
    }
  }
  if (!autoRedraw_) hasTransient_ = true;
  NotifyChanged();
  return true;
}

void RasterPicture::SetPictureToImage() {
  EndPainter();
  persistent_ = Composite().copy();
  background_ = persistent_.copy();
  ClearTransient();
  NotifyChanged();
}

void RasterPicture::ClearPicture() {
  background_.reset();
  EraseAll();
}

bool RasterPicture::SaveBMP(const std::string& path) const {
  std::string error;
  return SaveBMP(path, error);
}

bool RasterPicture::SaveBMP(const std::string& path, std::string& error) const {
  const QImage img = Composite().convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  if (w <= 0 || h <= 0) {
    error = "the picture is empty";
    return false;
  }
  if (path.empty()) {
    error = "no file name";
    return false;
  }
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * static_cast<uint32_t>(h);
  std::string out;
  out.reserve(54 + dataSize);
  out += "BM";
  PutLE(out, 54 + dataSize, 4);  // file size
  PutLE(out, 0, 4);              // reserved
  PutLE(out, 54, 4);             // offset of the pixels
  PutLE(out, 40, 4);             // BITMAPINFOHEADER
  PutLE(out, static_cast<uint32_t>(w), 4);
  PutLE(out, static_cast<uint32_t>(h), 4);  // positive: bottom-up rows
  PutLE(out, 1, 2);                          // planes
  PutLE(out, 24, 2);                         // bits per pixel
  PutLE(out, 0, 4);                          // no compression
  PutLE(out, dataSize, 4);
  PutLE(out, 3780, 4);  // 96 dpi
  PutLE(out, 3780, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      out.push_back(static_cast<char>(qBlue(row[x])));
      out.push_back(static_cast<char>(qGreen(row[x])));
      out.push_back(static_cast<char>(qRed(row[x])));
    }
    for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  // Written beside the target and renamed over it only when complete.
  // Unbuffered, so that a write the disk cannot take is seen here (a buffered one may be cut
  // short at the commit without a word); its reason is the system's (errno), as Qt words a short
  // write as no error at all.
  QSaveFile file(QString::fromStdString(path));
  auto failed = [&file, &error](int number) {
    error = number ? std::strerror(number) : file.errorString().toStdString();
    return false;
  };
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(errno);
  errno = 0;
  if (file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
    const int number = errno;
    file.cancelWriting();
    return failed(number);
  }
  errno = 0;
  if (!file.commit()) return failed(errno);
  return true;
}

std::unique_ptr<Picture> RasterPicture::Clone() const {
  auto copy = std::make_unique<RasterPicture>(*this);
  copy->persistent_ = Composite().copy();
  copy->ClearTransient();
  copy->background_.reset();
  return copy;
}
