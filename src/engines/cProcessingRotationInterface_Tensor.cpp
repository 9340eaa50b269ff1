// The rotation tab's grid columns and the tensor to rotate as the worksheet hands it over.
#include <algorithm>
#include <stdexcept>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"

namespace pg = ProcessingGridColumns;

namespace {

struct RotatedColumn { const char* title; int width; };
// The result columns, first to last.
constexpr RotatedColumn kRotatedDataColumns[] = {{"Plane-1", 700}, {"Line-1", 660}, {"Slip-1", 560},
                                                 {"Plane-2", 730}, {"Line-2", 660}, {"Slip-2", 590},
                                                 {"SHmax", 690},   {"Shmin", 650},  {"R'", 400}};

// The loaded stress axes are at places 1 to 3, and place 0 is accepted too. The check comes before
// the cast, which would turn a negative index into a huge one.
std::size_t Axis(int i) {
  if (i < 0 || i > 3) throw std::out_of_range("stress axis index");
  return static_cast<std::size_t>(i);
}

}  // namespace

void cProcessingRotationInterface::FormatGrid() {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  // Results left in these columns would otherwise show under the new titles.
  rows->ClearResults(pg::colFirstResult, pg::colLastResult);
  ColumnLayout layout;
  layout.Hide(pg::colFirstResult, pg::colLastResult);
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) {
    // The table needs one entry for each result column, in grid order: colFirstResult + 8 takes
    // the last one, "R'".
    const RotatedColumn& column = kRotatedDataColumns[c - pg::colFirstResult];
    rows->Title(c, column.title);
    layout.Width(c, column.width);
  }
  rows->Lay(layout.Width(pg::colComments, 1100).Hide(pg::colNfailure).Hide(pg::colTfailure));
  if (mLink) {
    mLink->ActiveTitle("Rotated data");
    mLink->ColumnHeaders();
  }
}

// Loads the worksheet's tensor at place 0, and its axes at place 1 too, then classes it. With no
// tensor the three axes become 0/0 and R is empty. The answer says whether there is an R, and so
// whether the regime description was renewed.
bool cProcessingRotationInterface::TensorToRotate(const std::optional<StressTensor>& tensor) {
  for (std::size_t s = 1; s <= 3; ++s) {
    float plunge = 0.0f, azimuth = 0.0f;
    if (tensor) {
      // A plunge is held within 0 to 90, so 95 becomes 90; an azimuth below 0, or of 360 or more,
      // becomes 0.
      plunge = std::clamp(tensor->Axes[s - 1].Plunge, 0.0f, 90.0f);
      azimuth = tensor->Axes[s - 1].Azimuth;
      if (azimuth >= 360.0f || azimuth < 0.0f) azimuth = 0.0f;
    }
    mTensors[0].Pl[s] = mTensors[1].Pl[s] = plunge;
    mTensors[0].Az[s] = mTensors[1].Az[s] = azimuth;
  }
  mTensors[0].R = tensor ? tensor->R.Value : std::nullopt;
  const TensorRegime r = ClassifyTensor(mTensors[0]);
  // Copied field by field, as replacing the whole would lose the Details kept when R is missing.
  TensorRegime& held = mRegimes[0];
  // A tensor without a horizontal stress direction shows none.
  held.HasSHmax = r.HasSHmax;
  held.HasShmin = r.HasShmin;
  held.SHmax = r.SHmax;
  held.Shmin = r.Shmin;
  held.RegimeIndex = r.RegimeIndex;
  held.Regime = r.Regime;
  // A tensor without R has no regime description: the one shown stays.
  if (!mTensors[0].R) return false;
  held.Details = r.Details;
  return true;
}

std::string cProcessingRotationInterface::OriginalPl(int i) const {
  return mOrvaneMain::SingleToLocaleString(mTensors[0].Pl.at(Axis(i)));
}

std::string cProcessingRotationInterface::OriginalAz(int i) const {
  return mOrvaneMain::SingleToLocaleString(mTensors[0].Az.at(Axis(i)));
}

// Blank when there is no direction, so that none is not mistaken for an azimuth of 0.
std::string cProcessingRotationInterface::OriginalSHmax() const {
  return mRegimes[0].HasSHmax ? mOrvaneMain::SingleToLocaleString(mRegimes[0].SHmax) : "";
}

std::string cProcessingRotationInterface::OriginalShmin() const {
  return mRegimes[0].HasShmin ? mOrvaneMain::SingleToLocaleString(mRegimes[0].Shmin) : "";
}
