// Resident memory of the test process, for the tests that bound what a step may hold.
#pragma once

#include <cstring>
#include <fstream>
#include <string>

namespace testsupport {

// Resident memory of the process in kB: now (key "VmRSS:") or its peak since the last reset
// ("VmHWM:"); 0 when the line is not there.
inline long StatusKB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
  return 0;
}

}  // namespace testsupport
