/*
 * Carries the optimisation engine's output to the worksheet: counts, result texts, quality
 * colours, curve pictures, progress bars and the run log. The methods find their controls through
 * the two views at the moment of the call, so no control is held between calls except by
 * KeepRunDisplay. The Sigma 2 magnitude and R' take another path: they are parsed and put into the
 * current tensor, whose observers then redraw the boxes. KeepRunDisplay and RestoreRunDisplay work
 * as a pair through keptPictures_ and keptLog_. StartProgress likewise goes before EndProgress.
 */
#include "processing/cShearTabPresenter.h"
#include "processing/cProcessingCurrentTensor.h"

#include <algorithm>
#include <cmath>

#include "engines/LabelGroup.h"
#include "engines/ShearLabels.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Picture.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeView.h"
#include "processing/RejectedSubsets.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cShearTabView.h"

namespace {

// A fixed white with all three channels at 255; vbWindowBackground, which ShowPicturesReady uses,
// follows the system's colours instead.
constexpr forms::Color kWhite = 0xFFFFFF;

// Empties a picture's persistent image and leaves it drawing transiently.
void Clear(forms::PictureBox& p) {
  // Cls works on the image that AutoRedraw selects, so the switch comes first. The picture's
  // earlier setting is not put back; ClearStabilityCurves is the one that preserves it.
  p.AutoRedraw(true);
  p.Surface().Cls();
  p.AutoRedraw(false);
}

}  // namespace

// All four arguments are kept as references and have to outlive the presenter. The initialisers
// follow the order in which the members are declared, not that of the parameters.
cShearTabPresenter::cShearTabPresenter(const cShearTabView& shear, const cProcessingSheetView& sheet,
                                       cProcessingSheetFlags& flags, cProcessingCurrentTensor& tensor)
    : shear_(shear), sheet_(sheet), tensor_(tensor), flags_(flags) {}

// Defined here because Picture.h makes ::Picture a complete type: the header only declares it, and
// destroying the unique_ptr images in keptPictures_ needs the full definition.
cShearTabPresenter::~cShearTabPresenter() = default;

// The pointer is set on the window and again on the tab strip, which has a pointer of its own.
// Calls are not counted: one Busy(false) ends any number of Busy(true).
void cShearTabPresenter::Busy(bool busy) {
  const int pointer = busy ? forms::vbHourglass : forms::vbDefault;
  sheet_.Window().MousePointer(pointer);
  sheet_.sstProcessing().MousePointer(pointer);
}

void cShearTabPresenter::ShowIntakeCounts(int selected, int valid) {
  shear_.lblShearSelectedDataValue().Caption(std::to_string(selected));
  shear_.lblShearValidDataValue().Caption(std::to_string(valid));
}

void cShearTabPresenter::ShowOptimisationTip(const std::string& tip) { shear_.cmdSigmaOptimize(0).ToolTipText(tip); }

// The five buttons and the menu entry change together, so that the menu offers the command exactly
// when the buttons do.
void cShearTabPresenter::EnableOptimisation(bool enabled) {
  for (int i = 0; i <= 4; ++i) shear_.cmdSigmaOptimize(i).Enabled(enabled);
  sheet_.mnuOptimize().Enabled(enabled);
}

// The two flags are independent: one rules the separation button with mnuReject, the other both
// "next" buttons with mnuNext. Going back is left to EnablePreviousSeparation.
void cShearTabPresenter::EnableSeparation(bool separate, bool next) {
  shear_.cmdShearSeparate().Enabled(separate);
  sheet_.mnuReject().Enabled(separate);
  shear_.cmdShearNextSeparation(0).Enabled(next);
  shear_.cmdShearNextSeparation(1).Enabled(next);
  sheet_.mnuNext().Enabled(next);
}

void cShearTabPresenter::EnablePreviousSeparation(bool enabled) {
  shear_.cmdShearPreviousSeparation(0).Enabled(enabled);
  shear_.cmdShearPreviousSeparation(1).Enabled(enabled);
  sheet_.mnuPrevious().Enabled(enabled);
}

// The two menu entries exclude each other: one is visible for focal mechanisms, the other for the
// rest.
void cShearTabPresenter::ShowFocalMechanisms(bool focalMechanisms) {
  sheet_.mnuDataSeparateFocalPlanes().Visible(focalMechanisms);
  sheet_.mnuDataSeparateFSD().Visible(!focalMechanisms);
}

// The colours go from every quality label, but only the four captions listed below are emptied;
// the other quality texts stay readable.
void cShearTabPresenter::ShowNoRanks() {
  for (ShearQRLabel q : kShearQRLabels) shear_.lblShear(q).BackColor(forms::vbButtonFace);
  shear_.lblShearSelectedDataValue().BackColor(forms::vbButtonFace);
  shear_.lblShear(ShearMisfitLabel::Mean).BackColor(forms::vbButtonFace);
  for (ShearQRLabel q : {ShearQRLabel::CLw, ShearQRLabel::DTw, ShearQRLabel::QRw, ShearQRLabel::QRt})
    shear_.lblShear(q).Caption("");
}

void cShearTabPresenter::ShowInitialCount(int nT, bool newCount) {
  forms::TextBox& box = shear_.txtShear(0);
  // The tag remembers the last new count while the text may move on: 50 with newCount puts "50" in
  // both, then 42 without it shows "42" and leaves "50" in the tag. It is set before the text, so
  // whatever the text change sets off finds the new tag.
  if (newCount) box.Tag(std::to_string(nT));
  box.Text(std::to_string(nT));
}

void cShearTabPresenter::ShowUsedDataShare(const std::string& share) {
  for (ShearUsedDataLabel l : kShearUsedDataLabels) shear_.lblShear(l).Caption(share);
}

// Changes the separation's label alone; the other used-data labels keep the share they show.
void cShearTabPresenter::ShowSeparationShare(const std::string& share) {
  shear_.lblShear(ShearUsedDataLabel::Separation).Caption(share);
}

void cShearTabPresenter::ShowDataLeft(int n) { shear_.lblShearDataAfterSeparationValue().Caption(std::to_string(n)); }

void cShearTabPresenter::ShowNoData() {
  shear_.lblShearSelectedDataValue().Caption("0");
  shear_.lblShearSelectedDataValue().BackColor(forms::vbButtonFace);
}

void cShearTabPresenter::ShowPicturesReady() {
  shear_.pctShearStereonet(0).BackColor(forms::vbWindowBackground);
  for (int i = 0; i <= 4; ++i) shear_.pctRegression(i).BackColor(forms::vbWindowBackground);
}

// Three means are shown twice, on the optimisation's own label and on its Mohr tab counterpart,
// and both have to be written here to agree. The helper takes its label as auto because the labels
// come from several enumerations.
void cShearTabPresenter::ShowResultTexts(const ShearResultTexts& t) {
  const auto caption = [this](auto label, const std::string& text) { shear_.lblShear(label).Caption(text); };
  caption(ShearLabel::TypeMatchMean, t.TypeMatchMean);
  caption(ShearLabel::MohrTabTypeMatchMean, t.TypeMatchMean);
  caption(ShearLabel::MohrDistanceMean, t.MohrDistanceMean);
  caption(ShearLabel::MohrTabMohrDistanceMean, t.MohrDistanceMean);
  caption(ShearMisfitLabel::Mean, t.MisfitMean);
  caption(ShearMisfitLabel::SD, t.MisfitSD);
  caption(ShearMisfitLabel::Max, t.MisfitMax);
  caption(ShearLabel::PhiMean, t.PhiMean);
  caption(ShearLabel::FunctionMean, t.FunctionMean);
  caption(ShearLabel::MohrTabFunctionMean, t.FunctionMean);
  caption(ShearLabel::FunctionSD, t.FunctionSD);
  caption(ShearLabel::FunctionMax, t.FunctionMax);
  // QualitySlot gives each label its place in the Quality array, so the order of kShearQRLabels
  // need not match that of the texts.
  for (ShearQRLabel q : kShearQRLabels) caption(q, t.Quality[QualitySlot(q)]);
  caption(ShearLabel::QRwTitle, t.QualityTitle4);
  caption(ShearLabel::QRtTitle, t.QualityTitle7);
}

// Sets colours only, apart from QRt, which is also shown or hidden; its colour is set even while
// it is hidden. The texts come from ShowResultTexts.
void cShearTabPresenter::ShowResultColours(const ShearResultColours& c) {
  shear_.lblShear(ShearQRLabel::DataShare).BackColor(c.DataShare);
  shear_.lblShear(ShearQRLabel::CLw).BackColor(c.CLw);
  shear_.lblShear(ShearQRLabel::DTw).BackColor(c.DTw);
  shear_.lblShear(ShearQRLabel::Plen).BackColor(c.Plen);
  shear_.lblShear(ShearQRLabel::Slen).BackColor(c.Slen);
  shear_.lblShear(ShearQRLabel::QRw).BackColor(c.QRw);
  shear_.lblShear(ShearQRLabel::QRt).Visible(c.QRtShown);
  shear_.lblShear(ShearQRLabel::QRt).BackColor(c.QRt);
  shear_.lblShear(ShearMisfitLabel::Mean).BackColor(c.MisfitMean);
  shear_.lblShearSelectedDataValue().BackColor(c.DataCount);
}

void cShearTabPresenter::ShowNoResult() {
  const auto caption = [this](auto label, const std::string& text) { shear_.lblShear(label).Caption(text); };
  const auto face = [this](auto label) { shear_.lblShear(label).BackColor(forms::vbButtonFace); };
  caption(ShearMisfitLabel::Mean, "");
  face(ShearMisfitLabel::Mean);
  caption(ShearMisfitLabel::SD, "");
  caption(ShearMisfitLabel::Max, "");
  for (ShearLabel l : {ShearLabel::PhiMean, ShearLabel::FunctionMean, ShearLabel::MohrTabFunctionMean,
                       ShearLabel::FunctionSD, ShearLabel::FunctionMax, ShearLabel::RPrimeDeviation})
    caption(l, "");
  caption(ShearSHmaxLabel::Azimuth, "");
  caption(ShearSHmaxLabel::Deviation, "");
  for (ShearUncertaintyLabel u : kShearUncertaintyValues) {
    caption(u, "");
    // Only the cells that carry a quality colour are reset; the others keep the back colour they
    // have.
    if (ShowsQualityColour(u)) face(u);
  }
  ShowNoRegime();
  for (ShearQRLabel q : kShearQRLabels) {
    caption(q, "");
    face(q);
  }
  // The separation counts go to "0" here and not to an empty text, as the threshold does.
  ShowNoSeparation();
}

void cShearTabPresenter::HoldNets(bool hold) {
  for (int i = 0; i <= 1; ++i) {
    forms::PictureBox& p = shear_.pctShearStereonet(i);
    // AutoRedraw is switched before Cls so that holding starts from an empty persistent image.
    // Releasing only switches back to transient drawing and clears nothing.
    p.AutoRedraw(hold);
    if (hold) p.Surface().Cls();
  }
}

void cShearTabPresenter::ClearOptimisationCurves() {
  for (int i = 0; i <= 4; ++i) Clear(shear_.pctRegression(i));
  for (int i = 0; i <= 3; ++i) Clear(shear_.pctRegressionCurve(i));
}

// Empties pictures 0 to 3 of both arrays and puts each one's AutoRedraw back as found;
// pctRegression(4), which ClearOptimisationCurves also empties, is left alone.
void cShearTabPresenter::ClearStabilityCurves() {
  for (auto picture : {&cShearTabView::pctRegression, &cShearTabView::pctRegressionCurve})
    for (int i = 0; i <= 3; ++i) {
      forms::PictureBox& p = (shear_.*picture)(i);
      const bool persistent = p.AutoRedraw();
      p.AutoRedraw(true);
      p.Surface().Cls();
      p.AutoRedraw(persistent);
    }
}

void cShearTabPresenter::ClearMohr() { Clear(shear_.pctMohr()); }

void cShearTabPresenter::WhitenCurve(int picture) {
  shear_.pctRegressionCurve(picture).BackColor(kWhite);
  shear_.pctRegression(picture).BackColor(kWhite);
}

void cShearTabPresenter::ClearRunLog() { shear_.lstOptimResults().Clear(); }

void cShearTabPresenter::AddRunLogLine(const std::string& text, int index) {
  forms::ListBox& log = shear_.lstOptimResults();
  // An index past the end becomes an append: with 3 lines in the log, 7 is cut to 3 and the text
  // goes last, while 1 inserts it before the second line. Only the upper end is limited, so the
  // caller must not pass a negative index.
  log.AddItem(text, std::min(index, log.ListCount()));
}

// Keeping again replaces what was kept before, so only one display can be held at a time.
void cShearTabPresenter::KeepRunDisplay() {
  keptPictures_.clear();
  keptLog_.clear();
  for (auto picture : {&cShearTabView::pctRegressionCurve, &cShearTabView::pctRegression})
    for (int i = 0; i <= 3; ++i) {
      forms::PictureBox& p = (shear_.*picture)(i);
      // The control is kept by its address, so it has to exist until the restore; its image is a
      // clone that keptPictures_ owns.
      keptPictures_.push_back({&p, p.BackColor(), p.Surface().Clone()});
    }
  const forms::ListBox& log = shear_.lstOptimResults();
  for (int i = 0; i < log.ListCount(); ++i) keptLog_.push_back(log.List(i));
}

// Needs a KeepRunDisplay before it. The kept display is used up at the end, so a second call would
// leave the pictures as they are but still empty the log.
void cShearTabPresenter::RestoreRunDisplay() {
  for (KeptPicture& k : keptPictures_) {
    // The back colour goes first so that the image is painted over it.
    k.box->BackColor(k.back);
    ::Picture& surface = k.box->Surface();
    const bool persistent = surface.AutoRedraw();
    surface.AutoRedraw(true);
    // The source rectangle is in the clone's own scale and the target in the surface's present
    // one, so the whole image fills the whole picture even if the scale has changed in between.
    // AutoRedraw is on meanwhile to put it in the persistent image.
    surface.PaintPicture(*k.image, surface.ScaleLeft(), surface.ScaleTop(), surface.ScaleWidth(),
                         surface.ScaleHeight(), k.image->ScaleLeft(), k.image->ScaleTop(),
                         k.image->ScaleWidth(), k.image->ScaleHeight());
    surface.AutoRedraw(persistent);
  }
  forms::ListBox& log = shear_.lstOptimResults();
  log.Clear();
  for (const std::string& line : keptLog_) log.AddItem(line);
  keptPictures_.clear();
  keptLog_.clear();
}

void cShearTabPresenter::ShowRotationAngle(int axis, float degrees) {
  shear_.txtShearSigmaRotAngle(axis).Text(mOrvaneMain::SingleToLocaleString(degrees));
}

// The box gets two decimals in the locale's form, so 0.4567 shows as 0.46 where the point is the
// separator. It is written directly, not through the tensor.
void cShearTabPresenter::ShowRatio(float R) { shear_.txtShearRvalue().Text(mOrvaneMain::RoundedToLocaleString(R, 2)); }

// Magnitudes count from zero, so index 1 is Sigma 2. No box is touched here: cShearTensorBoxes
// observes the tensor and writes it.
void cShearTabPresenter::ShowSigma2Magnitude(const std::string& text) {
  tensor_.Edit([&text](GivenStressTensor& t) { t.Given.Magnitude[1] = stress_text::ParseMagnitude(text); });
}

// The bar number is ignored, since cShearTensorBoxes sets the R' bar from the tensor's value.
void cShearTabPresenter::ShowRPrime(const std::string& text, int) {
  tensor_.Edit([&text](GivenStressTensor& t) { t.Given.RPrime = stress_text::ParseRegimeIndex(text); });
}

void cShearTabPresenter::ShowAxis(int axis, const std::string& text) { shear_.txtShearSigmaOrient(axis).Text(text); }

void cShearTabPresenter::ShowRegime(const std::string& code, const std::string& SHmax, const std::string& Shmin,
                                    const std::string& words) {
  shear_.lblShearWSMRegimeValue().Caption(code);
  shear_.lblShear(ShearSHmaxLabel::Azimuth).Caption(SHmax);
  shear_.lblShearShminValue().Caption(Shmin);
  shear_.lblShear(ShearLabel::RegimeTitle).ToolTipText(words);
}

void cShearTabPresenter::ShowNoRegime() {
  shear_.lblShearWSMRegimeValue().Caption("");
  shear_.lblShear(ShearLabel::RegimeTitle).ToolTipText("");
}

// The same range goes to bars 6 to 8, one step per unit of n.
void cShearTabPresenter::StartProgress(int n) {
  for (int i = 6; i <= 8; ++i) {
    forms::ProgressBar& bar = sheet_.pgbProgress(i);
    bar.Visible(true);
    bar.Min(0);
    bar.Max(static_cast<float>(n));
  }
}

// Fills the bars and leaves them visible. The n has to be the one StartProgress was given, because
// that is their Max.
void cShearTabPresenter::EndProgress(int n) {
  for (int i = 6; i <= 8; ++i) sheet_.pgbProgress(i).Value(static_cast<float>(n));
}

// The guard lasts to the end of the method, so the text written last falls under it too.
void cShearTabPresenter::ShowSeparationFactor(float k) {
  // The bar takes its new range through positions on the way: its Change must not count at any.
  forms::QuietGuard quiet(flags_.bShearvscTreshold_ChangeDesactivate);
  forms::ScrollBar& bar = shear_.vscFunctionStep(0);
  // One bar step is a tenth of the factor: k = 2.5 gives a Max of 25. A half goes to the even
  // neighbour, so 1.25 gives 12.
  bar.Max(static_cast<int>(mOrvaneMain::RoundHalfEven(double(k) * 10.0, 0)));
  bar.Min(0);
  bar.Value(0);
  shear_.txtFunctionStep(0).Text(mOrvaneMain::SingleToLocaleString(k));
}

void cShearTabPresenter::ShowSeparationThreshold(float threshold) {
  shear_.lblFunctionTreshold().Caption(mOrvaneMain::SingleToLocaleString(threshold));
}

void cShearTabPresenter::ShowSeparationCounts(int beyond, int within) {
  shear_.lblShearNonCompatibleData().Caption(std::to_string(beyond));
  shear_.lblShearCompatibleData().Caption(std::to_string(within));
}

void cShearTabPresenter::ShowNoSeparation() {
  shear_.lblFunctionTreshold().Caption("");
  shear_.lblShearCompatibleData().Caption("0");
  shear_.lblShearNonCompatibleData().Caption("0");
}

// The leading :: in the call is needed, as the plain name would find this method and not the free
// function.
void cShearTabPresenter::UntickRejectedSubsets(const std::string& rejected) {
  ::UntickRejectedSubsets(sheet_.tvwSubsetManager(), rejected);
}

void cShearTabPresenter::EnableUpdate(bool pending) { sheet_.cmdUpdate().Enabled(pending); }

void cShearTabPresenter::EnableUncertainties(bool outOfDate) {
  for (int i = 0; i <= 1; ++i) shear_.cmdShearRegressionCurvesUpdate(i).Enabled(outOfDate);
}

// The deviations have labels outside kShearUncertaintyValues and so go through ShowDeviations; the
// loop fills the cells and colours only those that show quality.
void cShearTabPresenter::ShowUncertainties(const ShearUncertaintyTexts& texts) {
  ShowDeviations(texts.SHmaxDeviation, texts.RPrimeDeviation);
  for (ShearUncertaintyLabel u : kShearUncertaintyValues) {
    forms::Label& label = shear_.lblShear(u);
    label.Caption(texts.Cell(u));
    if (ShowsQualityColour(u)) label.BackColor(texts.Back(u));
  }
}

void cShearTabPresenter::ShowSHmaxMean(const std::string& text) {
  shear_.lblShear(ShearUncertaintyLabel::SHmaxMean).Caption(text);
}

void cShearTabPresenter::ShowDeviations(const std::string& SHmax, const std::string& RPrime) {
  shear_.lblShear(ShearSHmaxLabel::Deviation).Caption(SHmax);
  shear_.lblShear(ShearLabel::RPrimeDeviation).Caption(RPrime);
}
