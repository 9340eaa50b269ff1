#pragma once
// A separation command's failure as the user is told of it, and a separation the engine refuses
// before it changes anything. The separation commands of the P-B-T, right dihedron and
// optimisation tabs share them.
#include <exception>
#include <functional>

namespace SeparationRefusal {

// Tells the user of a separation that failed, under the command's title.
void ReportFailure(const char* title, const std::exception& e);
// Whether the engine refuses the separation (it tells the user why); a failure of the refusal
// itself is reported under the title as the command's would be, and refuses it.
bool Refused(const char* title, const std::function<bool()>& refuses);

}  // namespace SeparationRefusal
