// The README's and the guide's walk through the two-site sample, click for click as they write it:
// only the first site ticked, Optimize, Next seven times (the normal-faulting tensor), Previous
// once, then only the data it rejected ticked and Optimize (the strike-slip tensor). The axes read
// from the tab's boxes lie within the degrees the docs state of the tensors
// scripts/make-two-sites-sample.py made the faults with.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Journey.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

struct Axis {
  double plunge, azimuth;
};

struct Tensor {
  Axis sigma[3];
  double r;
};

// The tensors of scripts/make-two-sites-sample.py.
constexpr Tensor kNormal{{{88, 170}, {1, 2}, {2, 92}}, 0.4};
constexpr Tensor kStrikeSlip{{{4, 132}, {84, 260}, {5, 42}}, 0.5};

// The degrees the docs state: the walk-through recovers each axis within these.
constexpr double kNormalDegrees = 3.0, kStrikeSlipDegrees = 3.0, kRatio = 0.05;
// The boxes show whole degrees: an axis read back may lie a hair past a whole-degree bound.
constexpr double kReading = 0.05;

// The angle between two axes (lines, not vectors), in degrees.
double AngleBetween(Axis a, Axis b) {
  auto v = [](Axis x) {
    const double p = x.plunge * M_PI / 180, az = x.azimuth * M_PI / 180;
    return std::array<double, 3>{std::cos(p) * std::sin(az), std::cos(p) * std::cos(az), -std::sin(p)};
  };
  const auto u = v(a), w = v(b);
  const double c = std::abs(u[0] * w[0] + u[1] * w[1] + u[2] * w[2]);
  return std::acos(std::min(1.0, c)) * 180 / M_PI;
}

class TwoSitesWalkJourney : public Journey {
 protected:
  // The tensor the optimisation tab's boxes show ("86/192" and "0.39").
  Tensor Shown(const frmOrvaneProcessingSheet& p) const {
    Tensor t{};
    for (int i = 0; i < 3; ++i) {
      const QStringList parts = Text(p, "txtShearSigmaOrient", i + 1).split('/');
      EXPECT_EQ(parts.size(), 2) << Text(p, "txtShearSigmaOrient", i + 1).toStdString();
      if (parts.size() == 2) t.sigma[i] = {parts[0].toDouble(), parts[1].toDouble()};
    }
    t.r = Text(p, "txtShearRvalue").toDouble();
    return t;
  }
  void ExpectNear(const Tensor& shown, const Tensor& made, double degrees) const {
    std::string axes;
    for (int i = 0; i < 3; ++i)
      axes += " " + std::to_string(static_cast<int>(shown.sigma[i].plunge)) + "/" + std::to_string(static_cast<int>(shown.sigma[i].azimuth)) +
              " (" + std::to_string(AngleBetween(shown.sigma[i], made.sigma[i])) + ")";
    SCOPED_TRACE("shown" + axes + " R " + std::to_string(shown.r));
    RecordProperty("tensor", "shown" + axes + " R " + std::to_string(shown.r));
    for (int i = 0; i < 3; ++i)
      EXPECT_LE(AngleBetween(shown.sigma[i], made.sigma[i]), degrees + kReading)
          << "sigma " << i + 1 << " shown " << shown.sigma[i].plunge << "/" << shown.sigma[i].azimuth;
    EXPECT_NEAR(shown.r, made.r, kRatio);
  }
};

}  // namespace

TEST(TwoSitesWalkAngles, AxesAreLinesWhateverTheirSense) {
  EXPECT_NEAR(AngleBetween({0, 10}, {0, 190}), 0.0, 1e-6);
  EXPECT_NEAR(AngleBetween({90, 0}, {0, 0}), 90.0, 1e-6);
  EXPECT_NEAR(AngleBetween({10, 100}, {20, 100}), 10.0, 1e-6);
}

TEST_F(TwoSitesWalkJourney, BothTensorsOfTheFirstSiteAsTheDocsWalkThrough) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  const std::string path = Path("two-sites.ovx");
  std::filesystem::copy_file(std::filesystem::path(ORVANE_EXAMPLES) / "two-sites.ovx", path,
                             std::filesystem::copy_options::overwrite_existing);
  Start(path);
  // 1. Tools > Processing Worksheet: both sites come ticked.
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* opened = ProcessingSheet();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    ASSERT_TRUE(NodeTicked(p, "tvwSubsetManager", key)) << key;
  // The nodes the docs name, as the tree shows them.
  auto& tree = p.Ctl<forms::TreeView>("tvwSubsetManager");
  EXPECT_EQ(QString::fromStdString(tree.Node("Set1")->Text()).trimmed(), "1 Les Gets quarry");
  EXPECT_EQ(QString::fromStdString(tree.Node("Set2")->Text()).trimmed(), "2 Taninges road cut");
  EXPECT_EQ(QString::fromStdString(tree.Node("Subset1,0")->Text()).trimmed(), "1,0");
  EXPECT_EQ(QString::fromStdString(tree.Node("Subset1,9")->Text()).trimmed(), "1,9");
  // 2. The second site unticked: the first site's 150 faults alone.
  TickNode(p, "tvwSubsetManager", "Set2");
  // 3. The R. Optim. tab, Optimize.
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  EXPECT_EQ(Text(p, "lblShearDataAfterSeparationValue"), "150");
  Click(p, "cmdSigmaOptimize", 0);
  // 4. Next seven times: the normal-faulting tensor.
  for (int i = 0; i < 7; ++i) Click(p, "cmdShearNextSeparation", 0);
  ExpectNear(Shown(p), kNormal, kNormalDegrees);
  // 5. Previous once; the rejected data (index 1,9) alone ticked; Optimize: the strike-slip tensor.
  Click(p, "cmdShearPreviousSeparation", 0);
  TickNode(p, "tvwSubsetManager", "Subset1,0");
  TickNode(p, "tvwSubsetManager", "Subset1,9");
  Click(p, "cmdSigmaOptimize", 0);
  ExpectNear(Shown(p), kStrikeSlip, kStrikeSlipDegrees);
  Shot(p, "strike-slip");
}
