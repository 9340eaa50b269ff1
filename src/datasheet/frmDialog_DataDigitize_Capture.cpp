// The digitiser's point capture (step 4): what each press, move and release reads off the net by
// the digitising type, the rubber bands, the recording of a datum as a results row, and the
// drawing of recorded rows.
#include <cmath>

#include "datamodel/cDataCompilation.h"
#include "datamodel/cDataConversion.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

using namespace forms;
using mDigitizer::Orientation;
using mDigitizer::PointEvent;

namespace {
std::string Whole(float v) { return std::to_string(static_cast<long>(mOrvaneMain::RoundHalfEven(v))); }
// Text for the hidden result columns, which DrawDigitizedRow parses back into numbers, so the
// rounding to whole degrees done by Whole must stay out of it.
std::string Num(float v) { return mOrvaneMain::SingleToLocaleString(v); }
}  // namespace

// Turns a surface position into an orientation on the current net; for a line, a is the plunge and
// b the azimuth. The net's edge is not tested here, so steps that must refuse outside points ask
// InsideNet themselves.
Orientation frmDialog_DataDigitize::LineUnder(float X, float Y) {
  Orientation o;
  oStereonet->LineOrientation(net.cx, float(net.cy), net.r, X, Y, o.a, o.b);
  return o;
}

Orientation frmDialog_DataDigitize::PlaneThrough(Orientation l1, Orientation l2) {
  Orientation o;
  oStereonet->PlaneOrientation(l1.a, l1.b, l2.a, l2.b, o.a, o.b);
  return o;
}

void frmDialog_DataDigitize::CrossHair(float X, float Y) {
  ::Picture& s = PicCtl().Surface();
  s.DrawWidth(1);
  s.DrawStyle(vb::vbSolid);
  s.Line(0, Y, s.ScaleWidth(), Y, Colour(0));
  s.Line(X, 0, X, s.ScaleHeight(), Colour(0));
}

void frmDialog_DataDigitize::DrawGreatCircle(Orientation plane, int colour) {
  oStereonet->DrawGreatCircle("P", plane.a, plane.b, colour, 90);
}
void frmDialog_DataDigitize::DrawPole(Orientation plane, int colour) {
  oStereonet->PlotData("P", plane.a, plane.b, 1, colour);
}
void frmDialog_DataDigitize::DrawLine(Orientation line, int symbol, int colour) {
  oStereonet->PlotData("L", line.a, line.b, symbol, colour);
}
void frmDialog_DataDigitize::DrawLineMark(Orientation line, int colour) {
  int symbol = 1;
  oStereonet->plotStriae(0, 0, line.a, line.b, "XX", symbol, colour);
}
void frmDialog_DataDigitize::DrawSlipArrow(Orientation plane, Orientation line, const std::string& code, int colour) {
  int symbol = 3;
  oStereonet->plotStriae(plane.a, plane.b, line.a, line.b, code, symbol, colour);
}
void frmDialog_DataDigitize::DrawTangent(Orientation plane, Orientation line, const std::string& code, int colour) {
  int style = 201;
  oStereonet->plotTangent(plane.a, plane.b, line.a, line.b, code, style, colour);
}

// The order of painting matters: the solid disc goes down first and hides whatever lay inside the
// net, then both focal planes and the filled quadrants go over it. The fill style returns to
// transparent before the great circles are drawn, so the solid fill stays with the disc.
void frmDialog_DataDigitize::DrawBeachBall(Orientation p1, Orientation p2, const std::string& meca) {
  ::Picture& s = PicCtl().Surface();
  const int data = Colour(2);
  s.DrawWidth(2);
  s.FillColor(Colour(3));
  s.FillStyle(vb::vbFSSolid);
  s.Circle(net.cx, float(net.cy), net.r, data);
  s.FillStyle(vb::vbFSTransparent);
  DrawGreatCircle(p1, data);
  DrawGreatCircle(p2, data);
  oStereonet->FillBeachBallQuadrants(p1.a, p1.b, p2.a, p2.b, meca, data);
}

// The quadrant under the cursor taken as the extensional one, and the slip lines and codes of
// both focal planes for that mechanism.
namespace {
// The mechanism comes first because it decides the sense handed to SetAuxilliaryPlane: "N" gives
// "E", and every other value gives "C". The planes are passed by value and the lines by reference,
// so a caller that passes its LineA and LineB loses the points it digitised and gets the slip
// lines of the two planes instead.
void EvaluateMechanism(cOrvaneSub& sub, Orientation planeA, Orientation planeB, Orientation cursor,
                       std::string& meca, Orientation& lineA, Orientation& lineB, std::string& slip,
                       std::string& slip2) {
  meca = mDigitizer::QuadrantMechanism(sub, planeA, planeB, cursor);
  cDataCompilation c;
  c.SetAuxilliaryPlane(5, planeA.a, planeA.b, planeB.a, planeB.b, meca == "N" ? "E" : "C");
  lineA = {mOrvaneMain::SingleFromString(c.DataSet1Pl()), mOrvaneMain::SingleFromString(c.DataSet1Az())};
  lineB = {mOrvaneMain::SingleFromString(c.DataSet2Pl()), mOrvaneMain::SingleFromString(c.DataSet2Az())};
  slip = c.DataSet1SS();
  slip2 = c.DataSet2SS();
}
}  // namespace

// Draws a ball for the cursor position when CaptureMouseMove has just registered a real movement
// and the phase flag is on. Otherwise the surface and the mechanism stay as they are.
void frmDialog_DataDigitize::ChooseQuadrant(float X, float Y) {
  if (!mDigitizer::InsideNet(net, X, Y) || !bQuadrantPhase || !bQuadrantMoved) return;
  CursorLine = LineUnder(X, Y);
  EvaluateMechanism(*oSub, PlaneA, PlaneB, CursorLine, strMecaType, LineA, LineB, strSlip, strSlip2);
  SetStatus(strMecaType == "N" ? "Extensional mechanism" : "Compressional mechanism");
  DrawBeachBall(PlaneA, PlaneB, strMecaType);
}

// Draws the preview for the next point. PointIndex is read here but not advanced; presses and
// releases do that. The members written on the way, such as PlaneA, LineA and strSlip, are working
// values that the next press or release builds on or replaces.
void frmDialog_DataDigitize::CaptureMouseMove(float X, float Y) {
  ::Picture& s = PicCtl().Surface();
  const bool quadrant = intDigitType == 3 && PointIndex == 4;
  if (quadrant) {
    // Small movements are ignored while a quadrant is being chosen, so the ball is not repainted
    // for each of them. From an anchor at (100, 100), a cursor at (102, 103) is 3.6 away and
    // changes nothing, while (103, 103) is 4.24 away, clears the surface and becomes the new
    // anchor.
    if (std::hypot(X - QuadrantAnchorX, Y - QuadrantAnchorY) > 4) {
      // The phase flips with each accepted movement: starting from false after the press, the
      // first one draws a ball, the second just clears it, the third draws again.
      bQuadrantPhase = !bQuadrantPhase;
      bQuadrantMoved = true;
      s.Cls();
      QuadrantAnchorX = X;
      QuadrantAnchorY = Y;
    } else {
      bQuadrantMoved = false;
    }
  } else {
    s.Cls();
  }
  PicCtl().MousePointer(vbCrosshair);
  s.DrawWidth(1);
  s.DrawStyle(vb::vbSolid);
  strDataType = strSelectedDataType;
  const int sub = GreatCircleSubMode();
  // The last preview has been cleared and the cursor shape set by now, so a step that does not act
  // still leaves no old rubber band behind.
  if (!mDigitizer::PointStep(intDigitType, sub, PointEvent::Move, PointIndex).acts) return;
  // Only some steps use this: the pole, the single line and the slip sense of a tangent. Planes,
  // focal planes and the P and T axes keep following the cursor beyond the net's edge.
  const bool inside = mDigitizer::InsideNet(net, X, Y);
  const int border = Colour(1), data = Colour(2);
  // The steps the kinds of data share: the first point of a plane or an axis, the plane through it and the
  // point under the cursor, the pole of the plane under the cursor, and the plane through the
  // first plane's pole and the point under the cursor.
  const auto firstPoint = [&](const char* label) {
    LineA = LineUnder(X, Y);
    CrossHair(X, Y);
    SetStatus(mDigitizer::Readout(label, LineA));
  };
  const auto planeThroughPoints = [&](const char* label) {
    LineB = LineUnder(X, Y);
    PlaneA = PlaneThrough(LineA, LineB);
    DrawGreatCircle(PlaneA, border);
    SetStatus(mDigitizer::Readout(label, PlaneA));
  };
  const auto planeOfPoleUnder = [&] {
    CrossHair(X, Y);
    if (!inside) return;
    CursorLine = LineUnder(X, Y);
    PlaneA = mDigitizer::PlaneOfPole(*oSub, CursorLine);
    SetStatus(mDigitizer::Readout("Pole of plane: ", PlaneA));
  };
  // A plane that contains the pole of PlaneA is perpendicular to PlaneA. Passing PlaneB through
  // that pole therefore keeps two focal planes, or a fault and its movement plane, at right angles
  // wherever the cursor goes.
  const auto planeThroughPole = [&] {
    LineC = mDigitizer::PoleOfPlane(*oSub, PlaneA);
    CursorLine = LineUnder(X, Y);
    PlaneB = PlaneThrough(LineC, CursorLine);
    DrawGreatCircle(PlaneB, border);
  };
  switch (intDigitType) {
    case 0:
      if (PointIndex == 1) {
        firstPoint("Point: ");
      } else if (PointIndex == 2) {
        strSlip = "XJ";
        planeThroughPoints("Plane: ");
      } else if (PointIndex == 3) {
        // LineA changes its meaning here, from the first point of the plane to the slip line. That
        // is possible because PlaneA is already fixed; the projection keeps the line inside that
        // plane even when the cursor is beside it.
        LineA = mDigitizer::ProjectIntoPlane(*oSub, PlaneA, LineUnder(X, Y));
        DrawLineMark(LineA, data);
        strSlip = "XX";
        SetStatus(mDigitizer::Readout("Slip direction: ", LineA));
      } else {
        CursorLine = LineUnder(X, Y);
        // The last point gives just the sense: the cursor's direction is compared with LineA in
        // PlaneA, and LineA itself stays put.
        strSlip = mDigitizer::GreatCircleSlip(*oSub, PlaneA, LineA, CursorLine);
        DrawSlipArrow(PlaneA, LineA, strSlip, data);
        SetStatus(mDigitizer::Readout("Slip striae: ", LineA) + " " + strSlip);
      }
      break;
    case 1:
      planeOfPoleUnder();
      break;
    case 2:
      CrossHair(X, Y);
      if (!inside) break;
      LineA = LineUnder(X, Y);
      SetStatus(mDigitizer::Readout("Line: ", LineA));
      break;
    case 3:
      if (PointIndex == 1) {
        firstPoint("Point: ");
      } else if (PointIndex == 2) {
        planeThroughPoints("Focal Plane 1: ");
      } else if (PointIndex == 3) {
        planeThroughPole();
        SetStatus(mDigitizer::Readout("Focal Plane 2: ", PlaneB));
      } else {
        ChooseQuadrant(X, Y);
      }
      break;
    case 4:
      if (PointIndex == 1) {
        planeOfPoleUnder();
      } else if (PointIndex == 2) {
        planeThroughPole();
        // The line normal to both poles lies in both planes, so it is their intersection: the slip
        // line on PlaneA.
        LineA = mDigitizer::CommonNormal(*oSub, LineC, mDigitizer::PoleOfPlane(*oSub, PlaneB));
        SetStatus(mDigitizer::Readout("Slip line : ", LineA));
      } else {
        s.Cls();
        // Outside the net no sense can be read, so the tangent is drawn with the neutral code "X"
        // and LineB keeps its previous value.
        if (!inside) {
          strSlip = "X";
        } else {
          LineB = mDigitizer::ProjectIntoPlane(*oSub, PlaneB, LineUnder(X, Y));
          s.DrawWidth(1);
          DrawGreatCircle(PlaneB, border);
          s.DrawStyle(vb::vbSolid);
          DrawLineMark(LineB, border);
          strSlip = mDigitizer::TangentSlip(*oSub, PlaneA, LineA, LineB);
        }
        s.DrawWidth(1);
        DrawTangent(PlaneA, LineA, strSlip, data);
        SetStatus("Defining Slip Sense : " + strSlip);
      }
      break;
    case 5:
      if (PointIndex == 1) {
        firstPoint("P axis: ");
      } else {
        // The plane normal to the P axis: an axis of 30/40 gives 90 - 30 = 60 and 40 + 180 = 220.
        // The T axis has to lie in it, so the cursor is projected into it, and the B axis follows
        // as the normal to both. The second angle is not brought back below 360 here: 300 becomes
        // 480.
        PlaneA = {90 - LineA.a, LineA.b + 180};
        DrawGreatCircle(PlaneA, border);
        LineB = mDigitizer::ProjectIntoPlane(*oSub, PlaneA, LineUnder(X, Y));
        DrawLine(LineB, 6, border);
        LineC = mDigitizer::CommonNormal(*oSub, LineA, LineB);
        DrawLine(LineC, 5, border);
        SetStatus("T axis: " + Whole(LineB.a) + " / " + Whole(LineB.b) + "  B axis: " + Whole(LineC.a) + " / " +
                  Whole(LineC.b));
      }
      break;
    default:
      break;
  }
  s.Refresh();
}

// A press outside the net changes nothing, not even PointIndex, so the user can simply press
// again. Inside it, PointStep decides whether the press acts, whether it completes a datum and
// which point comes next.
void frmDialog_DataDigitize::CaptureMouseDown(float X, float Y) {
  if (!mDigitizer::InsideNet(net, X, Y)) return;
  ::Picture& s = PicCtl().Surface();
  const int sub = GreatCircleSubMode();
  strDataType = strSelectedDataType;
  const mDigitizer::Step step = mDigitizer::PointStep(intDigitType, sub, PointEvent::Press, PointIndex);
  if (!step.acts) return;
  // The preview is wiped before AutoRedraw goes on. What is drawn after that belongs to the
  // lasting picture, which the clearing in later moves is meant to leave alone.
  s.Cls();
  s.AutoRedraw(true);
  const int data = Colour(2);
  switch (intDigitType) {
    case 0:
      if (PointIndex == 1) {
        LineA = LineUnder(X, Y);
      } else {  // the line, projected into the plane
        LineA = mDigitizer::ProjectIntoPlane(*oSub, PlaneA, LineUnder(X, Y));
        DrawLineMark(LineA, data);
        strSlip = "XX";
      }
      break;
    case 1:
      // One press gives the whole datum for types 1 and 2, since CaptureMouseUp returns at once
      // for them.
      PlaneA = mDigitizer::PlaneOfPole(*oSub, LineUnder(X, Y));
      s.DrawWidth(1);
      DrawPole(PlaneA, data);
      strSlip = "X";
      break;
    case 2:
      LineA = LineUnder(X, Y);
      s.DrawWidth(1);
      DrawLine(LineA, 4, data);
      strSlip = "X";
      break;
    case 3:
      if (PointIndex == 1) {
        LineA = LineUnder(X, Y);
      } else {
        LineC = mDigitizer::PoleOfPlane(*oSub, PlaneA);
        PlaneB = PlaneThrough(LineC, LineUnder(X, Y));
        s.DrawWidth(1);
        s.DrawStyle(vb::vbSolid);
        DrawGreatCircle(PlaneB, data);
        // The mechanism of this ball is still to be pointed at.
        strMecaType.clear();
        strSlip = "X";
        strSlip2 = "X";
        // The phase starts off and the anchor sits at the press point, so the first movement of
        // more than 4 units switches the ball on.
        bQuadrantPhase = false;
        QuadrantAnchorX = X;
        QuadrantAnchorY = Y;
      }
      break;
    case 4:
      if (PointIndex == 1) {
        PlaneA = mDigitizer::PlaneOfPole(*oSub, LineUnder(X, Y));
        s.DrawWidth(1);
        DrawPole(PlaneA, data);
      } else {
        // PlaneA, PlaneB and LineA were settled by the release before; this press adds the sense
        // by comparing its point, projected into the movement plane, with the slip line.
        LineB = mDigitizer::ProjectIntoPlane(*oSub, PlaneB, LineUnder(X, Y));
        strSlip = mDigitizer::TangentSlip(*oSub, PlaneA, LineA, LineB);
        DrawTangent(PlaneA, LineA, strSlip, data);
      }
      break;
    case 5:
      LineA = LineUnder(X, Y);
      s.DrawWidth(1);
      DrawLine(LineA, 4, data);
      break;
    default:
      break;
  }
  if (step.record) RecordDigitizedDatum();
  PointIndex = step.next;
  s.AutoRedraw(false);
  s.Refresh();
}

// Unlike a press, a release outside the net is still taken, because a drag begun inside may end
// beyond the edge and must finish its plane or axis. Only the choice of quadrant asks for a point
// inside.
void frmDialog_DataDigitize::CaptureMouseUp(float X, float Y) {
  if (intDigitType == 1 || intDigitType == 2) return;
  const int sub = GreatCircleSubMode();
  const mDigitizer::Step step = mDigitizer::PointStep(intDigitType, sub, PointEvent::Release, PointIndex);
  if (!step.acts) return;
  ::Picture& s = PicCtl().Surface();
  strDataType = strSelectedDataType;
  s.AutoRedraw(true);
  const int data = Colour(2);
  switch (intDigitType) {
    case 0:
      if (PointIndex == 2) {
        LineB = LineUnder(X, Y);
        PlaneA = PlaneThrough(LineA, LineB);
        s.DrawWidth(2);
        DrawGreatCircle(PlaneA, data);
        // With the plane alone no slip will follow, so the neutral code is set now. In the other
        // two modes the later points supply it.
        if (sub == 0) strSlip = "X";
      } else {
        strSlip = mDigitizer::GreatCircleSlip(*oSub, PlaneA, LineA, LineUnder(X, Y));
        s.DrawWidth(1);
        DrawSlipArrow(PlaneA, LineA, strSlip, data);
      }
      break;
    case 3:
      if (PointIndex == 2) {
        LineB = LineUnder(X, Y);
        PlaneA = PlaneThrough(LineA, LineB);
        s.DrawWidth(1);
        s.DrawStyle(vb::vbSolid);
        DrawGreatCircle(PlaneA, data);
      } else {
        // The quadrant under the release point.
        if (mDigitizer::InsideNet(net, X, Y))
          EvaluateMechanism(*oSub, PlaneA, PlaneB, LineUnder(X, Y), strMecaType, LineA, LineB, strSlip, strSlip2);
        // After a release outside the net, the ball shows the mechanism last found while moving.
        // If there was none, strMecaType is still empty from the press, and a datum recorded then
        // gets "X" in column 6.
        s.Cls();
        DrawBeachBall(PlaneA, PlaneB, strMecaType);
      }
      break;
    case 4: {
      // The plane is worked out afresh from the release point instead of being taken from the last
      // move, as the two positions may differ. The tangent carries "X" until the next press gives
      // the sense.
      LineC = mDigitizer::PoleOfPlane(*oSub, PlaneA);
      PlaneB = PlaneThrough(LineC, LineUnder(X, Y));
      LineA = mDigitizer::CommonNormal(*oSub, LineC, mDigitizer::PoleOfPlane(*oSub, PlaneB));
      s.DrawWidth(1);
      s.DrawStyle(vb::vbSolid);
      DrawTangent(PlaneA, LineA, "X", data);
      break;
    }
    case 5:
      PlaneA = {90 - LineA.a, LineA.b + 180};
      LineB = mDigitizer::ProjectIntoPlane(*oSub, PlaneA, LineUnder(X, Y));
      LineC = mDigitizer::CommonNormal(*oSub, LineA, LineB);
      DrawLine(LineB, 6, data);
      DrawLine(LineC, 5, data);
      break;
    default:
      break;
  }
  if (step.record) RecordDigitizedDatum();
  PointIndex = step.next;
  s.AutoRedraw(false);
  s.Refresh();
}

// ---- recording ------------------------------------------------------------------------------------

void frmDialog_DataDigitize::RecordDigitizedDatum() {
  // Converts the finished datum, puts it into the results grid and makes it the current row. It
  // reads the working members, so it must run after the press or release has set its planes, lines
  // and slip codes.
  cDataConversion& conv = *oConversion;
  // The conversion is told "4" for a plane given by its pole, while column 1 keeps "4P", by which
  // DrawDigitizedRow later chooses a pole over a great circle.
  conv.DataType(strDataType == "4P" ? "4" : strDataType);
  conv.InDataFormat("11");
  conv.OutDataFormat(strDataFormat);
  // Which pair describes the datum depends on its type: the P and T axes for "7", the two focal
  // planes for "5", and PlaneA with LineA for the rest.
  const Orientation first = strDataType == "7" ? LineA : PlaneA;
  const Orientation second = strDataType == "5" ? PlaneB : strDataType == "7" ? LineB : LineA;
  // Whole degrees go into the conversion and so into the visible columns; the unrounded angles go
  // to the hidden ones further down.
  conv.Ori1A(Whole(first.a));
  conv.Ori1B(Whole(first.b));
  conv.Ori2A(Whole(second.a));
  conv.Ori2B(Whole(second.b));
  conv.SingleSlip(strSlip);
  conv.Convert();

  ++intUntransferredCount;
  ++lngInitId;
  const std::string id =
      mDigitizer::DigitizedId(lngInitId, bFaultIDConstruction, strOutcropCode, strDefaultValues[1]);

  Grid& g = Results();
  const int left = g.Row();
  int row = 2;
  int leftAfter = left;
  // An empty grid still has one blank row below its headings, and the first datum fills that row
  // instead of adding another.
  if (bResultsEmpty) {
    row = g.Rows() - 1;
    g.TextMatrix(row, 0, id);
    bResultsEmpty = false;
  } else {
    g.AddItem(id, 2);
    // New rows go in at index 2, above the older ones, so the formerly current row moves down by
    // one: row 4 becomes row 5. Without this step the wrong row would get its colours back.
    if (left >= 2) ++leftAfter;
  }
  // The row that was current gets its colours back.
  if (leftAfter >= g.FixedRows() && leftAfter < g.Rows() && leftAfter != row) UnmarkRow(leftAfter);
  g.Row(row);
  intLeftRow = row;
  g.TextMatrix(row, 1, strDataType);
  g.TextMatrix(row, 2, conv.Ori1A());
  g.TextMatrix(row, 3, conv.Ori1B());
  g.TextMatrix(row, 4, conv.Ori2A());
  g.TextMatrix(row, 5, conv.Ori2B());
  std::string code;
  // Takes the two-letter code from the front of the chosen entry, "CJ" from "CJ - Compression
  // plane". With no entry selected the fallback is used.
  auto chosen = [this](const char* list, const char* none) {
    auto& c = Ctl<ComboBox>(list);
    return c.ListIndex() >= 0 ? c.List(c.ListIndex()).substr(0, 2) : std::string(none);
  };
  if (strDataType == "8") {
    code = chosen("cmbAxisType", "XA");
  } else if (strDataType == "4" || strDataType == "4P") {
    code = chosen("cmbPlaneType", "XJ");
  } else if (strDataType == "5") {
    code = strMecaType == "I" ? "C" : strMecaType == "N" ? "E" : "X";
  } else if (strDataType == "1") {
    code = conv.FullSlip();
    // This has to happen before the hidden columns are filled, so that column 12 holds the full
    // code and the row is redrawn with it.
    strSlip = code;
  }
  g.TextMatrix(row, 6, code);
  g.TextMatrix(row, 7, strDefaultValues[14]);
  // DrawDigitizedRow reads these columns back by the same numbers, so both places must change
  // together. Column 18 also marks a row as drawable: a row where it is blank is skipped.
  const std::pair<int, std::string> hidden[] = {
      {8, Num(PlaneA.a)},  {9, Num(PlaneA.b)},  {10, Num(LineA.a)}, {11, Num(LineA.b)},
      {12, strSlip},       {13, Num(PlaneB.a)}, {14, Num(PlaneB.b)}, {15, Num(LineB.a)},
      {16, Num(LineB.b)},  {17, strSlip2},      {18, std::to_string(intDigitType)}};
  for (const auto& [c, text] : hidden) g.TextMatrix(row, c, text);
  UnmarkRow(row);
  MarkCurrentRow();
  SetResultsColumnCaptions(strDataType);

  for (const char* on : {"mnuDataDelete", "MnuDataInvertSlipSense", "mnuDataTransferDataToDatasheet"})
    Ctl<Menu>(on).Enabled(true);
  for (const char* on : {"cmdDataDelete", "cmdInvertSlipSense"}) Ctl<CommandButton>(on).Enabled(true);
  Ctl<CommandButton>("cmdTransferData", 0).Enabled(true);
  Ctl<CommandButton>("cmdTransferData", 1).Enabled(true);
  // The button gives way to the two data format labels, which occupy the same spot in the step 2
  // frame.
  Ctl<CommandButton>("cmdDefaultValues").Visible(false);
  Ctl<Label>("lblDataFormat").Visible(true);
  Ctl<Label>("lblDataFormatValue").Visible(true);
}

// Draws one recorded row from its hidden columns alone, leaving the working planes and lines
// untouched, so it can be called in the middle of digitising. Headings, rows out of range and
// blank rows are ignored.
void frmDialog_DataDigitize::DrawDigitizedRow(int row, int colour, int increment) {
  Grid& g = Results();
  if (row < g.FixedRows() || row >= g.Rows() || g.TextMatrix(row, 18).empty()) return;
  const std::string type = g.TextMatrix(row, 1);
  if (type.empty()) return;
  auto num = [&g, row](int c) { return mOrvaneMain::SingleFromString(g.TextMatrix(row, c)); };
  const Orientation planeA{num(8), num(9)}, lineA{num(10), num(11)}, planeB{num(13), num(14)},
      lineB{num(15), num(16)};
  const std::string slip = g.TextMatrix(row, 12), slip2 = g.TextMatrix(row, 17), index = g.TextMatrix(row, 18);
  ::Picture& s = PicCtl().Surface();
  s.FillStyle(vb::vbFSTransparent);
  // Poles, lines and arrows use the thinner pen, great circles and tangents the thicker: 1 and 2
  // for an increment of 0, 2 and 3 for an increment of 1.
  const float w1 = float(increment + 1), w2 = float(increment + 2);
  if (type == "1") {
    s.DrawStyle(vb::vbSolid);
    // Type "1" can come from two ways of digitising, and column 18 tells which: 0 for a great
    // circle with its slip arrow, 4 for a tangent.
    if (index == "0") {
      s.DrawWidth(w2);
      DrawGreatCircle(planeA, colour);
      s.DrawWidth(w1);
      DrawSlipArrow(planeA, lineA, slip, colour);
    } else if (index == "4") {
      s.DrawWidth(w2);
      DrawTangent(planeA, lineA, slip, colour);
    }
  } else if (type == "4") {
    s.DrawWidth(w2);
    s.DrawStyle(vb::vbSolid);
    DrawGreatCircle(planeA, colour);
  } else if (type == "4P") {
    s.DrawWidth(w1);
    DrawPole(planeA, colour);
  } else if (type == "5") {
    // In a full redraw just the two focal planes are traced, since the solid disc of a beach ball
    // would cover the rows drawn before it.
    if (bRedrawing) {
      s.DrawWidth(w2);
      s.DrawStyle(vb::vbSolid);
      DrawGreatCircle(planeA, colour);
      DrawGreatCircle(planeB, colour);
    } else {
      const std::string m = !slip.empty() && slip[0] == 'X' ? slip2 : slip;
      DrawBeachBall(planeA, planeB, m);
    }
  } else if (type == "7") {
    s.DrawWidth(w1);
    DrawLine(lineA, 4, colour);
    DrawLine(lineB, 6, colour);
    // The B axis is not stored in the row; it is derived again from P and T.
    DrawLine(mDigitizer::CommonNormal(*oSub, lineA, lineB), 5, colour);
  } else if (type == "8") {
    s.DrawWidth(w1);
    DrawLine(lineA, 4, colour);
  }
  SetResultsColumnCaptions(type);
}

void frmDialog_DataDigitize::RedrawDigitizedData() {
  if (!oStereonet) return;
  RestoreCleanCopy();
  if (DigitizeStep == 2 || PointIndex == 3) DrawNetOutline();
  ::Picture& s = PicCtl().Surface();
  s.AutoRedraw(true);
  bRedrawing = true;
  Grid& g = Results();
  // Going from the bottom up draws the top row, where new data are inserted, last and over the
  // others. The column captions also end up matching the type of the last row drawn.
  for (int r = g.Rows() - 1; r >= g.FixedRows(); --r) DrawDigitizedRow(r, Colour(2), 0);
  bRedrawing = false;
  s.AutoRedraw(false);
  s.Refresh();
}
