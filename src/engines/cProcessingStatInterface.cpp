/*
 * Keeps the statistics engine's settings, limiting angles and result texts in step with what the
 * tab shows. TransferForm binds the surfaces and the link; until Rows is set there, setters still
 * store their values, but the limit-control and result events stay silent. Pane 1 works on the
 * lines, pane 0 on planes or lineaments, as the tab's choices decide at each call.
 */
#include "engines/cProcessingStatInterface.h"

#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"

cProcessingStatInterface::cProcessingStatInterface()
    : oStatNet{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()},
      oFunctions(std::make_unique<cOrvaneFunctions>()),
      oSub(std::make_unique<cOrvaneSub>()),
      oStat(std::make_unique<cOrvaneStat>()) {}

cProcessingStatInterface::~cProcessingStatInterface() = default;

void cProcessingStatInterface::TransferForm(const StatSurfaces& surfaces, cProcessingSheetLink& link) {
  // The surfaces are copied, but the link is kept by address, so the worksheet must outlive its
  // use here.
  mSurfaces = surfaces;
  mLink = &link;
}

forms::PictureBox* cProcessingStatInterface::Picture(int pane) const {
  if (!mSurfaces.Rows || (pane != 0 && pane != 1)) return nullptr;
  return mSurfaces.Pictures[Pane(pane)];
}

void cProcessingStatInterface::ApplyWeighting() {
  intWeightingMode = mMethodOptions.WeightingMode;
  bWeighting = mMethodOptions.Weighting;
  mData.Planes.W.Reweight(intWeightingMode, bWeighting);
  mData.Lines.W.Reweight(intWeightingMode, bWeighting);
}

std::string cProcessingStatInterface::EPSgraphic2(int i) const {
  (void)strEPSGraphic.at(Pane(i));
  return "";
}

std::string cProcessingStatInterface::DXFgraphic2(int i) const {
  (void)strDXFGraphic.at(Pane(i));
  return "";
}

void cProcessingStatInterface::Subsets(int index, int n) {
  // A negative index becomes a huge unsigned one, so at() throws before anything changes.
  intSubsets.at(Pane(index)) = n;
  if (n == 0) bSeparationDone.at(Pane(index)) = false;
}

void cProcessingStatInterface::SetLimitControls(bool enabled) {
  if (!mSurfaces.Rows) return;
  LimitControlsEnabled(enabled);
}

void cProcessingStatInterface::LimitAngle(float v) {
  // Stored even when a ticked cone box leaves the active angles alone.
  mSettings.Stat.LimitAngle = v;
  if (mTab.MeanConeAngle[0] || mTab.MeanConeAngle[1]) return;
  auto apply = [&](int count, float& active) {
    // An empty list isn't few: it takes v.
    const bool few = count == 1 || count == 2;
    SetLimitControls(!few);
    active = few ? 0.0f : v;
  };
  // Both calls set the same controls, so planes go last to decide. With v = 30, 2 lines and 10
  // planes, lines get 0, planes 30, and the controls end enabled.
  apply(mData.Lines.Count(), sngLimitAngleLines);
  apply(mData.Planes.Count(), sngLimitAnglePlanes);
}

bool cProcessingStatInterface::LineamentMode() const { return mTab.Lineaments; }

int cProcessingStatInterface::ListIndex(int pane) const {
  return pane == 0 || pane == 1 ? mTab.SubsetList[Pane(pane)] : 0;
}

StatList& cProcessingStatInterface::PaneList(int pane) {
  if (pane == 1) return mData.Lines;
  return LineamentMode() ? mData.Lineaments : mData.Planes;
}

const StatList& cProcessingStatInterface::PaneData(int pane) const {
  if (pane == 1) return mData.Lines;
  return LineamentMode() ? mData.Lineaments : mData.Planes;
}

void cProcessingStatInterface::SetResults(int pane, const std::string& text) {
  mResultsTexts.at(static_cast<std::size_t>(pane)) = text;
  if (!mSurfaces.Rows) return;
  ResultsShown(pane, text);
}

void cProcessingStatInterface::FormResize() {
  for (int p : {0, 1}) {
    if (ListIndex(p) == 0) DrawStatisticsNet(p);
    else DrawSeparationNet(p);
  }
}
