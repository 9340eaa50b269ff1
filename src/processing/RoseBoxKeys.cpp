/*
 * Links each rose or colour option to its settings field, its check boxes and its stored key
 * through one static table. BoxOf finds the entry of a box index, Value reads through the entry's
 * accessor, Shows adds the rule for the tabs' colour boxes, and Store writes the marked entries as
 * one batch.
 */
#include "processing/RoseBoxKeys.h"

#include <vector>

#include "engines/EngineSettings.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"

namespace RoseBoxKeys {

namespace {
constexpr std::array<int, 6> None{-1, -1, -1, -1, -1, -1};
// The rose tab's own settings are stored in ProcessingOptions (RoseOptionKeys); the others where
// the graphic options declare them.
const char* SectionOf(const char* key) {
  const int i = GraphicOptionKeys::IndexOf(key);
  return i < 0 ? "ProcessingOptions" : GraphicOptionKeys::Options()[static_cast<std::size_t>(i)].section;
}
}  // namespace

// An index may stand in one entry only, since BoxOf returns the first match; 0 to 17 each appear
// once. RoseFrequencyLines has no box and is only stored along with the others.
const std::array<Box, kBoxes>& Boxes() {
  static const std::array<Box, kBoxes> boxes{{
      {"RoseMovingAverageWeighting", [](EngineSettings& s) -> bool& { return s.Rose.RoseMovingAverageWeighting; },
       {0, 1, -1, -1, -1, -1}, true},
      {"RoseFrequencyLines", [](EngineSettings& s) -> bool& { return s.Rose.RoseFrequencyLines; }, None, true},
      {"RoseBySubset", [](EngineSettings& s) -> bool& { return s.Rose.RoseBySubset; }, {3, -1, -1, -1, -1, -1}, true},
      {"RoseOrder", [](EngineSettings& s) -> bool& { return s.Rose.RoseOrder; }, {4, -1, -1, -1, -1, -1}, true},
      {"NetRoseBG", [](EngineSettings& s) -> bool& { return s.Rose.NetRoseBG; }, {2, -1, -1, -1, -1, -1}, true},
      {"ColorBySubset", [](EngineSettings& s) -> bool& { return s.Subsets.ColorBySubset; }, {6, 8, 9, 10, 14, 17}, true,
       Rule::Colouring},
      {"ColorByFrohlich", [](EngineSettings& s) -> bool& { return s.Subsets.ColorByFrohlich; }, {7, 11, 12, 13, 15, 16},
       true, Rule::Colouring},
      {"NetRoseLineament", [](EngineSettings& s) -> bool& { return s.Rose.NetRoseLineament; }, {5, -1, -1, -1, -1, -1},
       false},
  }};
  return boxes;
}

const Box* BoxOf(int index) {
  // Without this, -1 would match the padding of the first entry.
  if (index < 0) return nullptr;
  for (const Box& b : Boxes())
    for (int i : b.boxes)
      if (i == index) return &b;
  return nullptr;
}

bool Value(const EngineSettings& s, const Box& b) { return b.field(const_cast<EngineSettings&>(s)); }  // read only

bool Shows(const EngineSettings& s, int index) {
  const Box* b = BoxOf(index);
  if (!b) return false;
  // With SlipTendency on and ColorBySubset true, box 8 shows unticked while box 6 still shows
  // ticked.
  if (b->rule == Rule::Colouring && index >= kFirstTabColourBox && (s.Method.SlipTendency || s.Method.DilationTendency))
    return false;
  return Value(s, *b);
}

// Seven of the eight entries are written; NetRoseLineament is not marked stored.
void Store(const EngineSettings& s, SettingsStore& store, const std::string& app) {
  std::vector<SettingsStore::Write> writes;
  for (const Box& b : Boxes())
    if (b.stored)
      writes.push_back({SectionOf(b.key), b.key,
                        GraphicOptionKeys::Text(GraphicOptionKeys::Kind::Boolean, Value(s, b) ? GraphicOptionKeys::kTrue : 0)});
  store.SaveSettings(app, writes);
}

}  // namespace RoseBoxKeys
