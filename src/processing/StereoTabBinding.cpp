/*
 * Connects the stereonet engine to the worksheet: StereoTabSurfaces gathers the rows, three
 * pictures and progress callbacks, and BindStereoEngine hands them over and installs the callbacks
 * that show the intake and the roses. The controls are looked up once, while binding, and the
 * callbacks keep their addresses; the controls must therefore exist at that time and outlive the
 * callbacks.
 */
#include "processing/StereoTabBinding.h"

#include <string>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cStereonetTabView.h"

StereoSurfaces StereoTabSurfaces(forms::Form& sheet) {
  const cProcessingSheetView view(sheet);
  const cStereonetTabView stereo(sheet);
  StereoSurfaces s;
  s.Rows = cProcessingRowsView::RowsOf(view.DataNew());
  for (int k = 0; k <= 2; ++k) s.Pictures[static_cast<std::size_t>(k)] = &stereo.pctStereonet(k);
  forms::ProgressBar* bar = &view.pgbProgress(1);
  s.Progress.OnStart = [bar](int count) {
    bar->Visible(true);
    bar->Min(1);
    // The range starts at 1, so a count of 0 would put Max below Min; the bar then keeps its
    // earlier Max.
    if (count > 0) bar->Max(static_cast<float>(count));
  };
  s.Progress.OnStep = [bar](int done) { bar->Value(static_cast<float>(done)); };
  s.Progress.OnFinish = [bar] { bar->Visible(false); };
  return s;
}

void BindStereoEngine(cProcessingStereoInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  engine.TransferForm(StereoTabSurfaces(sheet), link);
  const cProcessingSheetView view(sheet);
  const cStereonetTabView stereo(sheet);
  // The lineament rose and its switch apply to lineaments, the weighting to the other data, the
  // plane-strike rose to the data with a strike.
  forms::Label* count = &stereo.lblStereoSelectedDataValue();
  forms::CheckBox* lineamentRose = &view.chkRose(5);
  forms::CheckBox* weighting = &view.chkWeighting(1);
  forms::CheckBox* strikeRose = &view.chkRose(2);
  engine.DataTaken = [count, lineamentRose, weighting, strikeRose](const StereoInput& in) {
    count->Caption(std::to_string(in.SelectedCount));
    // One lineament is enough to swap the switches: the rose switch appears and the weighting
    // goes. The strike rose is decided separately, by its own count.
    const bool lineaments = in.LineamentCount() > 0;
    lineamentRose->Visible(lineaments);
    weighting->Visible(!lineaments);
    strikeRose->Visible(in.RoseStrikeCount() >= 1);
  };
  forms::Frame* frame = &stereo.fraNetRoses();
  engine.RoseFrameShown = [frame](bool shown) { frame->Visible(shown); };
  // Each rose's label and box of its largest class (percent, two decimals); the frame is taller
  // while the lineament rose's row shows.
  forms::Label* planeLabel = &view.lblRoses(11);
  forms::TextBox* planeBox = &view.txtRose(6);
  forms::Label* lineamentLabel = &view.lblRoses(12);
  forms::TextBox* lineamentBox = &view.txtRose(7);
  engine.RoseShown = [=](StereoNetRose rose, bool shown, float freqMax) {
    // Any rose other than PlaneStrikes is shown in the lineament row.
    const bool planes = rose == StereoNetRose::PlaneStrikes;
    forms::Label* label = planes ? planeLabel : lineamentLabel;
    forms::TextBox* box = planes ? planeBox : lineamentBox;
    label->Visible(shown);
    box->Visible(shown);
    // Only the lineament rose sets the height; a plane report leaves it alone, so the two roses
    // can be reported in either order.
    if (!planes) frame->Height(shown ? 2415 : 2060);
    // A hidden box keeps its old text, which is replaced when the rose is next shown.
    if (shown) box->Text(mOrvaneMain::RoundedToLocaleString(freqMax, 2));
  };
}
