// A new data worksheet from the selection of this worksheet's processing worksheet: the site
// values, one data row per selected datum (as measured, or with the results of the shown tab),
// the subset-tree node properties and the recorded solutions.
#include <cmath>
#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetFileCommands.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Toolbar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace {

// The compilation adds the declination to the directions of these types only.
bool Declined(const std::string& type) {
  return type == "1" || type == "2" || type == "3" || type == "4" || type == "8" || type == "9";
}

std::string Whole(long v) { return std::to_string(v); }

// A direction as typed for the compilation: the declination taken off again, within 0 to 360.
std::string Direction(const std::string& text, int declination) {
  long n = std::lround(mOrvaneMain::SingleFromString(text)) - declination;
  if (n > 360) n -= 360;
  if (n < 0) n += 360;
  return Whole(n);
}

// The dip (two characters) and direction (three characters) of an orientation text "dd/ddd".
void Split(const std::string& text, std::string& a, std::string& b, int declination, bool declined) {
  a.clear();
  b.clear();
  if (text.empty()) return;
  a = text.substr(0, std::min<std::size_t>(2, text.size()));
  const std::string last = text.size() >= 3 ? text.substr(text.size() - 3) : text;
  b = declined ? Direction(last, declination) : Direction(last, 0);
}

std::string WholeOf(const std::string& text) {
  return Whole(static_cast<long>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text))));
}

std::string IdWithout(const std::string& id) {
  if (id.size() >= 2 && (id.compare(id.size() - 2, 2, "-a") == 0 || id.compare(id.size() - 2, 2, "-b") == 0))
    return id.substr(0, id.size() - 2);
  return id;
}

}  // namespace

void cDataSheetFileCommands::ExportSelection(cDataSheetFileCommandsLink& eDataSheet, bool bResults, int RotIndex) {
  // 1. Site values (the project code stays the new worksheet's own).
  for (int i = 1; i <= 15; ++i) eDataSheet.SiteProperty(i, ws_.SiteProperty(i));

  frmOrvaneProcessingSheet& ps = ws_.ProcessingState().Ensure();
  const Grid& source = ps.Ctl<Grid>("DataNew");
  // 2. The columns exported: as measured, or the results of the shown tab.
  int planeCol = pg::colPlane, lineCol = pg::colLine, senseCol = pg::colSense;
  const bool rotated = bResults && ps.ActiveTab() == ProcessingTab::Rotations;
  if (rotated) {
    const int first = RotIndex >= 2 ? 18 : 15;  // the orientations after the last rotation
    planeCol = first;
    lineCol = first + 1;
    senseCol = first + 2;
  } else if (bResults) {
    lineCol = 15;  // the resolved shear direction and sense
    senseCol = 16;
  }
  // 3. The new worksheet's first grid focus keeps its first row's identifier.
  eDataSheet.MarkExported();
  // 4. The declination of the source's magnetic north (east positive).
  const std::string north = ws_.SiteProperty(6);
  const int declination = north.empty() ? 0 : cOrvaneSub().MagneticDeclination(north);

  // 5. The selected rows.
  int t = eDataSheet.FirstDataRow() - 1;
  int k = 0;
  std::string lastPair;
  const int last = source.Rows() - 2;
  for (int r = source.FixedRows(); r <= last; ++r) {
    if (source.TextMatrix(r, pg::colSelected) != "True") continue;
    const std::string& id = source.TextMatrix(r, pg::colId);
    std::string type = source.TextMatrix(r, pg::colType);
    const bool two = pg::IsTwoPlaneType(type);
    const bool paired = two && !bResults && IdWithout(id) != id;
    // Both rows of a datum as measured make one target row, written at the first of them met.
    int rowA = r, rowB = -1;
    if (paired) {
      const std::string base = IdWithout(id);
      if (base == lastPair) continue;
      lastPair = base;
      const bool isB = id.compare(id.size() - 2, 2, "-b") == 0;
      if (isB) {
        rowB = r;
        rowA = r > source.FixedRows() && source.TextMatrix(r - 1, pg::colId) == base + "-a" ? r - 1 : -1;
      } else if (r < last && source.TextMatrix(r + 1, pg::colId) == base + "-b") {
        rowB = r + 1;
      }
    }
    std::string or1a, or1b, or2a, or2b;
    const int h = t + 1;
    if (k > 0) eDataSheet.InsertDataRow(h);
    std::string rowId = id;
    const std::string plane = source.TextMatrix(r, planeCol);
    const std::string line = source.TextMatrix(r, lineCol);
    if (type == "11" || type == "12") {
      // Lineaments: azimuth and length, whole, as a type-11 input.
      type = "11";
      or1a = WholeOf(source.TextMatrix(r, pg::colPlane));
      or1b = WholeOf(source.TextMatrix(r, pg::colLine));
    } else if (paired) {
      // One row holds the whole datum, as it is typed: two planes (2, 5), a plane and its slip
      // line (6), the P and T axes (7).
      rowId = IdWithout(id);
      const int a = rowA >= 0 ? rowA : r;
      if (type == "7") {
        or1a = source.TextMatrix(a, pg::colPPlunge);
        or1b = Direction(source.TextMatrix(a, pg::colPAzimuth), 0);
        or2a = source.TextMatrix(a, pg::colTPlunge);
        or2b = Direction(source.TextMatrix(a, pg::colTAzimuth), 0);
      } else if (type == "6") {
        Split(source.TextMatrix(a, pg::colPlane), or1a, or1b, declination, false);
        Split(source.TextMatrix(a, pg::colLine), or2a, or2b, declination, false);
      } else {
        if (rowA >= 0) Split(source.TextMatrix(rowA, pg::colPlane), or1a, or1b, declination, Declined(type));
        if (rowB >= 0) Split(source.TextMatrix(rowB, pg::colPlane), or2a, or2b, declination, Declined(type));
      }
    } else {
      // A two-row datum's results are one fault-slip datum per row.
      if (two) type = "1";
      Split(plane, or1a, or1b, declination, Declined(type));
      Split(line, or2a, or2b, declination, Declined(type));
    }
    const std::string& sense = source.TextMatrix(paired && rowA >= 0 ? rowA : r, senseCol);
    eDataSheet.WriteCells({{h, dg::colId, rowId},
                           {h, dg::colIdSortKey, dg::IdSortKey(rowId)},
                           {h, dg::colFormat, "11"},
                           {h, dg::colType, type},
                           {h, dg::colOr1A, or1a},
                           {h, dg::colOr1B, or1b},
                           {h, dg::colOr2A, or2a},
                           {h, dg::colOr2B, or2b},
                           {h, dg::colSlipSense, sense.substr(0, std::min<std::size_t>(1, sense.size()))},
                           {h, dg::colConfidence, source.TextMatrix(r, pg::colConfidence)},
                           {h, dg::colWeight, source.TextMatrix(r, pg::colWeight)},
                           {h, dg::colActivation, source.TextMatrix(r, pg::colActivation)},
                           {h, dg::colStriae, source.TextMatrix(r, pg::colStriae)},
                           {h, dg::colSubsetInput, source.TextMatrix(r, pg::colWorkingIndex)},
                           {h, dg::colComments, source.TextMatrix(r, pg::colComments)}});
    eDataSheet.RecolourRows({h});
    ++k;
    t = h;
  }

  // 6. Node properties.
  eDataSheet.ProcessingState().CopyNodeProperties(ws_.ProcessingState());

  // 7. Solutions 1 to n (the current solution 0 stays empty).
  std::vector<SolutionRecord> solutions = ws_.ProcessingState().Solutions();
  if (solutions.size() > 1) solutions.front() = SolutionRecord{};
  else solutions.clear();
  eDataSheet.TransferSolutions(solutions);

  // 8. Validation of the new rows; 9. the swap to the processing worksheet.
  eDataSheet.CursorRow(eDataSheet.FirstDataRow());
  eDataSheet.ValidateAllData();
  eDataSheet.ProcessingCommandEnabled(true);
}

void cDataSheetFileCommands::TransferSolutions(const std::vector<SolutionRecord>& solutions) {
  ws_.ProcessingState().Ensure();
  ws_.ProcessingState().TakeSolutions(solutions);
}
