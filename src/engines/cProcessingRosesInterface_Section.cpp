// Apparent dips of the planes along the rose tab's section plane, written into column 18.
#include "engines/cProcessingRosesInterface.h"

#include "datamodel/GridColumns.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

// The apparent dips land in the given list itself, where the rose reads them.
void cProcessingRosesInterface::ProcessSection(RoseList<RosePlane>& planes) {
  ComputeApparentDips(planes, sngSectionDip, sngSectionStrike, *oSub);
  mResult.Cells.clear();
  mResult.Cells.reserve(static_cast<std::size_t>(planes.Count()));
  for (int i = 1; i <= planes.Count(); ++i) {
    const int row = planes.Rows.RowOfDatum(i);
    // A plane with no grid row gets no text in column 18, but its apparent dip is computed all the
    // same.
    if (row <= 0) continue;
    mResult.Cells.push_back({row, ProcessingGridColumns::colApparentDip, oFunctions->OUTDATA(0, 0, planes[i].ApparentPl, planes[i].ApparentAz, 11, 2, 0)});
  }
  WriteCells(mResult.Cells);
}
