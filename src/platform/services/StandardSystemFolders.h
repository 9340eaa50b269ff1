#pragma once

#include "platform/services/SystemFolders.h"

// The standard form: $HOME/Documents when it exists, else $HOME; the date of /proc/self/exe.
class StandardSystemFolders : public SystemFolders {
 public:
  std::string DocumentsFolder() const override;
  std::string ExecutableDate() const override;
};

