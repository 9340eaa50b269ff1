// Net 1: the datum of one grid row, by data type 1 to 12, with its confidence grey and its weight
// width, drawn on the picture or into net 1's export text.
#include <array>
#include <cmath>
#include <stdexcept>

#include "datasheet/cStereoDataSheet.h"
#include "datasheet/cStereoDataSheetCells.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

namespace {
// Draws one grid row on net 1. RefreshNet1 prepares the net afresh, lets DrawNet1Row draw the row
// and, when exporting, finishes the text. DrawNet1Row first settles colour and line width, then
// draws the beach ball, the first and second element, the kinematic axes and the border, choosing
// by the type in cell 3. Angles are read as whole degrees, and net1Depth_ counts the open groups
// so that FinishExport can close those a failure leaves behind.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A row whose type cell is not a number ends its drawing at the first element.
struct TypeNotNumeric : std::runtime_error {
  // A type of its own lets RefreshNet1 tell this quiet ending from other runtime errors, which it
  // passes on.
  TypeNotNumeric() : std::runtime_error("Type mismatch") {}
};
}  // namespace

void cStereoDataSheet::RefreshNet1(forms::PictureBox& picture, const std::vector<std::string>& cells) {
  // An empty cell list also reads as "" here and so counts as a row with nothing to draw.
  const std::string& first = dscells::Text(cells, 0);
  const bool nothingToDraw = first == "IsDeleted" || first.empty();
  // On screen such a row leaves net 1 as it is; an export still hands over a whole (bare) figure.
  if (nothingToDraw && !mExports.Any()) return;
  // The whole net is set up again for each row, because the radius of a beach ball can depend on
  // the row's cell 10.
  InitialiseNet1(picture, cells);
  if (!nothingToDraw) {
    try {
      DrawNet1Row(picture, cells);
    } catch (const std::exception& e) {
      // A row whose type is no number ends its drawing silently; what was drawn stays. The line
      // style goes back to solid, and any other failure goes up to the command.
      if (picture.HasSurface()) picture.Surface().DrawStyle(vb::vbSolid);
      oStereonet1->GraphicDrawStyle(0);
      // Rethrowing leaves before FinishExport, so the stored text of the last finished export
      // stays in place.
      if (!dynamic_cast<const TypeNotNumeric*>(&e)) throw;
    }
  }
  // Also closes the "Data" group that a row without a numeric type leaves open.
  if (mExports.Any()) FinishExport(*oStereonet1, net1Depth_, 0);
}

void cStereoDataSheet::DrawNet1Row(forms::PictureBox& picture, const std::vector<std::string>& cells) {
  cStereonet& d = *oStereonet1;
  auto cell = [&](int c) { return dscells::Text(cells, c); };
  auto whole = [&](int c) { return dscells::Whole(cell(c), 0.0f); };
  auto numbers = [&](int a, int b) { return dscells::IsNumber(cell(a)) && dscells::IsNumber(cell(b)); };
  int& depth = net1Depth_;

  const std::string type = cell(3);
  // Type 10 shares the colour and width rules of the focal types but has no planes to draw, hence
  // the second, narrower flag.
  const bool focal = type == "5" || type == "6" || type == "7" || type == "10";
  const bool focalPlanes = type == "5" || type == "6" || type == "7";

  // Datum colour: the confidence level as a grey tone.
  int colour = kBlack;
  // Levels other than P, S and X stay black.
  if (!focal && bSNetGeyValueAsConfidenceLevel) {
    const std::string& level = cell(9);
    if (level == "P") colour = vb::RGB(100, 100, 100);
    else if (level == "S") colour = vb::RGB(130, 130, 130);
    else if (level == "X") colour = vb::RGB(160, 160, 160);
  }
  // Line width: the weight.
  const std::string& weight = cell(10);
  // Weight 0 overrides the grey tone just chosen: the row turns white when greys stand for
  // confidence, otherwise black. This holds for the focal types too, whose other weights set no
  // width here.
  if (weight == "0") {
    d.GraphicDrawWidth(0.75f);
    colour = bSNetGeyValueAsConfidenceLevel ? kWhite : kBlack;
  } else if (!focal) {
    if (bSNetLineWidthAsWeight) {
      const float w = dscells::Single(weight);
      if (w < 1.0f) {
        d.GraphicDrawWidth(0.75f);
      } else {
        // The width is half the rounded weight: 3 gives 1.5, while 2.5 rounds to the even 2 and
        // gives 1.0.
        double n = mOrvaneMain::RoundHalfEven(static_cast<double>(w));
        if (n < 1.0) n = 1.0;
        d.GraphicDrawWidth(static_cast<float>(n / 2.0));
      }
    } else {
      d.GraphicDrawWidth(0.75f);
    }
  }

  // Beach ball.
  if (focalPlanes) {
    Open(d, depth, "Focal-mechanism");
    // Elements 1 to 3 are used and element 0 stays 0. Axis k has its plunge in cell 37 + 2(k - 1)
    // and its azimuth in the next one, so k = 3 reads cells 41 and 42. A cell that is not a number
    // reads as 0.
    std::array<float, 4> pl{}, az{};
    for (int k = 1; k <= 3; ++k) {
      const int c = 37 + 2 * (k - 1);
      pl[static_cast<size_t>(k)] = whole(c);
      az[static_cast<size_t>(k)] = whole(c + 1);
    }
    d.ObjectID("Beach-ball");
    d.DrawFocalMechanism(pl, az, false);
    picture.Surface().FillColor(kBlack);
    if (bDisplayPTaxesInFocalMechanism) {
      d.ObjectID("p-axis");
      d.PlotData("L", pl[1], az[1], 4, kBlack);
      d.ObjectID("t-axis");
      d.PlotData("L", pl[3], az[3], 6, kBlack);
    }
    Close(d, depth);
  }

  Open(d, depth, "Data");
  // Thrown with the "Data" group open and before any datum is drawn; the axes and the border are
  // skipped as well.
  if (!dscells::IsNumber(type)) throw TypeNotNumeric();
  const float typeNumber = dscells::Single(type);

  float dip = whole(15), dir = whole(16), plunge = whole(17), azimuth = whole(18);
  std::string sense = cell(19).empty() ? "XX" : cell(19);
  int symbol = 3;
  // Captures by reference, so it draws with the dip as OffLimits has left it by the time of the
  // call.
  auto greatCircle = [&] {
    d.ObjectID("Great-circle");
    if (type == "9") d.GraphicDrawWidth(1.0f);
    d.DrawGreatCircle("P", dip, dir, colour, 90.0f);
  };
  // Types from 10 upwards have no first element. For the others, a dip of 0 becomes 0.01 and one
  // of 90 becomes 89.99 before drawing.
  if (typeNumber < 10.0f) {
    dip = dscells::OffLimits(dip);
    plunge = dscells::OffLimits(plunge);
    if (type == "8") {
      // The line is drawn with the second element.
    } else if (!focal) {
      // Sense CD plots the lineation as a plain line instead of striae, and type 4 gets its great
      // circle alone.
      if (sense == "CD") {
        d.ObjectID("CD");
        d.PlotData("L", plunge, azimuth, 3, colour);
      } else if (type == "4") {
      } else if (type == "1" && cell(8) == "F") {
        d.ObjectID("Mineral-lineation");
        d.PlotData("L", plunge, azimuth, 2, colour);
      } else {
        d.ObjectID("Plane");
        symbol = 3;
        d.plotStriae(dip, dir, plunge, azimuth, sense, symbol, colour);
      }
      greatCircle();
    } else if (bDisplaySlipDirectionInFocalMechanism) {
      Open(d, depth, "Principal-plane_striae");
      symbol = 3;
      d.plotStriae(dip, dir, plunge, azimuth, sense, symbol, colour);
      Close(d, depth);
    }
  }

  // Second element.
  dip = dscells::Whole(cell(22), dip);
  dir = dscells::Whole(cell(23), dir);
  plunge = dscells::Whole(cell(24), plunge);
  azimuth = dscells::Whole(cell(25), azimuth);
  sense = cell(26).empty() || cell(26) == "xx" ? "XX" : cell(26);
  dip = dscells::OffLimits(dip);
  plunge = dscells::OffLimits(plunge);
  if (type == "2") {
    Open(d, depth, "Conjugated-plane)");
    d.ObjectID("Conjugated-plane_great-circle");
    d.DrawGreatCircle("P", dip, dir, colour, 90.0f);
    Open(d, depth, "Auxilliary-plane_striae");
    symbol = 3;
    d.plotStriae(dip, dir, plunge, azimuth, sense, symbol, colour);
    Close(d, depth);
    Close(d, depth);
  } else if (type == "3") {
    if (numbers(6, 7)) {
      const float tensionDip = whole(6);
      // The declination is added to this direction alone; the row's other angles go to the drawer
      // as read. A direction of 120 with a declination of 5 gives 125.
      const float tensionDir = whole(7) + static_cast<float>(intDeclination);
      // The line style is set both on the surface and in the drawer, and both go back to solid
      // afterwards so that later lines are not dotted.
      picture.Surface().DrawStyle(vb::vbDot);
      d.GraphicDrawWidth(1.0f);
      d.GraphicDrawStyle(1);
      d.ObjectID("Tension-plane_great-circle");
      d.DrawGreatCircle("P", tensionDip, tensionDir, colour, 90.0f);
      picture.Surface().DrawStyle(vb::vbSolid);
      d.GraphicDrawStyle(0);
    }
  } else if (focalPlanes) {
    if (bDisplaySlipDirectionInFocalMechanism) {
      Open(d, depth, "Auxilliary - plane_striae");
      d.GraphicDrawWidth(1.0f);
      symbol = 3;
      d.plotStriae(dip, dir, plunge, azimuth, sense, symbol, colour);
      Close(d, depth);
    }
  } else if (type == "8") {
    d.ObjectID("Line");
    d.PlotAxis(cell(8), plunge, azimuth, colour);
  } else if (type == "9") {
    // The first great circle of type 9 was solid; this second one gets line style 1 to set it
    // apart.
    d.GraphicDrawStyle(1);
    d.GraphicDrawWidth(1.0f);
    d.ObjectID("Current-plane_great-circle");
    d.DrawGreatCircle("P", dip, dir, colour, 90.0f);
    d.GraphicDrawStyle(0);
  } else if (type == "10") {
    // Cell 8 holds text for types 1 and 8 but a number for type 10; anything else there counts as
    // 0. StressTensorType fills the four variables that DrawStressSymbol then takes.
    const float R = dscells::IsNumber(cell(8)) ? dscells::Single(cell(8)) : 0.0f;
    float s1m = 0, s2m = 0, s3m = 0;
    int tensorType = 0;
    std::string tensorText;
    cStereonet::StressTensorType(whole(37), whole(39), whole(41), R, s1m, s2m, s3m, tensorType, tensorText);
    d.S1ArrowColor(static_cast<int>(lngS1ArrowColor));
    d.S2ArrowColor(static_cast<int>(lngS2ArrowColor));
    d.S3ArrowColor(static_cast<int>(lngS3ArrowColor));
    d.DefaultColor(bDefaultColor);
    d.DrawStressSymbol(whole(43), whole(44), s1m, s2m, s3m, true, tensorType, 0xFF0000, 0.0f, true);
  }
  Close(d, depth);

  // Kinematic axes and SH directions of the row.
  if (typeNumber != 10.0f) {
    Open(d, depth, "Kinematic_axes");
    // Symbols scale with the net, so they shrink with a reduced beach ball: a radius of 110.5
    // gives 8.5.
    d.SymbolSize(d.NetRadius() / 13.0f);
    d.GraphicDrawWidth(1.0f);
    // Each axis is drawn only if its cells are numbers. Without this test an empty cell would read
    // as 0 and put a false axis on the net.
    if (bSNetDisplayPaxis && numbers(37, 38)) {
      d.GroupID("p-axis");
      d.PlotData("L", whole(37), whole(38), 4, kBlack);
    }
    if (bSNetDisplayBaxis && numbers(39, 40)) {
      d.GroupID("b-axis");
      d.PlotData("L", whole(39), whole(40), 5, kBlack);
    }
    if (bSNetDisplayTaxis && numbers(41, 42)) {
      d.GroupID("t-axis");
      d.PlotData("L", whole(41), whole(42), 6, kBlack);
    }
    if (bSNetDisplaySHmax && dscells::IsNumber(cell(43))) {
      d.GroupID("SHmax-axis");
      d.plotSH("max", whole(43), kBlack);
    }
    if (bSNetDisplayShmin && dscells::IsNumber(cell(44))) {
      d.GroupID("Shmi-axis");
      d.plotSH("min", whole(44), kBlack);
    }
    Close(d, depth);
  }
  // Net 1's border is drawn last, over the data.
  if (type != "10") d.DrawNetBorder(false, false);
}
