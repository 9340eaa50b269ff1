/*
 * Holds the data of the rose diagrams and prepares the grid for their results. TransferForm
 * supplies the surfaces and the sheet link, Data takes over an intake and finds which subsets have
 * data, and Options reweights the lists already held. Several methods reach the grid through
 * Rows(), and without one they return and change nothing.
 */
#include "engines/cProcessingRosesInterface.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"

cProcessingRosesInterface::cProcessingRosesInterface()
    : oRoseStereonet(std::make_unique<cStereonet>()),
      oFunctions(std::make_unique<cOrvaneFunctions>()),
      oSub(std::make_unique<cOrvaneSub>()) {}

cProcessingRosesInterface::~cProcessingRosesInterface() = default;

void cProcessingRosesInterface::TransferForm(const RoseSurfaces& surfaces, cProcessingSheetLink& link) {
  mSurfaces = surfaces;
  // Only the address is kept, so the link must outlive its use by this object.
  mLink = &link;
}

cProcessingRows* cProcessingRosesInterface::Rows() const {
  // Asked anew at each call, so that a change of the current rows is followed.
  return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr;
}

void cProcessingRosesInterface::Options(const ProcessingOptionValues& o) {
  cTabEngineSettings::Options(o);
  // The lists are reweighted in place, so a changed weighting option needs no new intake.
  for (cDataWeights* list : {&mData.Planes.W, &mData.Lines.W, &mData.Pitches.W, &mData.Rakes.W, &mData.Axes.W})
    list->Reweight(mMethodOptions.WeightingMode, mMethodOptions.Weighting);
}

std::string cProcessingRosesInterface::EPSgraphic2(int i) const {
  (void)EPSText.at(Slot(i));
  return "";
}

std::string cProcessingRosesInterface::DXFgraphic2(int i) const {
  (void)DXFText.at(Slot(i));
  return "";
}

void cProcessingRosesInterface::FormResize(int Gr) {
  ProcessRoses(bAdjustSection, true, Gr);
}

void cProcessingRosesInterface::FormatGrid() {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  namespace pg = ProcessingGridColumns;
  ColumnLayout layout;
  struct Title { int col; const char* text; int width; };
  for (const Title& t : {Title{pg::colStrike, "Strike dir.", 900}, Title{pg::colPitch, "Pitch angle", 1000},
                         Title{pg::colRake, "Rake angle", 1100}, Title{pg::colApparentDip, "Apparent dip", 1200}}) {
    rows->Title(t.col, t.text);
    layout.Width(t.col, t.width);
  }
  layout.Hide(pg::colApparentDip + 1, pg::colLastResult).Width(pg::colComments, 4000);
  rows->Lay(layout.Hide(pg::colNfailure).Hide(pg::colTfailure));
  // The link is null until TransferForm has run; the columns are laid out without it.
  if (mLink) {
    mLink->ActiveTitle("");
    mLink->ColumnHeaders();
  }
}

void cProcessingRosesInterface::Data(RoseInput in) {
  mData = std::move(in);
  intRoseSubsets = 0;
  for (std::size_t k = 0; k < 10; ++k) {
    // A subset takes part when it holds at least one datum: counts of 4, 0 and 7 with the rest 0
    // give two subsets.
    bSubsetForRose[k] = mData.SubsetDataCount[k] > 0;
    if (bSubsetForRose[k]) ++intRoseSubsets;
  }
  // Without roses by subset there is a single rose, whatever was counted above; the flags of the
  // subsets stay as found.
  if (!mSettings.Rose.RoseBySubset) intRoseSubsets = 1;
  for (int k = 0; k <= 9; ++k) RoseSubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
}

// Brings the stored row numbers of all six lists up to date with the grid, which is needed once
// its rows have moved.
void cProcessingRosesInterface::RefreshDataRowIndex() {
  const cProcessingRows* rows = Rows();
  if (!rows) return;
  mData.Planes.Rows.Refresh(*rows);
  mData.Lines.Rows.Refresh(*rows);
  mData.Currents.Rows.Refresh(*rows);
  mData.Axes.Rows.Refresh(*rows);
  mData.Pitches.Rows.Refresh(*rows);
  mData.Rakes.Rows.Refresh(*rows);
}

// Gives the distance from the centre of an equal-area net of radius 1 for a plunge in degrees: 0
// gives 1, 30 gives about 0.707 and 90 gives 0.
float cProcessingRosesInterface::NetProjection(float angle) const {
  return static_cast<float>(std::sqrt(1.0 - std::sin(oFunctions->RAD(angle))));
}
