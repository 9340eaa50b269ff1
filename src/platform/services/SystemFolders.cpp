/*
 * Keeps one unowned pointer to the installed folder service; while it is null, a shared standard
 * object built on first use answers.
 */
#include "platform/services/SystemFolders.h"

#include "platform/services/StandardSystemFolders.h"

namespace {
SystemFolders* installed = nullptr;
}

namespace Services {
SystemFolders& systemFolders() {
  static StandardSystemFolders standard;
  return installed ? *installed : standard;
}
SystemFolders* Install(SystemFolders* s) {
  SystemFolders* previous = installed;
  installed = s;
  return previous;
}
}  // namespace Services
