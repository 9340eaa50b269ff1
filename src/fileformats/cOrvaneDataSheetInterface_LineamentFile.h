#pragma once
// The opening a line-based lineament reader (blanking file, DXF drawing) shares: the file read
// whole, its lines (split at once, or one after the other), and the failures the reader reports
// against a line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/mTextFile.h"

class cOrvaneDataSheetInterface::LineamentFile {
 public:
  // kind names the file in the messages: "Error while reading <kind> file".
  LineamentFile(cOrvaneDataSheetInterface& reader, const std::string& path, const std::string& kind);
  // Reads the file; false once the failure has been reported and no row is read.
  bool Read();
  // Every line, split on the first call.
  const std::vector<std::string_view>& Lines();
  // The file's lines one after the other, without a list of them (a DXF drawing holds some ten
  // lines a lineament: views of them all would take more than the text).
  class LineCursor {
   public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    // The next line and its number (from 1); false at the end of the text.
    bool Next(std::string_view& line);
    std::size_t Number() const { return number_; }
    // Of the text read so far.
    std::size_t Offset() const { return pos_; }

   private:
    std::string_view text_;
    std::size_t pos_ = 0, number_ = 0;
  };
  LineCursor Cursor() const { return LineCursor(Text()); }
  std::size_t Size() const { return Text().size(); }
  // Gives the file's text and lines back once the reader has taken what it keeps of them.
  void Release();
  // Reports a fault at line lineNumber (from 1): no row is read.
  void Fail(std::size_t lineNumber, const std::string& why);

 private:
  void Failed(const std::string& cause);

  cOrvaneDataSheetInterface& reader_;
  std::string path_, kind_, title_;
  std::string_view Text() const { return text_ ? text_->Text() : std::string_view(); }

  std::unique_ptr<mTextFile::FileText> text_ = std::make_unique<mTextFile::FileText>();
  std::vector<std::string_view> lines_;  // views into text_, once asked for
  bool split_ = false;
};
