// The weighting check boxes of the method tabs (one switch for all tabs, told to the shown tab's
// engine at once) and the rose factor boxes, whose twin follows the text typed; the limiting cone
// angle shared by the statistics and P-B-T tabs: two boxes, two bars and two switches that always
// show one angle and one switch, handed to both engines and to the open options dialog; and the
// focus of the three results texts.
#include "processing/cProcessingMethodSettings.h"

#include <algorithm>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ShearRunParametersOf.h"
#include "processing/ProcessingEngines.h"
#include "processing/StatSubsetLists.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/cProcessingWorksheetLink.h"

using enum ProcessingDialogInFront;

void cProcessingMethodSettings::WeightingChanged(int Index) {
  const bool on = options_.Weighting;
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->Weighting(options_.Weighting);
  // The engine of the box's tab, told and run at once; a failing step is passed over.
  switch (Index) {
    case 1: {
      cProcessingStereoInterface& e = *engines_.oProcessingStereoInterface;
      ProcessingOptionValues o = e.Options();
      o.Weighting = on;
      e.Options(o);
      e.TransferData();
      e.StereoDrawPlot();
      break;
    }
    case 2: {
      cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
      ProcessingOptionValues o = e.Options();
      o.WeightingMode = options_.WeightingMode;
      o.Weighting = on;
      e.Options(o);
      e.ProcessRoses(false, true, -1);
      break;
    }
    case 3: {
      cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
      // The switch alone changes: the lists are weighed again in the mode they were weighed in.
      ProcessingOptionValues o = e.Options();
      o.WeightingMode = e.WeightingMode();
      o.Weighting = on;
      e.Options(o);
      e.ApplyWeighting();
      e.ProcessStat(0, true);
      e.ProcessStat(1, true);
      const int k = e.CurrentIndex();
      // The current pane again when its subset list shows a separation.
      const bool separated = k == 2 ? engines_.oProcessingPBTInterface->AxisSubsets() > 1
                             : k == 0 || k == 1 ? e.TabChoices().SubsetList[static_cast<std::size_t>(k)] > 0
                                                : false;
      if (separated) e.ProcessStat(k, true);
      break;
    }
    case 4: {
      SetProcessingOptionsStrings();
      cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
      e.Options(options_);
      e.ProcessPBT();
      e.PBTDrawPlot();
      e.PBTDrawPBT(-1);
      e.SaveTensor();
      if (e.SeparationIndex() > 0) e.ProcessSeparation(e.SeparationIndex());
      break;
    }
    case 5: {
      SetProcessingOptionsStrings();
      cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
      e.Weighting(options_.WeightingMode, on);
      e.ProcessDieder();
      e.DiederDrawPlot();
      e.SaveTensor();
      break;
    }
    case 6: {
      SetProcessingOptionsStrings();
      cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
      HandShearParameters(e, options_, switches_);
      e.ProcessShear();
      e.SaveTensor("", "");
      e.ShearDrawPlot();
      break;
    }
    default: break;
  }
  if (Index == 3) {
    // A pane that shows a separation goes back to its whole set.
    for (int k = 0; k <= 1; ++k) {
      auto& list = views_.sheet.cmbStatSubsets(k);
      if (list.ListIndex() <= 0) continue;
      StatSubsetLists::Show(engines_, list, k, 0);
      engines_.oProcessingStatInterface->ProcessStat(k, true);
    }
  }
  if (Index == 6) engines_.oProcessingShearInterface->ShearPlotUncertainties();
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::txtRose_Change(int Index) {
  // The twin boxes of the weighting factor show one text: the one shown in both already copies nothing.
  if (Index != 1 && Index != 3) return;
  auto& box = views_.sheet.txtRose(Index);
  if (box.Text().size() > 4) box.Text(box.Text().substr(0, 4));
  auto& twin = views_.sheet.txtRose(Index == 1 ? 3 : 1);
  if (twin.Text() != box.Text()) twin.Text(box.Text());
}

// The limiting cone angle shared by the statistics and P-B-T tabs: two boxes, two bars and two
// switches that always show one angle and one switch, handed to both engines and to the open
// options dialog; and the focus of the three results texts.

void cProcessingMethodSettings::RewritePbtSeparationHeader(float angle) {
  static const char* const kHeaders[] = {"", "Separation of p axes, limiting angle : ",
                                         "Separation of b axes, limiting angle : ",
                                         "Separation of t axes, limiting angle : "};
  const int s = focus_.currentPbtPicture;
  if (s < 1 || s > 3) return;
  statSeparationText_[0] = kHeaders[s] + mOrvaneMain::SingleToLocaleString(angle) + "\xc2\xb0";
}

void cProcessingMethodSettings::LimitAngleToEngines() {
  SetProcessingOptionsStrings();
  engines_.oProcessingStatInterface->Settings(display_);
  engines_.oProcessingStatInterface->LimitAngle(display_.Stat.LimitAngle);
  engines_.oProcessingPBTInterface->Settings(display_);
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) ProcessingOptionsDialog().LimitAngle(display_.Stat.LimitAngle);
}

void cProcessingMethodSettings::RerunLimitAngleTab(int Index, float headerAngle) {
  if (Index == 0) {
    // The statistics panes follow the angle set from their tab.
    run_.StatLimitAngleChanged.Tell();
    return;
  }
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  e.ProcessPBT();
  e.PBTDrawPlot();
  e.PBTDrawPBT(-1);
  e.SaveTensor();
  RewritePbtSeparationHeader(headerAngle < 0 ? display_.Stat.LimitAngle : headerAngle);
}

void cProcessingMethodSettings::LimitAngleChanged(int Index) {
  LimitAngleToEngines();
  RerunLimitAngleTab(Index, -1);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::AutoLimitConeAngleChanged(int Index) {
  engines_.oProcessingStatInterface->Settings(display_);
  engines_.oProcessingStatInterface->LimitAngle(display_.Stat.LimitAngle);
  engines_.oProcessingPBTInterface->Settings(display_);
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) ProcessingOptionsDialog().AutoLimitConeAngle(display_.Stat.AutoLimitAngle);
  // Both panes go back to their whole sets and are drawn again.
  for (int i = 0; i <= 1; ++i) StatSubsetLists::Show(engines_, views_.sheet.cmbStatSubsets(i), i, 0);
  engines_.oProcessingStatInterface->ProcessStatInitial(true);
  SetProcessingOptionsStrings();
  const int set = focus_.currentPbtPicture;
  RerunLimitAngleTab(Index, set >= 1 && set <= 3 ? engines_.oProcessingPBTInterface->ActiveLimitAngle(set) : display_.Stat.LimitAngle);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::txtStatResults_GotFocus(int Index) {
  focus_.bStatResultsHasFocus.at(static_cast<std::size_t>(Index)) = true;
  views_.sheet.mnuEditCopy().Caption("Copy Text");
}

void cProcessingMethodSettings::txtStatResults_LostFocus(int Index) {
  focus_.bStatResultsHasFocus.at(static_cast<std::size_t>(Index)) = false;
}
