#pragma once
// The processing worksheet's controls as its parts reach them: one view for the controls of
// each method tab (the optimisation engine's three tabs share one) and one for the rest.
#include "processing/cDiederTabView.h"
#include "processing/cPbtTabView.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cRoseTabView.h"
#include "processing/cRotationTabView.h"
#include "processing/cShearTabView.h"
#include "processing/cStatTabView.h"
#include "processing/cStereonetTabView.h"

namespace forms {
class Form;
}

struct ProcessingSheetViews {
  explicit ProcessingSheetViews(forms::Form& sheet)
      : sheet(sheet),
        stereonet(sheet),
        rose(sheet),
        stat(sheet),
        pbt(sheet),
        dieder(sheet),
        shear(sheet),
        rotation(sheet) {}

  cProcessingSheetView sheet;
  cStereonetTabView stereonet;
  cRoseTabView rose;
  cStatTabView stat;
  cPbtTabView pbt;
  cDiederTabView dieder;
  cShearTabView shear;
  cRotationTabView rotation;
};

