// The option declarations against the windows that show them: every control a declaration binds
// to exists in its window with the kind its binding reads, every caption it declares is read
// there, and a declared default is what a window shows before anything is loaded.
#include <gtest/gtest.h>

#include <string>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/MemorySettingsStore.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmDialog_ProcessingOptions.h"

namespace {

using PK = ProcessingOptionKeys::Bind;

bool IsKind(forms::Control* c, PK bind) {
  switch (bind) {
    case PK::Check: return dynamic_cast<forms::CheckBox*>(c) != nullptr;
    case PK::OptionPair: return dynamic_cast<forms::OptionButton*>(c) != nullptr;
    case PK::List: return dynamic_cast<forms::ComboBox*>(c) != nullptr;
    case PK::Bar: return dynamic_cast<forms::VScrollBar*>(c) != nullptr;
    case PK::EntryBox:
    case PK::TypedBox: return dynamic_cast<forms::TextBox*>(c) != nullptr;
    case PK::Caption: return dynamic_cast<forms::Label*>(c) != nullptr;
    case PK::None: return false;
  }
  return false;
}

std::string CaptionOf(forms::Control* c) {
  if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
  if (auto* b = dynamic_cast<forms::CheckBox*>(c)) return b->Caption();
  if (auto* o = dynamic_cast<forms::OptionButton*>(c)) return o->Caption();
  return {};
}

TEST(OptionDeclarations, EveryProcessingOptionsControlExistsShowsItsCaptionAndTheDefault) {
  ScopedDecimalSeparator dot{"."};
  frmDialog_ProcessingOptions d;
  const ProcessingOptionValues defaults;
  int bound = 0;
  for (const ProcessingOptionKeys::Key& k : ProcessingOptionKeys::Keys()) {
    SCOPED_TRACE(k.name);
    if (k.controls[0].bind == PK::None) {
      EXPECT_EQ(std::string(k.name), "ShearFctMax") << "the one option without a control";
      continue;
    }
    ++bound;
    // The caption is what a control of the window reads.
    bool captioned = false;
    for (forms::Control* c : d.Controls())
      captioned = captioned || (*k.caption && CaptionOf(c) == k.caption);
    EXPECT_TRUE(captioned) << k.caption;
    for (const ProcessingOptionKeys::Control& c : k.controls) {
      if (c.bind == PK::None) continue;
      for (int index : c.index) {
        if (index == ProcessingOptionKeys::kNoTwin) continue;
        forms::Control* control = d.Find(c.name, index);
        ASSERT_NE(control, nullptr) << c.name << "(" << index << ")";
        EXPECT_TRUE(IsKind(control, c.bind)) << c.name << "(" << index << ")";
      }
    }
    // Before anything is loaded the window shows the default, as the stored text gives it.
    const ProcessingOptionKeys::Control& first = k.controls[0];
    forms::Control* c = d.Find(first.name, first.index[0]);
    switch (first.bind) {
      case PK::Check:
        EXPECT_EQ(static_cast<forms::CheckBox*>(c)->Value() == 1, ProcessingOptionKeys::Number(defaults, k) != 0);
        break;
      case PK::List:
        EXPECT_EQ(static_cast<forms::ComboBox*>(c)->ListIndex(), ProcessingOptionKeys::Number(defaults, k) - k.lo);
        break;
      case PK::TypedBox:
        EXPECT_EQ(static_cast<forms::TextBox*>(c)->Text(), ProcessingOptionKeys::Text(defaults, k));
        break;
      case PK::Bar:
        EXPECT_EQ(static_cast<forms::VScrollBar*>(c)->Value(),
                  static_cast<int>(ProcessingOptionKeys::Number(defaults, k) * k.scale + 0.5));
        break;
      default: break;
    }
  }
  EXPECT_EQ(bound, ProcessingOptionKeys::kKeys - 1);
}

TEST(OptionDeclarations, EveryGraphicOptionsControlExistsWithTheKindItsBindingReads) {
  frmDialog_ProcessingGraphicOptions d;
  int bound = 0;
  for (const GraphicOptionKeys::Option& o : GraphicOptionKeys::Options()) {
    SCOPED_TRACE(o.name);
    for (const GraphicOptionKeys::Control& c : o.controls) {
      if (c.bind == GraphicOptionKeys::Bind::None) continue;
      ++bound;
      forms::Control* control = d.Find(c.name, c.index);
      ASSERT_NE(control, nullptr) << c.name << "(" << c.index << ")";
      switch (c.bind) {
        case GraphicOptionKeys::Bind::Check: EXPECT_NE(dynamic_cast<forms::CheckBox*>(control), nullptr); break;
        case GraphicOptionKeys::Bind::Option:
          EXPECT_NE(dynamic_cast<forms::OptionButton*>(control), nullptr);
          EXPECT_NE(d.Find(c.name, 1 - c.index), nullptr) << "its pair";
          break;
        case GraphicOptionKeys::Bind::List: EXPECT_NE(dynamic_cast<forms::ComboBox*>(control), nullptr); break;
        case GraphicOptionKeys::Bind::Colour: EXPECT_NE(dynamic_cast<forms::CommandButton*>(control), nullptr); break;
        case GraphicOptionKeys::Bind::None: break;
      }
    }
  }
  // The options without a control: the default colouring switch and the rose order (both set by
  // other commands), and the counting scale (no control in this window).
  int unbound = 0;
  for (const GraphicOptionKeys::Option& o : GraphicOptionKeys::Options())
    if (o.controls[0].bind == GraphicOptionKeys::Bind::None) ++unbound;
  EXPECT_EQ(unbound, 3);
  EXPECT_GT(bound, GraphicOptionKeys::kCount);
}

// The stress separation window stores its parameters again under its own names in ShearOptions,
// as one batch in its order; the maximum function value is read back from there.
TEST(OptionDeclarations, TheSeparationStoresItsParametersUnderItsOwnNames) {
  ScopedDecimalSeparator dot{"."};
  ProcessingOptionValues v;
  v.UseSlipSense = {false, true, false, true};
  v.ShearCOH = 2.5f;
  v.ShearIFA = 30;
  v.ShearFctMax = 12.5f;
  v.FctVariabilityPercent = 15;
  MemorySettingsStore store;
  ProcessingOptionKeys::WriteSeparation(v, store, "Orvane");
  const std::vector<std::pair<std::string, std::string>> expected{
      {"UseSlipSense", "False"}, {"UseSlipSenseForC", "True"}, {"UseSlipSenseForP", "False"},
      {"UseSlipSenseForS", "True"}, {"ShearCOH", "2.5"},        {"ShearIFA", "30"},
      {"ShearFctMax", "12.5"},   {"FctVariabilityPercent", "15"}};
  EXPECT_EQ(store.GetAllSettings("Orvane", "ShearOptions"), expected);
  EXPECT_TRUE(store.GetAllSettings("Orvane", "ProcessingOptions").empty());
  ProcessingOptionValues read;
  ProcessingOptionKeys::Read(read, store, "Orvane");
  EXPECT_FLOAT_EQ(read.ShearFctMax, 12.5f);
}

}  // namespace
