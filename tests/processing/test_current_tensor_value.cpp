// The current-tensor value: its observers are told once per change with the new tensor, never
// for an edit that changes nothing, once at the end of a batch and not at all for a batch that
// ends where it began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "processing/cProcessingCurrentTensor.h"

namespace {

TEST(CurrentTensorValue, ObserversAreToldOncePerChangeWithTheNewTensor) {
  ScopedDecimalSeparator dot(".");
  cProcessingCurrentTensor v;
  std::vector<std::string> seen;  // R as each observer call saw it
  const int id = v.Observe([&](const cProcessingCurrentTensor& t) { seen.push_back(t.FieldText(9)); });
  struct Step {
    const char* what;
    int field;
    const char* text;
    std::vector<std::string> told;
  };
  const Step steps[] = {
      {"R given", 9, "0.50", {"0.50"}},
      {"the same R again", 9, "0.50", {"0.50"}},
      {"an axis", 1, "80/120", {"0.50", "0.50"}},
      {"another R", 9, "0.25", {"0.50", "0.50", "0.25"}},
      {"R taken away", 9, "", {"0.50", "0.50", "0.25", ""}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    v.GiveField(s.field, s.text);
    EXPECT_EQ(seen, s.told);
  }
  EXPECT_EQ(v.Revision(), 4);
  v.Forget(id);
  v.GiveField(9, "0.75");
  EXPECT_EQ(seen.size(), 4u) << "a forgotten observer was told";
}

TEST(CurrentTensorValue, ABatchTellsOnceAndOnlyWhenTheTensorChanged) {
  ScopedDecimalSeparator dot(".");
  cProcessingCurrentTensor v;
  v.GiveField(1, "80/120");
  v.GiveField(9, "0.50");
  int told = 0;
  std::string axisTold;
  v.Observe([&](const cProcessingCurrentTensor& t) {
    ++told;
    axisTold = t.FieldText(1);
  });
  {
    const cProcessingCurrentTensor::Batch outer(v);
    v.GiveField(1, "05/010");
    {
      const cProcessingCurrentTensor::Batch inner(v);
      v.GiveField(9, "0.30");
    }
    EXPECT_EQ(told, 0) << "told before the last guard went";
    v.GiveField(2, "85/190");
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(axisTold, "05/010");
  {
    // Changed and changed back: nothing to tell.
    const cProcessingCurrentTensor::Batch batch(v);
    v.GiveField(9, "0.90");
    v.GiveField(9, "0.30");
  }
  EXPECT_EQ(told, 1);
  // A whole tensor published, then the same one: one notice.
  GivenStressTensor other = v.Given();
  other.GiveField(3, "00/100");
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
    const std::string shown[] = {"",  "90" + d + "0/000" + d + "0", "00" + d + "0/000" + d + "0",
                                 "00" + d + "0/090" + d + "0", "100", "60" + d + "4", "10", "0", "0" + d + "10",
                                 "0" + d + "50", "", "0" + d + "50"};
    for (int field = 1; field <= 11; ++field) EXPECT_EQ(v.FieldText(field), shown[field]) << sep << " field " << field;
    EXPECT_FLOAT_EQ(v.Given().Given.RPrime.ShownValue(), 0.5f);
    // Read back from those texts, the tensor is the same value.
    cProcessingCurrentTensor typed;
    for (int field = 1; field <= 11; ++field) typed.GiveField(field, shown[field]);
    EXPECT_EQ(typed.Given(), v.Given()) << sep;
  }
}

}  // namespace
