#pragma once
// ModelPicture: the picture made when no backend has installed its factory. It has a size, the
// scale and state of every Picture, and records each drawing call as a line of text in its log
// ("Line 0 0 10 10 255 box", "Cls", ...), coordinates as given in scale units, so a test without
// any backend can see what was drawn. It holds no pixels: Point returns BackColor inside the
// picture and -1 outside; text is measured at 7 × 13 pixels a character.
#include <string>
#include <vector>

#include "platform/forms/Picture.h"

class ModelPicture : public Picture {
public:
  ModelPicture(int widthPx, int heightPx);

  int Width() const override { return pxWidth_; }
  int Height() const override { return pxHeight_; }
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

  // Every drawing call since creation (or ClearLog), in order.
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

protected:
  void EraseAll() override;

private:
  void Record(std::string entry);
  int Color(int color) const { return color == -1 ? foreColor_ : color; }
  std::vector<std::string> log_;
};
