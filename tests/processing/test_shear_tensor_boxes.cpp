// The optimisation tab's tensor boxes and bars as a view of the current tensor: each field's one
// formatter and one parser give each other's texts back, the boxes show every change of the
// value (and only the boxes whose text changed), and a box being typed in keeps what is typed
// while it reads as the value.
#include <gtest/gtest.h>

#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/GivenStressTensor.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingCurrentTensor.h"
#include "processing/cShearTensorBoxes.h"

namespace {

struct BoxesRig {
  ScopedDecimalSeparator dot{"."};
  forms::Form form{"frmTensorBoxes"};
  ProcessingSheetViews views{form};
  cProcessingCurrentTensor tensor;
  std::unique_ptr<cShearTensorBoxes> boxes;

  BoxesRig() {
    CreateProcessingSheetControls(form);
    boxes = std::make_unique<cShearTensorBoxes>(views.shear, tensor);
  }
  const cShearTabView& shear() const { return views.shear; }
};

// Each field's text read by its parser and shown by its formatter is the text again; a value
// read from its text shows as that text.
TEST(ShearTensorBoxes, EachFieldsFormatterAndParserGiveEachOtherBack) {
  ScopedDecimalSeparator dot(".");
  struct Case {
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {"axis", "05/007"}, {"axis", "90/000"}, {"axis", "45/359"},
      {"magnitude", "100"}, {"magnitude", "60.4"}, {"magnitude", "0"}, {"magnitude", "33.33"},
      {"phi", "0.10"}, {"phi", "0.00"}, {"phi", "1.00"}, {"phi", "0.35"},
      {"r", "0.50"}, {"r", "0.00"}, {"r", "1.00"}, {"r", "0.43"},
      {"rprime", "0.50"}, {"rprime", "1.45"}, {"rprime", "3.00"}, {"rprime", "2.75"},
  };
  for (const Case& c : cases) {
    const std::string field = c.field;
    GivenStressTensor t = cProcessingShearInterface::HeldTensor(GivenStressTensor{});
    std::string shown;
    if (field == "axis") {
      t.GiveAxis(1, c.text);
      shown = cShearTensorBoxes::AxisText(cShearTensorBoxes::Shown(t), 1);
    } else if (field == "magnitude") {
      t.Given.Magnitude[0] = 100.0f;
      t.Given.Magnitude[2] = stress_text::ParseMagnitude(c.text);
      shown = cShearTensorBoxes::MagnitudeText(cShearTensorBoxes::Shown(t), 2);
    } else if (field == "phi") {
      t.Given.Phi = stress_text::ParseRatio(c.text);
      shown = cShearTensorBoxes::PhiText(cShearTensorBoxes::Shown(t));
    } else if (field == "r") {
      t.Given.R = stress_text::ParseRatio(c.text);
      shown = cShearTensorBoxes::RText(cShearTensorBoxes::Shown(t));
    } else {
      t.Given.RPrime = stress_text::ParseRegimeIndex(c.text);
      shown = cShearTensorBoxes::RPrimeText(cShearTensorBoxes::Shown(t));
    }
    EXPECT_EQ(shown, c.text) << c.field << " " << c.text;
  }
}

// A value of full precision shows as its box shows it, and the bars stand at the shown ratio.
TEST(ShearTensorBoxes, BarsStandAtTheRatioShown) {
  ScopedDecimalSeparator dot(".");
  struct Case {
    const char* r;
    const char* phi;
    const char* rPrime;
    int rBar, phiBar, rPrimeBar;
  };
  const Case cases[] = {
      {"0.5", "0.1", "1.5", 50, 10, 150},
      {"0.43", "0.35", "2.43", 43, 35, 243},
      {"", "", "", 0, -1, 0},
      {"1.7", "-0.2", "3.4", 100, 0, 300},
  };
  for (const Case& c : cases) {
    GivenStressTensor t;
    t.Given.R = stress_text::ParseRatio(c.r);
    t.Given.Phi = stress_text::ParseRatio(c.phi);
    t.Given.RPrime = stress_text::ParseRegimeIndex(c.rPrime);
    const GivenStressTensor held = cShearTensorBoxes::Shown(t);
    EXPECT_EQ(cShearTensorBoxes::RBar(held), c.rBar) << c.r;
    EXPECT_EQ(cShearTensorBoxes::PhiBar(held), c.phiBar) << c.phi;
    EXPECT_EQ(cShearTensorBoxes::RPrimeBar(held), c.rPrimeBar) << c.rPrime;
  }
}

TEST(ShearTensorBoxes, EveryChangeOfTheValueShowsInTheBoxesAndBars) {
  BoxesRig rig;
  const cShearTabView& v = rig.shear();
  rig.tensor.GiveDefault();
  EXPECT_EQ(v.txtShearSigmaOrient(1).Text(), "90/000");
  EXPECT_EQ(v.txtShearSigmaOrient(2).Text(), "00/000");
  EXPECT_EQ(v.txtShearSigmaOrient(3).Text(), "00/090");
  EXPECT_EQ(v.txtShearSigmaMag(1).Text(), "100");
  EXPECT_EQ(v.txtShearSigmaMag(2).Text(), "60.4");
  EXPECT_EQ(v.txtShearSigmaMag(3).Text(), "10");
  EXPECT_EQ(v.txtShearPhiValue(0).Text(), "0.10");
  EXPECT_EQ(v.txtShearPhiValue(1).Text(), "0.10");
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.50");
  EXPECT_EQ(v.txtShearRPrimeValue().Text(), "0.50");
  EXPECT_EQ(v.hscShearR().Value(), 50);
  EXPECT_EQ(v.hscShearRPrime().Value(), 50);
  EXPECT_EQ(v.hscShearPhi(0).Value(), 10);
  EXPECT_EQ(v.hscShearPhi(1).Value(), 10);

  rig.tensor.Edit([](GivenStressTensor& t) {
    t.GiveAxis(0, "80/120");
    t.Given.R = stress_text::ParseRatio("0.3");
    t.Given.Phi = stress_text::ParseRatio("0.25");
    t.Given.RPrime = stress_text::ParseRegimeIndex("2.30");
    t.Given.Magnitude[1] = 12.5f;
  });
  EXPECT_EQ(v.txtShearSigmaOrient(1).Text(), "80/120");
  EXPECT_EQ(v.txtShearSigmaMag(2).Text(), "12.5");
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.3");  // in the decimals the value has
  EXPECT_EQ(v.hscShearR().Value(), 30);
  EXPECT_EQ(v.txtShearPhiValue(1).Text(), "0.25");
  EXPECT_EQ(v.hscShearPhi(0).Value(), 25);
  EXPECT_EQ(v.txtShearRPrimeValue().Text(), "2.30");
  EXPECT_EQ(v.hscShearRPrime().Value(), 230);
}

// Only a box whose field shows another text is written: a box set meanwhile by another hand
// keeps its text while its field shows as before.
TEST(ShearTensorBoxes, OnlyTheBoxesWhoseTextChangedAreWritten) {
  BoxesRig rig;
  const cShearTabView& v = rig.shear();
  rig.tensor.GiveDefault();
  v.txtShearSigmaOrient(2).Text("12/345");  // typed, not applied
  rig.tensor.Edit([](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio("0.70"); });
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.70");
  EXPECT_EQ(v.txtShearSigmaOrient(2).Text(), "12/345");
  // Show writes every box.
  rig.boxes->Show();
  EXPECT_EQ(v.txtShearSigmaOrient(2).Text(), "00/000");
}

// The box being typed in keeps the text typed while it reads as the value (emptied as none); a
// text the value holds otherwise (a ratio beyond its limit) is shown at once, and the completed
// text once entered; the bar follows the value all along.
TEST(ShearTensorBoxes, TheBoxBeingTypedInKeepsItsText) {
  BoxesRig rig;
  const cShearTabView& v = rig.shear();
  rig.tensor.GiveDefault();
  auto type = [&](const char* text) {
    v.txtShearRvalue().Text(text);
    const cShearTensorBoxes::Typing typing(*rig.boxes, v.txtShearRvalue());
    // The value takes the typed R, 1.00 beyond 1, as the R box's handler gives it.
    rig.tensor.Edit([text](GivenStressTensor& t) {
      const StressRatio typed = stress_text::ParseRatio(text);
      t.Given.R = typed.Value && *typed.Value > 1.0f ? StressRatio::Fixed(1.0f, 2) : typed;
    });
  };
  type("");
  EXPECT_EQ(v.txtShearRvalue().Text(), "");
  type("0.");
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.");
  type("0.7");
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.7");
  EXPECT_EQ(v.hscShearR().Value(), 70);
  type("1.5");
  EXPECT_EQ(v.txtShearRvalue().Text(), "1.00");
  type("0.7");
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.7");
  // Entered: the value takes the text completed and the box shows it.
  rig.tensor.Edit([](GivenStressTensor& t) { t.Given.R = StressRatio::Fixed(0.7f, 2); });
  EXPECT_EQ(v.txtShearRvalue().Text(), "0.70");
  EXPECT_EQ(v.hscShearR().Value(), 70);
}

}  // namespace
