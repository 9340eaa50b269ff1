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
