#pragma once
// The warning that none of the selected data can be used is shown once for a selection: the tabs
// and refreshes that meet the same selection of the same worksheet after the command that made
// it repeat no warning, and a marking that changes the selection lets the engines warn again.
// Each worksheet is known by its rows.
#include <cstddef>

class cProcessingRows;

class cNoValidDataWarnings {
 public:
  // The rows' selection: the rows marked selected, with their working indexes.
  static std::size_t SelectionOf(const cProcessingRows& rows);
  // True the first time it is asked for the rows' present selection: the warning is to be shown.
  // Always true for rows that were never marked.
  static bool First(const cProcessingRows& rows);
  // The rows have been marked again; a changed selection may be warned about.
  static void Marked(const cProcessingRows& rows);
  // The worksheet of the rows closes.
  static void Forget(const cProcessingRows& rows);
};
