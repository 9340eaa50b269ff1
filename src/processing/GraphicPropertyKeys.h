#pragma once
// The keyed slots of the four graphic property arrays of the processing worksheets: 80 slots
// (20 Boolean, 10 Integer, 24 Single, 26 colour), each with its settings key, the section it is
// read from and its default. One table, read by the worksheet when it loads and by the graphic
// properties dialog's Load, Save and Reset.
#include <vector>

#include "engines/GraphicArrays.h"

class SettingsStore;

namespace GraphicPropertyKeys {

enum class Kind { Boolean, Integer, Single, Long };

struct Key {
  Kind kind;
  int slot;
  const char* key;
  const char* section;  // the section it is read from
  double def;           // Booleans 1 or 0, colours RGB
  bool reset = true;    // Reset gives the default (bNet_Ticks keeps its value)
};

// In the order the worksheet reads them.
const std::vector<Key>& Keys();

// Every keyed slot from the store (an absent key gives the default); other slots keep theirs.
void Load(GraphicArrays& a, const SettingsStore& store, const char* app = "Orvane");
// Every keyed slot but bNet_Ticks to section GraphicProperties, in one batch.
void Save(const GraphicArrays& a, SettingsStore& store, const char* app = "Orvane");
// Every keyed slot but bNet_Ticks to its default.
void Reset(GraphicArrays& a);

}  // namespace GraphicPropertyKeys
