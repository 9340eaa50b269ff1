/*
 * Holds the worksheet's selection, tells observers when it changes, and decides by sense code
 * which rows a tab counts. Publish stores a differing state and tells at once, unless a Batch is
 * open. In that case it only marks the change as pending, and the end of the last Batch tells
 * once.
 */
#include "processing/cProcessingSelection.h"

#include <algorithm>
#include <numeric>

#include "processing/ProcessingTab.h"

cProcessingSelection::Counting cProcessingSelection::CountingOfTab(int tab) {
  const std::optional<ProcessingTab> t = ProcessingTabOf(tab);
  if (!t) return Counting::AllRows;
  if (*t == ProcessingTab::RightDihedron) return Counting::RightDihedron;
  // The stability and Mohr tabs show the optimisation's result: they count its data.
  if (IsOptimisationTab(*t)) return Counting::Optimisation;
  return Counting::AllRows;
}

bool cProcessingSelection::Counted(Counting counting, const std::string& code) {
  switch (counting) {
    case Counting::AllRows: return true;
    case Counting::RightDihedron:
      // The final J is tested first, so "XJ" counts here although the optimisation leaves it out.
      return (!code.empty() && code.back() == 'J') ||
             !(code == "BA" || code == "FA" || code == "XA" || code == "XX" || code.empty());
    case Counting::Optimisation:
      return !(code.empty() || code == "XJ" || code == "BJ" || code == "FJ" || code == "FA" || code == "BA" ||
               code == "XA");
  }
  return true;
}

int cProcessingSelection::Total() const {
  return std::accumulate(state_.SetRows.begin(), state_.SetRows.end(), 0);
}

void cProcessingSelection::Publish(State s) {
  if (s == state_) return;
  state_ = std::move(s);
  ++revision_;
  if (batch_ > 0) {
    pending_ = true;
    return;
  }
  Tell();
}

cProcessingSelection::Batch::~Batch() {
  if (--s_.batch_ == 0 && s_.pending_) {
    // Cleared before telling, so an observer that opens and closes a Batch of its own does not set
    // off a second round.
    s_.pending_ = false;
    s_.Tell();
  }
}

int cProcessingSelection::Observe(Observer o) { return observers_.Add(std::move(o)); }

void cProcessingSelection::Forget(int id) { observers_.Forget(id); }

void cProcessingSelection::Tell() {
  observers_.Tell(*this);
}
