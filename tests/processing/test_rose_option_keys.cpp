// The rose tab's declared settings: what an empty store, unreadable texts and stored values give,
// and the texts they are stored as, under both decimal signs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/MemorySettingsStore.h"
#include "processing/RoseOptionKeys.h"

namespace {

TEST(RoseOptionKeys, AnEmptyStoreGivesTheDeclaredDefaults) {
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  RoseSettings r;
  RoseOptionKeys::Read(r, store, "Orvane");
  EXPECT_TRUE(r.RoseProjection);
  EXPECT_FALSE(r.RoseType);
  EXPECT_FALSE(r.RoseMovingAverageWeighting);
  EXPECT_EQ(r.RoseAperture, 5);
  EXPECT_FLOAT_EQ(r.RoseWeightingFactor, 0.9f);
  EXPECT_EQ(r.RoseBinSize, 1);
}

TEST(RoseOptionKeys, StoredTextsAreReadOrGiveTheDefault) {
  struct Case {
    const char* separator;
    const char* key;
    const char* stored;
    double read;  // the field after reading, Booleans 1 or 0
  };
  const Case cases[] = {
      {".", "RoseProjection", "False", 0},       {".", "RoseProjection", "maybe", 1},
      {".", "RoseType", "true", 1},              {".", "RoseType", "-1", 1},
      {".", "RoseAperture", "12", 12},           {".", "RoseAperture", "36", 5},
      {".", "RoseAperture", "0", 5},             {".", "RoseBinSize", "3", 3},
      {".", "RoseBinSize", "4", 1},              {".", "RoseWeightingFactor", "0.75", 0.75},
      {".", "RoseWeightingFactor", "0,75", 0.9}, {",", "RoseWeightingFactor", "0,75", 0.75},
      {",", "RoseWeightingFactor", "0.75", 0.9}, {".", "RoseMovingAverageWeighting", "True", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored + " with " + c.separator);
    ScopedDecimalSeparator sign{c.separator};
    MemorySettingsStore store;
    store.SaveSetting("Orvane", "ProcessingOptions", c.key, c.stored);
    RoseSettings r;
    RoseOptionKeys::Read(r, store, "Orvane");
    const RoseOptionKeys::Key& k = RoseOptionKeys::KeyOf(c.key);
    switch (k.kind) {
      case RoseOptionKeys::Kind::Boolean: EXPECT_EQ(r.*k.flag, c.read != 0); break;
      case RoseOptionKeys::Kind::Integer: EXPECT_EQ(r.*k.integer, static_cast<int>(c.read)); break;
      case RoseOptionKeys::Kind::Single: EXPECT_FLOAT_EQ(r.*k.single, static_cast<float>(c.read)); break;
    }
  }
}

TEST(RoseOptionKeys, TheNamedKeysAreStoredInTheirOrderAndReadBack) {
  ScopedDecimalSeparator comma{","};
  RoseSettings r;
  r.RoseProjection = false;
  r.RoseType = true;
  r.RoseAperture = 7;
  r.RoseWeightingFactor = 0.55f;
  r.RoseBinSize = 2;
  MemorySettingsStore store;
  RoseOptionKeys::Write(r, store, "Orvane", {"RoseBinSize", "RoseAperture", "RoseWeightingFactor"});
  RoseOptionKeys::Write(r, store, "Orvane", {"RoseProjection", "RoseType"});
  const std::vector<std::string> expected = {
      "Orvane/ProcessingOptions/RoseBinSize=2", "Orvane/ProcessingOptions/RoseAperture=7",
      "Orvane/ProcessingOptions/RoseWeightingFactor=0,55", "Orvane/ProcessingOptions/RoseProjection=False",
      "Orvane/ProcessingOptions/RoseType=True"};
  EXPECT_EQ(store.Writes(), expected);
  RoseSettings back;
  RoseOptionKeys::Read(back, store, "Orvane");
  EXPECT_EQ(back.RoseAperture, 7);
  EXPECT_FLOAT_EQ(back.RoseWeightingFactor, 0.55f);
  EXPECT_EQ(back.RoseBinSize, 2);
  EXPECT_FALSE(back.RoseProjection);
  EXPECT_TRUE(back.RoseType);
  EXPECT_THROW(RoseOptionKeys::KeyOf("RoseOrder"), std::out_of_range);
}

}  // namespace
