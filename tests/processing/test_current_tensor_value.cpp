// The current-tensor value: its observers are told once per change with the new tensor, never
// for an edit that changes nothing, once at the end of a batch and not at all for a batch that
// ends where it began.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "processing/cProcessingCurrentTensor.h"
#include "support/TensorTexts.h"

namespace {

TEST(CurrentTensorValue, ObserversAreToldOncePerChangeWithTheNewTensor) {
  ScopedDecimalSeparator dot(".");
  cProcessingCurrentTensor v;
  std::vector<std::string> seen;  // R as each observer call saw it
  const int id = v.Observe([&](const cProcessingCurrentTensor& t) { seen.push_back(t.Given().RText()); });
  struct Step {
    const char* what;
    std::function<void(GivenStressTensor&)> edit;
    std::vector<std::string> told;
  };
  auto r = [](const char* text) { return [text](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio(text); }; };
  const Step steps[] = {
      {"R given", r("0.50"), {"0.50"}},
      {"the same R again", r("0.50"), {"0.50"}},
      {"an axis", [](GivenStressTensor& t) { t.GiveAxis(0, "80/120"); }, {"0.50", "0.50"}},
      {"another R", r("0.25"), {"0.50", "0.50", "0.25"}},
      {"R taken away", r(""), {"0.50", "0.50", "0.25", ""}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    v.Edit(s.edit);
    EXPECT_EQ(seen, s.told);
  }
  EXPECT_EQ(v.Revision(), 4);
  v.Forget(id);
  v.Edit(r("0.75"));
  EXPECT_EQ(seen.size(), 4u) << "a forgotten observer was told";
}

TEST(CurrentTensorValue, ABatchTellsOnceAndOnlyWhenTheTensorChanged) {
  ScopedDecimalSeparator dot(".");
  cProcessingCurrentTensor v;
  auto axis = [&v](std::size_t k, const char* text) { v.Edit([&](GivenStressTensor& t) { t.GiveAxis(k, text); }); };
  auto r = [&v](const char* text) { v.Edit([&](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio(text); }); };
  axis(0, "80/120");
  r("0.50");
  int told = 0;
  std::string axisTold;
  v.Observe([&](const cProcessingCurrentTensor& t) {
    ++told;
    axisTold = t.Given().AxisText(0);
  });
  {
    const cProcessingCurrentTensor::Batch outer(v);
    axis(0, "05/010");
    {
      const cProcessingCurrentTensor::Batch inner(v);
      r("0.30");
    }
    EXPECT_EQ(told, 0) << "told before the last guard went";
    axis(1, "85/190");
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(axisTold, "05/010");
  {
    // Changed and changed back: nothing to tell.
    const cProcessingCurrentTensor::Batch batch(v);
    r("0.90");
    r("0.30");
  }
  EXPECT_EQ(told, 1);
  // A whole tensor published, then the same one: one notice.
  GivenStressTensor other = v.Given();
  other.GiveAxis(2, "00/100");
  v.Publish(other);
  v.Publish(other);
  EXPECT_EQ(told, 2);
  EXPECT_EQ(v.Given(), other);
}

// The default tensor shows as the tab's boxes have always shown it, with either decimal sign.
TEST(CurrentTensorValue, TheDefaultTensorReadsAsTheTabShowsIt) {
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator separator(sep);
    const std::string d = sep;
    cProcessingCurrentTensor v;
    v.GiveDefault();
    const TensorTexts shown{{"90" + d + "0/000" + d + "0", "00" + d + "0/000" + d + "0", "00" + d + "0/090" + d + "0"},
                            {"100", "60" + d + "4", "10"},
                            "0",
                            "0" + d + "10",
                            "0" + d + "50",
                            "0" + d + "50"};
    EXPECT_EQ(TextsOf(v.Given()), shown) << sep;
    EXPECT_FLOAT_EQ(v.Given().Given.RPrime.ShownValue(), 0.5f);
    // Read back from those texts, the tensor is the same value.
    cProcessingCurrentTensor typed;
    typed.Edit([&shown](GivenStressTensor& t) { GiveTexts(t, shown); });
    EXPECT_EQ(typed.Given(), v.Given()) << sep;
  }
}

}  // namespace
