// SystemFolders: the user's documents folder and the date of the program's own file.
#pragma once

#include <string>

class SystemFolders {
 public:
  virtual ~SystemFolders() = default;
  // The user's documents folder, without a closing separator.
  virtual std::string DocumentsFolder() const = 0;
  // The last-modification date of the running executable as "dd/mm/yyyy"; "" when unknown.
  virtual std::string ExecutableDate() const = 0;
};

namespace Services {
SystemFolders& systemFolders();
// Installs a service (nullptr returns to the standard one); returns the one installed before.
SystemFolders* Install(SystemFolders* s);
}  // namespace Services
