#include "processing/frmDialog_ProcessingOptions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"
#include "geometry/AzertyDigit.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"

namespace {

const char* const kApp = "Orvane";
const char* const kWeightingModes[] = {"1 - Arithmetic (* weight)", "2 - Square (* weight^2)",
                                       "3 - Exponential (* 10^weight)"};

int Rounded(double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }
int Check(bool v) { return v ? 1 : 0; }

}  // namespace

frmDialog_ProcessingOptions::frmDialog_ProcessingOptions() : forms::Form("frmDialog_ProcessingOptions") {
  CreateControls();
  WireEvents();
}

void frmDialog_ProcessingOptions::CreateControls() {
  Caption("Processing Options");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 7200, 7320);
  auto label = [this](const char* name, int index, forms::Control* in, int page, const char* caption, int l, int t,
                      int w, int h = 255) -> forms::Label& {
    auto& c = Add<forms::Label>(name, index);
    c.Container(in, page);
    c.Caption(caption);
    c.Move(l, t, w, h);
    return c;
  };
  auto frame = [this](const char* name, int index, forms::Control* in, int page, const char* caption, int l, int t,
                      int w, int h) -> forms::Frame& {
    auto& c = Add<forms::Frame>(name, index);
    c.Container(in, page);
    c.Caption(caption);
    c.Move(l, t, w, h);
    return c;
  };
  auto check = [this](const char* name, int index, forms::Control* in, const char* caption, int l, int t,
                      int w) -> forms::CheckBox& {
    auto& c = Add<forms::CheckBox>(name, index);
    c.Container(in);
    c.Caption(caption);
    c.Move(l, t, w, 255);
    return c;
  };
  auto text = [this](const char* name, int index, forms::Control* in, int l, int t, int w) -> forms::TextBox& {
    auto& c = Add<forms::TextBox>(name, index);
    c.Container(in);
    c.Move(l, t, w, 315);
    return c;
  };
  auto bar = [this](const char* name, int index, forms::Control* in, int l, int t, int lo, int hi, int small,
                    int large) -> forms::VScrollBar& {
    auto& c = Add<forms::VScrollBar>(name, index);
    c.Container(in);
    c.Move(l, t, 255, 375);
    // Every bar here steps the number beside it: its top end is the larger number, so that
    // the up arrow counts up.
    c.Min(hi);
    c.Max(lo);
    c.SmallChange(small);
    c.LargeChange(large);
    return c;
  };
  auto combo = [this](const char* name, forms::Control* in, int l, int t, int w) -> forms::ComboBox& {
    auto& c = Add<forms::ComboBox>(name);
    c.Container(in);
    c.Style(2);
    c.Move(l, t, w, 315);
    return c;
  };

  // Above the pages.
  auto& rejected = frame("fraRejectedData", -1, nullptr, -1, "Rejected Data", 120, 60, 1920, 735);
  label("lblRejectedIndex", -1, &rejected, -1, "Minor Index", 120, 330, 1020);
  combo("cmbRejectedIndex", &rejected, 1200, 285, 600);
  // Room for the longest weighting mode, "3 - Exponential (* 10^weight)", in its list's box.
  auto& weighting = frame("fraWeighting", -1, nullptr, -1, "Weighting", 2160, 60, 4680, 735);
  check("chkWeighting", -1, &weighting, "Weighting", 120, 315, 1260);
  label("lblWeightingMode", -1, &weighting, -1, "Mode", 1440, 330, 540);
  combo("cboWM", &weighting, 2040, 285, 2580);

  auto& sst = Add<forms::TabStrip>("SSTabOptions");
  sst.Move(120, 900, 6720, 5220);
  sst.Tabs(5);
  sst.TabsPerRow(5);
  static const char* const kPages[] = {"Roses", "Stat", "PBT", "R. Dieder", "R. Optim"};
  for (int p = 0; p < 5; ++p) sst.TabCaption(p, kPages[p]);

  // Page 0: rose diagrams.
  auto& rose = frame("FraRose", 0, &sst, 0, "Definition of rose diagrams", 120, 480, 5280, 840);
  label("lblRosesView", -1, &rose, -1, "View :", 120, 360, 660);
  combo("cmbRosesView", &rose, 840, 315, 4320);
  auto& section = frame("FraRose", 1, &sst, 0, "Calculation of apparent dip along a section plane", 120, 1440, 5280,
                        840);
  section.Visible(false);

  // Pages 1 and 2: the limiting angle, twice.
  for (int i = 0; i <= 1; ++i) {
    auto& f = frame("fraLimitAngle", i, &sst, 1 + i, "Intersecting angle and half cone", 120, 480, 5280, 1260);
    if (i == 0) {
      auto& caption = text("txtPBTLimAngle", 0, &f, 120, 315, 2280);
      caption.Text("Limit. intersect. angle");
      caption.Locked(true);
      caption.BorderStyle(0);
    } else {
      label("lblLimitConeAngle", -1, &f, -1, "Limit. cone angle", 120, 345, 2280);
    }
    text("txtStatLimitingConeAngle", i, &f, 2520, 315, 600).MaxLength(2);
    bar("VscLimitConeAngle", i, &f, 3150, 285, 0, 90, 1, 1);
    check("chkAutoLimitConeAngle", i, &f, "Use half cone angle", 120, 795, 3000);
  }

  // Page 3: right dihedron.
  auto& dieder = frame("fraDieder", -1, &sst, 3, "Fault behaviour", 120, 480, 5280, 1620);
  check("chkSmoothing", 0, &dieder, "Smooting dieder margins", 120, 330, 3600);
  check("chkSmoothing", 4, &dieder, "Faults as MJ", 120, 690, 3600);
  label("lblConeAngle", -1, &dieder, -1, "Cone angle", 120, 1110, 1320);
  text("txtFunctionStep", 3, &dieder, 1500, 1080, 600).Locked(true);
  bar("vscFunctionStep", 3, &dieder, 2130, 1050, 0, 30, 1, 5);

  // Page 4: rotational optimisation.
  auto& mech = frame("fraMechanical", -1, &sst, 4, "Mechanical parameters", 120, 480, 2520, 1260);
  label("lblShearIFA", -1, &mech, -1, "Initial Friction", 120, 360, 1380);
  auto& ifa = text("txtShearIFA", -1, &mech, 1560, 315, 780);
  ifa.MaxLength(4);
  ifa.ToolTipText("Initial Friction Angle (degree)");
  label("lblShearCOH", -1, &mech, -1, "Cohesion", 120, 780, 1380);
  text("txtShearCOH", -1, &mech, 1560, 735, 780).MaxLength(4);

  auto& senses = frame("fraSlipSense", -1, &sst, 4, "Use slip senses", 2760, 480, 2640, 1260);
  static const char* const kSenseOptions[] = {"All", "Confidence"};
  for (int i = 0; i <= 1; ++i) {
    auto& o = Add<forms::OptionButton>("OptSlipSense", i);
    o.Container(&senses);
    o.Caption(kSenseOptions[i]);
    o.Move(120 + 1140 * i, 315, i == 0 ? 1020 : 1380, 255);
  }
  check("chKUseSlipSense", 1, &senses, "Certain", 120, 645, 1200);
  check("chKUseSlipSense", 2, &senses, "Possible", 1380, 645, 1200);
  check("chKUseSlipSense", 3, &senses, "Supposed", 120, 945, 1320);

  auto& misfit = frame("fraMisfit", -1, &sst, 4, "Misfit function", 120, 1860, 5280, 2280);
  label("lblFct", -1, &misfit, -1, "Fct.", 120, 345, 480);
  combo("cmbShearFunction", &misfit, 660, 300, 2880);
  check("chkSmoothing", 1, &misfit, "Function Smoothing", 120, 720, 2640);
  check("chkSmoothing", 3, &misfit, "Faults as MJ", 2880, 720, 2280).Visible(false);
  check("chkSmoothing", 2, &misfit, "Fault as N, I, D, S fracture", 120, 1020, 4200);
  label("lblMisfitFct", 0, &misfit, -1, "Fct. max value", 120, 1410, 1500);
  text("txtFunctionStep", 0, &misfit, 1680, 1365, 660).Locked(true);
  bar("vscFunctionStep", 0, &misfit, 2370, 1335, 0, 360, 10, 30);
  label("lblMisfitFct", 2, &misfit, -1, "Function Exponent", 2760, 1410, 1740);
  text("txtFunctionStep", 2, &misfit, 4500, 1365, 420).Locked(true);
  bar("vscFunctionStep", 2, &misfit, 4950, 1335, 1, 5, 1, 1);
  label("lblMisfitFct", 1, &misfit, -1, "Function Ratio", 120, 1830, 1500);
  text("txtFunctionStep", 1, &misfit, 1680, 1785, 660).Locked(true);
  bar("vscFunctionStep", 1, &misfit, 2370, 1755, 0, 100, 5, 10);
  label("lblMisfitFct", 3, &misfit, -1, "Composite", 2760, 1830, 1740);

  auto& unc = frame("fraUncertainties", -1, &sst, 4, "Uncertainties", 120, 4260, 5280, 780);
  label("lblVariability", -1, &unc, -1, "Function variability", 120, 375, 2040);
  label("lblPercent", -1, &unc, -1, "10", 2220, 375, 420);
  bar("VscPercent", -1, &unc, 2700, 315, 5, 20, 5, 5);
  label("lblPercentSign", -1, &unc, -1, "%", 3030, 375, 300);

  // Below the pages.
  auto& realTime = check("chkApplyImmediate", -1, nullptr, "Real time", 120, 6300, 1260);
  realTime.Value(1);
  realTime.ToolTipText("Apply changes immediately");
  static const char* const kButtons[][2] = {
      {"cmdApply", "Apply"}, {"cmdLoad", "Load"}, {"cmdReset", "Reset"}, {"cmdOK", "OK && Save"}};
  for (int i = 0; i < 4; ++i) {
    auto& b = Add<forms::CommandButton>(kButtons[i][0]);
    b.Caption(kButtons[i][1]);
    b.Move(1440 + 1080 * i, 6240, 1020, 375);
  }
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  Ctl<forms::CommandButton>("cmdReset").ToolTipText("Reset default values");
  sst.Tab(4);
}

forms::CheckBox& frmDialog_ProcessingOptions::Chk(const char* name, int index) const {
  return Ctl<forms::CheckBox>(name, index);
}
forms::TextBox& frmDialog_ProcessingOptions::Txt(const char* name, int index) const {
  return Ctl<forms::TextBox>(name, index);
}
forms::VScrollBar& frmDialog_ProcessingOptions::Vsc(const char* name, int index) const {
  return Ctl<forms::VScrollBar>(name, index);
}
forms::ComboBox& frmDialog_ProcessingOptions::Cbo(const char* name) const { return Ctl<forms::ComboBox>(name); }

// ---- Properties -----------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::Weighting(bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.Weighting = v;
  Chk("chkWeighting").Value(Check(v));
}

bool frmDialog_ProcessingOptions::Weighting() {
  forms::QuietGuard quiet(bQuiet);
  Chk("chkWeighting").Value(Check(v_.Weighting));
  Cbo("cboWM").Enabled(v_.Weighting);
  return v_.Weighting;
}

void frmDialog_ProcessingOptions::WeightingMode(int v) {
  forms::QuietGuard quiet(bQuiet);
  v_.WeightingMode = std::clamp(v, 0, 2);
  auto& wm = Cbo("cboWM");
  wm.Clear();
  for (const char* t : kWeightingModes) wm.AddItem(t);
  wm.ListIndex(v_.WeightingMode);
}

void frmDialog_ProcessingOptions::IndexRejectedData(int v) {
  forms::QuietGuard quiet(bQuiet);
  v_.IndexRejectedData = std::clamp(v, 0, 9);
  auto& list = Cbo("cmbRejectedIndex");
  if (v_.IndexRejectedData < list.ListCount()) list.ListIndex(v_.IndexRejectedData);
}

void frmDialog_ProcessingOptions::RoseView(::RoseView v) {
  forms::QuietGuard quiet(bQuiet);
  v_.RoseView = v;
  auto& list = Cbo("cmbRosesView");
  if (RoseViewCode(v) < list.ListCount()) list.ListIndex(RoseViewCode(v));
}

void frmDialog_ProcessingOptions::LimitAngle(float v) {
  forms::QuietGuard quiet(bQuiet);
  v_.LimitAngle = v;
  ShowLimitAngle(-1);
}

void frmDialog_ProcessingOptions::ShowLimitAngle(int except) {
  forms::QuietGuard guard(bLimitAngleGuard);
  const int bar = std::clamp(Rounded(v_.LimitAngle), 0, 90);
  for (int i = 0; i <= 1; ++i) {
    Vsc("VscLimitConeAngle", i).Value(bar);
    if (i != except) Txt("txtStatLimitingConeAngle", i).Text(mOrvaneMain::SingleToLocaleString(v_.LimitAngle));
  }
}

void frmDialog_ProcessingOptions::AutoLimitConeAngle(bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.AutoLimitConeAngle = v;
  for (int i = 0; i <= 1; ++i) Chk("chkAutoLimitConeAngle", i).Value(Check(v));
}

void frmDialog_ProcessingOptions::Smoothing(bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.Smoothing = v;
  for (int i : {0, 1}) Chk("chkSmoothing", i).Value(Check(v));
}

void frmDialog_ProcessingOptions::FaultsAsNISDJoint(bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FaultsAsNISDJoint = v;
  Chk("chkSmoothing", 2).Value(Check(v));
  Chk("chkSmoothing", 3).Visible(v);
}

void frmDialog_ProcessingOptions::FaultsAsMJoint(bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FaultsAsMJoint = v;
  for (int i : {3, 4}) Chk("chkSmoothing", i).Value(Check(v));
}

void frmDialog_ProcessingOptions::SetBar(forms::VScrollBar& bar, int value) {
  bar.Value(std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max())));
}

void frmDialog_ProcessingOptions::DiederConeAngle(int v) {
  forms::QuietGuard quiet(bQuiet);
  v_.DiederConeAngle = std::clamp(v, 0, 30);
  Txt("txtFunctionStep", 3).Text(std::to_string(v_.DiederConeAngle));
  SetBar(Vsc("vscFunctionStep", 3), v_.DiederConeAngle);
}

void frmDialog_ProcessingOptions::FctExp(int v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FctExp = std::clamp(v, 1, 5);
  Txt("txtFunctionStep", 2).Text(std::to_string(v_.FctExp));
  SetBar(Vsc("vscFunctionStep", 2), v_.FctExp);
}

void frmDialog_ProcessingOptions::FctMax(float v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FctMax = std::clamp(v, 0.0f, 360.0f);
  Txt("txtFunctionStep", 0).Text(mOrvaneMain::SingleToLocaleString(v_.FctMax));
  SetBar(Vsc("vscFunctionStep", 0), Rounded(v_.FctMax));
}

void frmDialog_ProcessingOptions::FctRatio(float v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FctRatio = std::clamp(v, 0.0f, 1.0f);
  Txt("txtFunctionStep", 1).Text(mOrvaneMain::SingleToLocaleString(v_.FctRatio));
  SetBar(Vsc("vscFunctionStep", 1), Rounded(v_.FctRatio * 100.0));
}

void frmDialog_ProcessingOptions::FctVariabilityPercent(int v) {
  forms::QuietGuard quiet(bQuiet);
  v_.FctVariabilityPercent = std::clamp(v, 5, 20);
  SetBar(Vsc("VscPercent"), v_.FctVariabilityPercent);
  Ctl<forms::Label>("lblPercent").Caption(std::to_string(v_.FctVariabilityPercent));
}

void frmDialog_ProcessingOptions::UseSlipSense(int index, bool v) {
  forms::QuietGuard quiet(bQuiet);
  v_.UseSlipSense.at(static_cast<std::size_t>(index)) = v;
  if (index == 0) {
    Ctl<forms::OptionButton>("OptSlipSense", v ? 0 : 1).Value(true);
    ShowSlipSenses();
  } else {
    Chk("chKUseSlipSense", index).Value(Check(v));
  }
}

bool frmDialog_ProcessingOptions::UseSlipSense(int index) const {
  return v_.UseSlipSense.at(static_cast<std::size_t>(index));
}

void frmDialog_ProcessingOptions::ShowSlipSenses() {
  for (int i = 1; i <= 3; ++i) Chk("chKUseSlipSense", i).Enabled(!v_.UseSlipSense[0]);
}

void frmDialog_ProcessingOptions::ShearIFA(float v) {
  forms::QuietGuard quiet(bQuiet);
  v_.ShearIFA = !(v >= 0) ? 0.0f : std::min(v, 60.0f);
  Txt("txtShearIFA").Text(mOrvaneMain::SingleToLocaleString(v_.ShearIFA));
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::ShearCOH(float v) {
  forms::QuietGuard quiet(bQuiet);
  v_.ShearCOH = !(v >= 0) ? 0.0f : std::min(v, 50.0f);
  Txt("txtShearCOH").Text(mOrvaneMain::SingleToLocaleString(v_.ShearCOH));
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::OptimFct(MisfitFunction v) {
  forms::QuietGuard quiet(bQuiet);
  v_.OptimFct = v;
  auto& list = Cbo("cmbShearFunction");
  if (FunctionListIndex(v) < list.ListCount()) list.ListIndex(FunctionListIndex(v));
  ShowCompositeRule();
}

void frmDialog_ProcessingOptions::ShowCompositeRule() {
  const bool on = IsCompositeFunction(v_.OptimFct);
  for (int i = 0; i <= 3; ++i) Ctl<forms::Label>("lblMisfitFct", i).Enabled(on);
  for (int i = 0; i <= 2; ++i) {
    Vsc("vscFunctionStep", i).Enabled(on);
    Txt("txtFunctionStep", i).Enabled(on);
  }
  for (int i = 1; i <= 3; ++i) Chk("chkSmoothing", i).Enabled(on);
}

void frmDialog_ProcessingOptions::OptionTab(int worksheetTab) {
  const std::optional<ProcessingTab> tab = ProcessingTabOf(worksheetTab);
  if (!tab) return;
  int page = -1;
  switch (*tab) {
    case ProcessingTab::RoseDiagram: page = 0; break;
    case ProcessingTab::Statistics: page = 1; break;
    case ProcessingTab::PbtAxes: page = 2; break;
    case ProcessingTab::RightDihedron: page = 3; break;
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle: page = 4; break;
    default: return;
  }
  if (page == 0) Cbo("cmbRosesView").Enabled(true);
  forms::QuietGuard byCode(bPageByCode);
  Ctl<forms::TabStrip>("SSTabOptions").Tab(page);
}

// ---- Methods ------------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::InitialiseControls() {
  if (!IsLoaded()) LoadForm();
  forms::QuietGuard quiet(bQuiet);
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  Chk("chkApplyImmediate").Value(1);
  bRealTime = true;
  auto fill = [](forms::ComboBox& list, const auto& table, auto caption) {
    if (list.ListCount() > 0) return;
    for (const auto& row : table) list.AddItem(caption(row));
  };
  auto& rejected = Cbo("cmbRejectedIndex");
  if (rejected.ListCount() == 0)
    for (int i = 0; i <= 9; ++i) rejected.AddItem(std::to_string(i));
  fill(Cbo("cmbRosesView"), kRoseViews, [](const RoseViewInfo& v) { return v.caption; });
  fill(Cbo("cmbShearFunction"), kMisfitFunctions, [](const MisfitFunctionInfo& f) { return f.shortCaption; });
}

void frmDialog_ProcessingOptions::InitialiseSettings() {
  const ProcessingOptionValues v = v_;
  Weighting(v.Weighting);
  Weighting();
  WeightingMode(v.WeightingMode);
  IndexRejectedData(v.IndexRejectedData);
  RoseView(v.RoseView);
  LimitAngle(v.LimitAngle);
  AutoLimitConeAngle(v.AutoLimitConeAngle);
  for (int i = 0; i <= 1; ++i) {
    Txt("txtStatLimitingConeAngle", i).Enabled(!v.AutoLimitConeAngle);
    Vsc("VscLimitConeAngle", i).Enabled(!v.AutoLimitConeAngle);
  }
  Smoothing(v.Smoothing);
  FaultsAsNISDJoint(v.FaultsAsNISDJoint);
  FaultsAsMJoint(v.FaultsAsMJoint);
  DiederConeAngle(v.DiederConeAngle);
  FctVariabilityPercent(v.FctVariabilityPercent);
  for (int i = 0; i <= 3; ++i) UseSlipSense(i, v.UseSlipSense[static_cast<std::size_t>(i)]);
  FctMax(v.FctMax);
  FctRatio(v.FctRatio);
  FctExp(v.FctExp);
  ShearIFA(v.ShearIFA);
  ShearCOH(v.ShearCOH);
  OptimFct(v.OptimFct);
  v_.ShearFctMax = v.ShearFctMax;
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::LoadProcessingOptionsSettings() { v_.Read(Services::settings(), kApp); }

void frmDialog_ProcessingOptions::SaveProcessingOptionsSettings() { v_.Write(Services::settings(), kApp); }

// ---- Events -------------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::Changed() {
  if (bRealTime) Apply(false);
  else Ctl<forms::CommandButton>("cmdApply").Enabled(true);
}

void frmDialog_ProcessingOptions::cmdApply_Click() {
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  Apply(false);
}

void frmDialog_ProcessingOptions::Form_Load() {
  // Left unplaced, the window opens centred over the main frame, clear of its menu bar.
  forms::QuietGuard byCode(bPageByCode);
  Ctl<forms::TabStrip>("SSTabOptions").Tab(4);
}

void frmDialog_ProcessingOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  Unload = [this](int&) { FormUnloaded(); };
  // Esc closes the window as its close box does, from any of its controls or the window itself.
  KeyPreview(true);
  KeyDown = [this](int& KeyCode, int) {
    if (KeyCode != forms::vbKeyEscape) return;
    KeyCode = 0;
    UserClose();
  };
  KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != forms::vbKeyEscape || !IsLoaded()) return;
    KeyAscii = 0;
    UserClose();
  };

  Chk("chkWeighting").Click = [this] {
    if (bQuiet) return;
    v_.Weighting = Chk("chkWeighting").Value() == 1;
    Cbo("cboWM").Enabled(v_.Weighting);
    Changed();
  };
  Cbo("cboWM").Click = [this] {
    if (bQuiet) return;
    v_.WeightingMode = std::max(0, Cbo("cboWM").ListIndex());
    Changed();
  };
  Cbo("cmbRosesView").Click = [this] {
    if (bQuiet) return;
    const auto view = RoseViewOf(Cbo("cmbRosesView").ListIndex());
    if (!view) return;
    v_.RoseView = *view;
    Changed();
  };
  Cbo("cmbRejectedIndex").Click = [this] {
    if (bQuiet) return;
    auto& list = Cbo("cmbRejectedIndex");
    if (list.ListIndex() < 0) return;
    v_.IndexRejectedData = std::atoi(list.List(list.ListIndex()).c_str());
    Changed();
  };

  // The paired boxes: smoothing (0, 1), faults as MJ (3, 4); box 2 shows box 3.
  for (int i = 0; i <= 4; ++i) {
    Chk("chkSmoothing", i).Click = [this, i] {
      if (bQuiet || bPairGuard) return;
      const bool on = Chk("chkSmoothing", i).Value() == 1;
      if (i == 2) {
        v_.FaultsAsNISDJoint = on;
        Chk("chkSmoothing", 3).Visible(on);
      } else {
        const int twin = i == 0 ? 1 : i == 1 ? 0 : i == 3 ? 4 : 3;
        (i <= 1 ? v_.Smoothing : v_.FaultsAsMJoint) = on;
        forms::QuietGuard pair(bPairGuard);
        Chk("chkSmoothing", twin).Value(Check(on));
      }
      Changed();
    };
  }
  for (int i = 0; i <= 1; ++i) {
    Ctl<forms::OptionButton>("OptSlipSense", i).Click = [this] {
      if (bQuiet) return;
      v_.UseSlipSense[0] = Ctl<forms::OptionButton>("OptSlipSense", 0).Value();
      ShowSlipSenses();
      Changed();
    };
  }
  for (int i = 1; i <= 3; ++i) {
    Chk("chKUseSlipSense", i).Click = [this, i] {
      if (bQuiet) return;
      v_.UseSlipSense[static_cast<std::size_t>(i)] = Chk("chKUseSlipSense", i).Value() == 1;
      Changed();
    };
  }
  Cbo("cmbShearFunction").Click = [this] {
    const int index = Cbo("cmbShearFunction").ListIndex();
    if (index >= 0 && index < kMisfitFunctionCount) {
      if (!bQuiet) v_.OptimFct = MisfitFunctionAt(index);
      ShowCompositeRule();
    }
    if (bQuiet) return;
    Changed();
  };
  for (int i = 0; i <= 3; ++i) {
    Vsc("vscFunctionStep", i).Change = [this, i] {
      if (bQuiet) return;
      const int value = Vsc("vscFunctionStep", i).Value();
      auto& box = Txt("txtFunctionStep", i);
      switch (i) {
        case 0:
          box.Text(std::to_string(value));
          v_.FctMax = mOrvaneMain::SingleFromString(box.Text());
          break;
        case 1:
          box.Text(mOrvaneMain::SingleToLocaleString(static_cast<float>(value) / 100.0f));
          v_.FctRatio = mOrvaneMain::SingleFromString(box.Text());
          break;
        case 2:
          v_.FctExp = value;
          box.Text(std::to_string(value));
          break;
        default:
          box.Text(std::to_string(value));
          v_.DiederConeAngle = static_cast<int>(mOrvaneMain::SingleFromString(box.Text()));
          break;
      }
      Changed();
    };
    Txt("txtFunctionStep", i).KeyPress = [this, i](int& key) {
      key = AzertyDigit(key);
      if (key == 13) {
        key = 0;
        FunctionStepEnter(i);
        return;
      }
      if (key == 8 || key == '.' || key == '/' || (key >= '0' && key <= '9')) return;
      key = 0;
    };
  }
  Vsc("VscPercent").Change = [this] {
    const int value = Vsc("VscPercent").Value();
    Ctl<forms::Label>("lblPercent").Caption(std::to_string(value));
    if (bQuiet) return;
    v_.FctVariabilityPercent = value;
    Changed();
  };
  for (int i = 0; i <= 1; ++i) {
    Vsc("VscLimitConeAngle", i).Change = [this, i] {
      if (bQuiet || bLimitAngleGuard) return;
      const int value = Vsc("VscLimitConeAngle", i).Value();
      v_.LimitAngle = static_cast<float>(value);
      {
        forms::QuietGuard guard(bLimitAngleGuard);
        for (int k = 0; k <= 1; ++k) Txt("txtStatLimitingConeAngle", k).Text(std::to_string(value));
        Vsc("VscLimitConeAngle", 1 - i).Value(value);
      }
      Changed();
    };
    Txt("txtStatLimitingConeAngle", i).KeyPress = [this, i](int& key) {
      key = AzertyDigit(key);
      if (key == 13) {
        key = 0;
        LimitAngleEnter(i);
        return;
      }
      if (key > '9') {
        key = 0;
        return;
      }
      cOrvaneSub sub;
      key = sub.ManageKeyAsciiForSingles(key);
    };
    Txt("txtStatLimitingConeAngle", i).MouseDown = [this, i](int, int, float, float) {
      auto& box = Txt("txtStatLimitingConeAngle", i);
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    Chk("chkAutoLimitConeAngle", i).Click = [this, i] {
      if (bPairGuard) return;
      const bool on = Chk("chkAutoLimitConeAngle", i).Value() == 1;
      v_.AutoLimitConeAngle = on;
      for (int k = 0; k <= 1; ++k) {
        Txt("txtStatLimitingConeAngle", k).Enabled(!on);
        Vsc("VscLimitConeAngle", k).Enabled(!on);
      }
      {
        forms::QuietGuard pair(bPairGuard);
        Chk("chkAutoLimitConeAngle", 1 - i).Value(Check(on));
      }
      if (!bQuiet) Changed();
    };
  }
  for (bool friction : {true, false}) {
    auto& box = Txt(friction ? "txtShearIFA" : "txtShearCOH");
    box.Change = [this, friction] { ShearChange(friction); };
    box.KeyPress = [this, friction](int& key) {
      if (key == 13) {
        key = 0;
        ShearEnter(friction);
        return;
      }
      cOrvaneSub sub;
      key = sub.ManageKeyAsciiForSingles(AzertyDigit(key));
    };
    box.MouseDown = [this, friction](int, int, float, float) {
      auto& b = Txt(friction ? "txtShearIFA" : "txtShearCOH");
      b.SelStart(0);
      b.SelLength(static_cast<int>(b.Text().size()));
    };
  }
  Ctl<forms::TabStrip>("SSTabOptions").Click = [this](int) {
    if (bPageByCode) return;
    ChangeTab(Ctl<forms::TabStrip>("SSTabOptions").Tab());
  };

  Chk("chkApplyImmediate").Click = [this] {
    if (bQuiet) return;
    if (Chk("chkApplyImmediate").Value() == 1) {
      Apply(false);
      Ctl<forms::CommandButton>("cmdApply").Enabled(false);
      bRealTime = true;
    } else {
      Ctl<forms::CommandButton>("cmdApply").Enabled(true);
      bRealTime = false;
    }
  };
  Ctl<forms::CommandButton>("cmdApply").Click = [this] { cmdApply_Click(); };
  Ctl<forms::CommandButton>("cmdLoad").Click = [this] {
    LoadProcessingOptionsSettings();
    InitialiseSettings();
    cmdApply_Click();
  };
  Ctl<forms::CommandButton>("cmdReset").Click = [this] {
    v_.Reset();
    InitialiseSettings();
    cmdApply_Click();
  };
  Ctl<forms::CommandButton>("cmdOK").Click = [this] {
    SaveProcessingOptionsSettings();
    if (Ctl<forms::CommandButton>("cmdApply").Enabled()) Apply(false);
    UnloadForm();
  };
}

void frmDialog_ProcessingOptions::FunctionStepEnter(int Index) {
  auto& box = Txt("txtFunctionStep", Index);
  const float value = mOrvaneMain::SingleFromString(box.Text());
  auto& bar = Vsc("vscFunctionStep", Index);
  {
    forms::QuietGuard quiet(bQuiet);
    switch (Index) {
      case 0:
        v_.FctMax = std::clamp(value, 0.0f, 360.0f);
        SetBar(bar, Rounded(v_.FctMax));
        break;
      case 1:
        v_.FctRatio = std::clamp(value, 0.0f, 1.0f);
        SetBar(bar, Rounded(v_.FctRatio * 100.0));
        break;
      case 2:
        v_.FctExp = std::clamp(Rounded(value), 1, 5);
        SetBar(bar, v_.FctExp);
        break;
      default:
        v_.DiederConeAngle = std::clamp(Rounded(value), 0, 30);
        SetBar(bar, v_.DiederConeAngle);
        break;
    }
  }
  Changed();
}

void frmDialog_ProcessingOptions::LimitAngleEnter(int Index) {
  auto& box = Txt("txtStatLimitingConeAngle", Index);
  if (!mOrvaneMain::IsNumericText(box.Text())) return;
  const float typed = mOrvaneMain::SingleFromString(box.Text());
  {
    forms::QuietGuard quiet(bQuiet);
    if (typed >= 90) box.Text("89");
    else if (typed < 0) box.Text("0");
  }
  v_.LimitAngle = static_cast<float>(Rounded(mOrvaneMain::SingleFromString(box.Text())));
  {
    forms::QuietGuard quiet(bQuiet);
    ShowLimitAngle(Index);
  }
  Changed();
}

void frmDialog_ProcessingOptions::ShearChange(bool friction) {
  if (bQuiet) return;
  auto& box = Txt(friction ? "txtShearIFA" : "txtShearCOH");
  const float limit = friction ? 60.0f : 50.0f;
  float& option = friction ? v_.ShearIFA : v_.ShearCOH;
  option = mOrvaneMain::SingleFromString(box.Text());
  if (option < 0) box.Text("0");
  else if (option > limit) box.Text(friction ? "60" : "50");
  Ctl<forms::CommandButton>("cmdApply").Enabled(true);
}

void frmDialog_ProcessingOptions::ShearEnter(bool friction) {
  auto& box = Txt(friction ? "txtShearIFA" : "txtShearCOH");
  (friction ? v_.ShearIFA : v_.ShearCOH) = mOrvaneMain::SingleFromString(box.Text());
  if (bRealTime) Apply(true);
  else Ctl<forms::CommandButton>("cmdApply").Enabled(true);
}
