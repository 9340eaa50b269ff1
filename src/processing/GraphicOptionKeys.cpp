/*
 * Keeps the graphic options in one table whose row order is also the index into a Values array.
 * Load asks the store for all rows in one batch, handing it each default as text, and converts the
 * answers by kind; text that cannot be used gives the row's default. Save writes the values back
 * the same way, and Reset touches only the rows that carry a reset value. Each of them pairs row i
 * with value i, so table and values must stay in step.
 */
#include "processing/GraphicOptionKeys.h"

#include <cctype>
#include <cstdint>
#include <unordered_map>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"

namespace GraphicOptionKeys {

namespace {
constexpr const char* SO = "StereoOptions";
constexpr const char* PO = "ProcessingOptions";
constexpr Kind B = Kind::Boolean, I = Kind::Integer, C = Kind::Colour;
// A Boolean option is held as a long, either kTrue or 0, the same two values Read produces.
constexpr long T = kTrue, F = 0;
// An empty optional in the reset column: Reset leaves such an option as the user has it.
const std::optional<long> kept;
// The controls an option binds to: a check box; the option button that means True (its pair,
// 1 - index, means False); a list whose entry k gives k + 1; a colour button.
Control Chk(const char* name, int index = -1) { return {Bind::Check, name, index}; }
Control Opt(const char* name, int index) { return {Bind::Option, name, index}; }
// The index -1 goes with a control named without one, as in the default of Chk.
Control Lst(const char* name) { return {Bind::List, name, -1}; }
// The colour buttons share one name and differ only by index, so two rows with the same index
// would share a button.
Control Col(int index) { return {Bind::Colour, "cmdColor", index}; }
}  // namespace

// A row's position is its index in Values, so inserting or moving a row shifts the meaning of any
// index held elsewhere. Stored settings are not affected, since they are found by section and key.
// The number of rows has to match kCount: more do not compile, and missing ones would be filled
// with value-initialised options at the end.
const std::array<Option, kCount>& Options() {
  // After the kind come the value used when nothing is stored and the value Reset gives; they may
  // differ, as for CountingGridColor with 0xC08000 and 0xFF0000. A row may bind several controls,
  // and their indexes need not agree: PlotHistogram uses 6, 7 and 6. A row without controls, such
  // as NetRoseOrder, is still loaded, saved and reset. The index given to Opt sets the sense:
  // PROJECTION is true with button 1, UseAllData with button 0.
  static const std::array<Option, kCount> kOptions = {{
      {"PROJECTION", SO, "Projection", B, F, F, {{Opt("optProjection", 1)}}},
      {"Hemisphere", SO, "Hemisphere", B, F, F, {{Opt("optHemi", 1)}}},
      {"S1ArrowColor", SO, "S1ArrowColor", C, 0xFF0000, 0xFF0000, {{Col(6)}}},
      {"S2ArrowColor", SO, "S2ArrowColor", C, 0x00FF00, 0x00FF00, {{Col(4)}}},
      {"S3ArrowColor", SO, "S3ArrowColor", C, 0x0000FF, 0x0000FF, {{Col(7)}}},
      {"DefaultColor", SO, "DefaultColor", B, T, kept},
      {"ModelledShearColor", SO, "ModelledShearColor", C, 0xFF00FF, 0xFF00FF, {{Col(5)}}},
      {"CountingGridColor", SO, "CountingGridColor", C, 0xC08000, 0xFF0000, {{Col(8)}}},
      {"DataColorPalette", SO, "DataColorPalette", B, T, T, {{Opt("optDataColor", 0)}}, Applies::AtOnce},
      {"NetRoseColor", SO, "NetRoseColor", C, 0x808080, 0xE0E0E0, {{Col(10)}}},
      {"NetGridColor", SO, "NetGridColor", C, 0xC0C0C0, 0x808080, {{Col(9)}}},
      {"NetRoseLineamentColor", SO, "NetRoseLineamentColor", C, 0x0040C0, 0x0040C0, {{Col(11)}}},
      {"NetRoseLineament", SO, "NetRoseLineament", B, F, kept, {{Chk("chkStereoBG", 2)}}, Applies::ByRule, true},
      {"NetRoseOrder", SO, "NetRoseOrder", I, 1, 1},
      {"ColorBySubset", SO, "ColorBySubset", B, F, F, {{Chk("chkDataColor", 0)}}},
      {"ColorByFrohlich", SO, "ColorByFrohlich", B, F, F, {{Chk("chkDataColor", 1)}}},
      {"MohrBackColor", SO, "MohrBackColor", C, 0xE0E0E0, 0xE0E0E0, {{Col(1)}}},
      {"FrohlichBackColor", SO, "FrohlichBackColor", C, 0xE0E0E0, 0xE0E0E0, {{Col(0)}}},
      {"PlotData", PO, "PlotData", B, T, T, {{Chk("chkFaultSlipData")}}},
      {"TangentLineation", PO, "TangentLineation", B, F, F, {{Opt("optTangentLineation", 1)}}},
      {"DisplaySlipDirections", PO, "DisplaySlipDirections", B, T, T, {{Chk("chkGnetDisplay", 0)}}},
      {"DisplayPoles", PO, "DisplayPoles", B, F, F, {{Chk("chkGnetDisplay", 2)}}},
      {"DisplayGreatCircles", PO, "DisplayGreatCircles", B, T, T, {{Chk("chkGnetDisplay", 1)}}},
      {"DisplayPBTaxes", PO, "DisplayPBTaxes", B, T, T, {{Chk("chkKinematicAxes")}}},
      {"DisplayPaxis", PO, "DisplayPaxis", B, T, T, {{Chk("chkStressAxesOnGlobalNet", 0)}}},
      {"DisplayBaxis", PO, "DisplayBaxis", B, T, T, {{Chk("chkStressAxesOnGlobalNet", 1)}}},
      {"DisplayTaxis", PO, "DisplayTaxis", B, T, T, {{Chk("chkStressAxesOnGlobalNet", 2)}}},
      {"DisplaySHmax", PO, "DisplaySHmax", B, T, T, {{Chk("chkStressAxesOnGlobalNet", 3)}}},
      {"DisplayShmin", PO, "DisplayShmin", B, T, T, {{Chk("chkStressAxesOnGlobalNet", 4)}}},
      {"UseAllData", PO, "UseAllData", B, T, T, {{Opt("opt_pbt", 0)}}},
      {"LegendFull", PO, "LegendFull", B, T, T, {{Opt("optLegend", 1)}}, Applies::AtOnce},
      {"DisplayMagNorth", PO, "DisplayMagNorth", B, T, T, {{Chk("chkDisplayMagNorth")}}, Applies::AtOnce},
      {"DisplayDetails", PO, "DisplayDetails", B, T, T, {{Chk("chkDisplayDetails")}}},
      {"DisplayTitle", PO, "DisplayTitle", B, T, kept, {{Chk("chkDisplayTitle")}}, Applies::ByRule, true},
      {"NetRoseBG", PO, "NetRoseBG", B, F, F, {{Chk("chkStereoBG", 1)}}, Applies::ByRule, true},
      {"NetGrid", PO, "NetGrid", B, F, T, {{Chk("chkStereoBG", 0)}}, Applies::ByRule, true},
      {"DisplayDataType", PO, "DisplayDataType", B, F, kept, {{Chk("chkShearDisplayControl", 0)}}},
      {"DisplayMohrDomains", PO, "DisplayMohrDomains", B, F, kept, {{Chk("chkShearDisplayControl", 2)}}},
      {"DisplayDataTypeLegend", PO, "DisplayDataTypeLegend", B, T, kept, {{Chk("chkShearDisplayControl", 3)}}},
      {"DrawStressAxis", PO, "DrawStressAxis", B, T, T, {{Chk("chkStressArrow", 1)}}},
      {"DrawStressArrows", PO, "DrawStressArrows", B, T, T, {{Chk("chkStressArrow", 0)}}},
      {"DrawStressSymbol", PO, "DrawStressSymbol", B, F, F, {{Chk("chkStressArrow", 2)}}},
      {"DrawStressInsert", PO, "DrawStressInsert", B, T, T, {{Chk("chkStressArrow", 4)}}},
      {"DrawSubsetlegend", PO, "DrawSubsetlegend", B, F, F, {{Opt("optStressLegend", 1)}}, Applies::AtOnceLit},
      {"DrawAxisLegend", PO, "DrawAxisLegend", B, T, T, {{Chk("chkStressArrow", 3)}}},
      {"LateralProjection", PO, "LateralProjection", B, F, F, {{Chk("chkPBTDisplayControl", 10), Chk("chkShearDisplayControl", 10), Chk("chkDiederDisplayControl", 10)}}},
      {"Uncertainties", PO, "Uncertainties", B, T, T, {{Chk("chkUncertainties", 0)}}},
      {"StandardDeviation", PO, "StandardDeviation", B, T, T, {{Chk("chkUncertainties", 1)}}},
      {"FrequencyBars", PO, "FrequencyBars", B, T, T, {{Chk("chkUncertainties", 2)}}},
      {"AxisUncertainties", PO, "AxisUncertainties", B, T, T, {{Chk("chkUncertainties", 3)}}},
      {"DistributionUncertainties", PO, "DistributionUncertainties", B, T, kept, {{Chk("chkUncertainties", 4)}}},
      {"InsertStressSymbol", PO, "InsertStressSymbol", I, 1, kept, {{Lst("cboInsert")}}},
      {"InsertStandardDeviation", PO, "InsertStandardDeviation", B, T, kept, {{Chk("chkStressArrow", 5)}}},
      {"PlotHistogram", PO, "PlotHistogram", B, T, T, {{Chk("chkPBTDisplayControl", 6), Chk("chkDiederDisplayControl", 7), Chk("chkShearDisplayControl", 6)}}},
      {"DisplayFrohlichTriangle", PO, "DisplayFrohlichTriangle", B, T, kept, {{Chk("chkDisplayFrohlichTriangle", 0), Chk("chkDisplayFrohlichTriangle", 1), Chk("chkDisplayFrohlichTriangle", 2), Chk("chkDisplayFrohlichTriangle", 3)}}, Applies::ByRule, true},
      {"RosesDisplayPoles", PO, "RosesDisplayPoles", B, F, F, {{Opt("optRosePlanes", 1)}}},
      {"RoseFrequencyLines", PO, "RoseFrequencyLines", B, F, F, {{Chk("chkRose", 0), Chk("chkRose", 1)}}},
      {"RoseBySubset", PO, "RoseBySubset", B, F, F, {{Chk("chkRose", 2)}}},
      {"RoseOrder", PO, "RoseOrder", B, F, F, {{Chk("chkRose", 3)}}},
      {"PlotStatData", PO, "PlotStatData", B, T, T, {{Chk("chkStatDisplayControl", 0)}}},
      {"PlotIntersections", PO, "PlotIntersections", B, T, T, {{Chk("chkStatDisplayControl", 2)}}},
      {"PlotGreatCircles", PO, "PlotGreatCircles", B, F, F, {{Chk("chkStatDisplayControl", 3)}}},
      {"PlotMeanAxis", PO, "PlotMeanAxis", B, T, T, {{Chk("chkStatDisplayControl", 10)}}},
      {"PlotSelectedDistribution", PO, "PlotSelectedDistribution", B, T, kept, {{Opt("optStatDistribution", 0)}}, Applies::AtOnce},
      {"PlotDistributionGreatCircles", PO, "PlotDistributionGreatCircles", B, F, kept, {{Chk("chkStatDisplayControl", 1)}}},
      {"PlotGrid", PO, "PlotGrid", B, T, T, {{Chk("chkDiederDisplayControl", 1)}}},
      {"PlotCountingScale", PO, "PlotCountingScale", B, F, F},
      {"DiederHisto", PO, "DiederHisto", B, T, T, {{Opt("optDiederGraph", 0)}}, Applies::AtOnceLit},
      {"DiederColorScale", PO, "DiederColorScale", B, F, F, {{Chk("chkDiederDisplayControl", 0)}}},
      {"PlotShear", PO, "PlotShear", B, T, T, {{Chk("chkShearDisplayControl", 1)}}},
      {"ShearHistoFunction", PO, "ShearHistoFunction", B, T, T, {{Opt("optShearHistogram", 0)}}, Applies::AtOnceLit},
      {"PlotRotationAxis", PO, "PlotRotationAxis", B, T, T, {{Chk("chkRotationDisplayControl", 4)}}},
      {"PlotReferencePlane", PO, "PlotReferencePlane", B, T, T, {{Chk("chkRotationDisplayControl", 5)}}},
  }};
  return kOptions;
}

// Matches the name exactly, case included, unlike the settings store. An unknown name gives -1,
// which a caller must rule out before using the result as an index.
int IndexOf(const std::string& name) {
  // Built once, on the first call; later calls only look the name up.
  static const std::unordered_map<std::string, int> kIndex = [] {
    std::unordered_map<std::string, int> m;
    // emplace keeps the entry already there, so of two rows with the same name the first would be
    // found.
    for (int i = 0; i < kCount; ++i) m.emplace(Options()[static_cast<std::size_t>(i)].name, i);
    return m;
  }();
  const auto it = kIndex.find(name);
  return it == kIndex.end() ? -1 : it->second;
}

// The stored form of a value. For a Boolean, any value but 0 becomes "True", so a number found in
// the store turns into a word at the next save.
std::string Text(Kind kind, long value) {
  if (kind == Kind::Boolean) return value != 0 ? "True" : "False";
  // Written as a signed 32-bit number: 0x0000FF gives "255", and 0xFFFFFFFF gives "-1".
  if (kind == Kind::Colour) return std::to_string(static_cast<std::int32_t>(value));
  return std::to_string(value);
}

// Tries the words first and then a number; text that is neither gives def. The words must fill the
// whole text, as nothing is trimmed here.
bool ReadBoolean(const std::string& text, bool def) {
  std::string t = text;
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  // Any number but zero counts as true, so "-1" and "1" both do and "0" does not.
  if (mOrvaneMain::IsNumericText(text)) return mOrvaneMain::SingleFromString(text) != 0.0f;
  return def;
}

// Reads a whole number between lo and hi, both included. The def returned for unusable text is not
// checked against that range.
long ReadWhole(const std::string& text, long def, long lo, long hi) {
  if (!mOrvaneMain::IsNumericText(text)) return def;
  const double v = mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(text)));
  // A value out of range is refused, not clamped: 40000 for an Integer option gives def and not
  // 32767. The test has to come before the cast, because converting a double that does not fit
  // into a long is undefined.
  if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) return def;
  return static_cast<long>(v);
}

// The counterpart of Text, choosing the conversion by kind; def is the answer for text that does
// not fit the kind.
long Read(Kind kind, const std::string& text, long def) {
  switch (kind) {
    // Reduces whatever was stored to kTrue or 0, so that Boolean options compare equal when they
    // mean the same.
    case Kind::Boolean: return ReadBoolean(text, def != 0) ? kTrue : 0;
    // The limits are those of a signed 16-bit integer.
    case Kind::Integer: return ReadWhole(text, def, -32768, 32767);
    // The default goes through int32 so that it lies within the signed range asked for. The result
    // goes through uint32 so that no sign spreads into a wider long: "-1" becomes 0xFFFFFFFF.
    case Kind::Colour:
      // Colours are 32-bit: a stored negative (system colour) keeps its bits.
      return static_cast<long>(static_cast<std::uint32_t>(
          static_cast<std::int32_t>(ReadWhole(text, static_cast<std::int32_t>(def), -2147483648L, 2147483647L))));
  }
  return def;
}

// The values of a store with no settings, taken from the load column and not from the reset one:
// CountingGridColor starts as 0xC08000.
Values Defaults() {
  Values v{};
  for (int i = 0; i < kCount; ++i) v[static_cast<std::size_t>(i)] = Options()[static_cast<std::size_t>(i)].load;
  return v;
}

// Overwrites every value, whatever v held before.
void Load(Values& v, const SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Read> reads;
  reads.reserve(kCount);
  // Passing the default as text lets a missing key take the same path as a stored one:
  // NetRoseOrder comes back as "1" and is read as 1.
  for (const Option& o : Options()) reads.push_back({o.section, o.key, Text(o.kind, o.load)});
  const std::vector<std::string> texts = store.GetSettings(app, reads);
  // Relies on the store answering one text per request in the order asked. The default is given a
  // second time here for a key that exists but holds unusable text.
  for (std::size_t i = 0; i < Options().size(); ++i) v[i] = Read(Options()[i].kind, texts[i], Options()[i].load);
}

// Writes every option, those still at their default included. After a save, changing a default in
// the table therefore no longer reaches that user, because the stored value wins.
void Save(const Values& v, SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Write> writes;
  writes.reserve(kCount);
  for (std::size_t i = 0; i < Options().size(); ++i)
    writes.push_back({Options()[i].section, Options()[i].key, Text(Options()[i].kind, v[i])});
  store.SaveSettings(app, writes);
}

// Changes the values in memory only; the store keeps the old ones until Save is called.
void Reset(Values& v) {
  // Asks whether a reset value is present, not whether it is nonzero: ColorBySubset is set to 0,
  // while DefaultColor keeps its current value.
  for (std::size_t i = 0; i < Options().size(); ++i)
    if (Options()[i].reset) v[i] = *Options()[i].reset;
}

}  // namespace GraphicOptionKeys
