// The Mohr engine: settings, data intake from the processing grid, picture binding, read-outs,
// picking and the highlight of one datum.
#include "engines/DrawerSettings.h"
#include "engines/cProcessingMohrInterface.h"

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace pg = ProcessingGridColumns;

namespace {

// Checks an index against 0 to last, both included, and throws rather than reading past an array.
// With last = 1 the indexes 0 and 1 pass, while -1 and 2 throw.
std::size_t Slot(int i, int last) {
  if (i < 0 || i > last) throw std::out_of_range("cProcessingMohrInterface: index out of range");
  return static_cast<std::size_t>(i);
}

// Returns false and leaves value untouched when the text is no number or lies outside the int
// range, so callers set their fallback first. Ties round to the even neighbour: "2.5" gives 2,
// "3.5" gives 4.
bool WholeNumber(std::string_view text, int& value) {
  float number = 0.0f;
  if (!mOrvaneMain::NumericSingle(text, number)) return false;
  const double v = mOrvaneMain::RoundHalfEven(double(number), 0);
  // Tested while still a double, because casting a double beyond the int range is undefined
  // behaviour.
  if (v < double(INT_MIN) || v > double(INT_MAX)) return false;
  value = static_cast<int>(v);
  return true;
}

// Unlike WholeNumber, this cannot tell its caller an unreadable text from a typed 0: both give 0.
float NumberOrZero(std::string_view text) {
  float number = 0.0f;
  return mOrvaneMain::NumericSingle(text, number) ? number : 0.0f;
}

}  // namespace

// The diagram and the net each get a drawer of their own, so the settings and picture handed to
// one do not disturb the other.
cProcessingMohrInterface::cProcessingMohrInterface()
    : oMohrDrawer(std::make_unique<cStereonet>()), oNetDrawer(std::make_unique<cStereonet>()) {}

// Defined here, where cStereonet is a complete type, as destroying the owned drawers requires.
cProcessingMohrInterface::~cProcessingMohrInterface() = default;

// ---- Settings -------------------------------------------------------------------------------------

void cProcessingMohrInterface::Tensor(const MohrTensor& t) {
  mTensor.Sigma1Mag = t.Sigma1Mag;
  mTensor.Sigma2Mag = t.Sigma2Mag;
  mTensor.Sigma3Mag = t.Sigma3Mag;
  Axes(t.Axes);
  // Has to come last: StressRatio derives the regime from the axis slots that Axes has just
  // filled.
  StressRatio(t.Ratio);
}

// Axes alone does not renew sngSHmax and sngShmin; only a following StressRatio does.
void cProcessingMohrInterface::Axes(const std::array<StressAxis, 3>& axes) {
  mTensor.Axes = axes;
  for (std::size_t k = 0; k < 3; ++k) {
    // The given axes count from 0, the slots from 1, so Sigma 1 goes from axes[0] to slot 1.
    sngAxisPlunge[k + 1] = axes[k].StdPlunge();
    sngAxisAzimuth[k + 1] = axes[k].StdAzimuth();
  }
}

void cProcessingMohrInterface::Axes(const GivenStressTensor& t) { Axes(t.AsShown().Axes()); }

// Stores the ratio, then assigns the regime from it and the current axes to get the SHmax and
// Shmin directions.
void cProcessingMohrInterface::StressRatio(const ::StressRatio& value) {
  mTensor.Ratio = value;
  // An unset ratio keeps the number used before, and the regime below is still worked out with it.
  if (value.Value) sngStressRatio = *value.Value;
  cWSMRegimeAssignment regime;
  regime.Axes(sngAxisPlunge, sngAxisAzimuth, AxisNotation::WholeDegrees);
  regime.R(mOrvaneMain::SingleToDotString(sngStressRatio));
  regime.AssignRegimeFrohlich();
  int v = 0;
  // When the assignment gives no direction, or a text that is no number, the earlier direction
  // stays.
  if (!regime.SHmax().empty() && WholeNumber(regime.SHmax(), v)) sngSHmax = static_cast<float>(v);
  if (!regime.Shmin().empty() && WholeNumber(regime.Shmin(), v)) sngShmin = static_cast<float>(v);
}

std::string cProcessingMohrInterface::EPSgraphic(int i) const { return strEPSgraphic[Slot(i, 1)]; }
std::string cProcessingMohrInterface::DXFgraphic(int i) const { return strDXFgraphic[Slot(i, 1)]; }
std::string cProcessingMohrInterface::SVGgraphic(int i) const { return strSVGgraphic[Slot(i, 1)]; }
// The index is checked as in EPSgraphic, but the text is empty for both slots: StoreExport files
// the EPS2 text in strEPSgraphic too. DXFgraphic2 does the same for DXF.
std::string cProcessingMohrInterface::EPSgraphic2(int i) const {
  Slot(i, 1);
  return {};
}
std::string cProcessingMohrInterface::DXFgraphic2(int i) const {
  Slot(i, 1);
  return {};
}

// ---- Worksheet and data ---------------------------------------------------------------------------

void cProcessingMohrInterface::TransferForm(const MohrSurfaces& surfaces, cProcessingSheetLink& link) {
  mSurfaces = surfaces;
  // Only the address is kept, so the link must outlive this engine's use of it.
  Link = &link;
}

// Gives null while no rows are bound; each caller here tests for that before using the grid.
cProcessingRows* cProcessingMohrInterface::Rows() const {
  return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr;
}

void cProcessingMohrInterface::FormatGrid() {
  if (const cProcessingRows* rows = Rows())
    rows->Lay(ColumnLayout().Width(pg::colComments, 2000).Width(pg::colNfailure, 800).Width(pg::colTfailure, 800));
}

// Makes room for data 1 to n, with element 0 unused, hence n + 1 elements. The size of Row alone
// decides whether to grow, so all these arrays must be resized together.
void cProcessingMohrInterface::ResizeData(int n) {
  const auto size = static_cast<std::size_t>(n) + 1;
  // The arrays grow with the data and are never shrunk: only the first n entries count.
  if (mData.Row.size() >= size) return;
  for (auto* v : {&mData.Row, &mData.RowKey, &mData.Type, &mData.Activation, &mData.Color})
    v->resize(size, 0);
  for (auto* v : {&mData.Dip, &mData.DipDir, &mData.Plunge, &mData.Azimuth, &mData.Ppl, &mData.Bpl, &mData.Tpl})
    v->resize(size, 0.0f);
  mData.Sense.resize(size);
  mData.Id.resize(size);
}

// Numbers the usable grid rows as data 1 to n, copies their values, evaluates the stresses and
// reports the intake. Without a bound grid it returns at once and the earlier data stay.
void cProcessingMohrInterface::TransferData(const ShearResult& stresses) {
  const cProcessingRows* model = Rows();
  if (!model) return;
  // The grid numbering's rows: the data rows, then the footer.
  const int rows = model->LastRow() + 2;
  // The run's datum of each grid row.
  std::vector<const ShearDatumResult*> runDatum(static_cast<std::size_t>(rows), nullptr);
  // Starts at 1 because slot 0 holds no datum. Rows outside the grid are passed over, and if two
  // data name the same row the later one counts. The pointers refer into stresses, so they serve
  // only during this call.
  for (std::size_t k = 1; k < stresses.Data.size(); ++k) {
    const int r = stresses.Data[k].GridRow;
    if (r >= 0 && static_cast<std::size_t>(r) < runDatum.size()) runDatum[static_cast<std::size_t>(r)] = &stresses.Data[k];
  }
  if (Link) Link->Refresh();
  int n = 0;
  // Clears every earlier link from row to datum, so a row not taken in reads 0. With LastRow 10,
  // rows is 12 and this vector gets 11 elements, indexes 0 to 10.
  intRowDatum.assign(static_cast<std::size_t>(rows > 2 ? rows - 1 : 1), 0);
  // Lives outside the loop on purpose of the colouring below: a row whose working index is no
  // number uses the index last read, or 0 at the start.
  int minorIndex = 0;
  for (const int r : TakenRows(*model)) {
    const ProcessingRow& pr = model->Row(r);
    const std::string_view code = pr.Sense;
    // These rows use up no datum number. If rows 1 to 3 are taken and row 2 is "XJ", rows 1 and 3
    // become data 1 and 2, and row 2 keeps 0 in intRowDatum.
    if (code.empty() || code == "XJ" || code == "BJ" || code == "FJ" || code == "FA" ||
        code == "BA" || code == "XA" || code == "CD")
      continue;
    ++n;
    ResizeData(n);
    // Only grown here; the exact size is set after the loop, when n is final.
    if (mInput.Count() < n) mInput.Resize(n);
    const auto d = static_cast<std::size_t>(n);
    mData.Sense[d] = code;
    mData.Id[d] = pr.Id;
    // A datum taken in replaces whatever an earlier intake left in its slot.
    mData.RowKey[d] = pr.Key;
    // WholeNumber writes nothing for an unreadable text, so the 0 set here then stands as the
    // type.
    mData.Type[d] = 0;
    WholeNumber(pr.Type, mData.Type[d]);
    if (static_cast<std::size_t>(r) < intRowDatum.size()) intRowDatum[static_cast<std::size_t>(r)] = n;
    mData.Row[d] = r;

    int colour = 0;
    if (mSettings.Subsets.ColorBySubset) {
      const std::string_view working = pr.WorkingIndex;
      if (mOrvaneMain::IsNumericText(working)) {
        // The last character picks the subset colour: "1.3" gives 3 and "12" gives 2. A last
        // character that is no digit gives 0.
        const char last = working.back();
        minorIndex = (last >= '0' && last <= '9') ? last - '0' : 0;
      }
      colour = mSettings.Subsets.Colors[static_cast<std::size_t>(minorIndex)];
    } else {
      colour = static_cast<int>(pr.NumberLook.Fore);
    }
    // A negative colour is replaced by 0, black.
    mData.Color[d] = colour < 0 ? 0 : colour;

    // A pair of zeros counts as no orientation: ClosestDataRow passes over such a datum on the
    // net.
    mData.Dip[d] = mData.DipDir[d] = mData.Plunge[d] = mData.Azimuth[d] = 0.0f;
    // A lineament's "plane" is no plane: its dip is taken as it stands.
    const bool lineament = mData.Type[d] == 11 || mData.Type[d] == 12;
    const std::string_view plane = pr.Plane;
    if (lineament)
      mEngineCommon::Orientation(plane, mData.Dip[d], mData.DipDir[d]);
    else
      mEngineCommon::GridOrientation(plane, mData.Dip[d], mData.DipDir[d]);
    mEngineCommon::GridOrientation(pr.Line, mData.Plunge[d], mData.Azimuth[d]);
    int v = 0;
    // -1 marks a plunge the grid does not hold as a number, which keeps it apart from a true
    // plunge of 0.
    mData.Ppl[d] = WholeNumber(pr.CompiledAt(pg::colPPlunge), v) ? static_cast<float>(v) : -1.0f;
    mData.Bpl[d] = WholeNumber(pr.CompiledAt(pg::colBPlunge), v) ? static_cast<float>(v) : -1.0f;
    mData.Tpl[d] = WholeNumber(pr.CompiledAt(pg::colTPlunge), v) ? static_cast<float>(v) : -1.0f;
    mInput.Weight[d] = NumberOrZero(pr.Weight);
    // The pointer is null when the run has no datum for this row.
    mInput.TakeStresses(n, runDatum[static_cast<std::size_t>(r)]);
    mData.Activation[d] = 0;
    WholeNumber(pr.Activation, mData.Activation[d]);
  }
  mData.Count = n;
  // Cuts the input back to n after a larger earlier intake. The mData arrays keep their surplus
  // elements and rely on Count instead, so loops over them must stop at Count.
  mInput.Resize(n);
  Evaluate();
  // The largest slip tendency the read-outs and colours scale by is renewed by an intake of data
  // with the slip tendency shown, and kept otherwise.
  if (n > 0 && mSettings.Method.SlipTendency) sngMohrTsMax = mResult.TsMax;
  WriteIntake();
}

// An intake without data wipes the old diagram. DataTaken is called in either case, with 0 when
// nothing was taken.
void cProcessingMohrInterface::WriteIntake() {
  if (mData.Count == 0 && mSurfaces.Diagram) mSurfaces.Diagram->Surface().Cls();
  DataTaken(mData.Count);
}

// Copies the current magnitudes, friction angle and cohesion into the input before each
// evaluation, so a changed setting takes effect without a new intake. The per-datum values are
// those TransferData left there.
void cProcessingMohrInterface::Evaluate() {
  mInput.Sigma1Mag = mTensor.Sigma1Mag;
  mInput.Sigma2Mag = mTensor.Sigma2Mag;
  mInput.Sigma3Mag = mTensor.Sigma3Mag;
  mInput.FrictionAngle = mOptions.ShearIFA;
  mInput.Cohesion = mOptions.ShearCOH;
  mResult = mMohr::Evaluate(mInput);
}

// Finds each datum's row again by its row key, which identifies it after rows have moved, and
// updates both directions: row to datum and datum to row. Picking goes through one and
// highlighting through the other, so they must agree.
void cProcessingMohrInterface::RefreshDataRowIndex() {
  const cProcessingRows* model = Rows();
  if (!model) return;
  for (int i = 1; i <= mData.Count; ++i) {
    const auto d = static_cast<std::size_t>(i);
    for (int r = model->FirstRow(); r <= model->LastRow(); ++r) {
      if (model->Row(r).Key != mData.RowKey[d]) continue;
      // A datum whose key is no longer in the grid keeps its last row.
      if (static_cast<std::size_t>(r) >= intRowDatum.size())
        intRowDatum.resize(static_cast<std::size_t>(r) + 1, 0);
      intRowDatum[static_cast<std::size_t>(r)] = i;
      mData.Row[d] = r;
      break;
    }
  }
}

// The index runs from 1 to the data count and is not checked here.
const std::string& cProcessingMohrInterface::DatumIdentifier(int i) const {
  // The Id taken in with the datum: an Id edited in the grid since shows after the next intake.
  return mData.Id[static_cast<std::size_t>(i)];
}

// ---- Pictures ---------------------------------------------------------------------------------------

void cProcessingMohrInterface::InitialiseMohrPicture(const std::string& DisplayTab,
                                                     forms::PictureBox& pct) {
  strDisplayTab = DisplayTab;
  pctMohrPicture = &pct;
  ::Picture& pic = pct.Surface();
  oMohrDrawer->TransferPicture(&pic);
  // Set before the width and height are read, so that both come in pixels.
  pic.ScaleMode(vb::vbPixels);
  intPictureWidth = static_cast<int>(mOrvaneMain::RoundHalfEven(pic.ScaleWidth(), 0));
  intPictureHeight = static_cast<int>(mOrvaneMain::RoundHalfEven(pic.ScaleHeight(), 0));
  const float W = static_cast<float>(intPictureWidth), H = static_cast<float>(intPictureHeight);
  if (DisplayTab == "MohrTab") {
    // In a picture of 600 by 400 pixels the origin lies at 42, 340 and the axis is 522 long,
    // ending at 564. Symbols get size 4. A tab name that matches neither case leaves the earlier
    // geometry in place.
    sngXOrigin = 0.07f * W;
    sngAxisLength = 0.87f * W;
    sngYOrigin = 0.85f * H;
    pic.FontSize(8);
    sngSymbolSize = static_cast<float>(mOrvaneMain::RoundHalfEven(W / 150.0f, 0));
  } else if (DisplayTab == "OptimTab") {
    sngXOrigin = 0.09f * W;
    sngAxisLength = 0.8f * W;
    sngYOrigin = 0.8f * H;
    pic.FontSize(4);
    sngSymbolSize = static_cast<float>(mOrvaneMain::RoundHalfEven(W / 100.0f, 0));
  }
}

void cProcessingMohrInterface::InitialiseStereoPicture(forms::PictureBox& pct) {
  pctStereoPicture = &pct;
  ::Picture& pic = pct.Surface();
  cStereonet& d = *oNetDrawer;
  d.TransferPicture(&pic);
  // While an export is being made, the picture's own redraw, back colour and scale settings are
  // left alone.
  if (!mExports.Any()) {
    pic.AutoRedraw(true);
    pct.BackColor(static_cast<forms::Color>(mSettings.Graphics.Booleans[0] ? mSettings.Graphics.Longs[0] : 0xFFFFFF));
    pic.ScaleMode(vb::vbPixels);
  }
  sngNetCx = pic.ScaleWidth() / 2.0f;
  sngNetCy = pic.ScaleHeight() / 2.0f;
  // Three quarters of the half width: a picture 400 wide gives a centre at 200 and a radius of
  // 150.
  sngNetRadius = 0.75f * sngNetCx;
  d.NetCx(sngNetCx);
  d.NetCy(sngNetCy);
  d.NetRadius(sngNetRadius);
  HandNetSettings(d, mSettings);
  HandStressColours(d, mSettings);
  d.ColorByFrohlich(mSettings.Subsets.ColorByFrohlich);
  d.FrohlichBackColor(mSettings.Net.FrohlichBackColor);
  HandGraphicSlots(d, mSettings.Graphics, 31);
  // Must follow HandGraphicSlots, so that this colour replaces what was handed over for slot 2.
  if (mSettings.Method.SlipTendency || mSettings.Method.DilationTendency) d.GraphicLongs(2, MohrBackColor());
  d.InitialiseNetGraphic();
  // The test keeps a picture of no height from causing a division by zero.
  if (pct.Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pct.Height()));
  d.DrawNet(true, false, 0);
  // Four hundredths of the radius: 6 for a radius of 150.
  d.SymbolSize(d.NetRadius() / 200.0f * 8.0f);
}

// Both pictures are set up again before drawing, since origins, axis length and net radius all
// follow from the picture size. Without data, or with either picture unbound, nothing changes.
void cProcessingMohrInterface::FormResize() {
  if (mData.Count <= 0) return;
  forms::PictureBox* mohr = mSurfaces.Diagram;
  forms::PictureBox* net = mSurfaces.Net;
  if (!mohr || !net) return;
  InitialiseMohrPicture("MohrTab", *mohr);
  InitialiseStereoPicture(*net);
  MohrDrawDiagram();
}

// ---- Read-outs and picking --------------------------------------------------------------------------

void cProcessingMohrInterface::NetCoordinatesMohr(float Xcoord, float Ycoord, float& Nmag,
                                                  float& Tmag) const {
  // The picture position is turned into stresses by XMohr and YMohr, then rounded to two decimals
  // for reading.
  Nmag = static_cast<float>(mOrvaneMain::RoundHalfEven(XMohr(Xcoord), 2));
  Tmag = static_cast<float>(mOrvaneMain::RoundHalfEven(YMohr(Ycoord), 2));
}

void cProcessingMohrInterface::NetCoordinatesStereo(float Xcoord, float Ycoord, float& Plunge,
                                                    float& Azimuth) {
  // The net's own drawer reads the point, so that its projection and hemisphere apply.
  oNetDrawer->LineOrientation(sngNetCx, sngNetCy, sngNetRadius, Xcoord, Ycoord, Plunge, Azimuth);
}

// Returns the grid row of the datum picked, or 0 for none, and also highlights it. Index 0 is the
// Mohr diagram, where the threshold is in stress units; index 2 is the net, where it is in
// degrees.
int cProcessingMohrInterface::ClosestDataRow(int Index, float Xcoord, float Ycoord,
                                             float TresholdDistance) {
  int k = 0;
  if (Index == 0) {
    const float N = XMohr(Xcoord), T = YMohr(Ycoord);
    // Only the box around the largest circle counts. With Sigma 1 at 100 and Sigma 3 at 20, N must
    // lie from 20 to 100 and T from 0 to 40.
    if (N < mTensor.Sigma3Mag || N > mTensor.Sigma1Mag || T < 0 || T > (mTensor.Sigma1Mag - mTensor.Sigma3Mag) / 2.0f) return 0;
    float best = mTensor.Sigma1Mag;
    for (int i = 1; i <= mData.Count; ++i) {
      const auto d = static_cast<std::size_t>(i);
      const float dist = std::sqrt((T - mInput.Tmag[d]) * (T - mInput.Tmag[d]) +
                                   (N - mInput.Nmag[d]) * (N - mInput.Nmag[d]));
      // Both limits are strict, so of two data at the same distance the one with the lower index
      // is kept.
      if (dist < TresholdDistance && dist < best) {
        k = i;
        best = dist;
      }
    }
  } else if (Index == 2) {
    // Outside the net's circle nothing is found.
    if (sngNetRadius <= 0 || std::hypot(Xcoord - sngNetCx, Ycoord - sngNetCy) > sngNetRadius)
      return 0;
    float p = 0, a = 0;
    NetCoordinatesStereo(Xcoord, Ycoord, p, a);
    if (p < 0) return 0;
    DirectionCosines A{};
    oSub.cart(p, a, A);
    float best = 90.0f;
    for (int i = 1; i <= mData.Count; ++i) {
      const auto d = static_cast<std::size_t>(i);
      // Data of type 8 are compared by their line, not by a plane. The first one within the
      // threshold ends the search.
      if (mData.Type[d] == 8) {
        if (mData.Plunge[d] == 0 && mData.Azimuth[d] == 0) continue;
        DirectionCosines L{};
        oSub.cart(mData.Plunge[d], mData.Azimuth[d], L);
        float g = 0;
        oSub.AngleVector(A, L, g);
        g = std::fabs(g);
        if (g < TresholdDistance && g < 90.0f) {
          k = i;
          break;
        }
        continue;
      }
      if (mData.Dip[d] == 0 && mData.DipDir[d] == 0) continue;
      DirectionCosines P{};
      oSub.cart(mData.Dip[d], mData.DipDir[d], P);
      // Turns the dip line into the plane's pole, so g below is the angle between the cursor and
      // the pole.
      oSub.polevec(P, P);
      float g = 0;
      oSub.AngleVector(A, P, g);
      // Starts beyond any angle that could be picked, so with neither great circles nor poles
      // displayed the datum is not found.
      float dist = 180.0f;
      if (mSettings.Net.TangentLineation) {
        dist = std::fabs(g);
      } else {
        // Points of a plane lie 90 degrees from its pole: a cursor 88 degrees from the pole is 2
        // degrees from the great circle. With poles displayed too, the nearer of the two counts.
        if (mSettings.Net.DisplayGreatCircles) dist = std::min(dist, std::fabs(90.0f - g));
        if (mSettings.Net.DisplayPoles) dist = std::min(dist, std::fabs(g));
      }
      if (dist < TresholdDistance && dist < best) {
        k = i;
        best = dist;
      }
    }
  } else {
    return 0;
  }
  if (k == 0) return 0;
  const int row = mData.Row[static_cast<std::size_t>(k)];
  // A pick on the diagram takes the net's earlier marks away; a pick on the net keeps what the
  // read-out has just drawn there, its cross.
  if (Index == 0 && mSurfaces.Net) mSurfaces.Net->Surface().Cls();
  NetHighlightData(nullptr, row);
  HighlightDataOnShearNet();
  return row;
}

void cProcessingMohrInterface::NetHighlightData(forms::PictureBox* /*pctNet*/,
                                                int HighlightedDataRow) {
  // Keeps highlight marks out of an export.
  if (mExports.Any()) return;
  if (HighlightedDataRow < 0 || static_cast<std::size_t>(HighlightedDataRow) >= intRowDatum.size())
    return;
  const int i = intRowDatum[static_cast<std::size_t>(HighlightedDataRow)];
  // 0 means the row has no datum.
  if (i <= 0 || i > mData.Count) return;
  const auto d = static_cast<std::size_t>(i);
  if (pctMohrPicture)
    PlotMohrPoint(mInput.Nmag[d], mInput.Tmag[d], mInput.Weight[d], mData.Sense[d], mData.Activation[d], 2.0f, 0xFF,
                  true, mInput.FailureNmag[d], mInput.FailureTmag[d]);
  // A datum of weight 0 is marked on the diagram only, not on the net.
  if (mInput.Weight[d] != 0 && pctStereoPicture) {
    cStereonet& n = *oNetDrawer;
    n.GreatCircle_LineWidth = 2;
    n.SlipArrow_LineWidth(2);
    if (mData.Type[d] < 8 && mSettings.Net.TangentLineation) {
      int type = 1;
      n.plotTangent(mData.Dip[d], mData.DipDir[d], mData.Plunge[d], mData.Azimuth[d], mData.Sense[d], type, 0xFF);
    } else {
      n.NetPlotData(mData.Type[d], mData.Dip[d], mData.DipDir[d], mData.Plunge[d], mData.Azimuth[d],
                    mData.Sense[d], 0xFF);
    }
    // Puts back the line widths of the settings; otherwise everything drawn later on this net
    // would keep the highlight's width of 2.
    n.SlipArrow_LineWidth(mSettings.Graphics.Singles[8]);
    n.GreatCircle_LineWidth = mSettings.Graphics.Singles[10];
  }
  // Leaves the net's symbols at a thirtieth of the radius, 5 for a radius of 150, whether or not
  // the datum was marked on the net.
  oNetDrawer->SymbolSize(oNetDrawer->NetRadius() / 30.0f);
}

// Completes the drawer's text with the closing lines its format needs, stores it in the slot and
// switches that format off in the drawer. One format is handled per call, EPS before DXF before
// SVG.
void cProcessingMohrInterface::StoreExport(cStereonet& drawer, int slot) {
  const std::string nl = "\r\n";
  const auto s = static_cast<std::size_t>(slot);
  if (mExports.EPS || mExports.EPS2) {
    strEPSgraphic[s] =
        drawer.NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
    if (mExports.EPS)
      drawer.EPS(false);
    else
      drawer.EPS2(false);
  } else if (mExports.DXF || mExports.DXF2) {
    // DXF is written in pairs of lines, a group code and its value: code 0 with ENDSEC closes the
    // section, code 0 with EOF ends the file.
    strDXFgraphic[s] =
        drawer.NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    if (mExports.DXF)
      drawer.DXF(false);
    else
      drawer.DXF2(false);
  } else if (mExports.SVG) {
    strSVGgraphic[s] = drawer.NetSVGString() + nl + "  </g>" + nl + "</svg>";
    drawer.SVG(false);
  }
}

// Gives 0 both for a row without a datum and for a row outside the table, so a caller need not
// check the row first.
int cProcessingMohrInterface::RowDatum(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= intRowDatum.size()) return 0;
  return intRowDatum[static_cast<std::size_t>(row)];
}
