// The controls of the worksheet the optimisation engine's parts work on, found by their names.
#include "engines/ShearSheetControls.h"

#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

ShearSheetControls ShearSheetControls::Of(forms::Form& sheet) {
  ShearSheetControls c;
  c.Grid = &sheet.Ctl<forms::Grid>("DataNew");
  for (int i = 6; i <= 8; ++i) c.Bars.push_back(&sheet.Ctl<forms::ProgressBar>("pgbProgress", i));
  c.Net = &sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
  c.Insert = &sheet.Ctl<forms::PictureBox>("pctShearStereonet", 1);
  for (int i = 0; i < 4; ++i) {
    c.OptimCurves[static_cast<std::size_t>(i)] = &sheet.Ctl<forms::PictureBox>("pctRegression", i);
    c.RegressionCurves[static_cast<std::size_t>(i)] =
        &sheet.Ctl<forms::PictureBox>("pctRegressionCurve", i);
  }
  c.RPrimeBox = &sheet.Ctl<forms::TextBox>("txtShearRPrimeValue");
  c.OptimResults = &sheet.Ctl<forms::ListBox>("lstOptimResults");
  return c;
}

void ShearSheetControls::ShowRPrimeColours(const std::optional<ShearBoxColours>& colours) const {
  if (!colours || !RPrimeBox) return;
  RPrimeBox->BackColor(static_cast<forms::Color>(colours->Back));
  RPrimeBox->ForeColor(static_cast<forms::Color>(colours->Fore));
}
