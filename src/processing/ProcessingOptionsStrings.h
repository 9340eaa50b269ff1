#pragma once
// The processing-option strings of the run state, as a run records them: the common head (rejected
// index, weighting, weighting mode) and the method tab's own string for the tab in front, the
// other tabs' strings emptied. The method settings write them when their options change, the tab
// driver before each method tab's run.
#include "processing/ProcessingTab.h"

struct ProcessingRunState;
struct ProcessingOptionValues;
struct EngineSettings;

void WriteProcessingOptionsStrings(ProcessingRunState& run, ProcessingTab tab, const ProcessingOptionValues& options,
                                   const EngineSettings& display, bool symmetry);
