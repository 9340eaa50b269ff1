#pragma once
// A headless processing worksheet for tests of the worksheet and of its engines.
//
//   ProcessingSheetFixture fx;                       // built by the worksheet's creation code
//   fx.Fill({fx.Fault("F1", "30", "090", ...), ...}); // DataNew filled the way the fill does it
//   engine.TransferForm(fx.sheet, fx.link);          // the recording double of the link
//
// Data rows are written in the data worksheet's column numbering (DataGridColumns) and go
// through the worksheet's own row writer, so the processing grid holds exactly what a fill from
// a data worksheet gives: one row per datum (two for data types 2, 5, 6 and 7), a footer row,
// the captions and colours of the layout.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datamodel/cDataCompilation.h"
#include "datasheet/DataGridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabDriverLink.h"

namespace processing_test {

// One row of the data worksheet's grid (columns 0 to 48 of DataGridColumns).
using DataRow = std::array<std::string, DataGridColumns::kCols>;

// The compiled texts of one datum as the data worksheet holds them.
struct CompiledSet {
  std::string dip, dipDirection, plunge, azimuth, slip;
  std::string tempIndex, workingIndex;
};

// A data row from its identifier, type and compiled sets. The input columns hold the compiled
// values too (they are not read by the processing worksheet), the sort key is the identifier.
inline DataRow MakeDataRow(const std::string& id, const std::string& type, const CompiledSet& set1,
                           const CompiledSet& set2 = {}, const std::string& inputIndex = "",
                           const std::string& activation = "0") {
  namespace dg = DataGridColumns;
  DataRow d{};
  d[dg::colId] = id;
  d[dg::colIdSortKey] = id;
  d[dg::colType] = type;
  d[dg::colConfidence] = "C";
  d[dg::colWeight] = "1";
  d[dg::colActivation] = activation;
  d[dg::colStriae] = "0";
  d[dg::colSubsetInput] = inputIndex;
  d[dg::colRowState] = dg::RowStateValid;
  const CompiledSet* sets[] = {&set1, &set2};
  const int first[] = {dg::colSet1Dip, dg::colSet2Dip};
  for (int s = 0; s < 2; ++s) {
    d[first[s] + 0] = sets[s]->dip;
    d[first[s] + 1] = sets[s]->dipDirection;
    d[first[s] + 2] = sets[s]->plunge;
    d[first[s] + 3] = sets[s]->azimuth;
    d[first[s] + 4] = sets[s]->slip;
    d[first[s] + 5] = sets[s]->tempIndex;
    d[first[s] + 6] = sets[s]->workingIndex;
  }
  return d;
}

// A fault (type 1) with its plane, slip line, sense code and working index.
inline DataRow Fault(const std::string& id, const std::string& dip, const std::string& dipDirection,
                     const std::string& plunge, const std::string& azimuth, const std::string& sense,
                     const std::string& workingIndex = "1") {
  return MakeDataRow(id, "1", {dip, dipDirection, plunge, azimuth, sense, "", workingIndex});
}

// Writes a compiled datum's texts (sets 1 and 2, lineament azimuth and length, P, B and T
// axes) into a data row, as the data worksheet's validation does after a compilation.
inline void PutCompiled(DataRow& d, const cDataCompilation& c) {
  namespace dg = DataGridColumns;
  const std::string type = d[dg::colType];
  if (type == "11" || type == "12") {
    d[dg::colSet1Dip] = c.DataSetAz();
    d[dg::colSet1DipDir] = c.DataSetLen();
  } else {
    d[dg::colSet1Dip] = c.DataSet1Dip();
    d[dg::colSet1DipDir] = c.DataSet1Dir();
    d[dg::colSet1Plunge] = c.DataSet1Pl();
    d[dg::colSet1Azimuth] = c.DataSet1Az();
    d[dg::colSet2Dip] = c.DataSet2Dip();
    d[dg::colSet2DipDir] = c.DataSet2Dir();
    d[dg::colSet2Plunge] = c.DataSet2Pl();
    d[dg::colSet2Azimuth] = c.DataSet2Az();
  }
  d[dg::colSet1Slip] = c.DataSet1SS();
  d[dg::colSet2Slip] = c.DataSet2SS();
  d[dg::colPPlunge] = c.AxPpl();
  d[dg::colPAzimuth] = c.AxPaz();
  d[dg::colBPlunge] = c.AxBpl();
  d[dg::colBAzimuth] = c.AxBaz();
  d[dg::colTPlunge] = c.AxTpl();
  d[dg::colTAzimuth] = c.AxTaz();
}

// A recording double of the worksheet's link: every call is logged ("MarkSelectedData(False)",
// "ColumnHeaders", ...). Results come from the public fields; a test may give MarkSelectedData
// and UntickRejectedSubsets their own behaviour.
struct RecordingSheetLink : cProcessingSheetLink {
  std::vector<std::string> calls;
  cProcessingSheetFlags flags;
  int countInitialData = 0;
  std::string subsetUsed;
  std::string activeTitle;
  bool nextSortAscending = true;
  std::function<void(bool)> onMarkSelectedData;
  std::function<void(const std::string&)> onUntickRejectedSubsets;

  cProcessingSheetFlags& Flags() override { return flags; }
  void MarkSelectedData(bool bUpdate) override {
    calls.push_back(std::string("MarkSelectedData(") + (bUpdate ? "True" : "False") + ")");
    if (onMarkSelectedData) onMarkSelectedData(bUpdate);
  }
  int CountInitialData(bool bSingleFocalPlane) override {
    calls.push_back(std::string("CountInitialData(") + (bSingleFocalPlane ? "True" : "False") + ")");
    return countInitialData;
  }
  std::string SubsetUsed(bool bForFileName) override {
    calls.push_back(std::string("SubsetUsed(") + (bForFileName ? "True" : "False") + ")");
    return subsetUsed;
  }
  std::string ActiveTitle() const override { return activeTitle; }
  void ActiveTitle(const std::string& title) override {
    activeTitle = title;
    calls.push_back("ActiveTitle(" + title + ")");
  }
  void ColumnHeaders() override { calls.push_back("ColumnHeaders"); }
  void ShowNonSelectedSubsets() override { calls.push_back("ShowNonSelectedSubsets"); }
  void HighlightSelectedSubsets() override { calls.push_back("HighlightSelectedSubsets"); }
  bool DataColSort(int dataCol) override {
    calls.push_back("DataColSort(" + std::to_string(dataCol) + ")");
    return nextSortAscending;
  }
  void DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) override {
    calls.push_back("DrawSubsetlegend(" + pctLegend.Name() + "(" + std::to_string(pctLegend.Index()) + "), " +
                    std::to_string(intMaxHeightPercent) + ")");
  }
  // Logged; a test may hand it on to a worksheet's own tree.
  void UntickRejectedSubsets(const std::string& rejectedIndex) override {
    calls.push_back("UntickRejectedSubsets(" + rejectedIndex + ")");
    if (onUntickRejectedSubsets) onUntickRejectedSubsets(rejectedIndex);
  }
  void Refresh() override { calls.push_back("Refresh"); }
};

// Marks column 2 of every data row "True" or "False" by a predicate on the row, as the
// worksheet's marking leaves it (a stand-in for tests that do not build the subset tree).
inline void MarkRows(forms::Grid& grid, const std::function<bool(int row)>& selected) {
  namespace pg = ProcessingGridColumns;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r)
    grid.TextMatrix(r, pg::colSelected, selected(r) ? "True" : "False");
}

class ProcessingSheetFixture {
 public:
  frmOrvaneProcessingSheet sheet;
  forms::Grid& grid = sheet.Ctl<forms::Grid>("DataNew");
  RecordingSheetLink link;

  // Fills DataNew from data rows numbered from 3 (the data worksheet's first row) on, then
  // writes the captions; every row starts unselected ("False").
  void Fill(const std::vector<DataRow>& rows) {
    const int first = DataGridColumns::kFixedRows;
    sheet.TabDriver().WriteDataRows(first, first + static_cast<int>(rows.size()) - 1,
                        [&](int r, int c) { return rows[static_cast<std::size_t>(r - first)][static_cast<std::size_t>(c)]; });
    ProcessingGridColumns::WriteCaptions(grid);
  }
  // Fills and selects every data row.
  void FillSelected(const std::vector<DataRow>& rows) {
    Fill(rows);
    MarkRows(grid, [](int) { return true; });
  }
  int FirstDataRow() const { return ProcessingGridColumns::kFirstDataRow; }
  int LastDataRow() const { return ProcessingGridColumns::LastDataRow(grid); }
};

}  // namespace processing_test
