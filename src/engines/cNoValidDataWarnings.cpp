#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingRows.h"

#include <functional>
#include <map>
#include <string>

#include "datamodel/GridColumns.h"

namespace {

struct Selections {
  std::size_t marked = 0;  // the selection of the last marking
  std::size_t warned = 0;  // the selection last warned about, 0 for none since it changed
};

std::map<const cProcessingRows*, Selections>& Known() {
  static std::map<const cProcessingRows*, Selections> known;
  return known;
}

}  // namespace

std::size_t cNoValidDataWarnings::SelectionOf(const cProcessingRows& rows) {
  std::size_t key = 1469598103934665603ull;
  auto mix = [&key](std::size_t v) { key = (key ^ v) * 1099511628211ull; };
  for (const int r : rows.SelectedRows()) {
    mix(static_cast<std::size_t>(r));
    mix(std::hash<std::string>{}(rows.Row(r).WorkingIndex));
  }
  return key == 0 ? 1 : key;
}

bool cNoValidDataWarnings::First(const cProcessingRows& rows) {
  // Rows no worksheet marks (an engine driven on its own) warns at every transfer.
  const auto it = Known().find(&rows);
  if (it == Known().end()) return true;
  Selections& s = it->second;
  const std::size_t key = SelectionOf(rows);
  if (key == s.warned) return false;
  s.warned = key;
  return true;
}

void cNoValidDataWarnings::Marked(const cProcessingRows& rows) {
  Selections& s = Known()[&rows];
  const std::size_t key = SelectionOf(rows);
  if (key != s.marked) s.warned = 0;
  s.marked = key;
}

void cNoValidDataWarnings::Forget(const cProcessingRows& rows) { Known().erase(&rows); }
