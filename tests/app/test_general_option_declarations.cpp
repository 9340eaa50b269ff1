// The general options' declarations against the options window and the settings: every declared
// control exists in the window with the kind its binding reads and shows the caption declared for
// it; the keys are stored where and as the program always stored them, so settings written before
// load into the declared options; a control's change reaches the option and a value shown from
// code changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "AppFixture.h"
#include "app/GeneralOptionKeys.h"
#include "app/frmDialog_GeneralOptions.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/MemorySettingsStore.h"

namespace {

using GeneralOptionKeys::Bind;
using GeneralOptionKeys::Key;

TEST(GeneralOptionDeclarations, EveryControlExistsWithItsKindAndShowsItsCaption) {
  frmDialog_GeneralOptions d;
  for (const Key& k : GeneralOptionKeys::Keys()) {
    SCOPED_TRACE(k.name);
    switch (k.bind) {
      case Bind::Check: {
        auto* box = dynamic_cast<forms::CheckBox*>(d.Find(k.control));
        ASSERT_NE(box, nullptr) << k.control;
        EXPECT_EQ(box->Caption(), k.caption);
        break;
      }
      case Bind::NumberBox: {
        EXPECT_NE(dynamic_cast<forms::TextBox*>(d.Find(k.control)), nullptr) << k.control;
        bool captioned = false;
        for (forms::Control* c : d.Controls())
          if (auto* l = dynamic_cast<forms::Label*>(c)) captioned = captioned || l->Caption() == k.caption;
        EXPECT_TRUE(captioned) << k.caption;
        break;
      }
      case Bind::OptionGroup:
        ASSERT_FALSE(k.entries.empty());
        for (int i = 0; i < static_cast<int>(k.entries.size()); ++i) {
          auto* option = dynamic_cast<forms::OptionButton*>(d.Find(k.control, i));
          ASSERT_NE(option, nullptr) << k.control << "(" << i << ")";
          EXPECT_EQ(option->Caption(), k.entries[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(d.Find(k.control, static_cast<int>(k.entries.size())), nullptr) << "one button per entry";
        break;
    }
  }
}

// The keys, their sections and the texts of their defaults, as settings written by every earlier
// version hold them.
TEST(GeneralOptionDeclarations, EachOptionIsStoredUnderItsKeyWithItsDefault) {
  struct Case {
    const char* section;
    const char* key;
    const char* defaultText;
  };
  const Case cases[] = {
      {"Startup", "AutoRefreshLimit", "500"},
      {"Startup", "HalfDiederAngleNeof", "30"},
      {"GeneralOptions", "FilesInSubdirectory", "True"},
      {"GeneralOptions", "NodeLabelDisplayDataSelected", "True"},
      {"GeneralOptions", "AllowWarningMessages", "True"},
      {"GeneralOptions", "AllowWarningMessages2", "True"},
      {"GeneralOptions", "AllowFloatingFrames", "False"},
      {"GeneralOptions", "UncertaintiesAfterOptim", "True"},
      {"GeneralOptions", "ShowDialogCopyDataToClipboard", "False"},
      {"GeneralOptions", "DisplayTextSize", "0"},
      {"GeneralOptions", "FaultIDConstruction", "True"},
  };
  ASSERT_EQ(std::size(cases), static_cast<std::size_t>(GeneralOptionKeys::kKeys));
  MemorySettingsStore store;
  GeneralOptionKeys::Write(GeneralOptionValues{}, store, "Orvane");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Key* k = GeneralOptionKeys::KeyOf(c.key);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->section, c.section);
    EXPECT_EQ(store.GetSetting("Orvane", c.section, c.key, "absent"), c.defaultText);
  }
}

// Texts stored by earlier versions (and by the platform the settings come from: -1 for True, a
// decimal comma) load into the declared options; a text of the wrong kind gives the default.
TEST(GeneralOptionDeclarations, StoredTextsLoadIntoTheOptions) {
  MemorySettingsStore store;
  const auto put = [&](const char* section, const char* key, const char* text) {
    store.SaveSetting("Orvane", section, key, text);
  };
  put("Startup", "AutoRefreshLimit", " 750 ");
  put("Startup", "HalfDiederAngleNeof", "22,5");  // halves to even
  put("GeneralOptions", "FilesInSubdirectory", "false");
  put("GeneralOptions", "AllowFloatingFrames", "-1");
  put("GeneralOptions", "AllowWarningMessages", "0");
  put("GeneralOptions", "UncertaintiesAfterOptim", "yes");  // no switch: the default
  put("GeneralOptions", "DisplayTextSize", "2");
  put("GeneralOptions", "FaultIDConstruction", "FALSE");
  GeneralOptionValues v;
  v.ShowDialogCopyDataToClipboard = true;  // an absent key gives the default
  GeneralOptionKeys::Read(v, store, "Orvane");
  EXPECT_EQ(v.AutoRefreshLimit, 750);
  EXPECT_EQ(v.HalfDiederAngleNeof, 22);
  EXPECT_FALSE(v.FilesInSubdirectory);
  EXPECT_TRUE(v.AllowFloatingFrames);
  EXPECT_FALSE(v.AllowWarningMessages);
  EXPECT_TRUE(v.UncertaintiesAfterOptim);
  EXPECT_EQ(v.DisplayTextSize, 2);
  EXPECT_FALSE(v.FaultIDConstruction);
  EXPECT_FALSE(v.ShowDialogCopyDataToClipboard);
  EXPECT_TRUE(v.NodeLabelDisplayDataSelected);

  // What is written reads back the same.
  MemorySettingsStore again;
  GeneralOptionKeys::Write(v, again, "Orvane");
  GeneralOptionValues read;
  GeneralOptionKeys::Read(read, again, "Orvane");
  EXPECT_EQ(read, v);
}

// What the window holds of a value it is given: the half dieder angle held in 10..45, a negative
// auto-refresh limit the default, a text size that names no entry kept with no entry chosen.
TEST(GeneralOptionDeclarations, TheWindowHoldsAValueAsItsDeclarationSays) {
  struct Case {
    const char* key;
    int given, held;
  };
  for (const Case c : {Case{"HalfDiederAngleNeof", 5, 10}, {"HalfDiederAngleNeof", 50, 45}, {"HalfDiederAngleNeof", 20, 20},
                       {"AutoRefreshLimit", -3, 500}, {"AutoRefreshLimit", 9999, 9999}, {"DisplayTextSize", 7, 7},
                       {"DisplayTextSize", 1, 1}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.given));
    EXPECT_EQ(GeneralOptionKeys::Shown(*GeneralOptionKeys::KeyOf(c.key), c.given), c.held);
  }
}

class GeneralOptionControls : public AppFixture {};

// Each declared control shows the value it is handed; the user's change of it reaches the option
// the window gives back, and nothing else.
TEST_F(GeneralOptionControls, EachControlShowsItsOptionAndGivesTheUsersChangeBack) {
  frmDialog_GeneralOptions d;
  d.LoadForm();
  GeneralOptionValues given;
  given.AllowFloatingFrames = true;
  given.FilesInSubdirectory = false;
  given.AutoRefreshLimit = 120;
  given.DisplayTextSize = 1;
  int applied = 0;
  d.ApplyOptions = [&] { ++applied; };
  d.ShowValues(given);
  EXPECT_EQ(d.Values(), given);
  EXPECT_EQ(applied, 0) << "showing a value applies nothing";
  for (const Key& k : GeneralOptionKeys::Keys()) {
    SCOPED_TRACE(k.name);
    const int v = GeneralOptionKeys::Number(given, k);
    switch (k.bind) {
      case Bind::Check: EXPECT_EQ(d.Ctl<forms::CheckBox>(k.control).Value(), v); break;
      case Bind::NumberBox: EXPECT_EQ(d.Ctl<forms::TextBox>(k.control).Text(), std::to_string(v)); break;
      case Bind::OptionGroup:
        for (int i = 0; i < static_cast<int>(k.entries.size()); ++i)
          EXPECT_EQ(d.Ctl<forms::OptionButton>(k.control, i).Value(), i == v);
        break;
    }
  }
  // The page of the tab strip a control sits on is shown before a user reaches it.
  const auto showPageOf = [&](forms::Control& control) {
    forms::Control* c = &control;
    while (c->Container() && !dynamic_cast<forms::TabStrip*>(c->Container())) c = c->Container();
    d.Ctl<forms::TabStrip>("SSTab1").UserSelectTab(c->ContainerTab());
  };
  // A click on each check box changes its option alone.
  for (const Key& k : GeneralOptionKeys::Keys()) {
    if (k.bind != Bind::Check) continue;
    SCOPED_TRACE(k.name);
    GeneralOptionValues expected = d.Values();
    GeneralOptionKeys::Number(expected, k, 1 - GeneralOptionKeys::Number(expected, k));
    forms::CheckBox& box = d.Ctl<forms::CheckBox>(k.control);
    showPageOf(box);
    box.UserClick();
    EXPECT_EQ(d.Values(), expected);
  }
  // A number typed into a number box.
  forms::TextBox& limit = d.Ctl<forms::TextBox>(GeneralOptionKeys::KeyOf("AutoRefreshLimit")->control);
  showPageOf(limit);
  limit.SelStart(0);
  limit.SelLength(static_cast<int>(limit.Text().size()));
  limit.UserType("75");
  EXPECT_EQ(d.Values().AutoRefreshLimit, 75);
  // The text size entry already chosen changes nothing; another is taken and applied at once.
  showPageOf(d.Ctl<forms::OptionButton>("optDisplayText", 1));
  d.Ctl<forms::OptionButton>("optDisplayText", 1).UserClick();
  EXPECT_EQ(applied, 0);
  d.Ctl<forms::OptionButton>("optDisplayText", 2).UserClick();
  EXPECT_EQ(d.Values().DisplayTextSize, 2);
  EXPECT_EQ(applied, 1);
  d.UnloadForm();
}

}  // namespace
