#pragma once
// The values the Mohr engine works on: the current tensor it draws (MohrTensor), what its intake
// takes from the optimisation run and the method options (MohrInput) and what the diagram shows
// of them (MohrResult). The pure functions below make a result of an input; the engine's writer
// draws the result, and the worksheet's read-outs take the result, never a caption or a cell.
#include "engines/cProcessingShearInterface_Values.h"

#include <array>
#include <string>
#include <vector>

// The worksheet's current tensor as the Mohr engine draws it.
struct MohrTensor {
  // The axes of sigma 1, 2 and 3 (0 to 2) as the current tensor shows them (an axis not given
  // 00/000); the engine computes with their angles held to 0..90 and 0..360.
  std::array<StressAxis, 3> Axes{};
  // Magnitudes, in the unit of the optimisation's stresses (sigma 1 0 to 100 as the worksheet
  // shows it). A diagram is drawn for sigma 1 not 0 and sigma 1 >= sigma 2 >= sigma 3.
  // Stress unit of the magnitudes, -100 to 100.
  float Sigma1Mag = 0, Sigma2Mag = 0, Sigma3Mag = 0;
  // The stress ratio R, 0 to 1, as the current tensor shows it; none leaves the ratio in force.
  StressRatio Ratio;
};

// One circle of the diagram, in the magnitudes' unit: centre (sigma i + sigma j) / 2 on the
// normal-stress axis, radius (sigma i - sigma j) / 2.
struct MohrCircle {
  float Centre = 0, Radius = 0;  // stress unit of the magnitudes; radius >= 0
};

// What the diagram is drawn from.
struct MohrInput {
  float Sigma1Mag = 0, Sigma2Mag = 0, Sigma3Mag = 0;  // stress unit, -100 to 100, as MohrTensor
  float FrictionAngle = 0;  // initial friction angle of the failure envelope, degrees 0 to 90
  float Cohesion = 0;       // cohesion of the failure envelope, in the magnitudes' unit, >= 0
  // Per datum 1 to Count() (element 0 unused), all of one size: normal and shear stress on the
  // datum's plane and its failure point, as the result columns show them (one decimal; 0 for a
  // datum the run has no result for, N and T also 0 for a datum of no weight in the run); the
  // weight (>= 0, 0: not drawn); the fracture type (ShearFractureType) and Mohr distance (one
  // decimal) the run gave.
  // Stresses in the magnitudes' unit, -100 to 100; weight dimensionless, >= 0.
  std::vector<float> Nmag, Tmag, FailureNmag, FailureTmag, Weight;
  std::vector<int> FractureType;  // ShearFractureType code, 0 to 5
  std::vector<float> MohrDistance;  // stress unit of the magnitudes, >= -100

  int Count() const { return Nmag.empty() ? 0 : static_cast<int>(Nmag.size()) - 1; }
  // Sizes every per-datum vector to hold data 1 to n (entries kept; new ones 0).
  void Resize(int n);
  // Datum n's stresses from the run's datum (null: the run has none for it), rounded as shown.
  void TakeStresses(int n, const ShearDatumResult* run);
};

// The data the last intake read from the selected rows for the companion stereonet and the
// picking. Per datum 1 to Count (element 0 unused); the vectors grow with the data and are never
// shrunk, so only the first Count entries count.
struct MohrGridData {
  int Count = 0;                // count of data taken in, >= 0
  std::vector<int> Row;         // grid row of the datum, >= 1 (kept up to date after sorts)
  std::vector<int> RowKey;      // row key of the datum (grid column of row keys), >= 0
  std::vector<int> Type;        // data type code 1 to 12 (0 when the cell is no number)
  std::vector<int> Activation;  // activation code, >= 0 (0 when none)
  std::vector<int> Color;       // colour of the datum's symbols, 0 to 0xFFFFFF
  // Plane dip and dip direction, line plunge and azimuth.
  std::vector<float> Dip, DipDir, Plunge, Azimuth;  // degrees, 0 to 360 (dip and plunge 0 to 90)
  std::vector<float> Ppl, Bpl, Tpl;  // plunges of the P, B and T axes, degrees 0 to 90; -1 none
  std::vector<std::string> Sense;    // slip-sense code as the grid holds it
  std::vector<std::string> Id;       // the datum's Id as the grid held it at the intake
};

// A point of the diagram read at the cursor or at a datum.
struct MohrPointReading {
  // The shear stress of the sigma1-sigma3 circle in the direction of the point seen from the
  // circle's centre (the limit the point is read against). Stress unit of the magnitudes, >= 0.
  float Tlim = 0;
  // Normalised slip tendency T / N / TsMax (valid when N > 0 and TsMax > 0) and dilation tendency
  // (sigma 1 - N) / (sigma 1 - sigma 3) (valid when sigma 1 > sigma 3); 0 when not valid.
  float TsN = 0, TdN = 0;  // dimensionless, TsN 0 to 1, TdN 0 to 1 inside the outer circle
  bool HasTsN = false, HasTdN = false;
};

// Where the failure envelope cuts one circle of the diagram (diagram units, see MohrResult).
struct MohrActivationArc {
  // The discriminant of the crossing: > 0 where the envelope cuts the circle twice.
  float Crossing = 0;  // diagram units squared, any sign (> 0: two crossings)
  // The two crossings (slots 1 and 2, lower normal stress first); 0 where the envelope does not
  // cut the circle.
  std::array<float, 3> N{}, T{};  // diagram units, 0 to 100 where the envelope cuts
  // The arc of the circle above the envelope, in the drawer's degrees: from Start (270 without a
  // first crossing) to End (90 without a second).
  float Start = 0, End = 0;  // degrees of the drawer: Start 270 to 450, End -90 to 90
};

// One arc of the Mohr domains, from Start to End degrees. Its centre's normal stress is in the
// magnitudes' unit, or in diagram units where CentreInDiagramUnits; its shear stress (in the
// magnitudes' unit) is 0 where OnAxis. The radius is in diagram units.
struct MohrDomainArc {
  // Centre and radius in the units above, radius >= 0; Start and End in degrees, 0 to 400.
  float CentreN = 0, CentreT = 0, Radius = 0, Start = 0, End = 0;
  bool CentreInDiagramUnits = false, OnAxis = false;
};

struct MohrResult {
  // sigma 1 not 0 and sigma 1 >= sigma 2 >= sigma 3: the circles are drawn.
  bool Drawable = false;
  // sigma1-sigma3 (the outer circle), sigma1-sigma2, sigma2-sigma3.
  std::array<MohrCircle, 3> Circles{};
  // Failure envelope T = Cohesion + N tan(friction angle).
  float EnvelopeSlope = 0, EnvelopeCohesion = 0;  // slope tan, dimensionless, >= 0; cohesion stress unit, >= 0
  // The largest shear/normal stress ratio of the outer circle (0 when no point of it has N > 0).
  float TsMax = 0;  // dimensionless, >= 0
  // Per datum 1 to Count() (element 0 unused): the slip tendency T / N (SlipRatioValid: N > 0)
  // and the dilation tendency (sigma 1 - N) / (sigma 1 - sigma 3) (valid for sigma 1 > sigma 3).
  std::vector<float> SlipRatio, DilationTendency;  // dimensionless, >= 0; dilation 0 to 1
  std::vector<bool> SlipRatioValid;
  bool DilationValid = false;

  // The diagram as drawn (set when Drawable), in diagram units: percent of sigma 1, with the
  // three stresses moved up to put sigma 3 at 0 where it is negative.
  // The stresses sigma 1, 2 and 3 (slots 0 to 2) and the three circles, in Circles' order.
  std::array<float, 3> DiagramStress{};
  std::array<MohrCircle, 3> DiagramCircles{};
  // The envelope and the area of fault activation, drawn for sigma 3 >= 0 only: the envelope
  // runs from (0, cohesion) to (sigma 1, EnvelopeEnd).
  bool ShowsActivation = false;
  float EnvelopeEnd = 0;  // diagram units, >= 0
  // A point just inside the outer circle where the envelope's normal through the centre meets it;
  // the area is filled from it when it lies above the envelope (FillsActivation).
  float FillSeedN = 0, FillSeedT = 0;  // diagram units, 0 to 100
  bool FillsActivation = false;
  std::array<MohrActivationArc, 3> Activation{};
  // The Mohr domains: eight arcs on and about the outer circle.
  std::vector<MohrDomainArc> Domains;

  int Count() const { return SlipRatio.empty() ? 0 : static_cast<int>(SlipRatio.size()) - 1; }
};

namespace mMohr {

// The largest T/N of the circle through sigma 1 and sigma 3, sampled at every whole degree of
// its upper half.
float TsMax(float sigma1, float sigma3);
// The diagram of an input.
MohrResult Evaluate(const MohrInput& in);
// What the read-out shows for a point (N, T) of the diagram of sigma 1 and sigma 3.
MohrPointReading ReadPoint(float sigma1, float sigma3, float TsMax, float N, float T);

}  // namespace mMohr
