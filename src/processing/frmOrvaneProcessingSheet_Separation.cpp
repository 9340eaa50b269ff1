// The worksheet's handlers of the separation of fault-slip data by the stress they resolve (the
// separation dialog and its events) and of focal mechanisms into fault and auxiliary planes. Each
// forwards to the stress separation part (cProcessingStressSeparation); the wiring stays here.
#include <vector>

#include "platform/forms/Menu.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingStressSeparation.h"

void frmOrvaneProcessingSheet::CreateSeparationDialog() {
  if (stressSeparation_.DialogMade()) return;
  frmDialog_SeparateFSD& d = stressSeparation_.MakeDialog();
  d.Apply = [this](bool& bMohr) { fDialog_SeparateFSD_Apply(bMohr); };
  d.FormUnloaded = [this] { fDialog_SeparateFSD_FormUnloaded(); };
  d.ApplyTensors = [this](int& n, frmDialog_SeparateFSD::SubsetStressTable& t) { fDialog_SeparateFSD_ApplyTensors(n, t); };
  d.AssessIndexes = [this](int& n, std::vector<int>& idx) { fDialog_SeparateFSD_AssessIndexes(n, idx); };
  d.ApplyCurrentTensor = [this](int& index, frmDialog_SeparateFSD::SubsetStressTable& t, std::vector<int>& idx,
                                int& solution) { fDialog_SeparateFSD_ApplyCurrentTensor(index, t, idx, solution); };
  d.AssessFractureType = [this](bool& subsets, bool& data, std::vector<int>& idx) {
    fDialog_SeparateFSD_AssessFractureType(subsets, data, idx);
  };
  d.AssessMisfitResolvedStress = [this](bool& subsets, bool& data, int& parameter, float& limit,
                                        std::vector<int>& idx) {
    fDialog_SeparateFSD_AssessMisfitResolvedStress(subsets, data, parameter, limit, idx);
  };
  d.RefreshSolution = [this](int& solution) { fDialog_SeparateFSD_RefreshSolution(solution); };
  d.UpdateSolutionInProcessingSheet = [this](int& solution) {
    fDialog_SeparateFSD_UpdateSolutionInProcessingSheet(solution);
  };
  d.SelectSubset = [this] { fDialog_SeparateFSD_SelectSubset(); };
  Ctl<forms::Menu>("mnuDataSeparateFSD").Click = [this] { mnuDataSeparateFSD_Click(); };
  Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Click = [this] { mnuDataSeparateFocalPlanes_Click(); };
}

void frmOrvaneProcessingSheet::mnuDataSeparateFSD_Click() { stressSeparation_.mnuDataSeparateFSD_Click(); }
void frmOrvaneProcessingSheet::mnuDataSeparateFocalPlanes_Click() { stressSeparation_.mnuDataSeparateFocalPlanes_Click(); }
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_Apply(bool bMohr) { stressSeparation_.fDialog_SeparateFSD_Apply(bMohr); }
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_FormUnloaded() { stressSeparation_.fDialog_SeparateFSD_FormUnloaded(); }
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_ApplyTensors(int Subsets,
                                                               const std::vector<StressParameterArray>& SubsetStressPar) {
  stressSeparation_.fDialog_SeparateFSD_ApplyTensors(Subsets, SubsetStressPar);
}
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_RefreshSolution(int Solution) {
  stressSeparation_.fDialog_SeparateFSD_RefreshSolution(Solution);
}
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_SelectSubset() { stressSeparation_.fDialog_SeparateFSD_SelectSubset(); }
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_AssessIndexes(int Subsets, const std::vector<int>& subsetIndex) {
  stressSeparation_.fDialog_SeparateFSD_AssessIndexes(Subsets, subsetIndex);
}
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_AssessFractureType(bool bApplyToSubsetSelection,
                                                                     bool bApplyToDataSelection,
                                                                     const std::vector<int>& FractureTypeIndex) {
  stressSeparation_.fDialog_SeparateFSD_AssessFractureType(bApplyToSubsetSelection, bApplyToDataSelection,
                                                           FractureTypeIndex);
}
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_AssessMisfitResolvedStress(bool bApplyToSubsetSelection,
                                                                             bool bApplyToDataSelection,
                                                                             int intSeparationParameter,
                                                                             float sngLimitValue,
                                                                             const std::vector<int>& MisfitIndex) {
  stressSeparation_.fDialog_SeparateFSD_AssessMisfitResolvedStress(bApplyToSubsetSelection, bApplyToDataSelection,
                                                                   intSeparationParameter, sngLimitValue, MisfitIndex);
}
void frmOrvaneProcessingSheet::fDialog_SeparateFSD_ApplyCurrentTensor(
    int Index, const std::vector<StressParameterArray>& SubsetStressPar, const std::vector<int>& subsetIndex,
    int intSelectedSolution) {
  stressSeparation_.fDialog_SeparateFSD_ApplyCurrentTensor(Index, SubsetStressPar, subsetIndex, intSelectedSolution);
}
