// The controls of the worksheet the optimisation engine's parts work on.
#include "engines/ShearSheetControls.h"

#include "platform/forms/TextBox.h"

void ShearSheetControls::ShowRPrimeColours(const std::optional<ShearBoxColours>& colours) const {
  if (!colours || !RPrimeBox) return;
  RPrimeBox->BackColor(static_cast<forms::Color>(colours->Back));
  RPrimeBox->ForeColor(static_cast<forms::Color>(colours->Fore));
}
