#pragma once
// What the optimisation engine shows on its tabs, said as values: the worksheet's view of the
// optimisation, stability and Mohr tabs implements it and finds the controls; the engine never
// looks a control up. An engine without a worksheet has no display and shows nothing.
#include <string>

#include "engines/ShearUncertainties.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "platform/forms/Constants.h"

// The back colours of a result's criteria and ranks, of its mean misfit and of its count of data,
// and whether its QRt is shown (not with focal mechanisms).
struct ShearResultColours {
  forms::Color DataShare = 0, CLw = 0, DTw = 0, Plen = 0, Slen = 0, QRw = 0, QRt = 0;
  forms::Color MisfitMean = 0, DataCount = 0;
  bool QRtShown = true;
};

class cShearTabDisplay {
 public:
  virtual ~cShearTabDisplay() = default;

  // The hourglass over the worksheet and its tabs while the engine works, the arrow after.
  virtual void Busy(bool busy) = 0;

  // ---- What an intake found --------------------------------------------------------------------
  // The counts of rows selected and of data taken in (n).
  virtual void ShowIntakeCounts(int selected, int valid) = 0;
  // What the Optimize button says: what it does, or why the optimisation cannot run.
  virtual void ShowOptimisationTip(const std::string& tip) = 0;
  // The Optimize buttons and menu.
  virtual void EnableOptimisation(bool enabled) = 0;
  // The separation commands (Separate and its menu; Next and its menu).
  virtual void EnableSeparation(bool separate, bool next) = 0;
  // Undoing a separation step (the Previous buttons and menu).
  virtual void EnablePreviousSeparation(bool enabled) = 0;
  // The separation menus that fit the data: focal planes with focal mechanisms, else the faults.
  virtual void ShowFocalMechanisms(bool focalMechanisms) = 0;
  // The criteria and ranks an optimisation would judge, emptied and greyed: none can be run.
  virtual void ShowNoRanks() = 0;
  // The count of data before any separation (nT) in its box; with the tag too when the count is
  // new.
  virtual void ShowInitialCount(int nT, bool newCount) = 0;
  // The share n/nT of the data used (its text, "0" or "100").
  virtual void ShowUsedDataShare(const std::string& share) = 0;
  virtual void ShowSeparationShare(const std::string& share) = 0;
  // The count of data left after the separation steps.
  virtual void ShowDataLeft(int n) = 0;
  // The selected-data count's box when no datum is selected: "0" on the face colour.
  virtual void ShowNoData() = 0;
  // The result net and the rotation curves ready for a run (on the window colour).
  virtual void ShowPicturesReady() = 0;

  // ---- The result panel --------------------------------------------------------------------------
  // A result's statistics, criteria and ranks (their texts), and their colours.
  virtual void ShowResultTexts(const ShearResultTexts& texts) = 0;
  virtual void ShowResultColours(const ShearResultColours& colours) = 0;
  // No result: the statistics, criteria and ranks, the regime, the uncertainties and the
  // separation's threshold and counts emptied, their colours the face colour.
  virtual void ShowNoResult() = 0;

  // ---- Pictures ----------------------------------------------------------------------------------
  // The result net and its insert keep what is drawn next (held), or draw transiently again.
  virtual void HoldNets(bool hold) = 0;
  // The rotation and regression curves of the optimisation emptied, the stability curves
  // emptied keeping their drawing mode, and the Mohr circle emptied.
  virtual void ClearOptimisationCurves() = 0;
  virtual void ClearStabilityCurves() = 0;
  virtual void ClearMohr() = 0;
  // A rotation curve of an automatic optimisation shown on white (axis 0 to 3).
  virtual void WhitenCurve(int picture) = 0;

  // ---- The run log of an automatic optimisation ------------------------------------------------
  virtual void ClearRunLog() = 0;
  // A line at index (at most the end of the log).
  virtual void AddRunLogLine(const std::string& text, int index) = 0;
  // What a cancelled optimisation gives back: the log and the curves' pictures as they were.
  virtual void KeepRunDisplay() = 0;
  virtual void RestoreRunDisplay() = 0;

  // ---- The tensor a search or a drag gave ------------------------------------------------------
  // The rotation angle about axis 1 to 3 (degrees), R, the magnitude of Sigma 2 and R' as texts
  // of the tab (R' with the bar's value, hundredths) and an axis orientation (axis 1 to 3).
  virtual void ShowRotationAngle(int axis, float degrees) = 0;
  virtual void ShowRatio(float R) = 0;
  virtual void ShowSigma2Magnitude(const std::string& text) = 0;
  virtual void ShowRPrime(const std::string& text, int bar) = 0;
  virtual void ShowAxis(int axis, const std::string& text) = 0;

  // ---- The processing of a tensor --------------------------------------------------------------
  // The regime of the tensor: its code, SHmax and Shmin azimuths and the regime in words.
  virtual void ShowRegime(const std::string& code, const std::string& SHmax,
                          const std::string& Shmin, const std::string& words) = 0;
  // The progress bars of a processing of n data: started, and at the end.
  virtual void StartProgress(int n) = 0;
  virtual void EndProgress(int n) = 0;

  // ---- Separation --------------------------------------------------------------------------------
  // The factor k of a new threshold (its step bar and box), the threshold, and the counts of the
  // data beyond and within it.
  virtual void ShowSeparationFactor(float k) = 0;
  virtual void ShowSeparationThreshold(float threshold) = 0;
  virtual void ShowSeparationCounts(int beyond, int within) = 0;
  // The subsets whose key ends with the rejected-data index are unticked before a step.
  virtual void UntickRejectedSubsets(const std::string& rejected) = 0;

  // ---- Work left to the user -------------------------------------------------------------------
  // The Update button (a change waits to be processed) and the Uncertainties buttons (the curves
  // and uncertainties shown are not those of the tensor).
  virtual void EnableUpdate(bool pending) = 0;
  virtual void EnableUncertainties(bool outOfDate) = 0;

  // ---- Uncertainties -----------------------------------------------------------------------------
  // The uncertainty table (each cell's text, the quality cells' colours) and the deviations of
  // SHmax and R' on the result panel.
  virtual void ShowUncertainties(const ShearUncertaintyTexts& texts) = 0;
  // The deviations of SHmax and R' on the result panel alone ("" empties them).
  virtual void ShowDeviations(const std::string& SHmax, const std::string& RPrime) = 0;
  // The mean SHmax of the perturbed tensors in the table, as the result net's error bars draw it.
  virtual void ShowSHmaxMean(const std::string& text) = 0;
};
