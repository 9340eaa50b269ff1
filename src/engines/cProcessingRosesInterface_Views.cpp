// The eight views of the rose tab: what each of the six pictures shows, its name and title, and
// the closing of its vector text.
#include "engines/cProcessingRosesInterface.h"

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

namespace {

const char* const kCRLF = "\r\n";

}  // namespace

// Gr limits the run to one picture, and -1 draws all six. The section plane is read from its two
// boxes only for views that use it; for the others the stored dip, strike and bAdjustSection stay
// as they were.
void cProcessingRosesInterface::ProcessRoses(bool AdjustSection, bool RedrawRosesNet, int Gr) {
  bRedrawRosesNet = RedrawRosesNet;
  if (!mSurfaces.Rows) return;
  if (ReadsSectionPlane(RoseView)) {
    sngSectionDip = mOrvaneMain::SingleFromString(mSectionBoxes[0]);
    sngSectionStrike = mOrvaneMain::SingleFromString(mSectionBoxes[1]);
    bAdjustSection = AdjustSection;
  }
  // The order is fixed by RoseViewTable: v.list indexes this array, so reordering the counts would
  // put wrong numbers in the titles.
  const int counts[6] = {mData.Planes.Count(), mData.Lines.Count(),   mData.Currents.Count(),
                         mData.Axes.Count(),   mData.Pitches.Count(), mData.Rakes.Count()};
  for (int k = 0; k <= 5; ++k) {
    if (Gr != -1 && Gr != k) continue;
    forms::PictureBox* pic = mSurfaces.Pictures[static_cast<std::size_t>(k)];
    if (!pic) continue;
    const RoseDiagramInfo& v = RoseViewTable(RoseView, k);
    RosePictureResult& result = mResult.Pictures[static_cast<std::size_t>(k)];
    result = RosePictureResult{};
    result.Tag = v.tag;
    // Only this view widens its fourth picture when no title is displayed: a height of 180 gives a
    // width of 200, otherwise the picture is square.
    if (RoseView == RoseView::PlanesLinesStereonets && k == 3) pic->Width(mSettings.Net.DisplayTitle ? pic->Height() : static_cast<int>(pic->Height() / 0.9));
    // Only the pictures the view draws are shown: an unused slot is no blank box beside them.
    pic->Visible(v.diagram != RoseDiagram::Unused);
    if (v.diagram == RoseDiagram::Unused) {
      pic->BackColor(static_cast<forms::Color>(0xFFFFFF));
      pic->Surface().BackColor(0xFFFFFF);
      pic->Tag("Unused");
      pic->ToolTipText("Unused");
      continue;
    }
    pic->Tag(v.tag);
    pic->ToolTipText(v.tag);
    result.Diagram = v.diagram;
    result.Count = counts[static_cast<std::size_t>(v.list)];
    result.Title = std::string(v.caption) + std::to_string(result.Count) + v.noun;
    intCurrentPicture = k;
    // Cleared before each drawing, so that FreqMax cannot take over the maximum of the picture
    // drawn before.
    sngLastFreqMax = 0;
    DrawRose(*pic, v.diagram, result.Title);
    result.FreqMax = sngLastFreqMax;
    TerminateEPS(k);
  }
  intCurrentPicture = -1;
}

// Must run after the picture is drawn, since it takes the net's collected text and adds the
// closing lines. The first switch found on wins, in the order EPS, EPS2, DXF, SVG; with none on,
// the stored texts stay untouched. The net's own switch is then turned off, while mExports keeps
// its setting for the next picture.
void cProcessingRosesInterface::TerminateEPS(int Index) {
  cStereonet& d = *oRoseStereonet;
  if (mExports.EPS) {
    EPSText.at(Slot(Index)) = d.NetEpsString() + kCRLF + "grestore" + kCRLF + "showpage" + kCRLF + "%%EndDocument";
    d.EPS(false);
  } else if (mExports.EPS2) {
    EPSText.at(Slot(Index)) = d.NetEpsString() + kCRLF + "showpage" + kCRLF + "%%EOF";
    d.EPS2(false);
  } else if (mExports.DXF || mExports.DXF2) {
    DXFText.at(Slot(Index)) =
        d.NetDXFString() + kCRLF + "  0" + kCRLF + "ENDSEC" + kCRLF + "  0" + kCRLF + "EOF";
    if (mExports.DXF) d.DXF(false);
    else d.DXF2(false);
  } else if (mExports.SVG) {
    SVGText.at(Slot(Index)) = d.NetSVGString() + kCRLF + "  </g>" + kCRLF + "</svg>";
    d.SVG(false);
  }
}
