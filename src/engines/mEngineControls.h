#pragma once
// How an engine reaches a control of its worksheet: by the control's name and, for a control
// array, its index, as the worksheet's creation function names it.
#include <string>

#include "platform/forms/Form.h"

namespace mEngineControls {

// The control, or nullptr while the engine has no worksheet. A name or index the worksheet does
// not have throws std::out_of_range and a control of another kind std::logic_error, as
// forms::Form::Ctl does, so a renamed control stops the run instead of being skipped.
template <class T>
T* Reach(const forms::Form* sheet, const std::string& name, int index = -1)
{
    return sheet ? &sheet->Ctl<T>(name, index) : nullptr;
}

}  // namespace mEngineControls
