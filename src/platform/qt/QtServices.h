// Installs the Qt implementations of every platform service (main() calls this once, after the
// QApplication exists). The clock stays the system clock.
#pragma once

namespace QtServices {
void Install();
}  // namespace QtServices
