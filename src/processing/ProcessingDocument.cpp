#include "processing/ProcessingDocument.h"

#include "engines/mOrvaneSolutionFile.h"
#include "processing/cProcessingDataSheet.h"

std::string ProcessingDocument::SolutionFilePath() const {
  if (DataSheet && !DataSheet->HasFileOfItsOwn()) return "";
  return mOrvaneSolutionFile::SolutionFilePath(FilePathName);
}
