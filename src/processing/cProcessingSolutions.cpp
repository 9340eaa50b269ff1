#include "processing/cProcessingSolutions.h"

#include <algorithm>
#include <stdexcept>

#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"

cProcessingSolutions::cProcessingSolutions() = default;
cProcessingSolutions::cProcessingSolutions(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                                           cProcessingSheetLink& sheet, cProcessingSolutionsSheetLink& own,
                                           ProcessingEngines& engines, EngineSettings& display,
                                           ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                                           ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                                           ProcessingRunState& run, const Links& links)
    : views_(&views), worksheet_(&worksheet), sheet_(&sheet), own_(&own), engines_(&engines), display_(&display),
      options_(&options), flags_(&flags), dialogs_(&dialogs), switches_(&switches), run_(&run), tree_(&links.tree),
      reports_(&links.reports), indexCommands_(&links.indexCommands), methodSettings_(&links.methodSettings),
      subsetWindows_(&links.subsetWindows), lifecycle_(&links.lifecycle), layout_(&links.layout),
      tabDriver_(&links.tabDriver), shearCommands_(&links.shearCommands), selection_(&links.selection) {}
cProcessingSolutions::~cProcessingSolutions() = default;

void cProcessingSolutions::Set(std::vector<std::string>& a, int i, const std::string& v) {
  if (i < 0) throw std::out_of_range("subscript out of range");
  a.resize(static_cast<std::size_t>(i) + 1);
  a[static_cast<std::size_t>(i)] = v;
}

const std::string& cProcessingSolutions::Get(const std::vector<std::string>& a, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= a.size()) throw std::out_of_range("subscript out of range");
  return a[static_cast<std::size_t>(i)];
}

const std::string& cProcessingSolutions::At(const std::vector<std::string>& a, int i) {
  static const std::string empty;
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : empty;
}

std::vector<std::vector<std::string>*> cProcessingSolutions::Arrays() {
  return {&names_, &parameters_, &subsets_, &initData_, &comments_, &processParams_, &subsetBackup_, &validData_};
}

void cProcessingSolutions::Name(int i, const std::string& v) {
  Set(names_, i, v);
  validData_.resize(static_cast<std::size_t>(std::max(0, count_)) + 1);
}

void cProcessingSolutions::Subsets(int i, const std::string& v) {
  Set(subsets_, i, v);
  subsetBackup_.resize(subsets_.size());
}

void cProcessingSolutions::ValidData(int i, const std::string& v) {
  if (i < 0) return;
  if (validData_.size() <= static_cast<std::size_t>(i)) validData_.resize(static_cast<std::size_t>(i) + 1);
  validData_[static_cast<std::size_t>(i)] = v;
}

std::string cProcessingSolutions::RecordLine(int i) const {
  return At(names_, i) + '\t' + At(parameters_, i) + '\t' + At(subsets_, i) + '\t' + At(initData_, i) + '\t' +
         At(comments_, i) + '\t' + At(processParams_, i);
}

std::string cProcessingSolutions::Tag(int k) const {
  const std::string& p = At(parameters_, k);
  return p.substr(0, std::min<std::size_t>(6, p.size()));
}

int cProcessingSolutions::Find(const std::string& name) const {
  for (int k = 1; k <= count_; ++k)
    if (At(names_, k) == name) return k;
  return 0;
}

void cProcessingSolutions::EnsureCurrent() {
  if (!names_.empty()) return;
  count_ = 0;
  names_ = {"Current solution"};
  parameters_ = subsets_ = subsetBackup_ = initData_ = comments_ = processParams_ = validData_ = {""};
}

void cProcessingSolutions::Current(const std::string& usedSubsets) {
  if (names_.empty()) names_.resize(1);
  names_[0] = "Current solution";
  if (subsets_.empty()) subsets_.resize(1);
  subsets_[0] = usedSubsets;
  if (subsetBackup_.size() < subsets_.size()) subsetBackup_.resize(subsets_.size());
}

int cProcessingSolutions::Add() {
  const int n = ++count_;
  for (auto* a : Arrays()) {
    a->resize(static_cast<std::size_t>(n) + 1);
    a->back().clear();  // a new record starts empty
  }
  return n;
}

void cProcessingSolutions::Replace(int n, const std::function<Record(int)>& record) {
  n = std::max(0, n);
  count_ = n;
  for (auto* a : Arrays()) a->resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Record r = record(i);
    names_[k] = std::move(r.Name);
    parameters_[k] = std::move(r.Parameters);
    subsets_[k] = std::move(r.Subsets);
    comments_[k] = std::move(r.Comment);
    initData_[k] = std::move(r.InitData);
    processParams_[k] = std::move(r.ProcessParam);
  }
  modified_ = true;
}

void cProcessingSolutions::CopyToCurrent(int k, const std::string* processParam) {
  auto copy = [k](std::vector<std::string>& a) {
    if (a.empty()) a.resize(1);
    a[0] = At(a, k);
  };
  copy(parameters_);
  copy(subsets_);
  copy(comments_);
  copy(initData_);
  copy(processParams_);
  if (processParam) processParams_[0] = *processParam;
}

void cProcessingSolutions::Write(int k, const std::string& parameters, const std::string& subsets,
                                 const std::string* processParam, const std::string* initData) {
  if (k < 0) return;
  auto put = [k](std::vector<std::string>& a, const std::string& v) {
    if (a.size() <= static_cast<std::size_t>(k)) a.resize(static_cast<std::size_t>(k) + 1);
    a[static_cast<std::size_t>(k)] = v;
  };
  put(parameters_, parameters);
  put(subsets_, subsets);
  if (subsetBackup_.size() < subsets_.size()) subsetBackup_.resize(subsets_.size());
  if (processParam) put(processParams_, *processParam);
  if (initData) put(initData_, *initData);
}

void cProcessingSolutions::BackUpSubsets() {
  subsetBackup_.assign(static_cast<std::size_t>(std::max(count_, 0)) + 1, std::string());
  for (int i = 0; i <= count_; ++i)
    if (static_cast<std::size_t>(i) < subsets_.size())
      subsetBackup_[static_cast<std::size_t>(i)] = subsets_[static_cast<std::size_t>(i)];
  subsetsBackedUp_ = true;
}

void cProcessingSolutions::RestoreSubsetBackup() {
  if (!subsetsBackedUp_) return;
  // The setter trims the backup to the texts it holds: the copy is taken first.
  const std::vector<std::string> backup = subsetBackup_;
  for (int i = 0; i <= count_; ++i)
    if (static_cast<std::size_t>(i) < backup.size()) Subsets(i, backup[static_cast<std::size_t>(i)]);
  subsetsBackedUp_ = false;
}

void cProcessingSolutions::RewriteSubsets(int k, const std::function<std::string(const std::string&)>& rewrite) {
  if (k < 0 || static_cast<std::size_t>(k) >= subsets_.size()) return;
  std::string& text = subsets_[static_cast<std::size_t>(k)];
  {
    const std::string rewritten = rewrite(text);
    if (rewritten != text) modified_ = true;
    text = rewritten;
  }
}

void cProcessingSolutions::RewriteProcessParam(int k, const std::function<std::string(const std::string&)>& rewrite) {
  if (k < 0 || static_cast<std::size_t>(k) >= processParams_.size()) return;
  std::string& text = processParams_[static_cast<std::size_t>(k)];
  if (text.empty()) return;
  const std::string changed = rewrite(text);
  if (changed != text) modified_ = true;
  text = changed;
}

void cProcessingSolutions::SelectCurrent() {
  current_ = 0;
  recording_ = true;
}

void cProcessingSolutions::Select(int k) {
  previous_ = current_;
  current_ = k;
  recording_ = false;
}

frmLoadTensor& cProcessingSolutions::OpenStoredTensors() {
  storedTensors_ = std::make_unique<frmLoadTensor>();
  storedTensorsLoaded_ = true;
  return *storedTensors_;
}
