// What the solutions ask of the worksheet: the stress separation dialog follows the current
// solution.
#include "processing/cProcessingStressSeparation.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::ShowCurrentSolutionInSeparation() { stressSeparation_.CurrentSolutionChanged(); }
