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
constexpr long T = kTrue, F = 0;
const std::optional<long> kept;
}  // namespace

const std::array<Option, kCount>& Options() {
  static const std::array<Option, kCount> kOptions = {{
      {"PROJECTION", SO, "Projection", B, F, F},
      {"Hemisphere", SO, "Hemisphere", B, F, F},
      {"S1ArrowColor", SO, "S1ArrowColor", C, 0xFF0000, 0xFF0000},
      {"S2ArrowColor", SO, "S2ArrowColor", C, 0x00FF00, 0x00FF00},
      {"S3ArrowColor", SO, "S3ArrowColor", C, 0x0000FF, 0x0000FF},
      {"DefaultColor", SO, "DefaultColor", B, T, kept},
      {"ModelledShearColor", SO, "ModelledShearColor", C, 0xFF00FF, 0xFF00FF},
      {"CountingGridColor", SO, "CountingGridColor", C, 0xC08000, 0xFF0000},
      {"DataColorPalette", SO, "DataColorPalette", B, T, T},
      {"NetRoseColor", SO, "NetRoseColor", C, 0x808080, 0xE0E0E0},
      {"NetGridColor", SO, "NetGridColor", C, 0xC0C0C0, 0x808080},
      {"NetRoseLineamentColor", SO, "NetRoseLineamentColor", C, 0x0040C0, 0x0040C0},
      {"NetRoseLineament", SO, "NetRoseLineament", B, F, kept},
      {"NetRoseOrder", SO, "NetRoseOrder", I, 1, 1},
      {"ColorBySubset", SO, "ColorBySubset", B, F, F},
      {"ColorByFrohlich", SO, "ColorByFrohlich", B, F, F},
      {"MohrBackColor", SO, "MohrBackColor", C, 0xE0E0E0, 0xE0E0E0},
      {"FrohlichBackColor", SO, "FrohlichBackColor", C, 0xE0E0E0, 0xE0E0E0},
      {"PlotData", PO, "PlotData", B, T, T},
      {"TangentLineation", PO, "TangentLineation", B, F, F},
      {"DisplaySlipDirections", PO, "DisplaySlipDirections", B, T, T},
      {"DisplayPoles", PO, "DisplayPoles", B, F, F},
      {"DisplayGreatCircles", PO, "DisplayGreatCircles", B, T, T},
      {"DisplayPBTaxes", PO, "DisplayPBTaxes", B, T, T},
      {"DisplayPaxis", PO, "DisplayPaxis", B, T, T},
      {"DisplayBaxis", PO, "DisplayBaxis", B, T, T},
      {"DisplayTaxis", PO, "DisplayTaxis", B, T, T},
      {"DisplaySHmax", PO, "DisplaySHmax", B, T, T},
      {"DisplayShmin", PO, "DisplayShmin", B, T, T},
      {"UseAllData", PO, "UseAllData", B, T, T},
      {"LegendFull", PO, "LegendFull", B, T, T},
      {"DisplayMagNorth", PO, "DisplayMagNorth", B, T, T},
      {"DisplayDetails", PO, "DisplayDetails", B, T, T},
      {"DisplayTitle", PO, "DisplayTitle", B, T, kept},
      {"NetRoseBG", PO, "NetRoseBG", B, F, F},
      {"NetGrid", PO, "NetGrid", B, F, T},
      {"DisplayDataType", PO, "DisplayDataType", B, F, kept},
      {"DisplayMohrDomains", PO, "DisplayMohrDomains", B, F, kept},
      {"DisplayDataTypeLegend", PO, "DisplayDataTypeLegend", B, T, kept},
      {"DrawStressAxis", PO, "DrawStressAxis", B, T, T},
      {"DrawStressArrows", PO, "DrawStressArrows", B, T, T},
      {"DrawStressSymbol", PO, "DrawStressSymbol", B, F, F},
      {"DrawStressInsert", PO, "DrawStressInsert", B, T, T},
      {"DrawSubsetlegend", PO, "DrawSubsetlegend", B, F, F},
      {"DrawAxisLegend", PO, "DrawAxisLegend", B, T, T},
      {"LateralProjection", PO, "LateralProjection", B, F, F},
      {"Uncertainties", PO, "Uncertainties", B, T, T},
      {"StandardDeviation", PO, "StandardDeviation", B, T, T},
      {"FrequencyBars", PO, "FrequencyBars", B, T, T},
      {"AxisUncertainties", PO, "AxisUncertainties", B, T, T},
      {"DistributionUncertainties", PO, "DistributionUncertainties", B, T, kept},
      {"InsertStressSymbol", PO, "InsertStressSymbol", I, 1, kept},
      {"InsertStandardDeviation", PO, "InsertStandardDeviation", B, T, kept},
      {"PlotHistogram", PO, "PlotHistogram", B, T, T},
      {"DisplayFrohlichTriangle", PO, "DisplayFrohlichTriangle", B, T, kept},
      {"RosesDisplayPoles", PO, "RosesDisplayPoles", B, F, F},
      {"RoseFrequencyLines", PO, "RoseFrequencyLines", B, F, F},
      {"RoseBySubset", PO, "RoseBySubset", B, F, F},
      {"RoseOrder", PO, "RoseOrder", B, F, F},
      {"PlotStatData", PO, "PlotStatData", B, T, T},
      {"PlotIntersections", PO, "PlotIntersections", B, T, T},
      {"PlotGreatCircles", PO, "PlotGreatCircles", B, F, F},
      {"PlotMeanAxis", PO, "PlotMeanAxis", B, T, T},
      {"PlotSelectedDistribution", PO, "PlotSelectedDistribution", B, T, kept},
      {"PlotDistributionGreatCircles", PO, "PlotDistributionGreatCircles", B, F, kept},
      {"PlotGrid", PO, "PlotGrid", B, T, T},
      {"PlotCountingScale", PO, "PlotCountingScale", B, F, F},
      {"DiederHisto", PO, "DiederHisto", B, T, T},
      {"DiederColorScale", PO, "DiederColorScale", B, F, F},
      {"PlotShear", PO, "PlotShear", B, T, T},
      {"ShearHistoFunction", PO, "ShearHistoFunction", B, T, T},
      {"PlotRotationAxis", PO, "PlotRotationAxis", B, T, T},
      {"PlotReferencePlane", PO, "PlotReferencePlane", B, T, T},
  }};
  return kOptions;
}

int IndexOf(const std::string& name) {
  static const std::unordered_map<std::string, int> kIndex = [] {
    std::unordered_map<std::string, int> m;
    for (int i = 0; i < kCount; ++i) m.emplace(Options()[static_cast<std::size_t>(i)].name, i);
    return m;
  }();
  const auto it = kIndex.find(name);
  return it == kIndex.end() ? -1 : it->second;
}

std::string Text(Kind kind, long value) {
  if (kind == Kind::Boolean) return value != 0 ? "True" : "False";
  if (kind == Kind::Colour) return std::to_string(static_cast<std::int32_t>(value));
  return std::to_string(value);
}

bool ReadBoolean(const std::string& text, bool def) {
  std::string t = text;
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  if (mOrvaneMain::IsNumericText(text)) return mOrvaneMain::SingleFromString(text) != 0.0f;
  return def;
}

long ReadWhole(const std::string& text, long def, long lo, long hi) {
  if (!mOrvaneMain::IsNumericText(text)) return def;
  const double v = mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(text)));
  if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) return def;
  return static_cast<long>(v);
}

long Read(Kind kind, const std::string& text, long def) {
  switch (kind) {
    case Kind::Boolean: return ReadBoolean(text, def != 0) ? kTrue : 0;
    case Kind::Integer: return ReadWhole(text, def, -32768, 32767);
    case Kind::Colour:
      // Colours are 32-bit: a stored negative (system colour) keeps its bits.
      return static_cast<long>(static_cast<std::uint32_t>(
          static_cast<std::int32_t>(ReadWhole(text, static_cast<std::int32_t>(def), -2147483648L, 2147483647L))));
  }
  return def;
}

Values Defaults() {
  Values v{};
  for (int i = 0; i < kCount; ++i) v[static_cast<std::size_t>(i)] = Options()[static_cast<std::size_t>(i)].load;
  return v;
}

void Load(Values& v, const SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Read> reads;
  reads.reserve(kCount);
  for (const Option& o : Options()) reads.push_back({o.section, o.key, Text(o.kind, o.load)});
  const std::vector<std::string> texts = store.GetSettings(app, reads);
  for (std::size_t i = 0; i < Options().size(); ++i) v[i] = Read(Options()[i].kind, texts[i], Options()[i].load);
}

void Save(const Values& v, SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Write> writes;
  writes.reserve(kCount);
  for (std::size_t i = 0; i < Options().size(); ++i)
    writes.push_back({Options()[i].section, Options()[i].key, Text(Options()[i].kind, v[i])});
  store.SaveSettings(app, writes);
}

void Reset(Values& v) {
  for (std::size_t i = 0; i < Options().size(); ++i)
    if (Options()[i].reset) v[i] = *Options()[i].reset;
}

}  // namespace GraphicOptionKeys
