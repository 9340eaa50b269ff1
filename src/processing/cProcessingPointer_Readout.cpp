// The read-out of what lies under the cursor while a button is held on a graph: the orientation
// on every net, the stresses on the Mohr diagram, the position and regime on the Frohlich
// triangle; a cross through the cursor, the nearest datum described and made the grid's current
// row, and on the optimisation net the drag of a stress axis.
#include "processing/cProcessingPointer.h"

#include <cmath>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cStressTensorEditor.h"
#include "processing/ReadoutLabels.h"

namespace pg = ProcessingGridColumns;

namespace {

// Colours here keep red in the low byte, green in the next and blue in the third, as
// DrawCursorCross takes them apart, so 0xFFFF is full red plus full green.
constexpr int kYellow = 0xFFFF;

// Rounds before the cast because the cast alone would cut towards zero: 86.7 must read 87, not 86.
int Whole(float v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }

// "Pl/Az: 5/87".
std::string CoordText(float pl, float az) {
  return "Pl/Az: " + std::to_string(Whole(pl)) + "/" + std::to_string(Whole(az));
}

// "Pl/Az: 05/087".
std::string PaddedCoordText(float pl, float az) {
  cOrvaneFunctions f;
  return "Pl/Az: " + f.StringFormat(std::to_string(Whole(pl)), 2) + "/" + f.StringFormat(std::to_string(Whole(az)), 3);
}

// Used for the TsN and TdN ratios, where whole numbers would hide nearly all of the variation.
std::string Decimals2(float v) {
  return mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)));
}

}  // namespace

// The cross through the cursor: a line of its colour between two lines of the colour that
// contrasts with it (black beside a light colour, white beside a dark one), one pixel to
// either side, so that it shows on any fill: a yellow cross on a yellow net, a black one on data.
void DrawCursorCross(::Picture& p, float X, float Y, int colour) {
  // Splits the colour with red in the lowest byte; swapping red and blue would upset the weighting
  // on the next line.
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  // Brightness is weighted in thousandths to stay in integers, so 128000 stands for 128 on a scale
  // of 0 to 255. Yellow gives 299*255 + 587*255 = 225930 and gets black edges; pure blue gives
  // 114*255 = 29070 and gets white ones.
  const int edge = 299 * r + 587 * g + 114 * b >= 128000 ? 0x000000 : 0xFFFFFF;
  // One pixel expressed in the picture's own units. Taking a difference cancels the scale's
  // origin, and a negative step on an inverted axis does no harm because both sides are drawn.
  const float dx = p.FromPixelX(1.0) - p.FromPixelX(0.0), dy = p.FromPixelY(1.0) - p.FromPixelY(0.0);
  const float left = p.ScaleLeft(), right = p.ScaleLeft() + p.ScaleWidth();
  const float top = p.ScaleTop(), bottom = p.ScaleTop() + p.ScaleHeight();
  p.DrawWidth(1);
  // All four edge lines go down before the two coloured ones. In the other order the edges of one
  // arm would cut through the colour of the other where they cross.
  for (const float side : {-1.0f, 1.0f}) {
    p.Line(left, Y + side * dy, right, Y + side * dy, edge);
    p.Line(X + side * dx, top, X + side * dx, bottom, edge);
  }
  p.Line(left, Y, right, Y, colour);
  p.Line(X, top, X, bottom, colour);
}

namespace {

// With AutoRedraw off, Cls wipes only what was drawn on top and leaves the stored drawing of the
// graph. The setting stays off afterwards, so the cross drawn next is temporary too and the next
// call can remove it.
void EraseMarks(forms::PictureBox& p) {
  p.AutoRedraw(false);
  p.Surface().Cls();
}

}  // namespace

// Runs on each mouse move and returns at once unless a press has set the tab's button flag and
// raised the picture. It then turns the cursor into coordinates, chooses the cross colour, redraws
// the cross and looks for the nearest datum. The row found stays in focus_.closestDataRow, which
// the release handlers and the Graphics menu read later, so each path that looks for a datum must
// leave it at a row or at 0.
void cProcessingPointer::DisplayCursorPosition(forms::PictureBox& pct, int Index, float X, float Y) {
  const ProcessingTab tab = worksheet_.ActiveTab();
  // 1. Only while the graph's button is held.
  switch (tab) {
    // The net and the Frohlich triangle share this tab, so either flag lets the read-out run;
    // `frohlich` below tells them apart.
    case ProcessingTab::Stereonet: if (!bStereonetMouseDown && !bFrohlichMouseDown) return; break;
    case ProcessingTab::Statistics: if (!bStatMouseDown[0] && !bStatMouseDown[1]) return; break;
    case ProcessingTab::PbtAxes: if (!bPBTMouseDown[0] && !bPBTMouseDown[1] && !bPBTMouseDown[2] && !bPBTMouseDown[3]) return; break;
    case ProcessingTab::RightDihedron: if (!focus_.bDiederStereonetMouseDown) return; break;
    case ProcessingTab::Optimisation: if (!bShearStereonetMouseDown) return; break;
    case ProcessingTab::MohrCircle: if (!bMohrMouseDown && !bMohrStereonetMouseDown) return; break;
    case ProcessingTab::Rotations: if (!bRotationMouseDown[0] && !bRotationMouseDown[1]) return; break;
    default: break;
  }
  // 2. Only over the selected graph.
  if (pct.Appearance() != forms::vb3D) return;
  auto label = [this](int i) -> forms::Label& { return CoordLabel(views_.sheet.Window(), i); };
  // These are constant expressions, so a tab without a read-out entry stops the build instead of
  // dereferencing an empty optional at run time.
  constexpr CoordReadout optim = *CoordReadoutOf(ProcessingTab::Optimisation),
                         dieder = *CoordReadoutOf(ProcessingTab::RightDihedron),
                         mohr = *CoordReadoutOf(ProcessingTab::MohrCircle),
                         stereo = *CoordReadoutOf(ProcessingTab::Stereonet),
                         stat = *CoordReadoutOf(ProcessingTab::Statistics),
                         pbt = *CoordReadoutOf(ProcessingTab::PbtAxes),
                         rotation = *CoordReadoutOf(ProcessingTab::Rotations);
  // The texts of the datum under the pointer, as the worksheet's rows hold them.
  const cProcessingRows* rows = cProcessingRowsView::RowsOf(views_.sheet.DataNew());
  // Gives an empty text when there are no rows, for row 0 (no datum) and for a column outside the
  // grid, so captions can be joined without checks of their own.
  auto cell = [rows](int row, int col) -> std::string {
    return rows && row > 0 && col >= 0 && col < pg::kCols ? rows->Shown(row, col) : std::string();
  };

  // 3. Coordinates under the cursor.
  float Pl = 0, Az = 0, N = 0, T = 0, Tlim = 0, TsN = 0, TdN = 0;
  // Used from index 1 to 3; element 0 is only there to keep the numbering from one.
  std::array<float, 4> D{};
  // If both flags are set the net wins, and the triangle's branch is skipped.
  const bool frohlich = tab == ProcessingTab::Stereonet && bFrohlichMouseDown && !bStereonetMouseDown;
  switch (tab) {
    // For the triangle, Pl and Az do not hold an orientation: they carry the two numbers shown
    // after "H/V:", and D receives the three values that decide colour and regime.
    case ProcessingTab::Stereonet: engines_.oProcessingStereoInterface->NetCoordinates(frohlich ? 2 : 0, X, Y, Pl, Az, D); break;
    case ProcessingTab::Statistics: engines_.oProcessingStatInterface->NetCoordinates(Index, X, Y, Pl, Az); break;
    case ProcessingTab::PbtAxes: engines_.oProcessingPBTInterface->NetCoordinates(Index, X, Y, Pl, Az); break;
    case ProcessingTab::RightDihedron: engines_.oProcessingDiederInterface->NetCoordinates(X, Y, Pl, Az); break;
    case ProcessingTab::Optimisation: engines_.oProcessingShearInterface->NetCoordinates(X, Y, Pl, Az); break;
    case ProcessingTab::MohrCircle:
      // Only one pair is filled: the diagram gives N and T and leaves Pl at 0, the net gives Pl
      // and Az. The test for being outside, in step 6, relies on this.
      if (bMohrMouseDown) engines_.oProcessingMohrInterface->NetCoordinatesMohr(X, Y, N, T);
      else engines_.oProcessingMohrInterface->NetCoordinatesStereo(X, Y, Pl, Az);
      break;
    case ProcessingTab::Rotations: engines_.oProcessingRotationInterface->NetCoordinates(Index, X, Y, Pl, Az); break;
    default: break;
  }

  // 4. Colour of the cross.
  int colour = kYellow;
  cOrvaneFunctions functions;
  if (tab == ProcessingTab::MohrCircle) {
    const float TsMax = engines_.oProcessingMohrInterface->MohrTsMax();
    const cProcessingCurrentTensor& tensor = stressControls_.Editor().Tensor;
    const float s1 = tensor.Magnitude(0);
    const float s3 = tensor.Magnitude(2);
    if (bMohrMouseDown) {
      // Tlim is needed whatever the method, since step 6 uses it as the upper bound of T. Without
      // a TsN or TdN reading the cross stays yellow and the value stays 0.
      const MohrPointReading reading = mMohr::ReadPoint(s1, s3, TsMax, N, T);
      Tlim = reading.Tlim;
      if (display_.Method.SlipTendency) {
        if (reading.HasTsN) {
          TsN = reading.TsN;
          colour = functions.SlipTendencyColor(TsN);
        }
      } else if (display_.Method.DilationTendency) {
        if (reading.HasTdN) {
          TdN = reading.TdN;
          colour = functions.SlipTendencyColor(TdN);
        }
      }
    } else if (display_.Net.TangentLineation || display_.Net.DisplayPoles) {
      // On the Mohr tab's net the cursor's direction is taken as the pole of a plane, and the
      // tensor is resolved on that plane to get its shear stress T and normal stress N.
      cOrvaneSub sub;
      DirectionCosines pole{}, S1{}, S2{}, S3{}, direction{};
      sub.cart(Pl, Az, pole);
      cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
      // The axis components are numbered from 1 to 3 on both sides, so the index is copied without
      // a shift.
      for (int k = 1; k <= 3; ++k) {
        S1[static_cast<std::size_t>(k)] = e.S1coord(k);
        S2[static_cast<std::size_t>(k)] = e.S2coord(k);
        S3[static_cast<std::size_t>(k)] = e.S3coord(k);
      }
      cShearSearch::Shear(pole, S1, S2, S3, e.Smag(1), e.Smag(2), e.Smag(3), direction, T, N);
      if (display_.Method.SlipTendency) {
        // The ratio T/N is scaled by its maximum: T = 20, N = 50 and TsMax = 0.8 give 0.4 / 0.8 =
        // 0.5. The guards prevent a division by zero and leave TsN at 0.
        if (TsMax > 0 && N > 0) TsN = T / N / TsMax;
        colour = functions.SlipTendencyColor(TsN);
        label(mohr.Coord).Caption(PaddedCoordText(Pl, Az) + " TsN:" + Decimals2(TsN));
      } else if (display_.Method.DilationTendency) {
        // Runs from 0 where N equals s1 to 1 where N equals s3: s1 = 100, s3 = 20 and N = 60 give
        // 40 / 80 = 0.5. With equal stresses there is no range to divide by, and TdN stays 0.
        if (s1 - s3 > 0) TdN = (s1 - N) / (s1 - s3);
        colour = functions.SlipTendencyColor(TdN);
        label(mohr.Coord).Caption(PaddedCoordText(Pl, Az) + " TdN:" + Decimals2(TdN));
      } else {
        label(mohr.Coord).Caption(PaddedCoordText(Pl, Az));
        colour = 0;
      }
    } else {
      label(mohr.Coord).Caption(PaddedCoordText(Pl, Az));
      colour = 0;
    }
  }

  auto cross = [&pct, X, Y](int c) { DrawCursorCross(pct.Surface(), X, Y, c); };

  // 5. The Frohlich triangle.
  if (frohlich) {
    EraseMarks(pct);
    focus_.closestDataRow = engines_.oProcessingStereoInterface->ClosestDataRow(Index, X, Y, 2.0f);
    // A value above 1 ends the read-out before colour, regime and cross are worked out. The old
    // cross is already erased and closestDataRow already updated by then.
    if (D[1] > 1 || D[2] > 1 || D[3] > 1) return;
    int c = 0;
    engines_.oProcessingStereoInterface->FrohlichColor(D[1], D[2], D[3], c);
    std::string regime;
    cOrvaneSub().FrohlichRegimeFromDistance(D[1], D[2], D[3], regime);
    cross(c);
    label(stereo.Coord).Caption("H/V:" + std::to_string(Whole(Pl)) + "/" + std::to_string(Whole(Az)) + " " + regime);
    if (focus_.closestDataRow > 0) {
      // Moving about near the same datum rewrites neither the caption nor the grid's highlight.
      if (focus_.closestDataRow == IntPreviousClosestDataRow) return;
      IntPreviousClosestDataRow = focus_.closestDataRow;
      const int r = focus_.closestDataRow;
      label(stereo.Datum).Visible(true);
      label(stereo.Datum).Caption(cell(r, pg::colId) + "  Plane: " + cell(r, 5) + "  Line: " + cell(r, 6) + " " + cell(r, 7) +
                        "  Regime: " + cell(r, 34));
      MakeReadoutRowCurrent();
      return;
    }
    IntPreviousClosestDataRow = 0;
    label(stereo.Datum).Caption("none");
    return;
  }

  // 6. Outside the net or the Mohr window.
  const std::optional<CoordReadout> block = CoordReadoutOf(tab);
  if (!block) return;
  const CoordReadout& L = *block;
  // One test serves nets and diagram. On a net Tlim is still 0, so the bracket holds for any T and
  // only the plunge decides: 0 or less counts as outside. On the diagram Pl is still 0, so N and T
  // decide: with Tlim = 25, N = 40 and T = 10 is inside, while T = 30 is outside.
  if (Pl <= 0 && (N < 0 || N >= 100 || T < 0 || T >= Tlim)) {
    focus_.closestDataRow = 0;
    IntPreviousClosestDataRow = 0;
    label(L.Coord).Caption("");
    // While an axis is being dragged this label holds the rotation text, which must survive the
    // cursor leaving the net; the grab itself is kept as well.
    if (tab != ProcessingTab::Optimisation || intAxisToRotate <= 0) label(L.Datum).Caption("None");
    if (tab == ProcessingTab::Rotations) {
      label(kRotationOriginalReadout).Caption("");
      label(kRotationRotatedReadout).Caption("");
    }
    EraseMarks(pct);
    return;
  }

  // 7. The cross.
  EraseMarks(pct);
  cross(colour);

  // 8. Nearest datum and coordinates.
  const std::string coord = CoordText(Pl, Az);
  // Clears the tab's other pictures, both bounds included, but skips the one under the cursor
  // because its cross has just been drawn.
  auto eraseOther = [Index](auto picture, int from, int to) {
    for (int i = from; i <= to; ++i)
      if (i != Index) EraseMarks(picture(i));
  };
  switch (tab) {
    case ProcessingTab::Stereonet:
      focus_.closestDataRow = engines_.oProcessingStereoInterface->ClosestDataRow(Index, X, Y, 2.0f);
      label(stereo.Coord).Caption(coord);
      break;
    case ProcessingTab::Statistics:
      eraseOther([this](int i) -> forms::PictureBox& { return views_.stat.pctStat(i); }, 0, 1);
      focus_.closestDataRow = engines_.oProcessingStatInterface->ClosestDataRow(Index, X, Y, 2.0f);
      label(stat.Coord).Caption(coord);
      break;
    case ProcessingTab::PbtAxes:
      eraseOther([this](int i) -> forms::PictureBox& { return views_.pbt.pctPBT(i); }, 0, 3);
      focus_.closestDataRow = engines_.oProcessingPBTInterface->ClosestDataRow(Index, X, Y, 2.0f);
      label(pbt.Coord).Caption(coord);
      break;
    case ProcessingTab::RightDihedron:
      focus_.closestDataRow = engines_.oProcessingDiederInterface->ClosestDataRow(X, Y, 2.0f);
      label(dieder.Coord).Caption(coord);
      break;
    case ProcessingTab::Optimisation: {
      // 9. The optimisation net: the axis drag, or the datum and the grab of an axis.
      cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
      // True from the move after the one that grabbed an axis. The datum search is skipped during
      // the drag, so closestDataRow keeps the 0 set at the grab and no second axis can be taken.
      if (intAxisToRotate > 0 && !display_.Net.LateralProjection) {
        // Updates the turning axis and the angle, the two values pctShearStereonet_MouseUp commits
        // when the button is released.
        e.RotationAxisDrag(X, Y, static_cast<float>(intAxisToRotate), intRotationAxis, sngRotationAngle);
        label(optim.Datum).Caption("S" + std::to_string(intAxisToRotate) + " rotated around S" + std::to_string(intRotationAxis) +
                         " by " + mOrvaneMain::RoundedToLocaleString(sngRotationAngle, 2) + "°");
        if (intRotationAxis >= 1 && intRotationAxis <= 3) {
          // The drag previews a rotation the bar takes at the release: the bar's Change must not
          // step the tensor while it follows the pointer.
          forms::QuietGuard quiet(flags_.bDesactivatehscShearAxisRotationAngle_Change);
          // The bar takes whole degrees while the text box keeps two decimals: an angle of 12.37
          // sets the bar to 12 and the text to 12.37.
          views_.shear.hscShearAxisRotationAngle(intRotationAxis).Value(Whole(sngRotationAngle));
          views_.shear.txtShearSigmaRotAngle(intRotationAxis)
              .Text(mOrvaneMain::RoundedToLocaleString(sngRotationAngle, 2));
        }
        e.DrawStressArrowsOnNet();
      } else {
        focus_.closestDataRow = e.ClosestDataRow(X, Y, 2.0f);
      }
      if (focus_.closestDataRow >= 0) {
        label(optim.Coord).Caption(coord);
      } else {
        // A negative result names a stress axis instead of a row: -2 stores axis 2 to rotate, and
        // the row is then reset to 0 so that nothing later takes it for a datum. In lateral
        // projection no axis is grabbed.
        intAxisToRotate = display_.Net.LateralProjection ? 0 : -focus_.closestDataRow;
        focus_.closestDataRow = 0;
        label(optim.Coord).Caption(coord);
        if (!display_.Net.LateralProjection) e.RotationAxisSet();
      }
      break;
    }
    case ProcessingTab::MohrCircle: {
      if (bMohrMouseDown) {
        focus_.closestDataRow = engines_.oProcessingMohrInterface->ClosestDataRow(0, X, Y, 2.0f);
        std::string text = "N/T: " + mOrvaneMain::SingleToLocaleString(N) + "/" + mOrvaneMain::SingleToLocaleString(T);
        if (display_.Method.SlipTendency) text += " TsN: " + Decimals2(TsN);
        else if (display_.Method.DilationTendency) text += " TdN: " + Decimals2(TdN);
        label(mohr.Coord).Caption(text);
      } else {
        // The coordinate caption for this net was already written in step 4, together with TsN or
        // TdN, so only the datum is looked up here.
        focus_.closestDataRow = engines_.oProcessingMohrInterface->ClosestDataRow(2, X, Y, 2.0f);
      }
      label(mohr.DatumCaption).Width(500);
      label(mohr.Coord).Width(2000);
      // Must follow the two width changes, since the position derives from the new width: a
      // coordinate label at 100 puts this one at 100 + 2000 + 60 = 2160.
      label(mohr.DatumCaption).Left(label(mohr.Coord).Left() + label(mohr.Coord).Width() + 60);
      break;
    }
    case ProcessingTab::Rotations:
      eraseOther([this](int i) -> forms::PictureBox& { return views_.rotation.PctRotation(i); }, 0, 1);
      focus_.closestDataRow = engines_.oProcessingRotationInterface->ClosestDataRow(Index, X, Y, 2.0f);
      label(rotation.Coord).Caption(coord);
      break;
    default: break;
  }

  // 10. The datum under the cursor, described once.
  if (focus_.closestDataRow <= 0) {
    // Forgetting the last row lets the same datum be described again when the cursor leaves it and
    // comes back, as in row 7, none, row 7.
    IntPreviousClosestDataRow = 0;
    if (tab != ProcessingTab::Optimisation || intAxisToRotate <= 0) label(L.Datum).Caption("None");
    if (tab == ProcessingTab::Rotations) {
      label(kRotationOriginalReadout).Caption("");
      label(kRotationRotatedReadout).Caption("");
    }
    return;
  }
  // The captions below are written only when the datum changes, not on every move.
  if (focus_.closestDataRow == IntPreviousClosestDataRow) return;
  IntPreviousClosestDataRow = focus_.closestDataRow;
  const int r = focus_.closestDataRow;
  const std::string id = cell(r, pg::colId), plane = cell(r, 5), line = cell(r, 6), sense = cell(r, 7);
  // Type "4" leaves out the line and type "8" the plane; other types show both. Only the
  // optimisation and Mohr tabs use this text.
  auto base = [&] {
    const std::string type = cell(r, 4);
    if (type == "4") return id + "  Plane: " + plane + "  " + sense;
    if (type == "8") return id + "  Line: " + line + "  " + sense;
    return id + "  Plane: " + plane + "  Line: " + line + "  " + sense;
  };
  // The later columns mean different things by tab: column 15 is read as the deviation on the
  // P-B-T tab, as CD on the right dihedron and as a rotated plane on the rotation tab. Check every
  // case before moving a column.
  switch (tab) {
    case ProcessingTab::Stereonet:
    case ProcessingTab::Statistics: label(L.Datum).Caption(id + "  Plane: " + plane + "  Line: " + line + " " + sense); break;
    case ProcessingTab::PbtAxes:
      label(pbt.Datum).Caption(id + "  Plane: " + plane + "  Line: " + line + "  " + sense + "  Dév.: " + cell(r, 15) + "°");
      break;
    case ProcessingTab::RightDihedron:
      label(dieder.Datum).Caption(id + "  Plane: " + plane + "  Line: " + line + "  " + sense + "  CD: " + cell(r, 15));
      label(dieder.Coord).Visible(true);
      label(dieder.Datum).Visible(true);
      MakeReadoutRowCurrent();
      // Runs once the row is current, then returns so that the shared call at the end does not
      // highlight the row a second time.
      engines_.oProcessingDiederInterface->pctDiederCurrentCountingNet(r);
      return;
    case ProcessingTab::Optimisation:
      label(optim.Datum).Caption(base() + "  " + MisfitFunctionName(options_.OptimFct) + ": " + cell(r, 22) + "  Type: " + cell(r, 23));
      break;
    case ProcessingTab::MohrCircle: {
      std::string text = base();
      // The optimisation tab's label gets the plain text too, before the suffixes that belong to
      // the Mohr tab are added.
      label(optim.Datum).Caption(text);
      const std::string act = cell(r, 10);
      if (act == "1") text += "  Neof.";
      else if (act == "2") text += "  React.";
      label(mohr.Datum).Caption(text + "  MohrDist : " + cell(r, 19) + "  Type: " + cell(r, 23));
      break;
    }
    case ProcessingTab::Rotations: {
      label(rotation.Datum).Caption(id);
      label(kRotationOriginalReadout).Caption("Plane: " + plane + "  Line: " + line + "  Slip: " + sense);
      std::string rotated;
      // Columns 18 to 20 take precedence over 15 to 17. If both planes are empty the caption is
      // cleared, so the previous datum's rotated values do not linger.
      if (!cell(r, 18).empty())
        rotated = "Plane: " + cell(r, 18) + "  Line: " + cell(r, 19) + "  Slip: " + cell(r, 20);
      else if (!cell(r, 15).empty())
        rotated = "Plane: " + cell(r, 15) + "  Line: " + cell(r, 16) + "  Slip: " + cell(r, 17);
      label(kRotationRotatedReadout).Caption(rotated);
      break;
    }
    default: break;
  }
  MakeReadoutRowCurrent();
}

// Shared by the branches of DisplayCursorPosition that found a new datum; the grid's current row
// moves while the button is still held.
void cProcessingPointer::MakeReadoutRowCurrent() {
  auto& grid = views_.sheet.DataNew();
  // Row 0 means no datum, and a row at or past the grid's count cannot be selected; either leaves
  // the current row and its highlight alone.
  if (focus_.closestDataRow <= 0 || focus_.closestDataRow >= grid.Rows()) return;
  gridEditor_.ColHeaderZone(false);
  // Has to come before the row changes, because it needs the old row number: going from 3 to 8,
  // row 3 loses its highlight first and row 8 gains it last.
  gridEditor_.FgUnhighlightRow(grid.Row());
  grid.Row(focus_.closestDataRow);
  gridEditor_.FgHighlightRowNew();
}
