/*
 * Gathers pointers to the worksheet's controls into one ShearSheetControls value and passes it,
 * with the form and the link, to the engine. The controls are reached through two view objects on
 * the same form. The views are locals, but the result holds plain addresses, so the controls must
 * outlive whatever uses it.
 */
#include "processing/ShearTabBinding.h"

#include <algorithm>
#include <string>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"
#include "processing/TabLabels.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cShearTabView.h"

namespace {

// Every label of a group the form has, at its index.
template <class Group, std::size_t N>
void FillGroup(const forms::Form& sheet, std::array<forms::Label*, N>& labels) {
  // The index is cast straight to the group's enum, so its enumerators must run from 0 in the
  // order of the array.
  for (std::size_t i = 0; i < N; ++i) labels[i] = FindGroupLabel(&sheet, static_cast<Group>(i));
}

}  // namespace

ShearSheetControls ShearTabControls(forms::Form& sheet) {
  const cProcessingSheetView view(sheet);
  const cShearTabView shear(sheet);
  ShearSheetControls c;
  c.Rows = cProcessingRowsView::RowsOf(view.DataNew());
  // Progress bars 6, 7 and 8 land at indexes 0, 1 and 2 of Bars.
  for (int i = 6; i <= 8; ++i) c.Bars.push_back(&view.pgbProgress(i));
  c.Net = &shear.pctShearStereonet(0);
  c.Insert = &shear.pctShearStereonet(1);
  for (int i = 0; i < 4; ++i) {
    c.OptimCurves[static_cast<std::size_t>(i)] = &shear.pctRegression(i);
    c.RegressionCurves[static_cast<std::size_t>(i)] = &shear.pctRegressionCurve(i);
  }
  c.RPrimeBox = &shear.txtShearRPrimeValue();
  c.OptimResults = &shear.lstOptimResults();
  for (int i = 0; i < 2; ++i)
    c.UncertaintiesButtons[static_cast<std::size_t>(i)] = &shear.cmdShearRegressionCurvesUpdate(i);
  FillGroup<ShearLabel>(sheet, c.Labels.Shear);
  FillGroup<ShearSHmaxLabel>(sheet, c.Labels.SHmax);
  FillGroup<ShearUncertaintyLabel>(sheet, c.Labels.Uncertainty);
  // The result nets, the curves of the optimisation and stability tabs and the Mohr diagram, each
  // member of their arrays, in the worksheet's order.
  const std::string names[] = {shear.pctShearStereonet(0).Name(), shear.pctRegression(0).Name(),
                               shear.pctRegressionCurve(0).Name(), shear.pctMohr().Name()};
  // Matching on the name of each array's first picture finds its other members too. The cast gives
  // null for other kinds of control, which are skipped.
  for (forms::Control* control : sheet.Controls())
    if (auto* p = dynamic_cast<forms::PictureBox*>(control);
        p && std::find(std::begin(names), std::end(names), p->Name()) != std::end(names))
      c.TabPictures.push_back(p);
  return c;
}

void BindShearEngine(cProcessingShearInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  // The controls are gathered before TransferForm is entered, so a missing one throws while the
  // engine is still untouched.
  engine.TransferForm(sheet, ShearTabControls(sheet), link);
}
