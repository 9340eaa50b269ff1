// The weighting check boxes of the method tabs (one switch for all tabs, told to the shown tab's
// engine at once) and the rose factor boxes, whose twin follows the text typed.
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::WireWeighting() {
  for (int i = 1; i <= 6; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkWeighting", i))) box->Click = [this, i] { chkWeighting_Click(i); };
  for (int i : {1, 3})
    if (auto* box = dynamic_cast<forms::TextBox*>(Find("txtRose", i))) box->Change = [this, i] { txtRose_Change(i); };
}

void frmOrvaneProcessingSheet::chkWeighting_Click(int Index) {
  if (flags.bControlInitializing) return;
  const int value = Ctl<forms::CheckBox>("chkWeighting", Index).Value();
  bWeighting = value == 1;
  const bool on = value != 0;
  if (bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->Weighting(bWeighting);
  // The engine of the box's tab, told and run at once; a failing step is passed over.
  auto step = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      forms::SkipStepFailure(e);
    }
  };
  switch (Index) {
    case 1: {
      cProcessingStereoInterface& e = *oProcessingStereoInterface;
      ProcessingOptionValues o = e.Options();
      o.Weighting = on;
      e.Options(o);
      step([&] { e.TransferData(); });
      step([&] { e.StereoDrawPlot(); });
      break;
    }
    case 2: {
      cProcessingRosesInterface& e = *oProcessingRosesInterface;
      ProcessingOptionValues o = e.Options();
      o.WeightingMode = intWeightingMode;
      o.Weighting = on;
      e.Options(o);
      step([&] { e.ProcessRoses(false, true, -1); });
      break;
    }
    case 3: {
      cProcessingStatInterface& e = *oProcessingStatInterface;
      // The switch alone changes: the lists are weighed again in the mode they were weighed in.
      ProcessingOptionValues o = e.Options();
      o.WeightingMode = e.WeightingMode();
      o.Weighting = on;
      e.Options(o);
      e.ApplyWeighting();
      step([&] { e.ProcessStat(0, true); });
      step([&] { e.ProcessStat(1, true); });
      const int k = e.CurrentIndex();
      if (auto* list = dynamic_cast<forms::ComboBox*>(Find("cmbStatSubsets", k)); list && list->ListIndex() > 0)
        step([&] { e.ProcessStat(k, true); });
      break;
    }
    case 4: {
      SetProcessingOptionsStrings();
      cProcessingPBTInterface& e = *oProcessingPBTInterface;
      // A grey box weighs as a ticked one.
      ProcessingOptionValues options = MethodOptions;
      options.Weighting = on;
      e.Options(options);
      step([&] { e.ProcessPBT(); });
      step([&] { e.PBTDrawPlot(); });
      step([&] { e.PBTDrawPBT(-1); });
      step([&] { e.SaveTensor(); });
      if (e.SeparationIndex() > 0) step([&] { e.ProcessSeparation(e.SeparationIndex()); });
      break;
    }
    case 5: {
      SetProcessingOptionsStrings();
      cProcessingDiederInterface& e = *oProcessingDiederInterface;
      e.Weighting(intWeightingMode, on);
      step([&] { e.ProcessDieder(); });
      step([&] { e.DiederDrawPlot(); });
      step([&] { e.SaveTensor(); });
      break;
    }
    case 6: {
      SetProcessingOptionsStrings();
      cProcessingShearInterface& e = *oProcessingShearInterface;
      e.Weighting(intWeightingMode, on);
      step([&] { e.ProcessShear(); });
      step([&] { e.SaveTensor("", ""); });
      step([&] { e.ShearDrawPlot(); });
      break;
    }
    default: break;
  }
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    for (int i = 1; i <= 6; ++i)
      if (i != Index)
        if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkWeighting", i))) box->Value(value);
  }
  flags.bControlInitializing = false;
  if (Index == 3) {
    // A pane that shows a separation goes back to its whole set.
    for (int k = 0; k <= 1; ++k) {
      auto* list = dynamic_cast<forms::ComboBox*>(Find("cmbStatSubsets", k));
      if (!list || list->ListIndex() <= 0) continue;
      {
        forms::QuietGuard quiet(flags.bControlInitializing);
        list->ListIndex(0);
      }
      step([&] { oProcessingStatInterface->ProcessStat(k, true); });
    }
  }
  if (Index == 6) step([&] { oProcessingShearInterface->ShearPlotUncertainties(); });
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::txtRose_Change(int Index) {
  if (flags.bControlInitializing || (Index != 1 && Index != 3)) return;
  auto& box = Ctl<forms::TextBox>("txtRose", Index);
  if (box.Text().size() > 4) box.Text(box.Text().substr(0, 4));
  auto& twin = Ctl<forms::TextBox>("txtRose", Index == 1 ? 3 : 1);
  if (twin.Text() != box.Text()) twin.Text(box.Text());
}
