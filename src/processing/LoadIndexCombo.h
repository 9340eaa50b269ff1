#pragma once
// The fill of every minor-index list: "X" at position 0, then "0" to "9". A selection at position
// p stands for the minor index p - 1; "X" and no selection both give -1, which means the datum's
// minor index is left as it is.
namespace forms {
class ComboBox;
}

void LoadIndexCombo(forms::ComboBox& list);

// The minor index a list's selection stands for (-1: leave the index unchanged).
int IndexComboValue(const forms::ComboBox& list);
