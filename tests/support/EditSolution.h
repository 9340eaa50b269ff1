#pragma once
// Solution i of a holder of solutions (a worksheet's solutions, a window's or a file's copy)
// changed in place: read as a record, edited, stored back.
#include "datamodel/SolutionRecord.h"

template <class Holder, class Edit>
void EditSolution(Holder& holder, int i, Edit edit) {
  SolutionRecord r = holder.Solution(i);
  edit(r);
  holder.Solution(i, r);
}
