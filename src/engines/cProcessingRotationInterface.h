#pragma once
// The engine of the rotation tab of a processing worksheet: it reads the selected rows (intake →
// RotationInput), turns them, the reference plane and the worksheet's tensor about one axis or two
// chained axes (RotateSet → RotationResult), writes the rotated values into the grid's columns 15
// to 23 and the tab's labels, and draws the nets before and after rotation with their inserts.
// A datum under the cursor is found on either net and marked on both.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engines/RotationSurfaces.h"
#include "engines/cProcessingRows.h"
#include "engines/cDataRowLinks.h"
#include "engines/cProcessingRotationInterface_Data.h"
#include "engines/cRotationTabDisplay.h"
#include "engines/cTabEngineSettings.h"
#include "geometry/DirectionCosines.h"
#include "geometry/StressTensor.h"
#include "graphics/ExportSwitches.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class PictureBox;
}  // namespace forms

class cProcessingRotationInterface : public cTabEngineSettings {
 public:
  // What the result labels show (the results line takes it, formatted by RotationTexts).
  const RotationShown& ShownResult() const { return mShown; }
  cProcessingRotationInterface();
  ~cProcessingRotationInterface();
  cProcessingRotationInterface(const cProcessingRotationInterface&) = delete;
  cProcessingRotationInterface& operator=(const cProcessingRotationInterface&) = delete;

  // The grid, nets and progress bar it works on, the display of its labels and boxes, and the
  // link to its worksheet, each handed by the worksheet's view of the rotation tab.
  void TransferForm(const RotationSurfaces& surfaces, std::unique_ptr<cRotationTabDisplay> display,
                    cProcessingSheetLink& link);
  const RotationSurfaces& Surfaces() const { return mSurfaces; }

  // A datum is marked on the nets (NetHighlightData sets it; the worksheet clears it on a mouse-up).
  // A redraw while it is marked marks again the row NetHighlightData was last handed.
  bool DataHighlighted() const { return bDataHighlighted; }
  int HighlightedRow() const { return mHighlightedRow; }
  void DataHighlighted(bool v) { bDataHighlighted = v; }
  // The Index of the last ProcessRotation (0, 1, or 2 for a call that rotated nothing).
  int RotIndex() const { return intRotIndex; }

  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }
  // 0 before any rotation, 1 or 2 after the first or second rotation.
  int RotationIndex() const { return intRotationIndex; }
  // The rotation the net of rotated data shows now (0: the data as measured), as last drawn there.
  int ShownRotationIndex() const { return intShownRotationIndex; }
  int ReferencePlaneColor() const { return lngReferencePlaneColor; }

  // Vector-export switches of the next drawing.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  // The text of picture 0 to 3 made while a switch was on; another index throws
  // std::out_of_range. The second flavours have no texts of their own: always "".
  const std::string& EPSgraphic(int i) const { return EPSText.at(Slot(i)); }
  const std::string& DXFgraphic(int i) const { return DXFText.at(Slot(i)); }
  const std::string& SVGgraphic(int i) const { return SVGText.at(Slot(i)); }
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;

  // Empties and titles the rotated-data columns 15-23, results title "Rotated data".
  void FormatGrid();
  // Reads the selected rows, draws the original net, empties columns 15 to 23 and, with
  // bProcess, runs rotation 1 and (when its angle is not 0) rotation 2 again.
  void TransferData(bool bProcess);
  // Takes data made elsewhere as an intake would leave them (sets 1 and 2 start as copies; the
  // row links go to Data).
  void TakeInput(RotationInput in);
  const RotationInput& Input() const { return mInput; }
  // The grid row of each datum, kept across sorts.
  cDataRowLinks Data;
  // Set v of the data: 0 as taken in, 1 after rotation 1, 2 after rotation 2.
  const std::vector<RotationDatum>& Set(int v) const { return mSets.at(Slot(v)); }
  const RotationTensor& Tensor(int v) const { return mTensors.at(Slot(v)); }
  const TensorRegime& Regime(int v) const { return mRegimes.at(Slot(v)); }
  // The reference plane as typed (0), after rotation 1 (1) and after rotation 2 (2).
  const std::string& ReferencePlane(int v) const { return mReferencePlanes.at(Slot(v)); }

  // The texts of the tab's axis boxes (txtRotationAxis: 0 and 1 the axes of rotations 1 and 2,
  // 2 the reference plane, "PP/AAA") and angle boxes (txtRotationAngle 0 and 1, degrees),
  // handed over by the worksheet whenever they change. Out of range throws std::out_of_range.
  void AxisBox(int i, const std::string& text) { mAxisBoxes.at(Slot(i)) = text; }
  const std::string& AxisBox(int i) const { return mAxisBoxes.at(Slot(i)); }
  void AngleBox(int i, const std::string& text) { mAngleBoxes.at(Slot(i)) = text; }
  const std::string& AngleBox(int i) const { return mAngleBoxes.at(Slot(i)); }
  // The angle bars' positions (hscRotationAngle 0 and 1, whole degrees, -180 to 180), handed over
  // by the worksheet whenever they move; a rotation shows its bar's angle in its box and turns by
  // it. Out of range throws std::out_of_range.
  void AngleBar(int i, int degrees) { mAngleBars.at(Slot(i)) = degrees; }
  int AngleBar(int i) const { return mAngleBars.at(Slot(i)); }

  // One rotation (Index 0 or 1) with the axis and angle of the tab's boxes; bRotChange redraws
  // the rotated net with it. Index 2 only shows the export command.
  void ProcessRotation(int Index, bool bRotChange);
  // Redraws the original net and runs the rotations again.
  void FormResize();

  // Draws net Index (0 before, 1 after rotation) with version RotationIndex of the data.
  void RotationDrawPlot(int Index, int RotationIndex, forms::PictureBox& PctActivePic, bool bSmallNet);
  // The axis of rotation RotationIndex (0 or 1) with its small circles, on the rotated net.
  void DrawRotationAxis(int RotationIndex, forms::PictureBox& PctActivePic);

  // Plunge and azimuth under a point of net index's picture (pixels); a point outside the net
  // gives plunge -1.
  void NetCoordinates(int index, float Xcoord, float Ycoord, float& pl, float& az) const;
  // The grid row of the datum nearest to the point within TresholdDistance degrees (0: none),
  // marked on both nets.
  int ClosestDataRow(int index, float Xcoord, float Ycoord, float TresholdDistance);
  // Marks the datum of a grid row on both nets in red.
  void NetHighlightData(int index, int HighlightedDataRow);

  // The tensor to rotate: its axes (plunges held to 0..90, an azimuth outside 0..360 taken as 0;
  // no tensor has every axis 00/000) and R, from which its SHmax, Shmin and regime follow. A tensor
  // without R stores the regime index and code and leaves the regime description as it was:
  // false then.
  bool TensorToRotate(const std::optional<StressTensor>& tensor);
  // The tensor as handed in, as texts in their shortest form ("90" for "90.0/000.0").
  std::string OriginalPl(int i) const;
  std::string OriginalAz(int i) const;
  std::string OriginalSHmax() const;
  std::string OriginalShmin() const;
  const std::string& OriginalRegimeIndex() const { return mRegimes[0].RegimeIndex; }
  const std::string& OriginalRegimeWSM() const { return mRegimes[0].Regime; }
  const std::string& OriginalRegimeDetails() const { return mRegimes[0].Details; }

  // Maps the data to their grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();

  cStereonet& Net(int i) const { return *oNets.at(static_cast<std::size_t>(i)); }
  cStereonet& InsertNet() const { return *oInsertNet; }

  // Centre and radius (pixels) each net was last drawn with.
  struct NetGeometry {
    float Cx = 0, Cy = 0, Radius = 0;
  };
  const NetGeometry& Geometry(int index) const { return mGeometry.at(Slot(index)); }

 private:
  ExportSwitches mExports;
  bool bDataHighlighted = false;
  int mHighlightedRow = -1;  // grid row of the datum marked last; -1 none yet
  RotationShown mShown;
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
  bool Bound() const { return mSurfaces.Rows != nullptr; }
  // The worksheet's rows as the user left them (nullptr: none handed).
  cProcessingRows* Rows() const { return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr; }
  forms::PictureBox* Picture(int i) const;
  void WriteResult(const RotationResult& r, int Index);
  void InitialiseNetPicture(int index, forms::PictureBox& pic, bool bSmallNet);
  void DrawReferencePlane(int index, int RotationIndex, forms::PictureBox& pic);
  void DrawInserts(int Index, int v, float magnitudes[3], int tensorType, float scale);
  void MarkDatum(int index, int datum);
  // The unit vectors picking measures for set v: made when the set is taken in or rotated, so
  // that a pick costs no trigonometry per datum.
  void RefreshPickVectors(int v);

  // Per datum (from 1): the plane's pole, or the line of a type 8, then P, B and T.
  struct PickVectors {
    std::array<DirectionCosines, 4> Axis{};
  };

  std::array<std::unique_ptr<cStereonet>, 2> oNets;
  std::unique_ptr<cStereonet> oInsertNet;
  RotationSurfaces mSurfaces;
  std::unique_ptr<cRotationTabDisplay> mDisplay;
  cProcessingSheetLink* mLink = nullptr;
  int intRotationIndex = 0;
  int intShownRotationIndex = 0;
  int intRotIndex = 0;
  int lngReferencePlaneColor = 0xC0C0C0;
  float sngRotationAngle = 0;
  std::array<float, 2> sngAxisPlunges{}, sngAxisAzimuths{};

  RotationInput mInput;
  std::array<std::vector<RotationDatum>, 3> mSets{std::vector<RotationDatum>(1), std::vector<RotationDatum>(1),
                                                  std::vector<RotationDatum>(1)};
  std::array<RotationTensor, 3> mTensors{};
  std::array<TensorRegime, 3> mRegimes{};
  std::array<std::vector<PickVectors>, 3> mPickVectors;
  std::array<std::string, 3> mReferencePlanes{"00/000", "00/000", "00/000"};
  // The axis and angle boxes as the tab first shows them.
  std::array<std::string, 3> mAxisBoxes{"00/000", "00/000", "00/000"};
  std::array<std::string, 2> mAngleBoxes{"0", "0"};
  std::array<int, 2> mAngleBars{0, 0};  // as the bars first stand
  std::array<NetGeometry, 2> mGeometry{};
  NetGeometry mInsertGeometry;
  std::array<std::string, 4> EPSText, DXFText, SVGText;
  // The insert text of the net before rotation, taken while it is drawn.
  std::string mInsertText;
};
