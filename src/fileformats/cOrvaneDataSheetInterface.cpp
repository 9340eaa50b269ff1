/*
 * Takes a data file from its path to a finished reading, and a finished text to its file.
 * ParseFile turns the extension into a FileKind, and Parse starts the reader of that kind, through
 * Parsing except for SG2PS, whose reader returns its own result. A reader run by Parsing leaves
 * its outcome in reading_ by Keep or ReadFailed, and Parsing moves it out to the caller. reading_
 * and the progress members belong to the object, so one object can serve only one read at a time.
 */
#include "fileformats/cOrvaneDataSheetInterface.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "fileformats/mTextFile.h"

// Drops a file already kept, so that Failed() is true and exactly one message remains. The title
// replaces the one set by Parsing, and the percent goes back to -1 so that the first report of a
// later read is not taken for a repeat.
void cOrvaneDataSheetInterface::ReadFailed(const std::string& text, const std::string& title) {
  progressPercent_ = -1;
  errorWhenReadingFile_ = true;
  reading_.file.reset();
  reading_.title = title;
  reading_.messages.assign(1, text);
}

void cOrvaneDataSheetInterface::Keep(ParsedFile&& file) {
  reading_.file = std::make_shared<ParsedFile>(std::move(file));
}

template <class Reader>
cOrvaneDataSheetInterface::FileRead cOrvaneDataSheetInterface::Parsing(const std::string& path,
                                                                     Reader reader) {
  // What one reading gathered is handed back whole, or dropped when the reader throws: nothing
  // of it stays behind for the next reading.
  struct Clear {
    FileRead& reading;
    ~Clear() { reading = FileRead{}; }
  };
  reading_ = FileRead{};
  reading_.title = "Reading data from file " + path;
  errorWhenReadingFile_ = false;
  // The guard is destroyed after the return value has been moved out, and also when reader()
  // throws, so reading_ ends up empty either way.
  const Clear clear{reading_};
  reader();
  return std::move(reading_);
}

std::optional<cOrvaneDataSheetInterface::FileRead> cOrvaneDataSheetInterface::ParseFile(
    const std::string& extension, const ReadTarget& target, const std::string& path) {
  // The comparison is exact, so ".xls" in lower case finds no reader.
  const std::string& e = extension;
  if (e == ".OVX" || e == ".TXT" || e == ".CSV") return Parse(FileKind::Own, target, path);
  if (e == ".XLS" || e == ".XLSX") return Parse(FileKind::Workbook, target, path);
  if (e == ".DAT") return Parse(FileKind::Dos, target, path);
  if (e == ".RGF") return Parse(FileKind::SG2PS, target, path);
  if (e == ".TSV") return Parse(FileKind::Orient, target, path);
  if (e == ".BLN") return Parse(FileKind::Bln, target, path);
  if (e == ".DXF") return Parse(FileKind::Dxf, target, path);
  if (e == ".KML") return Parse(FileKind::Kml, target, path);
  return std::nullopt;
}

cOrvaneDataSheetInterface::FileRead cOrvaneDataSheetInterface::Parse(FileKind kind,
                                                                   const ReadTarget& target,
                                                                   const std::string& path) {
  switch (kind) {
    case FileKind::Own: return Parsing(path, [&] { ParseOwnFile(target, path); });
    case FileKind::Workbook: return Parsing(path, [&] { ParseWorkbook(target, path); });
    case FileKind::Dos: return Parsing(path, [&] { ParseDosFile(target, path); });
    case FileKind::Orient: return Parsing(path, [&] { ParseOrientFile(target, path); });
    case FileKind::SG2PS: return ParseSG2PSDataFile(path);
    case FileKind::Bln: return Parsing(path, [&] { ParseBln(path); });
    case FileKind::Dxf: return Parsing(path, [&] { ParseDXF(path); });
    case FileKind::Kml: return Parsing(path, [&] { ParseKML(path); });
  }
  // Reached only by a value outside the enumerators; the empty result has no file and so counts as
  // failed.
  return FileRead{};
}

void cOrvaneDataSheetInterface::Progress(std::size_t done, std::size_t total) {
  if (!progress_ || total == 0) return;
  const double share = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
  // The small addend makes up for binary rounding: 58 of 100 with a span of 0.5 gives 0.29 * 100,
  // just below 29, which would otherwise be cut to 28.
  const int percent = static_cast<int>((progressFrom_ + progressSpan_ * share) * 100.0 + 1e-9);
  if (percent == progressPercent_) return;
  progressPercent_ = percent;
  if (!progress_(static_cast<double>(percent) / 100.0)) {
    progressPercent_ = -1;
    throw ReadCancelled{};
  }
}

bool cOrvaneDataSheetInterface::WriteTextFile(const std::string& path, const std::string& text,
                                              const std::string& failureText,
                                              const std::string& title, SaveFeedback& feedback) {
  int errorNumber = 0;
  std::string error;
  if (!mTextFile::WriteAtomically(path, mTextFile::Encode(text), errorNumber, error)) {
    // A read-only file is left as it is: the message says so and where the work can go.
    return feedback.Failed(failureText + path + "\r\nError number " + std::to_string(errorNumber) +
                               "\r\nDescription " + error + mOrvaneDataFileText::ReadOnlyNote(path),
                           title);
  }
  return true;
}
