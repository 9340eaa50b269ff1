// The rose tab's declared settings: what an empty store, unreadable texts and stored values give,
// the texts they are stored as, under both decimal signs, and how the worksheet's bars and boxes
// show them; the rose and data-colour boxes' keys and where they are stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/MemorySettingsStore.h"
#include "engines/EngineSettings.h"
#include "processing/RoseBoxKeys.h"
#include "processing/RoseOptionKeys.h"

namespace {

// With nothing stored, Read has to fill in each declared default itself. The 5, 0.9 and 1 checked
// here are also the values that the next test expects for a text that cannot be used.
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

// Each case stores a single text, reads the whole group and then looks at the one field its key
// names. Accepted and refused texts stand side by side, so a refused one shows up as the default
// and not as zero.
TEST(RoseOptionKeys, StoredTextsAreReadOrGiveTheDefault) {
  struct Case {
    const char* separator;
    const char* key;
    const char* stored;
    double read;  // the field after reading, Booleans 1 or 0
  };
  // The aperture runs from 1 to 35, so "36" and "0" both give 5; the bin size runs from 1 to 3, so
  // "4" gives 1. A decimal text counts only with the sign in force: "0,75" reads as 0.75 under the
  // comma but gives 0.9 under the dot. For Booleans "-1" and "true" read as true, and "maybe"
  // leaves the projection at its default, true.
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
    // The sign has to be in force before Read runs, because the weighting factor's text is parsed
    // with it.
    ScopedDecimalSeparator sign{c.separator};
    // A new store for each case keeps the text of one case from being read in the next.
    MemorySettingsStore store;
    store.SaveSetting("Orvane", "ProcessingOptions", c.key, c.stored);
    RoseSettings r;
    RoseOptionKeys::Read(r, store, "Orvane");
    const RoseOptionKeys::Key& k = RoseOptionKeys::KeyOf(c.key);
    // A key holds one member pointer per kind, and the kind says which of them applies. The
    // expected double is converted to match: non-zero for a Boolean, a whole number for an
    // Integer, a float for a Single.
    switch (k.kind) {
      case RoseOptionKeys::Kind::Boolean: EXPECT_EQ(r.*k.flag, c.read != 0); break;
      case RoseOptionKeys::Kind::Integer: EXPECT_EQ(r.*k.integer, static_cast<int>(c.read)); break;
      case RoseOptionKeys::Kind::Single: EXPECT_FLOAT_EQ(r.*k.single, static_cast<float>(c.read)); break;
    }
  }
}

// The group number selects which keys are written, and Writes() lists them in the order they were
// stored. The bars' group is written first here, so its three lines must precede the two of the
// option buttons.
TEST(RoseOptionKeys, EachGroupIsStoredInItsOrderAndReadBack) {
  ScopedDecimalSeparator comma{","};
  RoseSettings r;
  r.RoseProjection = false;
  r.RoseType = true;
  r.RoseAperture = 7;
  r.RoseWeightingFactor = 0.55f;
  r.RoseBinSize = 2;
  MemorySettingsStore store;
  RoseOptionKeys::WriteGroup(r, store, "Orvane", 2);  // the bars'
  RoseOptionKeys::WriteGroup(r, store, "Orvane", 1);  // the option buttons'
  // The factor 0.55 is stored as "0,55" because the comma is in force, while Booleans are stored
  // as the words True and False under either sign.
  const std::vector<std::string> expected = {
      "Orvane/ProcessingOptions/RoseBinSize=2", "Orvane/ProcessingOptions/RoseAperture=7",
      "Orvane/ProcessingOptions/RoseWeightingFactor=0,55", "Orvane/ProcessingOptions/RoseProjection=False",
      "Orvane/ProcessingOptions/RoseType=True"};
  EXPECT_EQ(store.Writes(), expected);
  RoseSettings back;
  // Reading back happens under the same comma; under a dot "0,55" would be refused and the factor
  // would fall back to 0.9.
  RoseOptionKeys::Read(back, store, "Orvane");
  EXPECT_EQ(back.RoseAperture, 7);
  EXPECT_FLOAT_EQ(back.RoseWeightingFactor, 0.55f);
  EXPECT_EQ(back.RoseBinSize, 2);
  EXPECT_FALSE(back.RoseProjection);
  EXPECT_TRUE(back.RoseType);
  // RoseOrder is a key of the boxes and not of this table; an unknown name throws instead of
  // returning an empty key.
  EXPECT_THROW(RoseOptionKeys::KeyOf("RoseOrder"), std::out_of_range);
}

// The bars' ends give the ends of each range, and each value its bar's position back.
TEST(RoseOptionKeys, TheBarsShowEachValueAtItsPosition) {
  struct Case {
    const char* key;
    int position;
    double value;
  };
  // The bars run backwards, so a higher position means a smaller value: aperture is 36 minus the
  // position (36 - 31 = 5), bin size is 4 minus it (4 - 3 = 1), and the factor is 1.70 minus a
  // hundredth of it (1.70 - 0.81 = 0.89).
  const Case cases[] = {
      {"RoseAperture", 1, 35},         {"RoseAperture", 35, 1},         {"RoseAperture", 31, 5},
      {"RoseWeightingFactor", 70, 1.0}, {"RoseWeightingFactor", 100, 0.7}, {"RoseWeightingFactor", 81, 0.89},
      {"RoseBinSize", 1, 3},           {"RoseBinSize", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.position));
    const RoseOptionKeys::Key& k = RoseOptionKeys::KeyOf(c.key);
    RoseSettings r;
    RoseOptionKeys::FromBar(r, k, c.position);
    if (k.kind == RoseOptionKeys::Kind::Single) EXPECT_FLOAT_EQ(r.*k.single, static_cast<float>(c.value));
    else EXPECT_EQ(r.*k.integer, static_cast<int>(c.value));
    // The way back must hit the same whole position even for the factor, where 0.89 has no exact
    // float; cutting off instead of rounding could land one step away.
    EXPECT_EQ(RoseOptionKeys::BarPosition(r, k), c.position);
  }
}

TEST(RoseOptionKeys, TheBoxesBesideTheBarsShowTheValueOrTheBinSizeClasses) {
  ScopedDecimalSeparator comma{","};
  RoseSettings r;
  r.RoseAperture = 7;
  r.RoseWeightingFactor = 0.85f;
  r.RoseBinSize = 2;
  // The lambda holds r by reference, so the bin size changed further down is seen by the next
  // call. The last argument is the box number: 2 for aperture, 3 for the factor, 4 and 5 for the
  // bin size.
  const auto text = [&r](const char* key, int box) { return RoseOptionKeys::BoxText(r, RoseOptionKeys::KeyOf(key), box); };
  EXPECT_EQ(text("RoseAperture", 2), "7");
  EXPECT_EQ(text("RoseWeightingFactor", 3), "0,85");
  EXPECT_EQ(text("RoseBinSize", 4), "  5 / 10");
  EXPECT_EQ(text("RoseBinSize", 5), "10");
  r.RoseBinSize = 4;  // no class: the boxes keep their texts
  EXPECT_EQ(text("RoseBinSize", 4), "");
}

TEST(RoseBoxKeys, EachBoxShowsOneOptionAndAChangeStoresTheDeclaredKeysInTheirSections) {
  // The position in this table is the box's index, and several boxes show the same option, for
  // example 0 and 1.
  const char* const shown[] = {"RoseMovingAverageWeighting", "RoseMovingAverageWeighting", "NetRoseBG", "RoseBySubset",
                               "RoseOrder", "NetRoseLineament", "ColorBySubset", "ColorByFrohlich",
                               "ColorBySubset", "ColorBySubset", "ColorBySubset", "ColorByFrohlich",
                               "ColorByFrohlich", "ColorByFrohlich", "ColorBySubset", "ColorByFrohlich",
                               "ColorByFrohlich", "ColorBySubset"};
  for (int i = 0; i < 18; ++i) {
    // BoxOf returns null for an index outside 0 to 17, so the pointer is checked before its key is
    // read.
    const RoseBoxKeys::Box* b = RoseBoxKeys::BoxOf(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_STREQ(b->key, shown[i]) << i;
  }
  EXPECT_EQ(RoseBoxKeys::BoxOf(18), nullptr);
  EXPECT_EQ(RoseBoxKeys::BoxOf(-1), nullptr);

  // Options not set here keep their initial false and must still be stored as False.
  EngineSettings s;
  s.Rose.RoseMovingAverageWeighting = true;
  s.Rose.RoseOrder = true;
  s.Rose.NetRoseLineament = true;
  s.Subsets.ColorByFrohlich = true;
  MemorySettingsStore store;
  // Store writes its whole list of seven keys, whatever was changed. The two colour keys go to
  // StereoOptions, the others to ProcessingOptions; NetRoseLineament is set above but has no line
  // in the list.
  RoseBoxKeys::Store(s, store, "Orvane");
  const std::vector<std::string> expected = {
      "Orvane/ProcessingOptions/RoseMovingAverageWeighting=True", "Orvane/ProcessingOptions/RoseFrequencyLines=False",
      "Orvane/ProcessingOptions/RoseBySubset=False",              "Orvane/ProcessingOptions/RoseOrder=True",
      "Orvane/ProcessingOptions/NetRoseBG=False",                 "Orvane/StereoOptions/ColorBySubset=False",
      "Orvane/StereoOptions/ColorByFrohlich=True"};
  EXPECT_EQ(store.Writes(), expected);
}

}  // namespace
