#pragma once
// Text files at the edge of the program: decoding on read (UTF-8 when valid, else
// Windows-1252; a UTF-8 byte-order mark skipped; lines ending in CR LF, LF or CR), encoding on
// write (Windows-1252 when every character fits, else UTF-8 without byte-order mark), and
// writing a file whole or not at all (temporary file in the same folder, renamed over the
// target when complete).
//
// Inside the program texts are UTF-8; the character helpers below count characters, not bytes.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/LargeBlockAllocator.h"

namespace mTextFile {

// Bytes of a file as UTF-8 text. Bytes that begin with a UTF-16 byte-order mark (a
// spreadsheet's "Unicode text") are decoded as UTF-16 in the order the mark gives.
std::string Decode(const std::string& bytes);
// UTF-8 text as the bytes to store.
std::string Encode(const std::string& text);
// True when every character of the text has a Windows-1252 byte.
bool FitsWindows1252(const std::string& text);

// Splits a text into lines at CR LF, LF or CR. A line end at the very end opens no further line.
std::vector<std::string> SplitLines(const std::string& text);

// Reads a whole file; false with an error description when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes, std::string& error);
// A whole file's text, decoded as Decode does, read into a block taken from the system in large
// pages when the file is big: filling fresh memory page by page costs more than reading the file.
class FileText {
 public:
  FileText() = default;
  FileText(const FileText&) = delete;
  FileText& operator=(const FileText&) = delete;
  // false with an error description (as ReadBytes) when the file cannot be read.
  bool Read(const std::string& path, std::string& error);
  std::string_view Text() const { return text_; }

 private:
  std::vector<char, forms::LargeBlockAllocator<char>> bytes_;
  std::string decoded_;  // the text when the bytes are not UTF-8
  std::string_view text_;
};
// Reads and decodes a text file into lines.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error);

// Writes bytes to path through a temporary file in the same folder renamed over path when
// complete (through a symbolic link: over the linked file, the link kept). A read-only file is
// left as it is and the write fails with EACCES. On failure the old file is untouched, the temporary file removed, and errorNumber
// and error describe the failure.
bool WriteAtomically(const std::string& path, const std::string& bytes, int& errorNumber,
                     std::string& error);
// The first half of WriteAtomically: bytes written and flushed to a new temporary file beside
// the file a save to path replaces; ReplaceWith(temporary, path) completes the save. Several
// files can be prepared side by side and then put in place one by one.
bool WriteTemporaryFor(const std::string& path, const std::string& bytes, std::string& temporary,
                       int& errorNumber, std::string& error);
// WriteTemporaryFor on the bytes of several pieces, one after the other, so that a large text
// and what follows it reach the file without first being joined into one copy.
bool WriteTemporaryPieces(const std::string& path, std::initializer_list<std::string_view> pieces,
                          std::string& temporary, int& errorNumber, std::string& error);
// A vector graphic's text followed by one CR LF, written whole or not at all (SVG always in
// UTF-8, EPS and DXF encoded as Encode does); false with an error description on failure.
bool WriteVectorFile(const std::string& path, const std::string& text, bool svg, std::string& error);
// The file a save to path replaces: path itself, or the file a symbolic link (or a chain of
// them) at path names, so that saving through a link replaces the linked file and keeps the link.
std::string SaveTarget(const std::string& path);
// True when the file exists and is marked read-only; a save then fails and leaves it.
bool IsReadOnly(const std::string& path);

// The mark every temporary file of a save carries in its name, after "." and the saved file's
// name (".site.ovx.orvane-tmp-Ab12Cd"): a name no user gives a file of theirs.
inline constexpr const char* kTemporaryMarker = "orvane-tmp-";
// Removes the temporary files that interrupted saves of path (SaveTarget) left beside it: the
// hidden files named as a save of it names its temporaries, whole (the marker and six letters or
// digits after path's name, then nothing, ".odt" or ".xlsx", or the zip library's temporary of
// an ".odt"), older than this call, which no running process has open. Every save of path does
// it first; no other file is ever touched.
void RemoveStaleTemporaries(const std::string& path);
// A temporary path in the folder of the file a save to path replaces (SaveTarget), not yet
// existing ("" when none could be made): "." name "." marker, six letters or digits, extension
// (".odt" or ".xlsx", the ones RemoveStaleTemporaries knows for its own).
std::string TemporaryPathBeside(const std::string& path, const std::string& extension);
// Flushes a written file's bytes to the disk (fsync); false with the error when that fails.
bool FlushToDisk(const std::string& path, int& errorNumber, std::string& error);
// Renames a finished temporary file, flushed to the disk first, over the file a save to path replaces (SaveTarget); fails
// with EACCES, removing the temporary file, when that file is read-only.
bool ReplaceWith(const std::string& temporary, const std::string& path, int& errorNumber,
                 std::string& error);

// Character helpers on UTF-8 texts.
std::u32string ToU32(const std::string& text);
std::string FromU32(const std::u32string& text);
std::size_t CharCount(const std::string& text);
// The first n characters.
std::string LeftChars(const std::string& text, std::size_t n);

}  // namespace mTextFile
