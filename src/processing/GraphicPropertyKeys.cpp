/*
 * Moves the graphic property arrays between the settings store and memory, with one table deciding
 * slot, key, section and default. Loading asks the store for the whole table in one request,
 * passing each default as text, and Take then parses the answers by position. Saving goes the
 * other way through Text, while resetting writes the numeric defaults straight into the arrays and
 * leaves the store alone. DefaultText, Text, Take and SetDefault each switch on the kind, so a new
 * kind needs a branch in all four.
 */
#include "processing/GraphicPropertyKeys.h"

#include <cstdint>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"

namespace GraphicPropertyKeys {

namespace {
// Section names as the store knows them; changing one makes settings already saved under it load
// as defaults.
constexpr const char* GP = "GraphicProperties";
constexpr const char* SP = "StereoProperties";
using K = Kind;

// Gives the default in the form Text writes, so Take parses an absent key's answer just as it
// parses a stored one.
std::string DefaultText(const Key& k) {
  switch (k.kind) {
    case K::Boolean: return k.def != 0 ? "True" : "False";
    case K::Single: return mOrvaneMain::SingleToLocaleString(static_cast<float>(k.def));
    // Integers and colours go through a whole-number type because std::to_string on the double
    // would add decimals: 14737632 would become "14737632.000000".
    default: return std::to_string(static_cast<long long>(k.def));
  }
}

// The slot counts within the array of the key's own kind, so Boolean 0 and Long 0 are different
// values.
std::string Text(const GraphicArrays& a, const Key& k) {
  const auto s = static_cast<std::size_t>(k.slot);
  switch (k.kind) {
    case K::Boolean: return a.Booleans[s] ? "True" : "False";
    case K::Integer: return std::to_string(a.Integers[s]);
    case K::Single: return mOrvaneMain::SingleToLocaleString(a.Singles[s]);
    // Written as a signed 32-bit number: a colour with its top bit set comes out negative, which
    // the range in Take accepts on the way back.
    case K::Long: return std::to_string(static_cast<std::int32_t>(a.Longs[s]));
  }
  // Reached only by a kind outside the four enumerators.
  return {};
}

// Inverse of Text, storing one settings text in its slot. Boolean, Integer and Long fall back on
// the key's default when the text does not convert; Single does not.
void Take(GraphicArrays& a, const Key& k, const std::string& text) {
  const auto s = static_cast<std::size_t>(k.slot);
  switch (k.kind) {
    case K::Boolean: a.Booleans[s] = GraphicOptionKeys::ReadBoolean(text, k.def != 0); break;
    // Limited to the 16-bit range: "40000" for intSlipArrow_Scale is outside it and gives the
    // default 2, not a cut-off number.
    case K::Integer: a.Integers[s] = static_cast<int>(GraphicOptionKeys::ReadWhole(text, static_cast<long>(k.def), -32768, 32767)); break;
    // Either decimal sign; a text that is not a number gives 0.
    case K::Single: a.Singles[s] = mOrvaneMain::SingleFromString(text); break;
    // Read as signed 32-bit to match Text, then cast back to the colour type, so a negative text
    // restores the same bits.
    case K::Long:
      a.Longs[s] = static_cast<forms::Color>(static_cast<std::int32_t>(
          GraphicOptionKeys::ReadWhole(text, static_cast<long>(k.def), -2147483648L, 2147483647L)));
      break;
  }
}

// Sets the slot from the table without passing through text, so neither the locale nor the store
// plays a part.
void SetDefault(GraphicArrays& a, const Key& k) {
  const auto s = static_cast<std::size_t>(k.slot);
  switch (k.kind) {
    case K::Boolean: a.Booleans[s] = k.def != 0; break;
    case K::Integer: a.Integers[s] = static_cast<int>(k.def); break;
    case K::Single: a.Singles[s] = static_cast<float>(k.def); break;
    case K::Long: a.Longs[s] = static_cast<forms::Color>(k.def); break;
  }
}
}  // namespace

// Built on the first call and kept for the program's life, so references to its rows stay valid.
// Each pair of kind and slot occurs once; a repeated pair would make two keys overwrite the same
// value.
const std::vector<Key>& Keys() {
  static const std::vector<Key> kKeys = {
      {K::Boolean, 0, "bPicture_Filled", GP, 1},
      {K::Long, 0, "lngPictureBGColor", GP, 14737632},
      {K::Boolean, 1, "bPicture_Border", GP, 1},
      {K::Single, 1, "sngPicture_BorderLineWidth", GP, 0.7},
      {K::Long, 1, "lngPicture_BorderLineColor", GP, 0},
      {K::Boolean, 2, "bNet_Filled", GP, 1},
      {K::Long, 2, "lngNet_FillColor", GP, 8454143},
      {K::Boolean, 3, "bNet_Ticks", SP, 1, false},
      {K::Boolean, 5, "bNet_CentralCross", GP, 1},
      {K::Single, 3, "sngNet_BorderLineWidth", GP, 1.5},
      {K::Long, 3, "lngNet_BorderColor", GP, 0},
      {K::Boolean, 4, "bSmallNet_Filled", GP, 1},
      {K::Long, 4, "lngSmallNet_FillColor", GP, 8454143},
      {K::Single, 5, "sngSmallNet_BorderLineWidth", GP, 0.7},
      {K::Long, 5, "lngSmallNet_BorderColor", GP, 0},
      {K::Boolean, 7, "bSmallNet_Line", GP, 1},
      {K::Boolean, 8, "bSmallNet_ErrorArc", GP, 1},
      {K::Integer, 0, "intDashPattern_Dash", GP, 5},
      {K::Integer, 1, "intDashPattern_Gap", GP, 2},
      {K::Integer, 2, "intDotPattern_Dash", GP, 2},
      {K::Integer, 3, "intDotPattern_Gap", GP, 5},
      {K::Boolean, 6, "bSlipStriae_Filled", GP, 0},
      {K::Single, 6, "sngSlipStriae_Width", GP, 3},
      {K::Integer, 7, "intSlipArrow_Scale", GP, 2},
      {K::Single, 7, "sngPBTAxes_LineWidth", GP, 1},
      {K::Long, 7, "lngPBTAxes_LineColor", GP, 8421504},
      {K::Integer, 8, "intSlipArrow_LineLength", GP, 15},
      {K::Single, 8, "sngSlipArrow_LineWidth", GP, 0.7},
      {K::Single, 9, "sngPole_Width", GP, 3},
      {K::Single, 10, "sngGeatCircle_LineWidth", GP, 0.7},
      {K::Integer, 9, "intSlipArrow_Head", GP, 4},
      {K::Integer, 10, "intSlipArrow_ApertureAngle", GP, 30},
      {K::Integer, 11, "intSlipArrow_BarbLength", GP, 7},
      {K::Integer, 12, "intSH_LineLong", GP, 10},
      {K::Single, 12, "sngSH_LineWidth", GP, 3},
      {K::Single, 13, "sngSHerrorArc_LineWidth", GP, 3},
      {K::Long, 13, "lngSHerrorArc_LineColor", GP, 255},
      {K::Single, 14, "sngSHerrorBar_LineWidth", GP, 1.5},
      {K::Long, 14, "lngSHerrorBar_LineColor", GP, 255},
      {K::Boolean, 15, "bSHerrorBar_Filled", GP, 0},
      {K::Long, 15, "lngSHerrorBar_FillColor", GP, 65280},
      {K::Single, 15, "sngSxErrorPoint_DotWidth", GP, 1},
      {K::Boolean, 16, "bHisto_LineDraw", GP, 1},
      {K::Single, 16, "sngHisto_LineWidth", GP, 1},
      {K::Long, 16, "lngHisto_BorderColor", GP, 0},
      {K::Long, 17, "lngHisto_FillColor", GP, 16744576},
      {K::Single, 0, "sngRose_Opacity", GP, 0.8},
      {K::Boolean, 18, "bRose_LineDraw", GP, 1},
      {K::Long, 18, "lngRose_BorderColor", GP, 0},
      {K::Single, 18, "sngRose_LineWidth", GP, 1},
      {K::Long, 19, "lngRose_FillColor", GP, 16744576},
      {K::Single, 20, "sngFocalMec_LineWidth", GP, 1},
      {K::Long, 20, "lngFocalMec_BorderColor", GP, 255},
      {K::Long, 21, "lngFocalMec_FillColor", GP, 16711680},
      {K::Boolean, 22, "bInsertPicture_Filled", GP, 1},
      {K::Long, 22, "lngInsertPicture_BGColor", GP, 14737632},
      {K::Boolean, 23, "bInsertPicture_Border", GP, 1},
      {K::Single, 23, "sngInsertPicture_BorderLineWidth", GP, 0.7},
      {K::Long, 23, "lngInsertPicture_BorderLineColor", GP, 0},
      {K::Single, 24, "sngInsertNet_BorderLineWidth", GP, 0.7},
      {K::Long, 24, "lngInsertNet_FillColor", GP, 8454143},
      {K::Boolean, 24, "bInsertNet_CentralCross", GP, 0},
      {K::Boolean, 21, "bInsertNet_Ticks", GP, 0},
      {K::Boolean, 25, "bInsertRose_LineDraw", GP, 1},
      {K::Long, 25, "lngInsertRose_FillColor", GP, 16744576},
      {K::Single, 26, "sngInsertRose_LineWidth", GP, 0.7},
      {K::Long, 26, "lngInsertRose_BorderColor", GP, 0},
      {K::Single, 27, "sngStressAxis_Size", GP, 1.5},
      {K::Boolean, 27, "bStressAxis_DisplayCenter", GP, 1},
      {K::Boolean, 28, "bStressAxis_DisplayCenterBorder", GP, 1},
      {K::Boolean, 29, "bStressAxis_DisplayExternalCircle", GP, 1},
      {K::Single, 28, "sngStressAxis_BorderLineWidth", GP, 2},
      {K::Single, 29, "sngStressAxis_ExternalLineWidth", GP, 2},
      {K::Long, 27, "lngStressAxis_FillColor", GP, 16776960},
      {K::Long, 28, "lngStressAxis_BorderColor", GP, 0},
      {K::Long, 29, "lngStressAxis_ExternalColor", GP, 255},
      {K::Single, 30, "sngStressAxis_UncertaintyLineWidth", GP, 1},
      {K::Long, 30, "lngStressAxis_UncertaintyLineColor", GP, 255},
      {K::Single, 31, "sngStressAxis_UncertaintyDotWidth", GP, 2},
      {K::Long, 31, "lngStressAxis_UncertaintyDotColor", GP, 255},
  };
  return kKeys;
}

// Slots that no row names are not touched.
void Load(GraphicArrays& a, const SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Read> reads;
  for (const Key& k : Keys()) reads.push_back({k.section, k.key, DefaultText(k)});
  // The answers are matched to the table by index alone, so the requests must be built in table
  // order with none left out.
  const std::vector<std::string> texts = store.GetSettings(app, reads);
  for (std::size_t i = 0; i < Keys().size(); ++i) Take(a, Keys()[i], texts[i]);
}

void Save(const GraphicArrays& a, SettingsStore& store, const char* app) {
  std::vector<SettingsStore::Write> writes;
  // Writes to GraphicProperties whatever section the row names. This agrees with Load because the
  // one row read from elsewhere, bNet_Ticks, has reset false and is skipped; another row with a
  // different section would need reset false too, or its saved value would not be read back.
  for (const Key& k : Keys())
    if (k.reset) writes.push_back({GP, k.key, Text(a, k)});
  store.SaveSettings(app, writes);
}

// Changes the arrays in memory; the stored settings stay as they were until Save is called.
void Reset(GraphicArrays& a) {
  for (const Key& k : Keys())
    if (k.reset) SetDefault(a, k);
}

}  // namespace GraphicPropertyKeys
