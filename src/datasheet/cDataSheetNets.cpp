#include "datasheet/cDataSheetNets.h"

#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"

cDataSheetNets::cDataSheetNets() = default;
cDataSheetNets::~cDataSheetNets() = default;

cStereoDataSheet& cDataSheetNets::MakeDrawer() {
  if (!drawer_) drawer_ = std::make_unique<cStereoDataSheet>();
  return *drawer_;
}

void cDataSheetNets::MakeOptionsDialog(const std::function<void(frmDialog_StereoOptions&)>& wire) {
  if (options_) return;
  options_ = std::make_unique<frmDialog_StereoOptions>();
  wire(*options_);
}

void cDataSheetNets::MakePropertiesDialog(const std::function<void(frmDialog_StereoProperties&)>& wire) {
  if (properties_) return;
  properties_ = std::make_unique<frmDialog_StereoProperties>();
  wire(*properties_);
}

void cDataSheetNets::UnloadDialogs() {
  if (options_ && options_->IsLoaded()) options_->UnloadForm();
  optionsLoaded_ = false;
  if (properties_ && properties_->IsLoaded()) properties_->UnloadForm();
  propertiesLoaded_ = false;
}
