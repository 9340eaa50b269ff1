/*
 * Fills a minor-index list and reads its selection back by position, which requires an initially
 * empty list.
 */
#include "processing/LoadIndexCombo.h"

#include <string>

#include "platform/forms/ComboBox.h"

void LoadIndexCombo(forms::ComboBox& list) {
  list.AddItem("X");
  for (int i = 0; i <= 9; ++i) list.AddItem(std::to_string(i));
}

int IndexComboValue(const forms::ComboBox& list) {
  const int p = list.ListIndex();
  return p <= 0 ? -1 : p - 1;
}
