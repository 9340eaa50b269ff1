/*
 * Checks the text of a tab-separated record file and gathers its faults, so that a test can expect
 * an empty list. Sg2psFaults cuts the text into lines, maps the upper-cased header names to their
 * positions and reads each record's fields through that map, so the columns may stand in any
 * order. A header that lacks a needed name ends the check at once, because the records could not
 * be read by name. The helpers for splitting, upper-casing and number ranges keep no state.
 */
#pragma once
// What the SG2PS program asks of an .rgf file before it processes it: a first line naming the
// columns, and on every record a known data type with its orientation. Planes and lines need
// DIP_DIR and DIP (a line's trend and plunge stand there); striae also need L_DIP_DIR and L_DIP
// and a sense word. Returns the faults found, one text each (none: the file is accepted).
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace testdata {

// Starts with one empty field, so n delimiters give n + 1 fields: an empty line gives one empty
// field, and two delimiters in a row keep the empty field between them.
inline std::vector<std::string> Sg2psSplit(const std::string& line, char d) {
  std::vector<std::string> out(1);
  for (char ch : line) {
    if (ch == d)
      out.emplace_back();
    else
      out.back() += ch;
  }
  return out;
}

inline std::string Sg2psUpper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for the negative values a
  // plain char may hold.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Both bounds are included. An empty text is no number, so a missing field fails the range check
// too.
inline bool Sg2psNumber(const std::string& s, double lo, double hi) {
  if (s.empty()) return false;
  std::size_t used = 0;
  double v = 0;
  try {
    v = std::stod(s, &used);
  } catch (const std::invalid_argument&) {
    return false;  // no number at all
  } catch (const std::out_of_range&) {
    return false;  // beyond a double
  }
  // The whole text must be used up: "45x" parses as 45 but uses 2 of its 3 characters and is
  // refused.
  return used == s.size() && v >= lo && v <= hi;
}

inline std::vector<std::string> Sg2psFaults(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(cur);
      cur.clear();
      // CR LF counts as one line end; without this step each would add an empty line, and so a
      // faulty record.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  // A last line without a line end still counts.
  if (!cur.empty()) lines.push_back(cur);
  std::vector<std::string> faults;
  if (lines.empty()) return {"no header line"};
  std::map<std::string, std::size_t> at;
  const auto names = Sg2psSplit(lines[0], '\t');
  // A name that stands twice in the header keeps its last position.
  for (std::size_t k = 0; k < names.size(); ++k) at[Sg2psUpper(names[k])] = k;
  for (const char* need : {"DATA_ID", "DATATYPE", "DIP_DIR", "DIP", "L_DIP_DIR", "L_DIP", "SENSE"})
    if (!at.count(need)) faults.push_back(std::string("header without ") + need);
  // The records are read only with all seven names present: at[name] below would enter a missing
  // name with position 0 and read the first column for it.
  if (!faults.empty()) return faults;

  const std::vector<std::string> planes = {
      "BEDDING", "BOREHOLE BREAK-OUT", "BBO", "CONTACT", "CROSSBEDDING", "FAULT", "FOLDPLANE",
      "FOLDSURFACE", "FRACTURE", "LITHOCLASE", "PLANE", "S1", "S2", "S3", "S4", "S5", "SIF",
      "STRESS-INDUCED FRACTURE", "USERPLANE1", "USERPLANE2", "USERPLANE3", "USERPLANE4",
      "USERPLANE5", "VEIN"};
  const std::vector<std::string> lineWords = {"BOUDAIN", "FOLDAXIS", "KINK", "LINEATION",
                                              "USERLINEATION1", "USERLINEATION2", "USERLINEATION3",
                                              "USERLINEATION4", "USERLINEATION5"};
  const std::vector<std::string> senses = {"+", "THRUST", "UP", "INVERSE", "U", "I", "REVERSE", "R",
                                           "-", "NORMAL", "FAULT", "DOWN", "DOWNWARD", "N",
                                           "DEXTRAL", "DX", "D", "SINISTRAL", "SN", "S", "X", "NONE"};
  const std::vector<std::string> points = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  auto in = [](const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
      if (x == s) return true;
    return false;
  };
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const auto f = Sg2psSplit(lines[n], '\t');
    // A record too short for the column reads as an empty text there instead of reading past its
    // fields.
    auto field = [&](const char* name) {
      const std::size_t k = at[name];
      return k < f.size() ? f[k] : std::string();
    };
    const std::string where = "record " + std::to_string(n) + " (" + field("DATA_ID") + "): ";
    // A wrong field count does not end the record's checks, while an unknown data type does, since
    // the rules below depend on the type.
    if (f.size() != names.size()) faults.push_back(where + "field count");
    const std::string type = Sg2psUpper(field("DATATYPE"));
    const bool plane = in(planes, type), line = in(lineWords, type), striae = type == "STRIAE";
    if (!plane && !line && !striae) {
      faults.push_back(where + "data type " + type);
      continue;
    }
    if (!Sg2psNumber(field("DIP_DIR"), 0, 360) || !Sg2psNumber(field("DIP"), 0, 90))
      faults.push_back(where + "incorrect strike/dip direction");
    if (line && (!field("L_DIP_DIR").empty() || !field("L_DIP").empty()))
      faults.push_back(where + "a line with L_DIP_DIR/L_DIP");
    if (striae) {
      const std::string a = field("L_DIP_DIR"), b = Sg2psUpper(field("L_DIP"));
      // Striae pass in either of two forms: trend and plunge, such as 150 and 30, or a pitch with
      // a compass point, such as 45 and NE.
      const bool trendPlunge = Sg2psNumber(a, 0, 360) && Sg2psNumber(b, 0, 90);
      const bool pitch = Sg2psNumber(a, 0, 90) && in(points, b);
      if (!trendPlunge && !pitch) faults.push_back(where + "incorrect striae");
      // An empty sense is not in the list, so striae without one are a fault; "NONE" and "X" pass.
      if (!in(senses, Sg2psUpper(field("SENSE")))) faults.push_back(where + "sense " + field("SENSE"));
    }
  }
  return faults;
}

}  // namespace testdata
