// The stored texts of the data worksheet's stereonet settings: the options and the graphic
// properties read a switch and a whole number alike.
#include <gtest/gtest.h>

#include <string>

#include "datasheet/StereoOptionValues.h"
#include "datasheet/StereoPropertyValues.h"
#include "platform/services/MemorySettingsStore.h"

namespace {

// Each case saves one text under this name in both the options' and the properties' section, reads
// it back through both classes and compares the results. Saving and reading must use the same
// name, or the readers would see only missing entries.
constexpr const char* kApp = "Orvane";

struct SwitchCase {
  const char* text;
  bool reads;
  bool value;  // when it reads
};

// The cases fix the rule: letter case is ignored, spaces are not trimmed, and of the numbers only
// -1, 1 and 0 are accepted.
TEST(StereoSettingTexts, OptionsAndPropertiesReadASwitchAlike) {
  const SwitchCase cases[] = {
      {"True", true, true},   {"TRUE", true, true},   {"-1", true, true},  {"1", true, true},
      {"False", true, false}, {"false", true, false}, {"0", true, false},  {"2", false, false},
      {"yes", false, false},  {" True", false, false}, {"", false, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // Both starting values are needed to tell an untouched field from one that was set: "2" must
    // leave false as false and true as true.
    for (const bool def : {false, true}) {
      MemorySettingsStore store;
      store.SaveSetting(kApp, StereoOptionValues::kSection, "Projection", c.text);
      store.SaveSetting(kApp, StereoPropertyValues::kSection, "bPicture_Filled", c.text);
      StereoOptionValues options;
      options.bProjection = def;
      options.Read(store, kApp);
      StereoPropertyValues properties;
      properties.Read(store, kApp);
      // A text that does not read leaves the options' field and gives the property its default.
      EXPECT_EQ(options.bProjection, c.reads ? c.value : def);
      // Booleans[0] is read from bPicture_Filled; its default is true whatever def is.
      EXPECT_EQ(properties.Booleans[0], c.reads ? c.value : true);
    }
  }
}

struct WholeCase {
  const char* text;
  bool reads;
  long value;  // when it reads
};

// The limits are those of a signed 32-bit number: 2147483647 reads, while one more is refused
// instead of wrapping to a negative. The whole text must be a number, so "12x" is not read as 12.
TEST(StereoSettingTexts, OptionsAndPropertiesReadAColourAlike) {
  const WholeCase cases[] = {
      {"255", true, 255},
      {"-5", true, -5},
      {"+7", true, 7},
      {"2147483647", true, 2147483647L},
      {"-2147483648", true, -2147483648L},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"12x", false, 0},
      {"1.5", false, 0},
      {"", false, 0},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    MemorySettingsStore store;
    store.SaveSetting(kApp, StereoOptionValues::kSection, "S1ArrowColor", c.text);
    store.SaveSetting(kApp, StereoPropertyValues::kSection, "lngPictureBGColor", c.text);
    StereoOptionValues options;
    // 42 appears in none of the cases, so finding it afterwards proves that the field was left
    // alone.
    options.lngS1ArrowColor = 42;
    options.Read(store, kApp);
    StereoPropertyValues properties;
    properties.Read(store, kApp);
    EXPECT_EQ(options.lngS1ArrowColor, c.reads ? c.value : 42L);
    EXPECT_EQ(properties.Longs[0], c.reads ? c.value : 14737632L);
  }
  // A property's whole number holds 16 bits.
  MemorySettingsStore store;
  // One object serves all four texts on purpose: "32768" comes after -32768 was read and must give
  // 2, so a failed read restores the default instead of keeping the previous value.
  StereoPropertyValues properties;
  for (const auto& [text, expected] : {std::pair{"32767", 32767}, {"-32768", -32768}, {"32768", 2}, {"x", 2}}) {
    SCOPED_TRACE(text);
    store.SaveSetting(kApp, StereoPropertyValues::kSection, "intSlipArrow_Scale", text);
    properties.Read(store, kApp);
    EXPECT_EQ(properties.Integers[7], expected);
  }
}

}  // namespace
