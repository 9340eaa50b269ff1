#pragma once
// How the data worksheet's stereonet settings read their stored texts: a switch as "True"/"False"
// in any case or -1/1/0, a whole number as plain decimal digits within a range. A text that does
// not read leaves the value as it was (the caller's default).
#include <string>

namespace mStereoSettingText {

// "true", "-1" or "1" (any case) is true; "false" or "0" is false; anything else does not read.
bool ReadSwitch(const std::string& text, bool& out);
// An optional sign and decimal digits, nothing else, within low to high.
bool ReadWhole(const std::string& text, long long low, long long high, long long& out);

}  // namespace mStereoSettingText
