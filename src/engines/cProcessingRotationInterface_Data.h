#pragma once
// The values the rotation tab works on, and what it makes of them.
//
// RotationInput      the data taken in: per datum its orientations as read (degrees), type,
//                    weight, colour, activation, regime text, identifier and grid row, with the
//                    lineaments and the count of selected rows;
// RotationDatum      one version of a datum: plane, line, slip code, folded strike, P, B and T
//                    axes (plunge -1: none), SHmax and Shmin (-1: none);
// RotationTensor     the stress tensor to rotate: sigma 1 to 3 (index 1 to 3) and R as text;
// RotationResult     one rotation done: the rotated set, the texts of the grid's columns 15 to 23
//                    per datum, the rotated tensor with its regime and the rotated reference
//                    plane.
// MakeRotationInput, RotateSet and ClassifyTensor are pure functions of these values.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engines/TakenRow.h"
#include "engines/cDataRowLinks.h"

struct RotationIntakeOptions {
  bool Weighting = false;  // off: every datum weighs 1
  bool ColorBySubset = false;
  std::array<int, 10> SubsetColor{};  // per subset 0 to 9, colour, 32-bit BGR, 0 to 0xFFFFFF
};

struct RotationDatum {
  float Dip = 0, DipDir = 0, Plunge = 0, Azimuth = 0;  // degrees, 0 to 90 and 0 to 360
  std::string Sense;
  float Strike = 0;  // dip direction + 90, degrees, folded into 0 to below 180
  float Ppl = -1, Paz = 0, Bpl = -1, Baz = 0, Tpl = -1, Taz = 0;  // degrees, 0 to 90 (-1 none), 0 to 360
  float SHmax = -1, Shmin = -1;  // azimuths, degrees, 0 to 360; -1 none
  bool HasAxes() const { return Ppl >= 0 && Bpl >= 0 && Tpl >= 0; }
};

struct RotationDatumInfo {
  int Type = 0;  // data type code, 1 to 12
  float Weight = 1;  // dimensionless, >= 0
  int Color = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF
  int Activation = 0;  // activation type code, 0 to 3
  std::string Regime;  // column 34 as read
  std::string Id;      // column 3 as read
};

struct RotationInput {
  std::vector<RotationDatumInfo> Info{RotationDatumInfo{}};  // 1..Count()
  std::vector<RotationDatum> Data{RotationDatum{}};          // the original set, 1..Count()
  cDataRowLinks Rows;
  std::vector<float> LineamentAzimuths, LineamentLengths;  // from 0; degrees 0 to 360, length >= 0
  int SelectedCount = 0;  // count of selected rows, >= 0
  int Failures = 0;  // count of steps that failed (a beep each), >= 0
  int Count() const { return static_cast<int>(Data.size()) - 1; }
};

// Reads the selected rows (as TakenRows takes them from the worksheet's rows) into the original set. Lineaments (types 11 and 12) go to their own lists; a row whose type is not a number counts
// as selected and is not taken.
RotationInput MakeRotationInput(const std::vector<TakenRow>& rows, const RotationIntakeOptions& options);

// The same intake one row at a time, for a reader that does not keep the rows: Add each row in
// grid order, then Take the input (once).
class RotationInputBuilder {
 public:
  // expectedRows: room made at once for that many data.
  explicit RotationInputBuilder(const RotationIntakeOptions& options, std::size_t expectedRows = 0);
  void Add(const TakenRow& row);
  RotationInput Take() { return std::move(mInput); }

 private:
  RotationIntakeOptions mOptions;
  RotationInput mInput;
  int mMinor = 0;  // the minor index of the last row with a numeric working index
};

// Whole degrees (halves to even) as "dd/ddd": 05/120.
std::string FormattedOrientation(float dip, float direction);

struct RotationTensor {
  std::array<float, 4> Pl{}, Az{};  // sigma 1 to 3 at 1 to 3, degrees, 0 to 90 and 0 to 360
  std::optional<float> R;           // dimensionless, 0 to 1; none when not given
};

struct TensorRegime {
  bool HasSHmax = false, HasShmin = false;
  float SHmax = 0, Shmin = 0;  // azimuths, degrees, 0 to below 180
  std::string RegimeIndex, Regime, Details;
};
// The regime of a tensor with the index of its class (R not used for the index).
TensorRegime ClassifyTensor(const RotationTensor& t);

struct RotationStep {
  int Index = 0;  // rotation index, 0 or 1: rotation 1, rotation 2
  float AxisPl = 0, AxisAz = 0;  // degrees, 0 to 90 and 0 to 360
  float Angle = 0;  // degrees, -360 to 360, clockwise looking down the axis
};

struct RotatedCells {
  std::string Plane, Line, Slip;       // columns 15 to 17 (rotation 1) or 18 to 20 (rotation 2)
  std::string SHmax, Shmin, RPrime;    // columns 21 to 23
  bool ClearAxes = false;              // code "XX": columns 25 to 34 emptied
};

struct RotationResult {
  std::vector<RotationDatum> Set{RotationDatum{}};
  std::vector<RotatedCells> Cells{RotatedCells{}};
  RotationTensor Tensor;
  TensorRegime Regime;
  std::string ReferencePlane;  // formatted
};

// What the tab's result labels show: the count of the last intake and the tensor, regime and
// reference plane of the last rotation. A part not yet made stays unset.
struct RotationShown {
  bool Counted = false;  // an intake was made
  int Count = 0;         // selected rows the last intake read, >= 0
  bool Rotated = false;  // a rotation was made
  RotationTensor Tensor;
  TensorRegime Regime;
};

// The label texts of the results, formatted in this one place: the writer shows them and the
// results line takes them. "" for a part not yet made.
struct RotationResultTexts {
  std::string Count;
  std::array<std::string, 3> Axes;  // sigma 1 to 3 as "PP/AAA"
  std::string RPrime, SHmax, Shmin, Regime, RegimeWords;
};
RotationResultTexts RotationTexts(const RotationShown& shown);

// One rotation of the source set (the original for rotation 1, set 1 for rotation 2), its
// tensor and its reference plane ("dd/ddd") about the step's axis by its angle (degrees,
// clockwise looking down the axis). The data are classed with R 0.5, the tensor with its own R.
RotationResult RotateSet(const RotationInput& in, const std::vector<RotationDatum>& source,
                         const RotationTensor& tensor, const std::string& referencePlane, const RotationStep& step);

// The plane strikes of the data of types 1 to 7 of a set, with their weights (from 1).
void RoseStrikes(const RotationInput& in, const std::vector<RotationDatum>& set, std::vector<float>& strikes,
                 std::vector<float>& weights);
