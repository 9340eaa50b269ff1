// The legend of the subsets whose data the stereonet tab shows.
#include <cmath>

#include "engines/cProcessingStereoInterface.h"
#include "engines/mSubsetLegend.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

void cProcessingStereoInterface::DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent,
                                                  const std::vector<SubsetLegendRow>& subsets,
                                                  const std::array<int, 100>& primary,
                                                  const std::array<int, 1000>& secondary) {
  if (bFormInitialize) {
    EmptyFigure(1);
    return;
  }
  cStereonet& d = *oNetLegend;
  ::Picture& pic = pctLegend.Surface();
  InitialiseStereoNet(pctLegend, 1);
  pic.AutoRedraw(true);
  if (!mExports.Any()) {
    DrawSubsetlegendOnScreen(pctLegend, intMaxHeightPercent, subsets, primary, secondary);
    pic.FillStyle(vb::vbFSTransparent);
    pic.AutoRedraw(false);
    CloseVectorText(1);
    return;
  }

  const float u = pic.ScaleHeight() / 100.0f;
  const float k = sngTextSizeFactor;
  const bool pixels = static_cast<float>(pctLegend.Height()) - pic.ScaleHeight() > 100.0f;
  const float scale = pixels ? 15.0f : 1.0f;
  const int textSize = mSettings.Net.DisplayTextSize;
  float x = 2 * u, y = u;
  d.DisplayTextSize(textSize);
  d.ObjectID("Title");
  d.GraphicDrawText(x, y, "Data Subset Legend", u / 7 * scale * k, 0, 21);

  float setRowSize = 0;
  if (forms::PictureBox* net = Picture(0)) setRowSize = net->Surface().ScaleHeight() / 43.0f;
  const float limit = static_cast<float>(intMaxHeightPercent - 5) * u;
  int notShown = 0;
  if (subsets.size() > 1) {
    d.GraphicGroupOpening("Subsets_properties");
    const SubsetColours& sc = mSettings.Subsets;
    notShown = mSubsetLegend::Walk(
        subsets, primary, secondary, [&] { return limit > y; },
        [&](const SubsetLegendEntry& e) {
          const SubsetLegendRow& node = *e.Row;
          if (e.IsSet) {
            y += 4 * u;
            d.GraphicGroupOpening("Major_subset-" + node.Text);
            if (!e.OwnColour) {
              x = 2 * u;
            } else {
              const int colour = node.Colour;
              d.GraphicLineColor(colour);
              d.GraphicFillColor(colour);
              d.ObjectID(node.Key + "_Symbol");
              // On screen the disc stands below the last text drawn; in a vector text, whose texts
              // do not move the picture's position, it stands beside its own text.
              const float cy = mExports.Any() ? y + 1.2f * u : pic.CurrentY() + 1.5f * u;
              d.GraphicDrawCircle(3 * u, cy, 1.2f * u, 0);
              x = 6 * u;
              y -= 1.5f * u;
            }
            pic.FontUnderline(true);
            d.DisplayTextSize(textSize);
            d.ObjectID(node.Key + "_Legend");
            d.GraphicDrawText(x, y, node.Text, setRowSize, 0, 21);
            y += 0.5f * u;
            pic.FontUnderline(false);
            d.GraphicGroupClosing();
          } else {
            d.GraphicGroupOpening("Minor_subset-" + node.Text);
            int colour = 0;
            if (mSettings.Net.DataColorPalette)
              colour = sc.ColorBySubset ? sc.Color(e.Minor) : node.Colour;
            d.GraphicLineColor(colour);
            d.GraphicFillColor(colour);
            y += 3 * u;
            d.ObjectID(node.Key + "_Symbol");
            d.GraphicDrawCircle(3 * u, mExports.Any() ? y + 2.7f * u : y + 1.5f * u, u, 0);
            x = 6 * u;
            d.DisplayTextSize(textSize);
            d.ObjectID(node.Key + "_Text");
            d.GraphicDrawText(x, y, node.Text, u / 9 * scale * k, 0, 20);
            d.GraphicGroupClosing();
          }
        });
    d.GraphicGroupClosing();
  }
  if (notShown > 0) {
    const std::string line = mSubsetLegend::MoreLine(notShown);
    x = u;
    y = static_cast<float>(intMaxHeightPercent - 3) * u;
    pic.FontName("arial");
    pic.FontBold(true);
    if (!mExports.Any()) pic.Print(line);
    d.GraphicLineColor(0);
    d.DisplayTextSize(textSize);
    d.ObjectID("More_subsets");
    d.GraphicDrawText(x, y, line, pixels ? u / 9 * scale * k : u / 8 * k, 0, 21);
  }
  pic.FillStyle(vb::vbFSTransparent);
  pic.AutoRedraw(false);
  CloseVectorText(1);
}

// On screen a text keeps one point size at every size of the picture (the canvas's screen text
// size), so the rows are spaced by the height of their own text: the legend needs the same room
// at every size, one line for the title and one for each row, and tells that height
// (SubsetLegendHeight) for the page to give it no more.
void cProcessingStereoInterface::DrawSubsetlegendOnScreen(forms::PictureBox& pctLegend, int intMaxHeightPercent,
                                                          const std::vector<SubsetLegendRow>& subsets,
                                                          const std::array<int, 100>& primary,
                                                          const std::array<int, 1000>& secondary) {
  cStereonet& d = *oNetLegend;
  ::Picture& pic = pctLegend.Surface();
  const float u = pic.ScaleHeight() / 100.0f;
  if (u <= 0) return;
  const float k = sngTextSizeFactor;
  const bool pixels = static_cast<float>(pctLegend.Height()) - pic.ScaleHeight() > 100.0f;
  const float scale = pixels ? 15.0f : 1.0f;
  d.DisplayTextSize(mSettings.Net.DisplayTextSize);
  const float titleSize = u / 7 * scale * k, setSize = u / 8 * scale * k, rowSize = u / 9 * scale * k;
  // The height of a line of text as the canvas shows it (verdana, bold for the title and sets).
  const auto lineOf = [&](float size, bool bold) {
    pic.FontName("verdana");
    pic.FontBold(bold);
    pic.FontSize(d.ScreenTextSize(size));
    return pic.TextHeight("Ag");
  };
  const float titleLine = lineOf(titleSize, true), setLine = lineOf(setSize, true), rowLine = lineOf(rowSize, false);
  const float pad = rowLine / 4, left = rowLine / 2, indent = 2 * rowLine;

  // The room all rows need, then whether the picture holds them: when it does not, the rows stop
  // above a last line telling how many were left out.
  float need = pad + titleLine + pad;
  if (subsets.size() > 1)
    mSubsetLegend::Walk(subsets, primary, secondary, [] { return true; },
                        [&](const SubsetLegendEntry& e) { need += e.IsSet ? pad + setLine : rowLine; });
  need += pad;
  // The drawing is in pixels (InitialiseStereoNet); the height told is the same at every size.
  intLegendHeight = static_cast<int>(std::ceil(need * ::Picture::kTwipsPerPixel));
  const float bottom = pic.ScaleHeight() * static_cast<float>(intMaxHeightPercent) / 100.0f;
  const bool all = need <= bottom + 1.0f;  // a box laid out for them, to the pixel
  const float rowsEnd = bottom - pad - rowLine;

  float y = pad;
  d.ObjectID("Title");
  d.GraphicDrawText(left, y, "Data Subset Legend", titleSize, 0, 21);
  y += titleLine + pad;
  int notShown = 0;
  if (subsets.size() > 1) {
    d.GraphicGroupOpening("Subsets_properties");
    const SubsetColours& sc = mSettings.Subsets;
    notShown = mSubsetLegend::Walk(
        subsets, primary, secondary, [&] { return all || y + pad + setLine <= rowsEnd; },
        [&](const SubsetLegendEntry& e) {
          const SubsetLegendRow& node = *e.Row;
          if (e.IsSet) {
            y += pad;
            d.GraphicGroupOpening("Major_subset-" + node.Text);
            float x = left;
            if (e.OwnColour) {
              d.GraphicLineColor(node.Colour);
              d.GraphicFillColor(node.Colour);
              d.ObjectID(node.Key + "_Symbol");
              d.GraphicDrawCircle(left + 0.4f * setLine, y + setLine / 2, 0.3f * setLine, 0);
              x = indent;
            }
            pic.FontUnderline(true);
            d.ObjectID(node.Key + "_Legend");
            d.GraphicDrawText(x, y, node.Text, setSize, 0, 21);
            pic.FontUnderline(false);
            y += setLine;
            d.GraphicGroupClosing();
          } else {
            d.GraphicGroupOpening("Minor_subset-" + node.Text);
            int colour = 0;
            if (mSettings.Net.DataColorPalette) colour = sc.ColorBySubset ? sc.Color(e.Minor) : node.Colour;
            d.GraphicLineColor(colour);
            d.GraphicFillColor(colour);
            d.ObjectID(node.Key + "_Symbol");
            d.GraphicDrawCircle(left + 0.4f * rowLine, y + rowLine / 2, 0.3f * rowLine, 0);
            d.ObjectID(node.Key + "_Text");
            d.GraphicDrawText(indent, y, node.Text, rowSize, 0, 20);
            y += rowLine;
            d.GraphicGroupClosing();
          }
        });
    d.GraphicGroupClosing();
  }
  if (notShown > 0) {
    d.GraphicLineColor(0);
    d.ObjectID("More_subsets");
    d.GraphicDrawText(left, bottom - pad - rowLine, mSubsetLegend::MoreLine(notShown), rowSize, 0, 21);
  }
}
