#pragma once
// The processing worksheet's document as a value: the data worksheet it belongs to and the data
// file it shows. The document side of the worksheet (the lifecycle) sets both; the parts that
// write beside the data file, export or reach the data worksheet read them here.
#include <string>

class cProcessingDataSheet;
class cProcessingRows;

struct ProcessingDocument {
  // The owning data worksheet (not owned); nullptr while none is attached.
  cProcessingDataSheet* DataSheet = nullptr;
  // The data file's path; empty for a worksheet without one.
  std::string FilePathName;

  // The stress-solution file beside the data file; empty for a data worksheet without a file of
  // its own, which stores no tensor.
  std::string SolutionFilePath() const;

  // The temporary and working indexes of the rows copied back into the data worksheet's rows
  // (a row whose datum moved there since the fill is left alone) and its node properties taken
  // again; an index change pending (indexChanged) is raised there and no longer pending here.
  // Nothing without a data worksheet.
  void WriteIndexesBack(const cProcessingRows& rows, bool& indexChanged) const;
};
