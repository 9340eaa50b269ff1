#include <gtest/gtest.h>

#include <string>

#include "geometry/cOrvaneFileName.h"

namespace {

struct FileNameCase {
  std::string path;
  std::string name;          // GetFileName
  std::string pathName;      // GetFilePathName
  std::string extension;     // GetFileExtension
  std::string nameExt;       // GetFileNameExtension
  std::string folder;        // GetFilePath
  std::string group;         // GetFileGroup
};

class FileNameParts : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameParts, SplitsPath) {
  const FileNameCase& c = GetParam();
  const cOrvaneFileName fn;
  EXPECT_EQ(fn.GetFileName(c.path), c.name);
  EXPECT_EQ(fn.GetFilePathName(c.path), c.pathName);
  EXPECT_EQ(fn.GetFileExtension(c.path), c.extension);
  EXPECT_EQ(fn.GetFileNameExtension(c.path), c.nameExt);
  EXPECT_EQ(fn.GetFilePath(c.path), c.folder);
  EXPECT_EQ(fn.GetFileGroup(c.path), c.group);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileNameParts,
    ::testing::Values(
        // Linux paths.
        FileNameCase{"/home/ann/Site 1.ovx", "Site 1", "/home/ann/Site 1", ".ovx", "Site 1.ovx",
                     "/home/ann/", "Site 1.ovx"},
        FileNameCase{"/home/ann/Site 1.OVX", "Site 1", "/home/ann/Site 1", ".ovx", "Site 1.OVX",
                     "/home/ann/", "Site 1.OVX"},
        // A stored path with "\" separators.
        FileNameCase{"C:\\Data\\Site 1.ovx", "Site 1", "C:\\Data\\Site 1", ".ovx", "Site 1.ovx",
                     "C:\\Data\\", "Site 1.ovx"},
        // No folder.
        FileNameCase{"file.ovx", "file", "file", ".ovx", "file.ovx", "", "file.ovx"},
        // Ending with a separator.
        FileNameCase{"/data/", "", "/data/", "", "", "/data/", ""},
        FileNameCase{"C:\\Data\\", "", "C:\\Data\\", "", "", "C:\\Data\\", ""},
        // Several dots in the name.
        FileNameCase{"/data/a.b.c", "a.b", "/data/a.b", ".c", "a.b.c", "/data/", "a.b.c"},
        // Short path without a dot.
        FileNameCase{"abc", "abc", "abc", "", "abc", "", "abc"},
        // Four-character extension is cut, a longer one is not.
        FileNameCase{"data.tiff", "data", "data", ".tiff", "data.tiff", "", "data.tiff"},
        FileNameCase{"/d/a.jpeg2", "a", "/d/a.jpeg2", ".jpeg2", "a.jpeg2", "/d/", "a.jpeg2"},
        // Dots in folder names never start an extension.
        FileNameCase{"/home/my.folder/file", "file", "/home/my.folder/file", "", "file",
                     "/home/my.folder/", "file"},
        FileNameCase{"/x/a.b/c", "c", "/x/a.b/c", "", "c", "/x/a.b/", "c"},
        FileNameCase{"C:\\my.folder\\file", "file", "C:\\my.folder\\file", "", "file",
                     "C:\\my.folder\\", "file"},
        FileNameCase{"/home/v1.2/run.ovx", "run", "/home/v1.2/run", ".ovx", "run.ovx",
                     "/home/v1.2/", "run.ovx"},
        // A name beginning with a blank: only the group drops it.
        FileNameCase{"/d/ site.ovx", " site", "/d/ site", ".ovx", " site.ovx", "/d/",
                     "site.ovx"},
        // Empty path.
        FileNameCase{"", "", "", "", "", "", ""}));

TEST(FileNameParts, FolderEndsAtNulCharacter) {
  const cOrvaneFileName fn;
  using namespace std::string_literals;
  const std::string buffer = "/tmp\0garbage/more"s;
  EXPECT_EQ(fn.GetFilePath(buffer), "/tmp/");
}

}  // namespace
