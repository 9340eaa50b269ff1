#pragma once
// The colour chooser as the windows' colour buttons ask it: a chooser that cannot be shown is
// said, and the button keeps its colour.
#include <optional>
#include <string>

namespace Services {
// Shows the colour chooser started at initial and puts the colour chosen in chosen (nullopt on
// cancel). False when the chooser failed: that is said in a message box under title, chosen is
// nullopt, and the caller keeps its colour.
bool ChooseColour(int initial, std::optional<int>& chosen, const std::string& title);
}  // namespace Services
