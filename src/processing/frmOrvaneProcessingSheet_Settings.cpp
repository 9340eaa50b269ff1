// The settings loaders of the processing worksheet: the processing and display options, and
// the graphic property arrays. A stored text that does not convert, or lies outside the field's
// range, gives the key's default and loading goes on.
#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "engines/ProcessingOptionValues.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/GraphicPropertyKeys.h"
#include "processing/frmOrvaneProcessingSheet.h"

std::string frmOrvaneProcessingSheet::Get(const char* section, const char* key, const std::string& def) const {
  return Services::settings().GetSetting("Orvane", section, key, def);
}

void frmOrvaneProcessingSheet::ReadBoolean(const std::string& text, bool& field, bool def) {
  field = GraphicOptionKeys::ReadBoolean(text, def);
}

void frmOrvaneProcessingSheet::ReadInteger(const std::string& text, int& field, int def, int lo, int hi) {
  field = static_cast<int>(GraphicOptionKeys::ReadWhole(text, def, lo, hi));
}

void frmOrvaneProcessingSheet::ReadLong(const std::string& text, forms::Color& field, forms::Color def) {
  field = static_cast<forms::Color>(GraphicOptionKeys::Read(GraphicOptionKeys::Kind::Colour, text, static_cast<long>(def)));
}

void frmOrvaneProcessingSheet::ReadSingle(const std::string& text, float& field, float def) {
  // The locale's notation: a decimal sign other than the locale's does not convert.
  const char other = mOrvaneMain::DecimalSeparator == "," ? '.' : ',';
  if (!mOrvaneMain::IsNumericText(text) || text.find(other) != std::string::npos) {
    field = def;
    return;
  }
  field = mOrvaneMain::SingleFromString(text);
}

void frmOrvaneProcessingSheet::LoadProcessingSettings() {
  forms::QuietGuard quiet(flags.bControlInitializing);
  // The method options: one key table with the options dialog.
  ProcessingOptionValues options;
  options.Read(Services::settings(), "Orvane");
  bWeighting = options.Weighting;
  LoadGraphicOptionSettings();
  bSmoothing = options.Smoothing;
  sngLimitConeAngle = options.LimitAngle;
  sngIntersectionAngle = sngLimitConeAngle;
  bAutoLimitConeAngle = options.AutoLimitConeAngle;
  intIndexRejectedData = options.IndexRejectedData;
  intDiederConeAngle = options.DiederConeAngle;
  bFaultsAsMJoint = options.FaultsAsMJoint;
  bFaultsAsNISDJoint = options.FaultsAsNISDJoint;
  intFctVariabilityPercent = options.FctVariabilityPercent;
  UseSlipSenses = options.UseSlipSense;
  sngFctRatio = options.FctRatio;
  intFctExp = options.FctExp;
  sngFctMax = options.FctMax;
  sngShearIFA = options.ShearIFA;
  sngShearCOH = options.ShearCOH;
  // Friction and cohesion: the boxes show the values read; the bars are set quietly, so a value
  // between whole degrees (25.5) is kept.
  Ctl<forms::TextBox>("txtShear", 1).Text(mOrvaneMain::SingleToLocaleString(sngShearIFA));
  Ctl<forms::TextBox>("txtShear", 2).Text(mOrvaneMain::SingleToLocaleString(sngShearCOH));
  SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(sngShearIFA)));
  SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(sngShearCOH)));
  sngShearFctMax = options.ShearFctMax;
  intWeightingMode = options.WeightingMode;
  intOptimFct = options.OptimFct;
  const std::string f = "F" + std::to_string(intOptimFct);
  Ctl<forms::Label>("lblShear", 57).Caption(f);
  Ctl<forms::Label>("lblShear", 62).Caption(f);
  Ctl<forms::Label>("lblShear", 17).Caption("Mean " + f + " +");
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::ComboBox>("cboFct", i);
    if (intOptimFct - 1 < box.ListCount()) box.ListIndex(intOptimFct - 1);
  }
  ReadBoolean(Get("ProcessingOptions", "SlipTendency", "False"), bSlipTendency, false);
  ReadBoolean(Get("ProcessingOptions", "DilationTendency", "False"), bDilationTendency, false);
  {
    forms::QuietGuard smoothing(flags.bDesactivatechkSmoothing_Click);
    Ctl<forms::CheckBox>("chkSmoothing", 0).Value(mOrvaneMain::BooleanToCheckValue(bSlipTendency));
    Ctl<forms::CheckBox>("chkSmoothing", 1).Value(mOrvaneMain::BooleanToCheckValue(bSlipTendency));
    Ctl<forms::Frame>("fraProcessing", 8)
        .Caption(bSlipTendency ? "Slip Tendency" : bDilationTendency ? "Dilation Tendency" : "Stereogram");
  }
  Ctl<forms::CheckBox>("chkRose", 2).Value(mOrvaneMain::BooleanToCheckValue(bNetRoseBG));
  ReadBoolean(Get("ProcessingOptions", "RoseProjection", "True"), bRoseProjection, true);
  Ctl<forms::OptionButton>("optRose", bRoseProjection ? 1 : 0).Value(true);
  Ctl<forms::OptionButton>("optRose", bRoseProjection ? 5 : 4).Value(true);
  ReadBoolean(Get("ProcessingOptions", "RoseType", "False"), bRoseType, false);
  ApplyRoseType();
  ReadBoolean(Get("ProcessingOptions", "RoseMovingAverageWeighting", "False"), bRoseMovingAverageWeighting, false);
  Ctl<forms::CheckBox>("chkRose", 0).Value(mOrvaneMain::BooleanToCheckValue(bRoseMovingAverageWeighting));
  Ctl<forms::CheckBox>("chkRose", 1).Value(mOrvaneMain::BooleanToCheckValue(bRoseMovingAverageWeighting));
  for (const char* name : {"txtRose", "vscRoseStep"})
    for (int i : {1, 3}) Find(name, i)->Enabled(bRoseMovingAverageWeighting);
  ReadInteger(Get("ProcessingOptions", "RoseAperture", "5"), intRoseAperture, 5, 1, 35);
  SetBarQuietly("vscRoseStep", 0, 36 - intRoseAperture);
  ReadSingle(Get("ProcessingOptions", "RoseWeightingFactor", mOrvaneMain::ToLocaleDecimal("0.9")), sngRoseWeightingFactor, 0.9f);
  SetBarQuietly("vscRoseStep", 1, static_cast<int>(mOrvaneMain::RoundHalfEven(170.0 - 100.0 * sngRoseWeightingFactor)));
  ReadInteger(Get("ProcessingOptions", "RoseBinSize", "1"), intRoseBinSize, 1, 1, 3);
  SetBarQuietly("vscRoseStep", 4, 4 - intRoseBinSize);
  // The boxes beside the bars show the values read, also where a bar kept its position.
  for (int bar : {0, 1, 4}) vscRoseStep_Change(bar);
  Ctl<forms::CheckBox>("chkRose", 3).Value(mOrvaneMain::BooleanToCheckValue(bRoseBySubset));
  Ctl<forms::CheckBox>("chkRose", 4).Visible(bRoseBySubset);
  Ctl<forms::CommandButton>("cmdRoses_Section", 2).Visible(bRoseBySubset);
  Ctl<forms::CheckBox>("chkRose", 4).Value(mOrvaneMain::BooleanToCheckValue(bRoseOrder));
  Ctl<forms::CheckBox>("chkRose", 5).Value(mOrvaneMain::BooleanToCheckValue(bNetRoseLineament));
  for (int i : {6, 8, 9, 10, 14, 17}) Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(bColorBySubset));
  for (int i : {7, 11, 12, 13, 15, 16}) Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(bColorByFrohlich));
  flags.bControlInitializing = false;
}

void frmOrvaneProcessingSheet::SetBarQuietly(const char* name, int index, int value) {
  auto* bar = dynamic_cast<forms::ScrollBar*>(Find(name, index));
  if (!bar) return;
  const int lo = std::min(bar->Min(), bar->Max()), hi = std::max(bar->Min(), bar->Max());
  if (value < lo || value > hi) return;  // the bar keeps its position, the field its value
  forms::QuietGuard quiet(flags.bControlInitializing);
  bar->Value(value);
}

void frmOrvaneProcessingSheet::ApplyRoseType() {
  Ctl<forms::OptionButton>("optRose", bRoseType ? 3 : 2).Value(true);
  Ctl<forms::OptionButton>("optRose", bRoseType ? 7 : 6).Value(true);
  for (int i : {6, 9}) Ctl<forms::Label>("lblRoses", i).Caption(bRoseType ? "Aperture" : "Bin size");
  for (int i : {0, 1}) Ctl<forms::CheckBox>("chkRose", i).Enabled(bRoseType);
  for (const char* name : {"txtRose", "vscRoseStep"}) {
    for (int i : {0, 2}) Find(name, i)->Visible(bRoseType);
    for (int i : {4, 5}) Find(name, i)->Visible(!bRoseType);
    if (!bRoseType)
      for (int i : {1, 3}) Find(name, i)->Enabled(false);
  }
}

void frmOrvaneProcessingSheet::LoadGraphicPropertiesSettings() {
  GraphicPropertyKeys::Load(Display.Graphics, Services::settings());
}

// The 73 graphic options from their table. The data colouring comes from SubsetSelection, where
// the colouring boxes store it at once; the counting grid keeps its stored colour only in colour
// presentation (grey otherwise).
void frmOrvaneProcessingSheet::LoadGraphicOptionSettings() {
  using namespace GraphicOptionKeys;
  std::vector<SettingsStore::Read> reads;
  for (const Option& o : Options()) {
    const std::string name = o.name;
    const bool colouring = name == "ColorBySubset" || name == "ColorByFrohlich";
    reads.push_back({colouring ? "SubsetSelection" : o.section, o.key, Text(o.kind, o.load)});
  }
  const std::vector<std::string> texts = Services::settings().GetSettings("Orvane", reads);
  for (std::size_t i = 0; i < Options().size(); ++i)
    GraphicOption(Options()[i].name, Read(Options()[i].kind, texts[i], Options()[i].load));
  if (!bDefaultColor) lngCountingGridColor = 0xC0C0C0;
}
