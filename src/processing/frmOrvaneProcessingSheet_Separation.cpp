// The separation of fault-slip data by the stress they resolve (the separation dialog and its
// events) and of focal mechanisms into fault and auxiliary planes: menus and dialog wired to the
// stress separation part (cProcessingStressSeparation), which handles them.
#include <vector>

#include "platform/forms/Menu.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingStressSeparation.h"

// Makes the separation dialog once and ties its events, along with two menu commands, to the
// objects that do the work. When the dialog calls one of its function members, the lambda set here
// passes the arguments on to the matching handler of stressSeparation_; only the solution update
// goes to Solutions() instead. Arguments travel by reference, so a handler can write results back
// to the dialog. The lambdas hold references to their targets, which must therefore outlive the
// dialog and the menu handlers.
void frmOrvaneProcessingSheet::CreateSeparationDialog() {
  // A second call stops here, so the handlers already set on the dialog and on the menus stay as
  // they are.
  if (stressSeparation_.DialogMade()) return;
  frmDialog_SeparateFSD& d = stressSeparation_.MakeDialog();
  d.Apply = [&stressSeparation = stressSeparation_](bool& bMohr) { stressSeparation.fDialog_SeparateFSD_Apply(bMohr); };
  d.FormUnloaded = [&stressSeparation = stressSeparation_] { stressSeparation.fDialog_SeparateFSD_FormUnloaded(); };
  d.ApplyTensors = [&stressSeparation = stressSeparation_](int& n, frmDialog_SeparateFSD::SubsetStressTable& t) {
    stressSeparation.fDialog_SeparateFSD_ApplyTensors(n, t);
  };
  d.AssessIndexes = [&stressSeparation = stressSeparation_](int& n, std::vector<int>& idx) {
    stressSeparation.fDialog_SeparateFSD_AssessIndexes(n, idx);
  };
  d.ApplyCurrentTensor = [&stressSeparation = stressSeparation_](int& index,
                                                                 frmDialog_SeparateFSD::SubsetStressTable& t,
                                                                 std::vector<int>& idx, int& solution) {
    stressSeparation.fDialog_SeparateFSD_ApplyCurrentTensor(index, t, idx, solution);
  };
  d.AssessFractureType = [&stressSeparation = stressSeparation_](bool& subsets, bool& data, std::vector<int>& idx) {
    stressSeparation.fDialog_SeparateFSD_AssessFractureType(subsets, data, idx);
  };
  d.AssessMisfitResolvedStress = [&stressSeparation = stressSeparation_](bool& subsets, bool& data, int& parameter,
                                                                         float& limit, std::vector<int>& idx) {
    stressSeparation.fDialog_SeparateFSD_AssessMisfitResolvedStress(subsets, data, parameter, limit, idx);
  };
  d.RefreshSolution = [&stressSeparation = stressSeparation_](int& solution) {
    stressSeparation.fDialog_SeparateFSD_RefreshSolution(solution);
  };
  // Solutions() is evaluated now, during wiring, and the lambda keeps the reference it returned;
  // it is not asked again when the event fires.
  d.UpdateSolutionInProcessingSheet = [&solutions = Solutions()](int& solution) {
    solutions.UpdateFromSeparation(solution);
  };
  d.SelectSubset = [&stressSeparation = stressSeparation_] { stressSeparation.fDialog_SeparateFSD_SelectSubset(); };
  // The menus are wired in the same pass as the dialog, so this method must have run before a
  // click can reach these handlers.
  Ctl<forms::Menu>("mnuDataSeparateFSD").Click = [&stressSeparation = stressSeparation_] {
    stressSeparation.mnuDataSeparateFSD_Click();
  };
  Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Click = [&stressSeparation = stressSeparation_] {
    stressSeparation.mnuDataSeparateFocalPlanes_Click();
  };
}
