// The documents folder and the date of the program's own file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/services/FakeSystemFolders.h"
#include "platform/services/StandardSystemFolders.h"
#include "platform/services/SystemFolders.h"
#include "support/TempFolder.h"

namespace {

// Sets HOME for the scope of a test.
class ScopedHome {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer getenv
  // returned. had_ tells a HOME that was unset from one that was empty.
  explicit ScopedHome(const std::string& home) {
    if (const char* h = std::getenv("HOME")) previous_ = h, had_ = true;
    setenv("HOME", home.c_str(), 1);
  }
  // Puts HOME back as it was, which means removing it if there was none.
  ~ScopedHome() {
    if (had_) setenv("HOME", previous_.c_str(), 1);
    else unsetenv("HOME");
  }

 private:
  std::string previous_;
  bool had_ = false;
};

TEST(SystemFoldersTest, DocumentsFolderOfTheHome) {
  const auto home = testsupport::MakeTempFolder("orvane_home_test_");
  ScopedHome guard(home.string());
  StandardSystemFolders folders;
  EXPECT_EQ(folders.DocumentsFolder(), home.string());  // no Documents folder: the home itself
  std::filesystem::create_directories(home / "Documents");
  // The same folders object now gives another answer, so the folder is looked up at each call and
  // not once at construction.
  EXPECT_EQ(folders.DocumentsFolder(), (home / "Documents").string());
  std::filesystem::remove_all(home);
}

TEST(SystemFoldersTest, ExecutableDateIsDayMonthYear) {
  const std::string date = StandardSystemFolders().ExecutableDate();
  EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d\d/\d\d/\d\d\d\d)"))) << date;
  // In a date such as 05/03/2024 the day is at position 0 and the month at position 3.
  const int day = std::stoi(date.substr(0, 2)), month = std::stoi(date.substr(3, 2));
  EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << date;
}

TEST(SystemFoldersTest, InstalledServiceAnswers) {
  FakeSystemFolders fake;
  fake.documents = "/tmp/docs";
  // Install returns the service it replaces. It is put back below, before fake goes out of scope.
  SystemFolders* previous = Services::Install(&fake);
  EXPECT_EQ(Services::systemFolders().DocumentsFolder(), "/tmp/docs");
  Services::Install(previous);
  EXPECT_NE(dynamic_cast<StandardSystemFolders*>(&Services::systemFolders()), nullptr);
}

}  // namespace
