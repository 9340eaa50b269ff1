/*
 * Keeps the solution records of a processing worksheet in one vector, where index 0 is the current
 * solution and 1 to count_ are the named ones. Two side vectors, the valid-data counts and the
 * subsets backup, run parallel to the records by index, so code that adds or removes a record has
 * to keep them in step. The selection is held as plain indexes, which shift when a record is
 * removed. Reads outside the list yield empty values, while writes grow it.
 */
#include "processing/cProcessingSolutions.h"

#include <algorithm>
#include <stdexcept>

#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/cOptionFormPlacement.h"
#include "processing/cIndexColumnUndo.h"

// Leaves each link pointer null, so only methods that work on the records alone may be called on
// such an object.
cProcessingSolutions::cProcessingSolutions() = default;
// Stores addresses, not copies: the objects passed in must outlive this one. The Links struct
// itself may be a temporary, since just the objects its members refer to are kept.
cProcessingSolutions::cProcessingSolutions(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                                           cProcessingSheetLink& sheet, cProcessingSolutionsSheetLink& own,
                                           ProcessingEngines& engines, EngineSettings& display,
                                           ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                                           ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                                           ProcessingRunState& run, const Links& links)
    : views_(&views), worksheet_(&worksheet), sheet_(&sheet), own_(&own), engines_(&engines), display_(&display),
      options_(&options), flags_(&flags), dialogs_(&dialogs), switches_(&switches), run_(&run), tree_(&links.tree),
      indexUndo_(&links.indexUndo), methodSettings_(&links.methodSettings),
      document_(&links.document), placement_(&links.placement),
      selection_(&links.selection) {}
// Defined here because the header only forward-declares the window classes; destroying their
// unique_ptr members needs the complete types.
cProcessingSolutions::~cProcessingSolutions() = default;

// Resizes to exactly i + 1 entries, so records above i are dropped; Write and the Solution setter
// only grow the list.
SolutionRecord& cProcessingSolutions::Set(int i) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  records_.resize(static_cast<std::size_t>(i) + 1);
  return records_[static_cast<std::size_t>(i)];
}

const std::string& cProcessingSolutions::At(const std::vector<std::string>& a, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : empty;
}

void cProcessingSolutions::SizeSideTexts() {
  validData_.resize(records_.size());
  subsetBackup_.resize(records_.size());
}

// The shared static blank lets callers hold a reference even for a bad index. A reference to a
// real record is valid only until the list is resized.
const SolutionRecord& cProcessingSolutions::Solution(int i) const {
  static const SolutionRecord none;
  return i >= 0 && static_cast<std::size_t>(i) < records_.size() ? records_[static_cast<std::size_t>(i)] : none;
}

void cProcessingSolutions::Solution(int i, const SolutionRecord& record) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  if (records_.size() <= static_cast<std::size_t>(i)) records_.resize(static_cast<std::size_t>(i) + 1);
  records_[static_cast<std::size_t>(i)] = record;
  if (subsetBackup_.size() < records_.size()) subsetBackup_.resize(records_.size());
}

void cProcessingSolutions::List(std::vector<SolutionRecord> records) {
  records_ = std::move(records);
  // Record 0 is not counted: four records give a count of 3, and a list with just the current
  // solution gives 0.
  count_ = records_.empty() ? 0 : static_cast<int>(records_.size()) - 1;
  SizeSideTexts();
}

int cProcessingSolutions::Add(const SolutionRecord& record) {
  // The new number comes from count_, not from the vector's size: with count_ at 3 the record goes
  // to index 4 and the vector is cut or grown to five entries.
  const int n = ++count_;
  records_.resize(static_cast<std::size_t>(n) + 1);
  records_.back() = record;
  SizeSideTexts();
  validData_.back().clear();  // a new record starts with no count and no backup
  subsetBackup_.back().clear();
  return n;
}

void cProcessingSolutions::Remove(int k) {
  // Starting at 1 protects the current solution from removal.
  if (k < 1 || k > count_ || static_cast<std::size_t>(k) >= records_.size()) return;
  const auto at = static_cast<std::ptrdiff_t>(k);
  records_.erase(records_.begin() + at);
  if (static_cast<std::size_t>(k) < validData_.size()) validData_.erase(validData_.begin() + at);
  if (static_cast<std::size_t>(k) < subsetBackup_.size()) subsetBackup_.erase(subsetBackup_.begin() + at);
  --count_;
  // Indexes behind the gap move down with their records: removing 3 turns a selected 5 into 4,
  // while a selected 3 falls back to the current solution, 0.
  if (current_ == k) current_ = 0;
  else if (current_ > k) --current_;
  if (previous_ == k) previous_ = 0;
  else if (previous_ > k) --previous_;
  modified_ = true;
}

void cProcessingSolutions::ValidData(int i, const std::string& v) {
  if (i < 0) return;
  if (validData_.size() <= static_cast<std::size_t>(i)) validData_.resize(static_cast<std::size_t>(i) + 1);
  validData_[static_cast<std::size_t>(i)] = v;
}

std::string cProcessingSolutions::RecordLine(int i) const {
  const SolutionRecord& r = Solution(i);
  return r.name + '\t' + r.parameters + '\t' + r.subsets + '\t' + r.initData + '\t' + r.comment + '\t' + r.processParam;
}

std::string cProcessingSolutions::Tag(int k) const {
  const std::string& p = Solution(k).parameters;
  // Tags are padded to six characters, as in "Rose  ", so comparisons must include the blanks.
  // Shorter parameters come back whole.
  return p.substr(0, std::min<std::size_t>(6, p.size()));
}

int cProcessingSolutions::Find(const std::string& name) const {
  // Starts at 1 because 0 means "not found"; the current solution's name is therefore never
  // matched. With duplicate names the lowest number wins.
  for (int k = 1; k <= count_; ++k)
    if (Solution(k).name == name) return k;
  return 0;
}

void cProcessingSolutions::EnsureCurrent() {
  if (!records_.empty()) return;
  count_ = 0;
  records_ = {SolutionRecord{"Current solution", "", "", "", "", ""}};
  subsetBackup_ = validData_ = {""};
}

void cProcessingSolutions::Current(const std::string& usedSubsets) {
  if (records_.empty()) records_.resize(1);
  records_[0].name = "Current solution";
  records_[0].subsets = usedSubsets;
  if (subsetBackup_.size() < records_.size()) subsetBackup_.resize(records_.size());
}

void cProcessingSolutions::Replace(int n, const std::function<SolutionRecord(int)>& record) {
  n = std::max(0, n);
  count_ = n;
  // Old named records above n are gone before the callback first runs, so it must not rely on
  // reading them from here.
  records_.resize(static_cast<std::size_t>(n) + 1);
  SizeSideTexts();
  for (int i = 1; i <= n; ++i) records_[static_cast<std::size_t>(i)] = record(i);
  modified_ = true;
}

// The name is not copied, so record 0 stays "Current solution". A k without a record blanks the
// other texts.
void cProcessingSolutions::CopyToCurrent(int k, const std::string* processParam) {
  if (records_.empty()) records_.resize(1);
  const SolutionRecord from = Solution(k);
  SolutionRecord& to = records_[0];
  to.parameters = from.parameters;
  to.subsets = from.subsets;
  to.comment = from.comment;
  to.initData = from.initData;
  to.processParam = processParam ? *processParam : from.processParam;
}

void cProcessingSolutions::Write(int k, const std::string& parameters, const std::string& subsets,
                                 const std::string* processParam, const std::string* initData) {
  if (k < 0) return;
  if (records_.size() <= static_cast<std::size_t>(k)) records_.resize(static_cast<std::size_t>(k) + 1);
  SolutionRecord& r = records_[static_cast<std::size_t>(k)];
  r.parameters = parameters;
  r.subsets = subsets;
  if (subsetBackup_.size() < records_.size()) subsetBackup_.resize(records_.size());
  // A null pointer keeps the stored text, whereas a pointer to an empty string clears it.
  if (processParam) r.processParam = *processParam;
  if (initData) r.initData = *initData;
}

void cProcessingSolutions::BackUpSubsets() {
  // Rebuilt from scratch, so a second backup replaces the first.
  subsetBackup_.assign(static_cast<std::size_t>(std::max(count_, 0)) + 1, std::string());
  for (int i = 0; i <= count_; ++i)
    subsetBackup_[static_cast<std::size_t>(i)] = Solution(i).subsets;
  subsetsBackedUp_ = true;
}

void cProcessingSolutions::RestoreSubsetBackup() {
  if (!subsetsBackedUp_) return;
  for (int i = 0; i <= count_ && static_cast<std::size_t>(i) < subsetBackup_.size(); ++i) {
    if (records_.size() <= static_cast<std::size_t>(i)) records_.resize(static_cast<std::size_t>(i) + 1);
    records_[static_cast<std::size_t>(i)].subsets = subsetBackup_[static_cast<std::size_t>(i)];
  }
  // Makes the backup single-use: another call does nothing until BackUpSubsets runs again.
  subsetsBackedUp_ = false;
}

void cProcessingSolutions::RewriteSubsets(int k, const std::function<std::string(const std::string&)>& rewrite) {
  if (k < 0 || static_cast<std::size_t>(k) >= records_.size()) return;
  // This reference points into records_, so the callback must not add or remove records.
  std::string& text = records_[static_cast<std::size_t>(k)].subsets;
  {
    const std::string rewritten = rewrite(text);
    if (rewritten != text) modified_ = true;
    text = rewritten;
  }
}

void cProcessingSolutions::RewriteProcessParam(int k, const std::function<std::string(const std::string&)>& rewrite) {
  if (k < 0 || static_cast<std::size_t>(k) >= records_.size()) return;
  std::string& text = records_[static_cast<std::size_t>(k)].processParam;
  // Unlike RewriteSubsets, the callback is not run on an empty text.
  if (text.empty()) return;
  const std::string changed = rewrite(text);
  if (changed != text) modified_ = true;
  text = changed;
}

void cProcessingSolutions::SelectCurrent() {
  current_ = 0;
  recording_ = true;
}

// Going from 0 to 3 to 5 leaves previous_ at 3. Selecting the same k twice makes both indexes
// equal, which loses the solution to go back to.
void cProcessingSolutions::Select(int k) {
  previous_ = current_;
  current_ = k;
  recording_ = false;
}

frmLoadTensor& cProcessingSolutions::OpenStoredTensors() {
  // Assigning destroys a window still held here, so references from an earlier call end with it.
  storedTensors_ = std::make_unique<frmLoadTensor>();
  storedTensorsLoaded_ = true;
  return *storedTensors_;
}
