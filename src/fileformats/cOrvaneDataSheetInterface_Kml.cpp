// A KML file read as lineaments: each "coordinates" element (whatever its prefix) is one
// polyline of "longitude,latitude[,altitude]" tuples separated by white space. The document is
// parsed as XML (streaming, no external entity, no entity declaration). Longitudes and latitudes
// become metres east and north about the file's mean position, so that the segments keep their
// azimuths and lengths.
#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "geometry/mOrvaneMain.h"

namespace {

// One degree of latitude comes to 6371009 * pi / 180, about 111195 m, which is the scale ParseKML
// builds from these two constants.
constexpr double kEarthRadius = 6371009.0;  // metres, mean radius
constexpr double kPi = 3.14159265358979323846;

// What the expat callbacks share, reached through the user data pointer. The parser is only
// borrowed here: ParserGuard in ParseKML frees it. The text counts only while inCoordinates is
// set.
struct KmlReading {
  XML_Parser parser = nullptr;
  bool inCoordinates = false;
  unsigned long coordinatesLine = 0;
  std::string text;
  std::vector<std::vector<std::array<double, 2>>> lists;
  // Empty means no failure so far; ParseKML tests it once the parse loop has ended.
  std::string problem;
  unsigned long problemLine = 0;
};

// The parser is created without namespace handling, so a prefix arrives as part of the name:
// "kml:coordinates" is cut after its last colon. The comparison is case-sensitive.
bool IsCoordinatesElement(const XML_Char* name) {
  const std::string n(name);
  const std::size_t colon = n.rfind(':');
  return (colon == std::string::npos ? n : n.substr(colon + 1)) == "coordinates";
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// std::from_chars takes no leading plus, hence the skip. The number must fill the whole range, so
// "12.5x" and an empty text are refused; the finite test turns away "inf" and "nan", which
// from_chars accepts.
bool ParseNumber(const char* first, const char* last, double& value) {
  if (first != last && *first == '+') ++first;
  const auto result = std::from_chars(first, last, value);
  return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// Keeps the first problem only, since expat may still make a callback after being stopped.
// XML_FALSE makes the stop final: XML_Parse then returns an error and ParseKML leaves its loop.
void Stop(KmlReading& r, const std::string& why, unsigned long line) {
  if (r.problem.empty()) {
    r.problem = why;
    r.problemLine = line;
  }
  XML_StopParser(r.parser, XML_FALSE);
}

// The tuples of one coordinates element.
void TakeList(KmlReading& r) {
  std::vector<std::array<double, 2>> list;
  const std::string& t = r.text;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && IsSpace(t[i])) ++i;
    if (i >= t.size()) break;
    std::size_t end = i;
    while (end < t.size() && !IsSpace(t[end])) ++end;
    const char* first = t.data() + i;
    const char* last = t.data() + end;
    const char* comma = std::find(first, last, ',');
    // Without a second comma the latitude runs to the end of the tuple. In "12.5,47.25,300" the
    // altitude after comma2 is never parsed.
    const char* comma2 = comma == last ? last : std::find(comma + 1, last, ',');
    double lon = 0, lat = 0;
    // The comma test must come first, as comma + 1 would otherwise point past the tuple. A blank
    // after the comma, as in "12.5, 47.25", leaves "12.5," with an empty latitude and fails the
    // file.
    if (comma == last || !ParseNumber(first, comma, lon) || !ParseNumber(comma + 1, comma2, lat) ||
        std::fabs(lat) > 90 || std::fabs(lon) > 360) {
      // The line reported is that of the element's start tag, not of the tuple itself.
      Stop(r, "\"" + t.substr(i, std::min<std::size_t>(end - i, 60)) +
                  "\" is no longitude,latitude pair",
           r.coordinatesLine);
      return;
    }
    list.push_back({lon, lat});
    i = end;
  }
  r.lists.push_back(std::move(list));
}

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char**) {
  auto& r = *static_cast<KmlReading*>(data);
  if (IsCoordinatesElement(name)) {
    r.inCoordinates = true;
    // Taken now because the parser has moved on to the end tag by the time TakeList reports a bad
    // tuple.
    r.coordinatesLine = XML_GetCurrentLineNumber(r.parser);
    r.text.clear();
  }
}

void XMLCALL EndElement(void* data, const XML_Char* name) {
  auto& r = *static_cast<KmlReading*>(data);
  if (r.inCoordinates && IsCoordinatesElement(name)) {
    r.inCoordinates = false;
    TakeList(r);
  }
}

// Expat may deliver one element's text in several pieces, cut even inside a number, and without a
// terminating zero. So the pieces are joined here and split into tuples only at the end tag.
void XMLCALL Characters(void* data, const XML_Char* s, int len) {
  auto& r = *static_cast<KmlReading*>(data);
  if (r.inCoordinates) r.text.append(s, static_cast<std::size_t>(len));
}

// A KML document declares no entities; a declaration is refused before anything expands.
void XMLCALL EntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                               const XML_Char*, const XML_Char*, const XML_Char*,
                               const XML_Char*) {
  auto& r = *static_cast<KmlReading*>(data);
  Stop(r, "entity declarations are not accepted", XML_GetCurrentLineNumber(r.parser));
}

std::string Coordinate(double metres) {
  return mOrvaneMain::DoubleAsDotText(metres, 'f', 6);
}

}  // namespace

// Feeds the file to expat block by block while the callbacks fill r.lists, then projects the lists
// and hands them to KeepLineaments. Each failure returns before that call, so a file that breaks
// off halfway leaves no lineaments.
void cOrvaneDataSheetInterface::ParseKML(const std::string& strOrvaneDataFile) {
  const std::string title = "Reading data from file " + strOrvaneDataFile;
  auto fail = [&](const std::string& why) {
    ReadFailed("Error while reading KML file\r\n" + why, title);
  };
  std::ifstream in(strOrvaneDataFile, std::ios::binary);
  if (!in) {
    fail("The file cannot be opened");
    return;
  }

  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure; without the clamp the cast would make that an enormous size.
  const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  KmlReading r;
  struct ParserGuard {
    XML_Parser p;
    ~ParserGuard() {
      if (p) XML_ParserFree(p);
    }
  } guard{XML_ParserCreate(nullptr)};
  r.parser = guard.p;
  if (!r.parser) {
    fail("Out of memory");
    return;
  }
  // The callbacks hold this address, so r must stay in place until parsing ends.
  XML_SetUserData(r.parser, &r);
  XML_SetElementHandler(r.parser, StartElement, EndElement);
  XML_SetCharacterDataHandler(r.parser, Characters);
  XML_SetEntityDeclHandler(r.parser, EntityDeclaration);
  XML_SetParamEntityParsing(r.parser, XML_PARAM_ENTITY_PARSING_NEVER);

  std::vector<char> buffer(1 << 16);
  // Reported before the first block and after each block parsed (the last one as the whole).
  std::size_t parsed = 0;
  Progress(0, size);
  for (;;) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<int>(in.gcount());
    // A short block marks the end. A file of exactly 65536 bytes fills the first block, so a
    // second pass reads 0 bytes and closes the document with an empty last block.
    const bool last = got < static_cast<int>(buffer.size());
    if (XML_Parse(r.parser, buffer.data(), got, last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      // A callback that called Stop has already left its own message, which expat's general text
      // for an aborted parse must not replace.
      if (r.problem.empty()) {
        r.problem = XML_ErrorString(XML_GetErrorCode(r.parser));
        r.problemLine = XML_GetCurrentLineNumber(r.parser);
      }
      break;
    }
    parsed += static_cast<std::size_t>(got);
    Progress(last ? size : parsed, size);
    if (last) break;
  }
  if (!r.problem.empty()) {
    fail("Line " + std::to_string(r.problemLine) + ": " + r.problem);
    return;
  }

  // Metres east and north of the file's mean position.
  double sumLon = 0, sumLat = 0;
  // The mean is taken over vertices, not over polylines, and a file without any vertex falls back
  // to 0 instead of dividing by zero.
  long long count = 0;
  for (const auto& list : r.lists)
    for (const auto& v : list) {
      sumLon += v[0];
      sumLat += v[1];
      ++count;
    }
  const double lon0 = count ? sumLon / static_cast<double>(count) : 0;
  const double lat0 = count ? sumLat / static_cast<double>(count) : 0;
  const double perDegree = kEarthRadius * kPi / 180.0;
  // A degree of longitude shrinks with the cosine of the latitude. For vertices (10,46) and
  // (12,48) the mean is (11,47), and the second lies about 75835 m east and 111195 m north of it.
  // One factor serves the whole file, so vertices shared by polylines still coincide.
  const double east = perDegree * std::cos(lat0 * kPi / 180.0);
  std::vector<Polyline> polylines;
  polylines.reserve(r.lists.size());
  for (const auto& list : r.lists) {
    Polyline p;
    p.vertices.reserve(list.size());
    for (const auto& v : list)
      p.vertices.push_back({Coordinate((v[0] - lon0) * east), Coordinate((v[1] - lat0) * perDegree)});
    polylines.push_back(std::move(p));
  }
  KeepLineaments(std::move(polylines));
}
