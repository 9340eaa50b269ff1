#pragma once
// A grid editor link that does nothing and answers no, for the tests of a part that is handed
// one but never drives the grid.
#include <string>

#include "processing/MohrPointValues.h"
#include "processing/cProcessingGridEditorLink.h"

namespace processing_test {

struct NullGridEditor : cProcessingGridEditorLink {
  bool EditorOpen() const override { return false; }
  bool GridHasFocus() const override { return false; }
  int EditRow() const override { return 0; }
  int EditCol() const override { return 0; }
  bool ColHeaderZone() const override { return false; }
  void ColHeaderZone(bool) override {}
  void FgHighlightRowNew() override {}
  void FgUnhighlightRow(int) override {}
  void SortResultsColumn() override {}
  void FrohlichColor() override {}
  void DataNew_LeaveCell() override {}
  void SetEditorTextQuietly(const std::string&) override {}
  bool IndexTextAcceptable(const std::string&) const override { return true; }
  MohrPointValues MohrValuesOfRow(int) const override { return {}; }
};

}  // namespace processing_test
