/*
 * Edits the drawing options of the single and global stereonets in values_, with the controls as a
 * view of it. A click passes through Take, which stores the new value and lets realTime_ know only
 * when something really changed. In the other direction, InitialiseControls copies values_ into
 * the controls, and Load and Reset use it after replacing the whole set. EnablingRules then greys
 * the boxes that do not apply to the current plot. OK applies the options, writes them to the
 * settings store and unloads the form.
 */
#include "datasheet/frmDialog_StereoOptions.h"

#include <cmath>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/services/ColorDialog.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"

using namespace forms;
using V = StereoOptionValues;

namespace {
// The size of the inside of the window; CreateControls adds the border and caption to it.
constexpr int kClientWidth = 5676, kClientHeight = 4884;
// Colours hold red in the lowest byte and blue in the highest: 16711680 is FF0000 in hexadecimal
// and shows as blue, while 255 shows as red.
constexpr long kBlue = 16711680, kGreen = 65280, kRed = 255;
constexpr long kBlack = 0, kLightGrey = 12632256, kWhite = 16777215;

// The boxes of each check-box array and the option each one holds.
struct CheckArray {
  const char* name;
  int count;
  // Pointers to members, so one table serves any StereoOptionValues object. Entries from count
  // onwards are null and must not be used, which is why the loops stop at count.
  bool V::*fields[5];
};
// The position in each row is the control's index, so the fields must stay in the order in which
// CreateControls adds the boxes. Both the click wiring and InitialiseControls walk this table.
// "chkDisplayData" is left out because its click must also run the enabling rules.
const CheckArray kCheckArrays[] = {
    {"chkSnet", 2, {&V::bSNetGeyValueAsConfidenceLevel, &V::bSNetLineWidthAsWeight}},
    {"chkStressAxesOnSinglelNet",
     5,
     {&V::bSNetDisplayPaxis, &V::bSNetDisplayBaxis, &V::bSNetDisplayTaxis, &V::bSNetDisplaySHmax,
      &V::bSNetDisplayShmin}},
    {"chkStressAxesOnGlobalNet",
     5,
     {&V::bGNetDisplayPaxis, &V::bGNetDisplayBaxis, &V::bGNetDisplayTaxis, &V::bGNetDisplaySHmax,
      &V::bGNetDisplayShmin}},
    {"chkGnetDisplay", 3, {&V::bGNetDisplaySlipDirections, &V::bGNetDisplayGreatCircles, &V::bGNetDisplayPoles}},
    {"chkBeachBall",
     3,
     {&V::bDisplayPTaxesInFocalMechanism, &V::bDisplaySlipDirectionInFocalMechanism, &V::bScaleBeachBall}},
};
// A control shows one option: its click takes the value shown when it differs from the option in
// force, and says so. Code showing the option in force (and a user re-choosing it) takes nothing.
bool Take(bool& option, bool shown) {
  // The test also breaks the loop between code and controls: setting a box from values_ may raise
  // its click, which then finds both sides equal and ends here.
  if (option == shown) return false;
  option = shown;
  return true;
}
}  // namespace

frmDialog_StereoOptions::frmDialog_StereoOptions() : Form("frmDialog_StereoOptions") {
  // The controls must exist before WireEvents looks them up by name.
  CreateControls();
  WireEvents();
}

CheckBox& frmDialog_StereoOptions::Chk(const char* name, int index) const { return Ctl<CheckBox>(name, index); }
OptionButton& frmDialog_StereoOptions::Opt(const char* name, int index) const {
  return Ctl<OptionButton>(name, index);
}

void frmDialog_StereoOptions::CreateControls() {
  Caption("Graphic options (Data Sheet)");
  BorderStyle(3);
  ShowInTaskbar(false);
  // Outer size minus inner size is what the border and caption take up, so adding it leaves
  // exactly the client area the layout below counts on. The border style is set first because it
  // affects that difference.
  Move(0, 0, kClientWidth + (Width() - ScaleWidth()), kClientHeight + (Height() - ScaleHeight()));

  // A null container puts the frame on the form itself; otherwise positions count from the
  // enclosing frame.
  auto frame = [this](const char* name, const char* caption, Control* in, int l, int t, int w, int h) -> Frame& {
    auto& f = Add<Frame>(name);
    f.Container(in);
    f.Caption(caption);
    f.Move(l, t, w, h);
    return f;
  };
  auto option = [this](const char* name, int index, const char* caption, Control& in, int l, int t, int w) {
    auto& o = Add<OptionButton>(name, index);
    o.Container(&in);
    o.Caption(caption);
    o.Move(l, t, w, 240);
    return &o;
  };
  auto check = [this](const char* name, int index, const char* caption, Control& in, int l, int t, int w) {
    auto& c = Add<CheckBox>(name, index);
    c.Container(&in);
    c.Caption(caption);
    c.Move(l, t, w, 240);
    return &c;
  };

  // Left column.
  // The left column is wide enough for its longest caption, "Grey Scale as  Confidence Level".
  Frame& projection = frame("fraProjection", "Projection", nullptr, 60, 60, 1470, 780);
  option("optProjection", 0, "Schmidt", projection, 120, 240, 1000);
  option("optProjection", 1, "Wulf", projection, 120, 480, 1000);
  // Option buttons exclude each other within one container, so projection and hemisphere need
  // separate frames.
  Frame& hemi = frame("fraHemisphere", "Hemisph.", nullptr, 1590, 60, 1470, 780);
  option("optHemi", 0, "Lower", hemi, 120, 240, 1000);
  option("optHemi", 1, "Upper", hemi, 120, 480, 1000);

  Frame& single = frame("fraSingleNet", "Single Data Stereonet", nullptr, 60, 900, 3000, 1980);
  check("chkSnet", 0, "Grey Scale as  Confidence Level", single, 120, 240, 2760);
  check("chkSnet", 1, "Line Width as  Weight", single, 120, 510, 2760);
  Frame& singleAxes = frame("fraSingleNetAxes", "Kinematic axes", &single, 120, 810, 2760, 1050);
  const char* axes[] = {"P", "B", "T", "SHmax", "Shmin"};
  // The first three boxes share a row and the last two go below: index 4 lands at left 120 + 1 *
  // 1080 = 1200 and top 300 + 330 = 630.
  for (int i = 0; i < 5; ++i)
    // The second row holds two wider boxes, for "SHmax" and "Shmin".
    check("chkStressAxesOnSinglelNet", i, axes[i], singleAxes, i < 3 ? 120 + i * 720 : 120 + (i - 3) * 1080,
          300 + (i / 3) * 330, i < 3 ? 700 : 960);

  Frame& focal = frame("fraFocalMechanisms", "Focal Mechanisms", nullptr, 60, 2940, 3000, 1260);
  // A doubled ampersand shows as one; a single one would mark an access key.
  const char* focalCaptions[] = {"P && Taxes", "Slip directions", "Magnitude scaling"};
  for (int i = 0; i < 3; ++i) check("chkBeachBall", i, focalCaptions[i], focal, 120, 270 + 300 * i, 2760);

  // Right column.
  auto& properties = Add<CommandButton>("cmdGraphicProperties");
  properties.Caption("Graphic Properties");
  properties.Move(3120, 60, 2496, 375);

  Frame& colours = frame("fraStressColors", "Stress axis color", nullptr, 3120, 480, 2496, 1080);
  // The label indexes follow no sequence, while the buttons beside them are numbered 3, 4 and 5.
  // Only the buttons' numbers matter to cmdColor_Click and PaintColours.
  const std::pair<int, const char*> labels[] = {{7, "s1"}, {4, "s2"}, {8, "s3"}};
  for (int k = 0; k < 3; ++k) {
    auto& l = Add<Label>("lblColor", labels[k].first);
    l.Container(&colours);
    l.Caption(labels[k].second);
    l.Move(120 + 780 * k, 270, 300, 240);
    auto& b = Add<CommandButton>("cmdColor", 3 + k);
    b.Container(&colours);
    b.Style(1);
    b.Move(420 + 780 * k, 240, 360, 300);
  }
  const std::pair<const char*, const char*> sets[] = {
      {"cmdDefaultColor", " Color"}, {"cmdDefaultGrey", "Grey"}, {"cmdDefaultBW", " B.W."}};
  for (int k = 0; k < 3; ++k) {
    auto& b = Add<CommandButton>(sets[k].first);
    b.Container(&colours);
    b.Caption(sets[k].second);
    b.Move(120 + 780 * k, 630, 720, 330);
  }

  Frame& global = frame("fraGlobalNet", "Global Stereonet", nullptr, 3120, 1620, 2496, 2730);
  auto& data = Add<CheckBox>("chkDisplayData");
  data.Container(&global);
  data.Caption("Display data");
  data.Move(120, 210, 2256, 240);
  option("optTangentLineation", 0, "Fault-Slip plot", global, 120, 450, 2256)->ToolTipText("Angelier fault-slip plot");
  const char* display[] = {"Slip directions", "Great Circles", "Poles"};
  for (int i = 0; i < 3; ++i) check("chkGnetDisplay", i, display[i], global, 360, 690 + 240 * i, 2016);
  option("optTangentLineation", 1, "Hoepener", global, 120, 1410, 2256)
      ->ToolTipText("Hoeppener Tangent-Lineation plot");
  auto& tangent = Add<Label>("lblTangentLineation");
  tangent.Container(&global);
  tangent.Caption("Tangent lineation plot");
  tangent.Move(360, 1650, 2016, 225);
  Frame& globalAxes = frame("fraGlobalNetAxes", "Display kinematic axes", &global, 120, 1890, 2256, 780);
  // The captions come from the same array as the single net's, so the two groups keep the same
  // axis order, as their rows in kCheckArrays do.
  for (int i = 0; i < 5; ++i)
    check("chkStressAxesOnGlobalNet", i, axes[i], globalAxes, i < 3 ? 120 + 480 * i : 120 + 960 * (i - 3),
          i < 3 ? 240 : 510, i < 3 ? 420 : 900);

  // Bottom row.
  auto& realTime = Add<CheckBox>("chkApplyImmediate");
  realTime.Caption("Real time");
  realTime.ToolTipText("Apply changes immediately");
  realTime.Move(60, 4440, 1080, 300);
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdApply", "Apply"}, {"cmdLoad", "Load"}, {"cmdReset", "Reset"}, {"cmdOK", "OK && Save"}};
  for (int k = 0; k < 4; ++k) {
    auto& b = Add<CommandButton>(buttons[k].first);
    b.Caption(buttons[k].second);
    // The last button starts at 1680 + 2970 = 4650 and is 1026 wide, so it ends at 5676, the
    // client width.
    b.Move(1680 + 990 * k, 4380, k == 3 ? 1026 : 930, 375);
  }
}

void frmDialog_StereoOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  // The close mode is ignored, so the opener is told in the same way whether the user or the code
  // closes the form.
  QueryUnload = [this](int&, int) { FormUnloaded(); };

  for (int i = 0; i < 2; ++i) {
    Opt("optProjection", i).Click = [this] {
      // False stands for the first button, "Schmidt", and true for "Wulf". Both buttons read
      // button 0, so it makes no difference which of them raised the click.
      if (Take(values_.bProjection, !Opt("optProjection", 0).Value())) realTime_.Changed();
    };
    Opt("optHemi", i).Click = [this] {
      if (Take(values_.bHemisphere, !Opt("optHemi", 0).Value())) realTime_.Changed();
    };
    Opt("optTangentLineation", i).Click = [this] {
      // The rules run before the change is reported, so the controls already fit the new plot kind
      // by then.
      if (!Take(values_.bGNetTangentLineation, Opt("optTangentLineation", 1).Value())) return;
      EnablingRules();
      realTime_.Changed();
    };
  }
  for (const CheckArray& a : kCheckArrays)
    for (int i = 0; i < a.count; ++i) {
      CheckBox& box = Chk(a.name, i);
      bool V::*field = a.fields[i];
      // The handler outlives this loop: it keeps a reference to the control, which the form holds,
      // and its own copy of the member pointer.
      box.Click = [this, &box, field] {
        if (Take(values_.*field, box.Value() == vbChecked)) realTime_.Changed();
      };
    }
  Chk("chkDisplayData").Click = [this] {
    if (!Take(values_.bGNetDisplayData, Chk("chkDisplayData").Value() == vbChecked)) return;
    EnablingRules();
    realTime_.Changed();
  };
  for (int i = 3; i <= 5; ++i) Ctl<CommandButton>("cmdColor", i).Click = [this, i] { cmdColor_Click(i); };
  Ctl<CommandButton>("cmdDefaultColor").Click = [this] { ColourSet(true, kBlue, kGreen, kRed); };
  Ctl<CommandButton>("cmdDefaultGrey").Click = [this] { ColourSet(false, kBlack, kLightGrey, kWhite); };
  Ctl<CommandButton>("cmdDefaultBW").Click = [this] { ColourSet(false, kBlack, kLightGrey, kWhite); };
  realTime_.Wire();
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdLoad").Click = [this] { cmdLoad_Click(); };
  Ctl<CommandButton>("cmdReset").Click = [this] { cmdReset_Click(); };
  Ctl<CommandButton>("cmdGraphicProperties").Click = [this] { GraphicProperties(); };
}

// Every opening starts in real time, "Apply" greyed, the controls in their designed states.
void frmDialog_StereoOptions::Form_Load() {
  // MainInnerWidth is optional. Without it the width counts as 0 and the form stays where it is,
  // as it does when minimised or maximised. An inner width of 10000 puts the left edge at 300.
  const int inner = MainInnerWidth ? MainInnerWidth() : 0;
  if (WindowState() == vbNormal && inner > 0) {
    Top(static_cast<int>(std::lround(0.2 * (inner - Height()))));
    Left(static_cast<int>(std::lround(0.03 * inner)));
  }
  // The plot kind in force (its first option until the opener hands its own).
  Opt("optTangentLineation", values_.bGNetTangentLineation ? 1 : 0).Value(true);
  realTime_.Start();
  // This also enables whatever EnablingRules had greyed, so the rules must run again after a load.
  // InitialiseControls does that.
  for (Control* c : Controls())
    if (!dynamic_cast<Menu*>(c)) c->Enabled(c->Name() != "cmdApply");
}

// A: "Display data" enables the plot options and the three display boxes; B: "Hoepener" greys
// the three display boxes.
void frmDialog_StereoOptions::EnablingRules() {
  // The state is read from the controls, not from values_, so the controls must be up to date
  // before this runs. With data shown and "Hoepener" chosen, both plot options stay enabled and
  // the three boxes are greyed. Greying leaves their ticks alone.
  const bool data = Chk("chkDisplayData").Value() == vbChecked;
  const bool faultSlip = Opt("optTangentLineation", 0).Value();
  Opt("optTangentLineation", 0).Enabled(data);
  Opt("optTangentLineation", 1).Enabled(data);
  for (int i = 0; i < 3; ++i) Chk("chkGnetDisplay", i).Enabled(data && faultSlip);
}

void frmDialog_StereoOptions::PaintColours() {
  // The order matches the buttons: entry k colours button 3 + k. The mask keeps the 24 colour bits
  // and drops anything above them.
  const long colours[] = {values_.lngS1ArrowColor, values_.lngS2ArrowColor, values_.lngS3ArrowColor};
  for (int k = 0; k < 3; ++k)
    Ctl<CommandButton>("cmdColor", 3 + k).BackColor(static_cast<Color>(colours[k] & 0xFFFFFF));
}

void frmDialog_StereoOptions::InitialiseControls() {
  // Loading must come first, because Form_Load enables nearly every control and would undo the
  // greying done at the end of this method.
  if (!IsLoaded()) LoadForm();
  // Every control shows the option in force: their clicks find nothing to take.
  Opt("optProjection", values_.bProjection ? 1 : 0).Value(true);
  Opt("optHemi", values_.bHemisphere ? 1 : 0).Value(true);
  PaintColours();
  auto tick = [](CheckBox& c, bool v) { c.Value(v ? vbChecked : vbUnchecked); };
  for (const CheckArray& a : kCheckArrays)
    for (int i = 0; i < a.count; ++i) tick(Chk(a.name, i), values_.*a.fields[i]);
  tick(Chk("chkDisplayData"), values_.bGNetDisplayData);
  Opt("optTangentLineation", values_.bGNetTangentLineation ? 1 : 0).Value(true);
  // Last, because the rules read the box and the option button set just above.
  EnablingRules();
}

void frmDialog_StereoOptions::cmdColor_Click(int index) {
  // Points into values_, so the chosen colour is stored directly. The wiring passes only 3, 4 and
  // 5, so the final case means 5.
  long* colour = index == 3 ? &values_.lngS1ArrowColor : index == 4 ? &values_.lngS2ArrowColor : &values_.lngS3ArrowColor;
  std::optional<int> chosen;
  try {
    chosen = Services::colorDialog().Show(static_cast<int>(*colour));
  } catch (const std::exception&) {
    return;  // the colour dialog failed (the try holds its call only): nothing changes, nothing is raised
  }
  // Cancelling keeps the colour as it was; the change handling still runs.
  if (chosen) *colour = *chosen;
  Ctl<CommandButton>("cmdColor", index).BackColor(static_cast<Color>(*colour & 0xFFFFFF));
  realTime_.Changed();
}

// Replaces all three colours at once. They are stored before PaintColours, which reads them from
// values_, and the change is reported once at the end, when the set is complete.
void frmDialog_StereoOptions::ColourSet(bool bDefault, long s1, long s2, long s3) {
  values_.bDefaultColor = bDefault;
  values_.lngS1ArrowColor = s1;
  values_.lngS2ArrowColor = s2;
  values_.lngS3ArrowColor = s3;
  PaintColours();
  realTime_.Changed();
}

void frmDialog_StereoOptions::SaveStereoOptionsSettings() {
  // The options are applied before they are written, so the store receives values_ as it stands
  // after Apply returns.
  Apply();
  values_.Write(Services::settings(), strProgramTitle);
}

void frmDialog_StereoOptions::cmdOK_Click() {
  SaveStereoOptionsSettings();
  Apply();
  // Runs while the form is still loaded; unloading comes last.
  OK();
  UnloadForm();
}

void frmDialog_StereoOptions::cmdLoad_Click() {
  values_.Read(Services::settings(), strProgramTitle);
  // Take finds nothing to do while the controls are refreshed, so the clicks report no changes of
  // their own. The single call below reports the whole new set.
  InitialiseControls();
  realTime_.Changed();
}

void frmDialog_StereoOptions::cmdReset_Click() {
  // Only the options in memory go back to their reset values here; this method writes nothing to
  // the settings store, so Load can still bring back what was saved.
  values_.Reset();
  InitialiseControls();
  realTime_.Changed();
}
