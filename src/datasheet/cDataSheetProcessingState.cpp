// The processing worksheet as its data worksheet holds it: its making, the node properties of
// the subset tree handed to it and taken back from it, the options it reads, and the handlers
// of its events.
#include "datasheet/cDataSheetProcessingState.h"

#include <cmath>
#include <string>

#include "datasheet/cDataSheetProcessingLink.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

using namespace forms;

cDataSheetProcessingState::cDataSheetProcessingState(cDataSheetProcessingStateLink& ws) : ws_(ws) {}

// Release detaches the sheet while link_ still exists; plain member destruction would destroy the
// sheet with the link still set in it.
cDataSheetProcessingState::~cDataSheetProcessingState() { Release(); }

void cDataSheetProcessingState::Create() {
  // The link is made once and kept through Release, so a sheet made later gets the same one.
  if (!link_) link_ = ws_.MakeProcessingLink();
  // A child window of the same frame, whose menus it shows while it is active.
  sheet_ = ws_.MakeProcessingSheet();
  // The link goes in before the recent files are mirrored, because it is the sheet's way to its
  // data worksheet, the list of recent files included.
  sheet_->Lifecycle().DataSheet(link_.get());
  sheet_->Lifecycle().MirrorRecentFiles();
  // The tree's labels are written from the first transfer on: the option comes first.
  sheet_->SubsetTree().NodeLabelDisplayDataSelected(bNodeLabelDisplayDataSelected);
  created_ = true;
}

frmOrvaneProcessingSheet& cDataSheetProcessingState::Ensure() {
  // Release leaves created_ set, so it is the test of sheet_ that makes a new sheet after one was
  // released.
  if (!created_ || !sheet_) Create();
  return *sheet_;
}

// The link is taken out first, so that nothing the sheet does while it is destroyed reaches the
// worksheet. Without a sheet this does nothing, so it may be called twice.
void cDataSheetProcessingState::Release() {
  if (sheet_) sheet_->Lifecycle().DataSheet(nullptr);
  sheet_.reset();
}

// The old sheet is detached and destroyed before the new one is made. The node properties held
// here stay as they are and are not handed to the new sheet; HandNodePropertiesToProcessingSheet
// does that.
void cDataSheetProcessingState::DiscardProcessingSheet() {
  Release();
  Create();
  sheet_->Hide();
}

// The arrays are copied by value, so later changes in one state do not show in the other. The
// processing worksheet's tree is not touched.
void cDataSheetProcessingState::CopyNodeProperties(const cDataSheetProcessingState& from) {
  primaryLabel_ = from.primaryLabel_;
  primaryColor_ = from.primaryColor_;
  primaryChecked_ = from.primaryChecked_;
  primaryStored_ = from.primaryStored_;
  secondaryLabel_ = from.secondaryLabel_;
  secondaryColor_ = from.secondaryColor_;
  secondaryChecked_ = from.secondaryChecked_;
  secondaryStored_ = from.secondaryStored_;
}

// --- the options, passed on to the processing worksheets that carry the worksheet's Tag ----------
namespace {
// Goes through the application's forms rather than sheet_, so every processing worksheet with this
// Tag is reached, and none need exist. The cast skips a form that has the name but another type.
template <class F>
void ForEachProcessingSheet(const std::string& tag, F f) {
  for (Form* form : Application::Forms())
    if (form->Name() == "frmOrvaneProcessingSheet" && form->Tag() == tag)
      if (auto* ps = dynamic_cast<frmOrvaneProcessingSheet*>(form)) f(*ps);
}
}  // namespace

// The value is kept here as well as passed on, because Create reads it for a sheet made later.
void cDataSheetProcessingState::NodeLabelDisplayDataSelected(bool v) {
  bNodeLabelDisplayDataSelected = v;
  ForEachProcessingSheet(ws_.WorksheetTag(), [v](frmOrvaneProcessingSheet& ps) { ps.SubsetTree().NodeLabelDisplayDataSelected(v); });
}
void cDataSheetProcessingState::AllowFloatingFrames(bool v) {
  bAllowFloatingFrames = v;
  ForEachProcessingSheet(ws_.WorksheetTag(), [v](frmOrvaneProcessingSheet& ps) { ps.AllowFloatingFrames(v); });
}
void cDataSheetProcessingState::AllowWarningMessages(bool v) {
  bAllowWarningMessages = v;
  ForEachProcessingSheet(ws_.WorksheetTag(), [v](frmOrvaneProcessingSheet& ps) { ps.MethodSettings().AllowWarningMessages(v); });
}
void cDataSheetProcessingState::AllowWarningMessages2(bool v) {
  bAllowWarningMessages2 = v;
  ForEachProcessingSheet(ws_.WorksheetTag(), [v](frmOrvaneProcessingSheet& ps) { ps.AllowWarningMessages2(v); });
}

// --- node properties ----------------------------------------------------------------------------
void cDataSheetProcessingState::HandNodePropertiesToProcessingSheet() {
  frmOrvaneProcessingSheet& ps = *sheet_;
  ps.SubsetTree().NodePropertiesExist(nodePropertiesExist_);
  for (int i = 0; i < 100; ++i) {
    ps.SubsetTree().PrimaryNodeLabel(i, primaryLabel_[Index(i)]);
    ps.SubsetTree().PrimaryNodeColor(i, static_cast<Color>(primaryColor_[Index(i)]));
    ps.SubsetTree().PrimaryNodeChecked(i, primaryChecked_[Index(i)]);
    ps.SubsetTree().PrimaryNodeStored(i, primaryStored_[Index(i)]);
    for (int j = 0; j < 10; ++j) {
      // Secondary nodes lie in one row of ten per primary node: i = 3, j = 7 gives k = 37, and the
      // last pair, 99 and 9, gives 999.
      const int k = 10 * i + j;
      ps.SubsetTree().SecondaryNodeLabel(k, secondaryLabel_[Index(k)]);
      ps.SubsetTree().SecondaryNodeColor(k, static_cast<Color>(secondaryColor_[Index(k)]));
      ps.SubsetTree().SecondaryNodeChecked(k, secondaryChecked_[Index(k)]);
      ps.SubsetTree().SecondaryNodeStored(k, secondaryStored_[Index(k)]);
    }
  }
  // Filled once, after the properties of all 1100 nodes are in place, so that the tree is not
  // built from a partial set.
  ps.SubsetTree().Fill();
}

// --- events of the processing worksheet -------------------------------------------------------------
void cDataSheetProcessingState::IndexModified(bool& bIndexChanged) {
  if (cFlexGridInterface* io = ws_.GridController()) io->DataModifiedSinceLastSave(bIndexChanged);
}

void cDataSheetProcessingState::SubsetpropertiesChanged() {
  if (cFlexGridInterface* io = ws_.GridController()) io->DataModifiedSinceLastSave(true);
}

// Everything is cleared before the tree is read, so a node no longer in the tree leaves no old
// label or tick behind. Without a sheet the properties stay cleared.
void cDataSheetProcessingState::UpdateNodeProperties() {
  primaryLabel_.fill("");
  primaryColor_.fill(0);
  primaryChecked_.fill(false);
  secondaryLabel_.fill("");
  secondaryColor_.fill(0);
  secondaryChecked_.fill(false);
  primaryStored_.fill(false);
  secondaryStored_.fill(false);
  if (!sheet_) return;
  for (TreeNode* node : sheet_->Ctl<TreeView>("tvwSubsetManager").Nodes()) {
    const std::string& key = node->Key();
    if (key.rfind("Subset", 0) == 0) {
      // The number after the prefix is primary.secondary: "Subset12.7" gives 12.7, times 10 is
      // 127, node 7 of primary 12. It is rounded, not cut off, because 12.7 has no exact binary
      // form and the product may fall just below 127.
      const long k = std::lround(mOrvaneMain::SingleFromString(key.substr(6)) * 10.0);
      // The arrays are indexed without a bounds check below, so a key outside them is skipped
      // here: "Subset100.0" would give 1000.
      if (k < 0 || k > 999) continue;
      secondaryLabel_[static_cast<std::size_t>(k)] = node->Tag();
      secondaryColor_[static_cast<std::size_t>(k)] = static_cast<long>(node->ForeColor());
      secondaryChecked_[static_cast<std::size_t>(k)] = node->Checked();
      // Set for an unticked node too, which tells a node the user left unticked from one without a
      // stored selection, which opens ticked.
      secondaryStored_[static_cast<std::size_t>(k)] = true;
    } else if (key.rfind("Set", 0) == 0) {
      const long i = std::lround(mOrvaneMain::SingleFromString(key.substr(3)));
      if (i < 0 || i > 99) continue;
      primaryLabel_[static_cast<std::size_t>(i)] = node->Tag();
      primaryColor_[static_cast<std::size_t>(i)] = static_cast<long>(node->ForeColor());
      primaryChecked_[static_cast<std::size_t>(i)] = node->Checked();
      primaryStored_[static_cast<std::size_t>(i)] = true;
    }
  }
}

// A sheet that is missing or not loaded counts as unchanged, and its indexes, subset tree and
// solutions are then not asked.
bool cDataSheetProcessingState::ChangedSinceSave() const {
  const frmOrvaneProcessingSheet* ps = sheet_.get();
  return ps && ps->IsLoaded() &&
         (ps->IndexChanged() || ps->SubsetTree().SelectionModified() || ps->Solutions().Modified());
}

void cDataSheetProcessingState::WriteIndexesBack() { sheet_->Lifecycle().WriteIndexesToDataSheet(); }

std::vector<SolutionRecord> cDataSheetProcessingState::Solutions() const {
  const cProcessingSolutionsLink& solutions = sheet_->Solutions();
  std::vector<SolutionRecord> records;
  // Count leaves out record 0, hence the <=: with 2 named solutions, records 0, 1 and 2 are
  // returned.
  for (int i = 0; i <= solutions.Count(); ++i) records.push_back(solutions.Solution(i));
  return records;
}

void cDataSheetProcessingState::TakeSolutions(const std::vector<SolutionRecord>& records) {
  frmOrvaneProcessingSheet& ps = *sheet_;
  cProcessingSolutionsLink& solutions = ps.Solutions();
  // n is the number of named solutions, as record 0 is the current one: 3 records give 2. An empty
  // list is kept from giving -1.
  const int n = records.empty() ? 0 : static_cast<int>(records.size()) - 1;
  if (records.empty())
    solutions.Count(0);
  else
    solutions.List(records);
  // With no named solution the combo box is left as it was.
  if (n < 1) return;
  auto& list = ps.Ctl<ComboBox>("cboSolutions");
  list.Clear();
  list.AddItem("Current solution", 0);
  list.AddItem("Define a new solution", 1);
  for (int i = 1; i <= n; ++i) {
    const SolutionRecord& r = records[static_cast<std::size_t>(i)];
    // The two fixed entries hold places 0 and 1, so solution i goes to i + 1: solution 1 is entry
    // 2. Parameters shorter than 6 characters are shown whole, as substr stops at the end of the
    // text.
    list.AddItem(std::to_string(i) + " - " + r.name + " (" + r.parameters.substr(0, 6) + ")", i + 1);
  }
  list.ListIndex(0);
}

std::string cDataSheetProcessingState::MinorGroupLabel(int i) const { return sheet_->SubsetTree().SubsetLabel(i); }
bool cDataSheetProcessingState::MinorGroupSelected(int i) const { return sheet_->SubsetTree().SubsetSelect(i); }
long cDataSheetProcessingState::MinorGroupColor(int i) const { return static_cast<long>(sheet_->SubsetColor(i)); }

// The label and the selection are kept by the sheet's subset tree, the colour by the sheet itself.
// Like the three getters above, this needs an existing sheet.
void cDataSheetProcessingState::MinorGroup(int i, const std::string& label, bool selected, long color) {
  sheet_->SubsetTree().SubsetLabel(i, label);
  sheet_->SubsetTree().SubsetSelect(i, selected);
  sheet_->SubsetColor(i, static_cast<Color>(color));
}
