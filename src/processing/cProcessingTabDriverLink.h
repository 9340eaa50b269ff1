#pragma once
// What the worksheet's other parts and the data worksheet ask of the tab driver
// (cProcessingTabDriver implements it): the trace of the tab runs, the grid filled from the data
// worksheet, the stress-solution file and the stereonet tab's subset legend. The worksheet hands it
// to the parts that use it and returns it from TabDriver().
#include <functional>
#include <string>

#include "processing/cTabRunTrace.h"

class cProcessingTabDriverLink : public cTabRunTrace {
 public:
  virtual ~cProcessingTabDriverLink() = default;

  // Writes the data rows firstRow..lastRow of the data worksheet into DataNew (deleted rows
  // skipped), then one footer row; surplus rows are removed; column 14 and the footer coloured.
  virtual void WriteDataRows(int firstRow, int lastRow, const std::function<std::string(int r, int c)>& cell) = 0;
  // The stress-solution file of the worksheet's data file; empty for a data worksheet without a
  // file of its own, which stores no tensor.
  virtual std::string SolutionFilePath() const = 0;
  // The shown tab holds a new result: a run of the tab ended, or one of its commands (an
  // optimisation, a separation) computed another. The result's observers (ProcessingRunState) are
  // told.
  virtual void ResultChanged() = 0;
  // The tab drawings asked again without a run: the stereonet tab's subset legend with the
  // worksheet's counts of selected data, and the tab in front from the results it holds, as its
  // pictures' new sizes ask.
  virtual void DrawStereoSubsetLegend() = 0;
  virtual void RedrawAtNewSize(int tab) = 0;
};
