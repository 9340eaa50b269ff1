#include "geometry/mOrvaneMain.h"

namespace mOrvaneMain {

std::string DecimalSeparator = ".";

} // namespace mOrvaneMain
