/*
 * Finds the documents folder through HOME and the program's date through /proc/self/exe, working
 * both out anew on each call.
 */
#include "platform/services/StandardSystemFolders.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

std::string StandardSystemFolders::DocumentsFolder() const {
  const char* home = std::getenv("HOME");
  // An unset and an empty HOME are treated alike: the working directory stands in.
  if (!home || !*home) return std::filesystem::current_path().string();
  std::error_code ec;
  const std::filesystem::path docs = std::filesystem::path(home) / "Documents";
  // With ec given, a failed check answers false instead of throwing, and the home folder is
  // returned.
  if (std::filesystem::is_directory(docs, ec)) return docs.string();
  return home;
}

std::string StandardSystemFolders::ExecutableDate() const {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  struct stat info {};
  if (::stat(exe.c_str(), &info) != 0) return "";
  const std::time_t t = info.st_mtime;
  std::tm local{};
  localtime_r(&t, &local);
  char text[48];
  // tm_mon counts from 0 and tm_year from 1900: day 4, month 2, year 121 gives "04/03/2021".
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900);
  return text;
}

