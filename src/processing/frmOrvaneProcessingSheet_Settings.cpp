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
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// Lower-cases a copy of s byte by byte, so that ReadBoolean matches "True" and "TRUE" alike. The
// cast to unsigned char is needed because std::tolower is undefined for negative arguments other
// than EOF, and a plain char can be negative for bytes above 127.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Converts text to a whole number between lo and hi and tells whether it succeeded. The value is
// rounded half to even, so 2.5 gives 2 and 3.5 gives 4, and the bounds apply to the rounded value:
// with lo 1, a text of 0.5 becomes 0 and fails. On failure out is left untouched, so callers must
// test the result before using it.
bool Whole(const std::string& text, double lo, double hi, long& out) {
  if (!mOrvaneMain::IsNumericText(text)) return false;
  // The value passes through a single, which holds whole numbers exactly up to 16777216.
  // Three-byte colours, 0 to 16777215, therefore come through unchanged.
  const double v = mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(text)));
  // The bounds must be tested before the cast, because converting a double that does not fit into
  // a long is undefined behaviour.
  if (v < lo || v > hi) return false;
  out = static_cast<long>(v);
  return true;
}

}  // namespace

// Fetches one key as text for the loaders below. def is handed to GetSetting as the fallback text,
// so a default goes through the same conversion as a stored value when the caller passes the
// result to one of the Read methods.
std::string frmOrvaneProcessingSheet::Get(const char* section, const char* key, const std::string& def) const {
  return Services::settings().GetSetting("Orvane", section, key, def);
}

// Accepts the words true and false in either case, then any number, where nonzero means true: "-1"
// gives true and "0" gives false. Text that is neither, such as "yes", gives def. The words are
// tested first because they are not numbers and would otherwise fall through to the default.
void frmOrvaneProcessingSheet::ReadBoolean(const std::string& text, bool& field, bool def) {
  const std::string t = Lower(text);
  if (t == "true") field = true;
  else if (t == "false") field = false;
  else if (mOrvaneMain::IsNumericText(text)) field = mOrvaneMain::SingleFromString(text) != 0.0f;
  else field = def;
}

// An out-of-range value is replaced by def, not clamped to the nearest bound: with limits 1 to 35
// and default 5, a stored "40" gives 5, not 35. Calls that pass no limits use the default
// arguments of the declaration. def itself is not checked against lo and hi, so the caller must
// choose one that fits.
void frmOrvaneProcessingSheet::ReadInteger(const std::string& text, int& field, int def, int lo, int hi) {
  long v = 0;
  field = Whole(text, lo, hi, v) ? static_cast<int>(v) : def;
}

// Colours are read as signed 32-bit numbers, so a negative text is accepted too. The step through
// std::int32_t fixes the width before the conversion to the colour type, whatever the size of long
// on the platform.
void frmOrvaneProcessingSheet::ReadLong(const std::string& text, forms::Color& field, forms::Color def) {
  long v = 0;
  field = Whole(text, -2147483648.0, 2147483647.0, v) ? static_cast<forms::Color>(static_cast<std::int32_t>(v)) : def;
}

void frmOrvaneProcessingSheet::ReadSingle(const std::string& text, float& field, float def) {
  // The locale's notation: a decimal sign other than the locale's does not convert.
  const char other = mOrvaneMain::DecimalSeparator == "," ? '.' : ',';
  // The other decimal sign is refused wherever it stands in the text. With "." as the locale's
  // sign, "0,9" gives def, and so does "1,000", where the comma would be a thousands separator.
  if (!mOrvaneMain::IsNumericText(text) || text.find(other) != std::string::npos) {
    field = def;
    return;
  }
  // No range is tested here, so any number that converts is stored as it is; code that uses the
  // field must allow for that.
  field = mOrvaneMain::SingleFromString(text);
}

// Fills the worksheet's option fields from the settings and then sets the controls that show them.
// Each control is set after its field has been read, because it takes its state from the field and
// not from the stored text. Many options have no control here and end in their field alone.
void frmOrvaneProcessingSheet::LoadProcessingSettings() {
  forms::QuietGuard quiet(flags.bControlInitializing);
  // The method options: one key table with the options dialog.
  ProcessingOptionValues options;
  // This must run before the copies below: bWeighting, and the group that starts with bSmoothing,
  // take their values from this object and not from Get.
  options.Read(Services::settings(), "Orvane");
  bWeighting = options.Weighting;
  // Each default is written twice and the two must agree: the text is the fallback for the lookup,
  // and the last argument is used when a stored text does not convert. If only one is changed, a
  // missing key and an unreadable one give different results.
  ReadBoolean(Get("StereoOptions", "Projection", "False"), bProjection, false);
  ReadBoolean(Get("StereoOptions", "Hemisphere", "False"), bHemisphere, false);
  // In hexadecimal the three axis defaults are FF0000, 00FF00 and 0000FF, so each fills a
  // different byte and the axes stay distinct.
  ReadLong(Get("StereoOptions", "S1ArrowColor", "16711680"), lngS1ArrowColor, 16711680u);
  ReadLong(Get("StereoOptions", "S2ArrowColor", "65280"), lngS2ArrowColor, 65280u);
  ReadLong(Get("StereoOptions", "S3ArrowColor", "255"), lngS3ArrowColor, 255u);
  ReadBoolean(Get("StereoOptions", "DefaultColor", "True"), bDefaultColor, true);
  ReadLong(Get("StereoOptions", "ModelledShearColor", "16711935"), lngModelledShearColor, 16711935u);
  if (bDefaultColor)
    ReadLong(Get("StereoOptions", "CountingGridColor", "12615680"), lngCountingGridColor, 12615680u);
  else
    lngCountingGridColor = 0xC0C0C0;
  ReadBoolean(Get("StereoOptions", "DataColorPalette", "True"), bDataColorPalette, true);
  ReadLong(Get("StereoOptions", "NetRoseColor", "8421504"), lngNetRoseColor, 8421504u);
  ReadLong(Get("StereoOptions", "NetGridColor", "12632256"), lngNetGridColor, 12632256u);
  ReadLong(Get("StereoOptions", "NetRoseLineamentColor", "16576"), lngNetRoseLineamentColor, 16576u);
  ReadLong(Get("StereoOptions", "MohrBackColor", "14737632"), lngMohrBackColor, 14737632u);
  ReadLong(Get("StereoOptions", "FrohlichBackColor", "14737632"), lngFrohlichBackColor, 14737632u);
  ReadBoolean(Get("ProcessingOptions", "PlotData", "True"), bPlotData, true);
  ReadBoolean(Get("ProcessingOptions", "TangentLineation", "False"), bTangentLineation, false);
  ReadBoolean(Get("ProcessingOptions", "DisplaySlipDirections", "True"), bDisplaySlipDirections, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayPoles", "False"), bDisplayPoles, false);
  ReadBoolean(Get("ProcessingOptions", "DisplayGreatCircles", "True"), bDisplayGreatCircles, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayPBTaxes", "True"), bDisplayPBTaxes, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayPaxis", "True"), bDisplayPaxis, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayBaxis", "True"), bDisplayBaxis, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayTaxis", "True"), bDisplayTaxis, true);
  ReadBoolean(Get("ProcessingOptions", "DisplaySHmax", "True"), bDisplaySHmax, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayShmin", "True"), bDisplayShmin, true);
  ReadBoolean(Get("ProcessingOptions", "UseAllData", "True"), bUseAllData, true);
  ReadBoolean(Get("ProcessingOptions", "LegendFull", "True"), bLegendFull, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayMagNorth", "True"), bDisplayMagNorth, true);
  ReadBoolean(Get("ProcessingOptions", "DrawSubsetlegend", "False"), bDrawSubsetlegend, false);
  ReadBoolean(Get("ProcessingOptions", "DisplayDetails", "True"), bDisplayDetails, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayTitle", "True"), bDisplayTitle, true);
  ReadBoolean(Get("ProcessingOptions", "LateralProjection", "False"), bLateralProjection, false);
  ReadBoolean(Get("ProcessingOptions", "DistributionUncertainties", "True"), bDistributionUncertainties, true);
  ReadInteger(Get("ProcessingOptions", "InsertStressSymbol", "1"), intInsertStressSymbol, 1);
  ReadBoolean(Get("ProcessingOptions", "InsertStandardDeviation", "True"), bInsertStandardDeviation, true);
  ReadBoolean(Get("ProcessingOptions", "NetGrid", "False"), bNetGrid, false);
  ReadBoolean(Get("ProcessingOptions", "DisplayDataType", "False"), bDisplayDataType, false);
  ReadBoolean(Get("ProcessingOptions", "DisplayMohrDomains", "False"), bDisplayMohrDomains, false);
  ReadBoolean(Get("ProcessingOptions", "DisplayDataTypeLegend", "True"), bDisplayDataTypeLegend, true);
  ReadBoolean(Get("ProcessingOptions", "DisplayFrohlichTriangle", "True"), bDisplayFrohlichTriangle, true);
  bSmoothing = options.Smoothing;
  sngLimitConeAngle = options.LimitAngle;
  // The intersection angle has no key of its own here: it starts equal to the cone angle, so the
  // line above must come first.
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
  // Only the bar takes the rounded number. An angle of 25.5 puts it at 26 and one of 24.5 at 24,
  // because halves go to the even neighbour, while field and text box keep the fraction.
  SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(sngShearIFA)));
  SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(sngShearCOH)));
  sngShearFctMax = options.ShearFctMax;
  intWeightingMode = options.WeightingMode;
  intOptimFct = options.OptimFct;
  // The labels name the optimisation function by its number: for 5 they read "F5" and "Mean F5 +".
  const std::string f = "F" + std::to_string(intOptimFct);
  Ctl<forms::Label>("lblShear", 57).Caption(f);
  Ctl<forms::Label>("lblShear", 62).Caption(f);
  Ctl<forms::Label>("lblShear", 17).Caption("Mean " + f + " +");
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::ComboBox>("cboFct", i);
    // Function numbers count from 1 and list positions from 0, so function 5 selects entry 4. If a
    // list has too few entries the box keeps its selection, since an index past the end must not
    // be set.
    if (intOptimFct - 1 < box.ListCount()) box.ListIndex(intOptimFct - 1);
  }
  ReadBoolean(Get("ProcessingOptions", "Uncertainties", "True"), bUncertainties, true);
  ReadBoolean(Get("ProcessingOptions", "StandardDeviation", "True"), bStandardDeviation, true);
  ReadBoolean(Get("ProcessingOptions", "FrequencyBars", "True"), bFrequencyBars, true);
  ReadBoolean(Get("ProcessingOptions", "AxisUncertainties", "True"), bAxisUncertainties, true);
  ReadBoolean(Get("ProcessingOptions", "SlipTendency", "False"), bSlipTendency, false);
  ReadBoolean(Get("ProcessingOptions", "DilationTendency", "False"), bDilationTendency, false);
  {
    // These boxes have a flag of their own besides bControlInitializing. The inner block ends the
    // guard's life as soon as the boxes and the frame caption are set, before the remaining keys
    // are read.
    forms::QuietGuard smoothing(flags.bDesactivatechkSmoothing_Click);
    Ctl<forms::CheckBox>("chkSmoothing", 0).Value(mOrvaneMain::BooleanToCheckValue(bSlipTendency));
    Ctl<forms::CheckBox>("chkSmoothing", 1).Value(mOrvaneMain::BooleanToCheckValue(bSlipTendency));
    // The caption tests slip tendency first, so it wins when both flags are stored as true;
    // "Stereogram" is left for when neither is set.
    Ctl<forms::Frame>("fraProcessing", 8)
        .Caption(bSlipTendency ? "Slip Tendency" : bDilationTendency ? "Dilation Tendency" : "Stereogram");
  }
  // From here to bNetRoseBG the keys fill fields only and no control is touched, so their order
  // does not matter.
  ReadBoolean(Get("ProcessingOptions", "PlotMeanAxis", "True"), bPlotMeanAxis, true);
  ReadBoolean(Get("ProcessingOptions", "PlotStatData", "True"), bPlotStatData, true);
  ReadBoolean(Get("ProcessingOptions", "PlotIntersections", "True"), bPlotIntersections, true);
  ReadBoolean(Get("ProcessingOptions", "PlotGreatCircles", "False"), bPlotGreatCircles, false);
  ReadBoolean(Get("ProcessingOptions", "PlotSelectedDistribution", "True"), bPlotSelectedDistribution, true);
  ReadBoolean(Get("ProcessingOptions", "PlotDistributionGreatCircles", "False"), bPlotDistributionGreatCircles, false);
  ReadBoolean(Get("ProcessingOptions", "PlotShear", "True"), bPlotShear, true);
  ReadBoolean(Get("ProcessingOptions", "DrawStressAxis", "True"), bDrawStressAxis, true);
  ReadBoolean(Get("ProcessingOptions", "DrawStressArrows", "True"), bDrawStressArrows, true);
  ReadBoolean(Get("ProcessingOptions", "DrawStressSymbol", "False"), bDrawStressSymbol, false);
  ReadBoolean(Get("ProcessingOptions", "DrawStressInsert", "True"), bDrawStressInsert, true);
  ReadBoolean(Get("ProcessingOptions", "DrawAxisLegend", "True"), bDrawAxisLegend, true);
  ReadBoolean(Get("ProcessingOptions", "PlotHistogram", "True"), bPlotHistogram, true);
  ReadBoolean(Get("ProcessingOptions", "ShearHistoFunction", "True"), bShearHistoFunction, true);
  ReadBoolean(Get("ProcessingOptions", "PlotGrid", "True"), bPlotGrid, true);
  ReadBoolean(Get("ProcessingOptions", "PlotCountingScale", "False"), bPlotCountingScale, false);
  ReadBoolean(Get("ProcessingOptions", "DiederHisto", "True"), bDiederHisto, true);
  ReadBoolean(Get("ProcessingOptions", "DiederColorScale", "False"), bDiederColorScale, false);
  ReadBoolean(Get("ProcessingOptions", "NetRoseBG", "False"), bNetRoseBG, false);
  Ctl<forms::CheckBox>("chkRose", 2).Value(mOrvaneMain::BooleanToCheckValue(bNetRoseBG));
  ReadBoolean(Get("ProcessingOptions", "RosesDisplayPoles", "False"), bRosesDisplayPoles, false);
  ReadBoolean(Get("ProcessingOptions", "RoseProjection", "True"), bRoseProjection, true);
  // The rose projection is shown by two pairs of option buttons, 0 and 1, and 4 and 5. The flag
  // picks the odd button of each pair when true and the even one when false; both pairs must be
  // set to agree with each other.
  Ctl<forms::OptionButton>("optRose", bRoseProjection ? 1 : 0).Value(true);
  Ctl<forms::OptionButton>("optRose", bRoseProjection ? 5 : 4).Value(true);
  ReadBoolean(Get("ProcessingOptions", "RoseType", "False"), bRoseType, false);
  // ApplyRoseType takes its choice from bRoseType, so the key must have been read by now.
  ApplyRoseType();
  ReadBoolean(Get("ProcessingOptions", "RoseMovingAverageWeighting", "False"), bRoseMovingAverageWeighting, false);
  // Boxes 0 and 1 show the same option, so both are set from the one field.
  Ctl<forms::CheckBox>("chkRose", 0).Value(mOrvaneMain::BooleanToCheckValue(bRoseMovingAverageWeighting));
  Ctl<forms::CheckBox>("chkRose", 1).Value(mOrvaneMain::BooleanToCheckValue(bRoseMovingAverageWeighting));
  for (const char* name : {"txtRose", "vscRoseStep"})
    for (int i : {1, 3}) Find(name, i)->Enabled(bRoseMovingAverageWeighting);
  ReadInteger(Get("ProcessingOptions", "RoseAperture", "5"), intRoseAperture, 5, 1, 35);
  // The bar runs against the aperture: 5 puts it at 31, 1 at 35 and 35 at 1. The limits 1 to 35 in
  // the read above keep the result within 1 to 35 as well, so a change to them must be matched in
  // the 36 here.
  SetBarQuietly("vscRoseStep", 0, 36 - intRoseAperture);
  // ReadSingle refuses the foreign decimal sign, so the default text is first put into the
  // locale's notation.
  ReadSingle(Get("ProcessingOptions", "RoseWeightingFactor", mOrvaneMain::ToLocaleDecimal("0.9")), sngRoseWeightingFactor, 0.9f);
  // The bar counts in hundredths and backwards: a factor of 0.9 gives 170 - 90 = 80, and 0.7 gives
  // 100. Rounding is needed because a single is seldom an exact decimal: 0.8 is stored slightly
  // high, the difference comes to 89.999999, and a bare cast would cut it to 89 instead of 90.
  SetBarQuietly("vscRoseStep", 1, static_cast<int>(mOrvaneMain::RoundHalfEven(170.0 - 100.0 * sngRoseWeightingFactor)));
  ReadInteger(Get("ProcessingOptions", "RoseBinSize", "1"), intRoseBinSize, 1, 1, 3);
  // Mirrored like the aperture: bin sizes 1, 2 and 3 give bar positions 3, 2 and 1.
  SetBarQuietly("vscRoseStep", 4, 4 - intRoseBinSize);
  // The boxes beside the bars show the values read, also where a bar kept its position.
  for (int bar : {0, 1, 4}) vscRoseStep_Change(bar);
  ReadBoolean(Get("ProcessingOptions", "RoseFrequencyLines", "False"), bRoseFrequencyLines, false);
  ReadBoolean(Get("ProcessingOptions", "RoseBySubset", "False"), bRoseBySubset, false);
  Ctl<forms::CheckBox>("chkRose", 3).Value(mOrvaneMain::BooleanToCheckValue(bRoseBySubset));
  // Box 4 and the section button apply only when roses are drawn by subset. The value of box 4 is
  // still loaded further down while it is hidden, so it already matches bRoseOrder if it is shown
  // later.
  Ctl<forms::CheckBox>("chkRose", 4).Visible(bRoseBySubset);
  Ctl<forms::CommandButton>("cmdRoses_Section", 2).Visible(bRoseBySubset);
  ReadBoolean(Get("ProcessingOptions", "RoseOrder", "False"), bRoseOrder, false);
  Ctl<forms::CheckBox>("chkRose", 4).Value(mOrvaneMain::BooleanToCheckValue(bRoseOrder));
  ReadBoolean(Get("StereoOptions", "NetRoseLineament", "False"), bNetRoseLineament, false);
  Ctl<forms::CheckBox>("chkRose", 5).Value(mOrvaneMain::BooleanToCheckValue(bNetRoseLineament));
  // Only 1 and 2 are accepted; a stored 0 or 3 gives 1.
  ReadInteger(Get("StereoOptions", "NetRoseOrder", "1"), intNetRoseOrder, 1, 1, 2);
  ReadBoolean(Get("SubsetSelection", "ColorBySubset", "False"), bColorBySubset, false);
  ReadBoolean(Get("SubsetSelection", "ColorByFrohlich", "False"), bColorByFrohlich, false);
  // Twelve boxes, 6 to 17, repeat two options: this list follows colouring by subset and the next
  // one colouring by bColorByFrohlich. The lists do not overlap, and a further box for either
  // option has to be added to its list to start in the right state.
  for (int i : {6, 8, 9, 10, 14, 17}) Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(bColorBySubset));
  for (int i : {7, 11, 12, 13, 15, 16}) Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(bColorByFrohlich));
  // The two keys left fill fields without touching a control, so the flag is dropped before the
  // guard's scope ends.
  flags.bControlInitializing = false;
  ReadBoolean(Get("ProcessingOptions", "PlotRotationAxis", "True"), bPlotRotationAxis, true);
  ReadBoolean(Get("ProcessingOptions", "PlotReferencePlane", "False"), bPlotReferencePlane, false);
}

// Moves a scroll bar to match a field that has already been read, with bControlInitializing held
// during the move. The cast to the common base lets horizontal and vertical bars through alike; a
// missing control, or one that is not a scroll bar, is passed over without an error.
void frmOrvaneProcessingSheet::SetBarQuietly(const char* name, int index, int value) {
  auto* bar = dynamic_cast<forms::ScrollBar*>(Find(name, index));
  if (!bar) return;
  // A bar may be set up with Min above Max to reverse its direction, so the limits are sorted
  // first. With Min 35 and Max 1 they become 1 and 35, and a value of 31 is accepted; an unsorted
  // test would reject every value.
  const int lo = std::min(bar->Min(), bar->Max()), hi = std::max(bar->Min(), bar->Max());
  if (value < lo || value > hi) return;  // the bar keeps its position, the field its value
  // The guard is taken only once the value is known to fit, directly around the one assignment
  // that can raise a change event.
  forms::QuietGuard quiet(flags.bControlInitializing);
  bar->Value(value);
}

// Switches the rose controls between aperture mode, when bRoseType is true, and bin-size mode. It
// only reads the field, so callers set bRoseType first. The option buttons again come in two
// pairs, 2 and 3, and 6 and 7, which must show the same choice.
void frmOrvaneProcessingSheet::ApplyRoseType() {
  Ctl<forms::OptionButton>("optRose", bRoseType ? 3 : 2).Value(true);
  Ctl<forms::OptionButton>("optRose", bRoseType ? 7 : 6).Value(true);
  for (int i : {6, 9}) Ctl<forms::Label>("lblRoses", i).Caption(bRoseType ? "Aperture" : "Bin size");
  // The moving-average weighting boxes can be used in aperture mode only.
  for (int i : {0, 1}) Ctl<forms::CheckBox>("chkRose", i).Enabled(bRoseType);
  for (const char* name : {"txtRose", "vscRoseStep"}) {
    // Indexes 0 and 2 belong to the aperture, 4 and 5 to the bin size. The opposite conditions
    // keep just one of the two sets visible. Find's result is used directly, so the form must hold
    // these indexes under both names.
    for (int i : {0, 2}) Find(name, i)->Visible(bRoseType);
    for (int i : {4, 5}) Find(name, i)->Visible(!bRoseType);
    // The weighting controls are only switched off here. Aperture mode leaves their Enabled state
    // alone, and the loader sets it from bRoseMovingAverageWeighting.
    if (!bRoseType)
      for (int i : {1, 3}) Find(name, i)->Enabled(false);
  }
}

// Fills four arrays, one for each value type, and sets no control, so no guard is needed. The slot
// numbers are fixed in this method: the highest used are 29 for booleans, 31 for colours and
// singles and 12 for integers, so the arrays must reach at least that far. Slots not named here
// keep what they held.
void frmOrvaneProcessingSheet::LoadGraphicPropertiesSettings() {
  // Booleans, integers and colours convert as the processing options; singles take "." and ","
  // alike (a text that is not a number gives 0), sngSH_LineWidth the locale's notation only.
  ReadBoolean(Get("GraphicProperties", "bPicture_Filled", "True"), GraphicBooleanArray[0], true);
  ReadLong(Get("GraphicProperties", "lngPictureBGColor", "14737632"), GraphicLongArray[0], 14737632u);
  ReadBoolean(Get("GraphicProperties", "bPicture_Border", "True"), GraphicBooleanArray[1], true);
  // Read without ReadSingle, so there is no second default to fall back on. Fractional defaults go
  // through ToLocaleDecimal; whole ones such as "3" have no decimal sign and are passed as they
  // stand.
  GraphicSingleArray[1] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngPicture_BorderLineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadLong(Get("GraphicProperties", "lngPicture_BorderLineColor", "0"), GraphicLongArray[1], 0u);
  ReadBoolean(Get("GraphicProperties", "bNet_Filled", "True"), GraphicBooleanArray[2], true);
  ReadLong(Get("GraphicProperties", "lngNet_FillColor", "8454143"), GraphicLongArray[2], 8454143u);
  ReadBoolean(Get("StereoProperties", "bNet_Ticks", "True"), GraphicBooleanArray[3], true);
  // One slot number does not mean one item across the arrays: boolean 5 is the cross of the main
  // net, while single 5 and colour 5 describe the border of the small net. Check each array by
  // itself before using a slot.
  ReadBoolean(Get("GraphicProperties", "bNet_CentralCross", "True"), GraphicBooleanArray[5], true);
  GraphicSingleArray[3] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngNet_BorderLineWidth", mOrvaneMain::ToLocaleDecimal("1.5")));
  ReadLong(Get("GraphicProperties", "lngNet_BorderColor", "0"), GraphicLongArray[3], 0u);
  ReadBoolean(Get("GraphicProperties", "bSmallNet_Filled", "True"), GraphicBooleanArray[4], true);
  ReadLong(Get("GraphicProperties", "lngSmallNet_FillColor", "8454143"), GraphicLongArray[4], 8454143u);
  GraphicSingleArray[5] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSmallNet_BorderLineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadLong(Get("GraphicProperties", "lngSmallNet_BorderColor", "0"), GraphicLongArray[5], 0u);
  ReadBoolean(Get("GraphicProperties", "bSmallNet_Line", "True"), GraphicBooleanArray[7], true);
  ReadBoolean(Get("GraphicProperties", "bSmallNet_ErrorArc", "True"), GraphicBooleanArray[8], true);
  // Slots 0 and 1 hold the dash pattern and 2 and 3 the dot pattern, each as mark length and then
  // gap. The defaults mirror each other: 5 and 2 for dashes, 2 and 5 for dots.
  ReadInteger(Get("GraphicProperties", "intDashPattern_Dash", "5"), GraphicIntegerArray[0], 5);
  ReadInteger(Get("GraphicProperties", "intDashPattern_Gap", "2"), GraphicIntegerArray[1], 2);
  ReadInteger(Get("GraphicProperties", "intDotPattern_Dash", "2"), GraphicIntegerArray[2], 2);
  ReadInteger(Get("GraphicProperties", "intDotPattern_Gap", "5"), GraphicIntegerArray[3], 5);
  ReadBoolean(Get("GraphicProperties", "bSlipStriae_Filled", "False"), GraphicBooleanArray[6], false);
  GraphicSingleArray[6] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSlipStriae_Width", "3"));
  // The integer slots jump from 3 to 7 here; 4 to 6 are not written by this method.
  ReadInteger(Get("GraphicProperties", "intSlipArrow_Scale", "2"), GraphicIntegerArray[7], 2);
  GraphicSingleArray[7] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngPBTAxes_LineWidth", "1"));
  ReadLong(Get("GraphicProperties", "lngPBTAxes_LineColor", "8421504"), GraphicLongArray[7], 8421504u);
  ReadInteger(Get("GraphicProperties", "intSlipArrow_LineLength", "15"), GraphicIntegerArray[8], 15);
  GraphicSingleArray[8] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSlipArrow_LineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  GraphicSingleArray[9] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngPole_Width", "3"));
  GraphicSingleArray[10] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngGeatCircle_LineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadInteger(Get("GraphicProperties", "intSlipArrow_Head", "4"), GraphicIntegerArray[9], 4);
  ReadInteger(Get("GraphicProperties", "intSlipArrow_ApertureAngle", "30"), GraphicIntegerArray[10], 30);
  ReadInteger(Get("GraphicProperties", "intSlipArrow_BarbLength", "7"), GraphicIntegerArray[11], 7);
  ReadInteger(Get("GraphicProperties", "intSH_LineLong", "10"), GraphicIntegerArray[12], 10);
  // The one width here with a real fallback: a text that is not a number gives 3, where the
  // singles around it would give 0.
  ReadSingle(Get("GraphicProperties", "sngSH_LineWidth", "3"), GraphicSingleArray[12], 3.0f);
  GraphicSingleArray[13] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSHerrorArc_LineWidth", "3"));
  ReadLong(Get("GraphicProperties", "lngSHerrorArc_LineColor", "255"), GraphicLongArray[13], 255u);
  GraphicSingleArray[14] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSHerrorBar_LineWidth", mOrvaneMain::ToLocaleDecimal("1.5")));
  ReadLong(Get("GraphicProperties", "lngSHerrorBar_LineColor", "255"), GraphicLongArray[14], 255u);
  ReadBoolean(Get("GraphicProperties", "bSHerrorBar_Filled", "False"), GraphicBooleanArray[15], false);
  ReadLong(Get("GraphicProperties", "lngSHerrorBar_FillColor", "65280"), GraphicLongArray[15], 65280u);
  GraphicSingleArray[15] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngSxErrorPoint_DotWidth", "1"));
  ReadBoolean(Get("GraphicProperties", "bHisto_LineDraw", "True"), GraphicBooleanArray[16], true);
  GraphicSingleArray[16] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngHisto_LineWidth", "1"));
  ReadLong(Get("GraphicProperties", "lngHisto_BorderColor", "0"), GraphicLongArray[16], 0u);
  // The histogram needs two colours, so its fill takes the next slot, 17, beside the border in 16.
  // The rose does the same with 18 and 19, and the focal mechanisms with 20 and 21.
  ReadLong(Get("GraphicProperties", "lngHisto_FillColor", "16744576"), GraphicLongArray[17], 16744576u);
  // The rose opacity sits in single 0, away from the other rose values at 18 and 19.
  GraphicSingleArray[0] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngRose_Opacity", mOrvaneMain::ToLocaleDecimal("0.8")));
  ReadBoolean(Get("GraphicProperties", "bRose_LineDraw", "True"), GraphicBooleanArray[18], true);
  ReadLong(Get("GraphicProperties", "lngRose_BorderColor", "0"), GraphicLongArray[18], 0u);
  GraphicSingleArray[18] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngRose_LineWidth", "1"));
  ReadLong(Get("GraphicProperties", "lngRose_FillColor", "16744576"), GraphicLongArray[19], 16744576u);
  GraphicSingleArray[20] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngFocalMec_LineWidth", "1"));
  ReadLong(Get("GraphicProperties", "lngFocalMec_BorderColor", "255"), GraphicLongArray[20], 255u);
  ReadLong(Get("GraphicProperties", "lngFocalMec_FillColor", "16711680"), GraphicLongArray[21], 16711680u);
  ReadBoolean(Get("GraphicProperties", "bInsertPicture_Filled", "True"), GraphicBooleanArray[22], true);
  ReadLong(Get("GraphicProperties", "lngInsertPicture_BGColor", "14737632"), GraphicLongArray[22], 14737632u);
  ReadBoolean(Get("GraphicProperties", "bInsertPicture_Border", "True"), GraphicBooleanArray[23], true);
  GraphicSingleArray[23] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngInsertPicture_BorderLineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadLong(Get("GraphicProperties", "lngInsertPicture_BorderLineColor", "0"), GraphicLongArray[23], 0u);
  GraphicSingleArray[24] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngInsertNet_BorderLineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadLong(Get("GraphicProperties", "lngInsertNet_FillColor", "8454143"), GraphicLongArray[24], 8454143u);
  ReadBoolean(Get("GraphicProperties", "bInsertNet_CentralCross", "False"), GraphicBooleanArray[24], false);
  // Boolean 21 belongs to the inserted net, although colour 21 is the fill of the focal
  // mechanisms.
  ReadBoolean(Get("GraphicProperties", "bInsertNet_Ticks", "False"), GraphicBooleanArray[21], false);
  ReadBoolean(Get("GraphicProperties", "bInsertRose_LineDraw", "True"), GraphicBooleanArray[25], true);
  ReadLong(Get("GraphicProperties", "lngInsertRose_FillColor", "16744576"), GraphicLongArray[25], 16744576u);
  GraphicSingleArray[26] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngInsertRose_LineWidth", mOrvaneMain::ToLocaleDecimal("0.7")));
  ReadLong(Get("GraphicProperties", "lngInsertRose_BorderColor", "0"), GraphicLongArray[26], 0u);
  GraphicSingleArray[27] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngStressAxis_Size", mOrvaneMain::ToLocaleDecimal("1.5")));
  ReadBoolean(Get("GraphicProperties", "bStressAxis_DisplayCenter", "True"), GraphicBooleanArray[27], true);
  ReadBoolean(Get("GraphicProperties", "bStressAxis_DisplayCenterBorder", "True"), GraphicBooleanArray[28], true);
  ReadBoolean(Get("GraphicProperties", "bStressAxis_DisplayExternalCircle", "True"), GraphicBooleanArray[29], true);
  // From slot 28 on the numbers do agree across the arrays: 28 is the border of the stress axis
  // symbol, 29 its external circle, 30 the uncertainty line and 31 the uncertainty dot.
  GraphicSingleArray[28] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngStressAxis_BorderLineWidth", "2"));
  GraphicSingleArray[29] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngStressAxis_ExternalLineWidth", "2"));
  ReadLong(Get("GraphicProperties", "lngStressAxis_FillColor", "16776960"), GraphicLongArray[27], 16776960u);
  ReadLong(Get("GraphicProperties", "lngStressAxis_BorderColor", "0"), GraphicLongArray[28], 0u);
  ReadLong(Get("GraphicProperties", "lngStressAxis_ExternalColor", "255"), GraphicLongArray[29], 255u);
  GraphicSingleArray[30] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngStressAxis_UncertaintyLineWidth", "1"));
  ReadLong(Get("GraphicProperties", "lngStressAxis_UncertaintyLineColor", "255"), GraphicLongArray[30], 255u);
  GraphicSingleArray[31] = mOrvaneMain::SingleFromString(Get("GraphicProperties", "sngStressAxis_UncertaintyDotWidth", "2"));
  ReadLong(Get("GraphicProperties", "lngStressAxis_UncertaintyDotColor", "255"), GraphicLongArray[31], 255u);
}
