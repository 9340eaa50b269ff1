// Net 2, the global net: rows added one by one as great circles, poles, slip directions or
// tangent lineations with their kinematic axes, or the "Too many data" notice.
#include <algorithm>
#include <cmath>
#include <functional>

#include "datasheet/cStereoDataSheet.h"
#include "datasheet/cStereoDataSheetCells.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

namespace {
constexpr int kBlack = 0x000000;
}  // namespace

// The global net is small, and above 200 data every datum is a tangent lineation: arrows of the
// graphic properties' size would cover its disc with ink from a few hundred data on, and the net
// would show as a black disc. Their shaft and barbs shrink until all the arrows together take at
// most half the disc; a drawing with room for them keeps the properties' sizes.
void cStereoDataSheet::Net2ArrowsFor(int dataCount) {
  cStereonet& d = *oStereonet2;
  const int length = Integers[8], barb = Integers[11];
  if (length <= 0) return;  // no stored size: the drawer keeps its own
  const float scale = static_cast<float>(Integers[7]) / 10.0f + 1.0f;
  const float width = std::max(1.0f, std::nearbyint(Singles[8] + 0.01f));
  const float p = d.PCTHeightScale() > 0 ? d.PCTHeightScale() : 1.0f;
  const float r = d.NetRadius();
  // Pixels one arrow inks: its shaft (half its length behind the striae point) and barbs, one
  // pixel wider than the pen for the rasterised edges.
  const float ink = (1.5f * static_cast<float>(length) + static_cast<float>(std::max(barb, 0))) * scale / p * (width + 1.0f);
  const float budget = 0.5f * 3.14159265f * r * r;
  float f = 1.0f;
  if (dataCount > 0 && ink > 0 && static_cast<float>(dataCount) * ink > budget)
    f = budget / (static_cast<float>(dataCount) * ink);
  d.GraphicIntegers(8, std::max(1, static_cast<int>(static_cast<float>(length) * f)));
  if (barb > 0) d.GraphicIntegers(11, std::max(1, static_cast<int>(static_cast<float>(barb) * f)));
}

void cStereoDataSheet::Net2PlotData(forms::PictureBox& /*picture*/, const std::vector<std::string>& cells) {
  cStereonet& d = *oStereonet2;
  auto cell = [&](int c) { return dscells::Text(cells, c); };
  auto number = [&](int c, float fallback) {
    return dscells::IsNumber(cell(c)) ? dscells::Single(cell(c)) : fallback;
  };
  auto numbers = [&](int a, int b) { return dscells::IsNumber(cell(a)) && dscells::IsNumber(cell(b)); };
  // Every step reports its own failure and the row goes on with the next step.
  auto step = [this](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Net2Failure(e);
    }
  };
  int& depth = net2Depth_;

  if (cell(0) == "IsDeleted") return;
  const std::string id = cell(1);
  step([&] { Open(d, depth, "Data-" + id); });

  if (bGNetDisplayData) {
    step([&] {
      d.NetDisplayPoles(bGNetDisplayPoles);
      d.NetDisplaySlipDirections(bGNetDisplaySlipDirections);
      d.NetDisplayGreatCircles(bGNetDisplayGreatCircles);
      d.SymbolSize(d.NetRadius() / 30.0f);
    });
    const std::string type = cell(3);
    const int typeNumber =
        dscells::IsNumber(type) ? static_cast<int>(mOrvaneMain::RoundHalfEven(dscells::Single(type))) : 0;
    const bool line = type == "8";
    // A row without its first orientation (unfinished or invalid) adds only its empty group.
    if ((!line && !numbers(15, 16)) || (line && !numbers(17, 18))) {
      step([&] { Close(d, depth); });
      return;
    }
    float dip = dscells::OffLimits(number(15, 0)), dir = number(16, 0);
    float plunge = dscells::OffLimits(number(17, 0)), azimuth = number(18, 0);
    std::string sense = cell(19).empty() ? "XX" : cell(19);
    auto element = [&](const char* tangentGroup, const char* plotGroup) {
      if (bGNetTangentLineation && typeNumber != 8) {
        step([&] {
          Open(d, depth, tangentGroup + id);
          int mode = 1;
          d.plotTangent(dip, dir, plunge, azimuth, sense, mode, kBlack);
          Close(d, depth);
        });
      } else {
        step([&] {
          Open(d, depth, plotGroup + id);
          d.NetPlotData(typeNumber, dip, dir, plunge, azimuth, sense, kBlack);
          Close(d, depth);
        });
      }
    };
    if (typeNumber != 12) element("TL1_", "AP1_");

    dip = dscells::OffLimits(number(22, dip));
    dir = number(23, dir);
    plunge = dscells::OffLimits(number(24, plunge));
    azimuth = number(25, azimuth);
    sense = cell(26).empty() ? "XX" : cell(26);
    if (typeNumber == 2 || typeNumber == 6 || typeNumber == 7) {
      element("TL2_", "AP2_");
    } else if (typeNumber == 8) {
      step([&] {
        d.SymbolSize(d.NetRadius() / 30.0f);
        d.ObjectID("Axis" + id);
        d.PlotAxis(cell(8), plunge, azimuth, kBlack);
      });
    }
  }

  // Kinematic axes and SH directions, whether the data are shown or not.
  step([&] {
    d.SymbolSize(d.NetRadius() / 20.0f);
    d.GraphicDrawWidth(Singles[7]);
    Open(d, depth, "Kinematic_axes-" + id);
  });
  const int axisColour = static_cast<int>(Longs[7]);
  struct Axis {
    bool on;
    int plunge;
    const char* id;
    int symbol;
  };
  const Axis axes[] = {{bGNetDisplayPaxis, 37, "p-axis", 4},
                       {bGNetDisplayBaxis, 39, "b-axis", 5},
                       {bGNetDisplayTaxis, 41, "t-axis", 6}};
  for (const Axis& a : axes)
    if (a.on && numbers(a.plunge, a.plunge + 1))
      step([&] {
        d.ObjectID(a.id);
        d.PlotData("L", number(a.plunge, 0), number(a.plunge + 1, 0), a.symbol, axisColour);
      });
  if (bGNetDisplaySHmax && dscells::IsNumber(cell(43)))
    step([&] {
      d.ObjectID("SHmax");
      d.plotSH("max", number(43, 0), kBlack);
    });
  if (bGNetDisplayShmin && dscells::IsNumber(cell(44)))
    step([&] {
      d.ObjectID("Shmin");
      d.plotSH("min", number(44, 0), kBlack);
    });
  step([&] { Close(d, depth); });
  step([&] { Close(d, depth); });
}

void cStereoDataSheet::Net2TooManyData(forms::PictureBox& picture) {
  cStereonet& d = *oStereonet2;
  d.DisplayTextSize(0);
  d.GraphicTextFontName(20);
  const float h = picture.Surface().ScaleHeight();
  d.GraphicDrawText(0.25f * h, 0.35f * h, "Too many data", h / 19.0f, kBlack, 20);
  d.GraphicDrawText(0.15f * h, 0.55f * h, "for being displayed", h / 19.0f, kBlack, 20);
}
