/*
 * Sets up the rotation tab's engine, binds it to the surfaces, display and worksheet link handed
 * over, and redraws everything after a resize. TransferForm has to come first: without bound rows
 * FormResize returns at once and RefreshDataRowIndex does nothing. A resize draws the unrotated
 * net, then runs rotation 1 before rotation 2.
 */
#include "engines/cProcessingRotationInterface.h"

#include <stdexcept>

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "engines/cProcessingRows.h"
#include "platform/forms/PictureBox.h"

cProcessingRotationInterface::cProcessingRotationInterface()
    : oNets{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()},
      oInsertNet(std::make_unique<cStereonet>()) {}

// Defined here, where cStereonet is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
cProcessingRotationInterface::~cProcessingRotationInterface() = default;

void cProcessingRotationInterface::TransferForm(const RotationSurfaces& surfaces,
                                                std::unique_ptr<cRotationTabDisplay> display,
                                                cProcessingSheetLink& link) {
  mSurfaces = surfaces;
  mDisplay = std::move(display);
  mLink = &link;
}

forms::PictureBox* cProcessingRotationInterface::Picture(int i) const {
  return i >= 0 && i < static_cast<int>(mSurfaces.Pictures.size()) ? mSurfaces.Pictures[Slot(i)] : nullptr;
}

std::string cProcessingRotationInterface::EPSgraphic2(int i) const {
  EPSText.at(Slot(i));
  return "";
}

std::string cProcessingRotationInterface::DXFgraphic2(int i) const {
  DXFText.at(Slot(i));
  return "";
}

void cProcessingRotationInterface::RefreshDataRowIndex() {
  if (const cProcessingRows* rows = Rows()) Data.Refresh(*rows);
}

void cProcessingRotationInterface::FormResize() {
  if (!Bound()) return;
  if (mDisplay) mDisplay->ShowWorksheet();
  if (forms::PictureBox* before = Picture(0)) RotationDrawPlot(0, 0, *before, false);
  ProcessRotation(0, false);
  ProcessRotation(1, false);
  int second = 0;
  // The angle is rounded before the test, so "0.4" counts as no second rotation.
  const std::string& angle = mAngleBoxes[1];
  if (mOrvaneMain::IsNumericText(angle))
    second = static_cast<int>(mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(angle)), 0));
  if (second != 0) ProcessRotation(1, true);
}
