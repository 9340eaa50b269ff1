#pragma once
// Fields of delimited lines. Tab-delimited files are written without quoting: a Tab inside a
// text is written as a blank. Other delimiters use standard quoting: a field holding the
// delimiter or a double quote is enclosed in double quotes with inner quotes doubled, and
// readers accept quoted fields (in Tab-delimited text too where the caller asks for quoting).
// A line end inside a text would break the line structure, so it is written as a blank.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mDelimitedText {

// The text made safe as one field of a line delimited by d.
std::string Field(const std::string& text, char d);
// Splits a line at d (quotes honoured unless d is Tab). Every delimiter ends a field, so a line
// ending in d has an empty last field; an empty line gives one empty field.
std::vector<std::string> Split(const std::string& line, char d);
// As Split, into fields: its strings are reused, so that splitting line after line into the same
// vector allocates next to nothing.
void SplitInto(std::string_view line, char d, std::vector<std::string>& fields);
// The number of fields Split gives, without making them.
std::size_t FieldCount(std::string_view line, char d);
// As Split, but a d as last character ends the last field without opening an empty one.
std::vector<std::string> SplitBlockLine(const std::string& line, char d);

// The same with quoting chosen: quoted fields (RFC 4180: a field that begins with a double
// quote runs to the matching quote, inner quotes doubled, delimiters and line ends inside kept)
// are read with any delimiter, Tab included, when quoting is true.
void SplitInto(std::string_view line, char d, std::vector<std::string>& fields, bool quoting);
std::size_t FieldCount(std::string_view line, char d, bool quoting);
std::vector<std::string> SplitBlockLine(const std::string& line, char d, bool quoting);
// The length of the record that starts at from: up to the first line end (CR LF, LF or CR) that
// is outside a quoted field when quoting, else the first line end. A quote that is never closed
// is taken as a plain character. breaks gets the number of line ends inside the record.
std::size_t RecordLength(std::string_view text, std::size_t from, char d, bool quoting,
                         std::size_t& breaks);

}  // namespace mDelimitedText
