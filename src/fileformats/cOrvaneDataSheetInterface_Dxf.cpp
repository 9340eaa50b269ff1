// A DXF drawing (ASCII group-code form) read as lineaments: in the ENTITIES section, each
// LWPOLYLINE, each POLYLINE with its VERTEX entities up to SEQEND, and each LINE is one polyline,
// in file order.
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_LineamentFile.h"
#include "fileformats/LineamentPolylines.h"
#include "fileformats/mOrvaneDataFileText.h"

std::string cOrvaneDataSheetInterface::ExtractDXFCode(const std::string& text) {
  std::string code;
  for (char ch : text)
    if (ch != ' ') code += ch;
  return code;
}

void cOrvaneDataSheetInterface::ParseDXF(const std::string& strOrvaneDataFile) {
  LineamentFile file(*this, strOrvaneDataFile, "DXF");
  if (!file.Read()) return;
  // The lines are read two by two (a group code, then its value) as the cursor gives them.
  LineamentFile::LineCursor lines = file.Cursor();
  const std::size_t size = file.Size();
  std::string_view codeLine, value;
  bool more = lines.Next(codeLine);
  if (more && codeLine.substr(0, 18) == "AutoCAD Binary DXF") {
    file.Fail(1, "a binary DXF file cannot be read; save the drawing as ASCII DXF");
    return;
  }

  enum class Entity { None, LwPolyline, Line, Polyline, Vertex };
  // The polylines go compactly into the store as read; the last vertex waits (a later y is
  // still its y) until the next vertex or polyline.
  LineamentPolylines polylines;
  std::string vertexX, vertexY;
  bool vertexWaiting = false;
  auto putVertex = [&] {
    if (vertexWaiting) polylines.Vertex(vertexX, vertexY);
    vertexWaiting = false;
  };
  auto newVertex = [&](std::string_view x) {
    putVertex();
    vertexX.assign(x);
    vertexY.clear();
    vertexWaiting = true;
  };
  Entity entity = Entity::None;
  bool inPolyline = false;      // a POLYLINE waits for its VERTEX entities and SEQEND
  bool sectionNamed = false;    // the pair after "0 SECTION" names the section
  bool inEntities = false;
  bool ended = false;
  std::array<std::string, 4> line{};  // a LINE's 10, 20, 11, 21

  auto closeLine = [&]() {
    if (entity != Entity::Line) return;
    putVertex();
    polylines.Begin(false);
    polylines.Vertex(line[0], line[1]);
    polylines.Vertex(line[2], line[3]);
  };

  bool valueless = false;  // the last group code has no value line
  for (; more; more = lines.Next(codeLine)) {
    const std::size_t codeNumber = lines.Number();
    if (!lines.Next(value)) {
      valueless = true;
      break;
    }
    Progress(lines.Offset(), size);
    const std::string codeText = codeLine.find(' ') == std::string_view::npos
                                     ? std::string(codeLine)
                                     : ExtractDXFCode(std::string(codeLine));
    int code = 0;
    if (!mOrvaneDataFileText::ParseInt32(codeText, code)) {
      file.Fail(codeNumber, "\"" + mOrvaneDataFileText::Quoted(codeLine) + "\" is no group code");
      return;
    }
    if (code == 0) {
      closeLine();
      entity = Entity::None;
      if (value == "EOF") {
        ended = true;
        break;
      }
      if (value == "SECTION") {
        sectionNamed = true;
        inPolyline = false;
        continue;
      }
      if (value == "ENDSEC") {
        inEntities = false;
        inPolyline = false;
        continue;
      }
      if (!inEntities) continue;
      if (inPolyline && value == "VERTEX") {
        entity = Entity::Vertex;
        continue;
      }
      inPolyline = false;  // SEQEND, or any other entity, ends a POLYLINE
      if (value == "LWPOLYLINE") {
        entity = Entity::LwPolyline;
        putVertex();
        polylines.Begin(false);
      } else if (value == "POLYLINE") {
        entity = Entity::Polyline;
        inPolyline = true;
        putVertex();
        polylines.Begin(true);
      } else if (value == "LINE") {
        entity = Entity::Line;
        line = {};
      }
      continue;
    }
    if (sectionNamed) {
      sectionNamed = false;
      if (code == 2) inEntities = value == "ENTITIES";
      continue;
    }
    switch (entity) {
      case Entity::LwPolyline:
      case Entity::Vertex:
        // The polyline's own point (read before its first VERTEX) is no vertex.
        if (code == 10) newVertex(value);
        if (code == 20 && vertexWaiting) vertexY.assign(value);
        break;
      case Entity::Line:
        if (code == 10) line[0] = std::string(value);
        if (code == 20) line[1] = std::string(value);
        if (code == 11) line[2] = std::string(value);
        if (code == 21) line[3] = std::string(value);
        break;
      default:
        break;
    }
  }
  if (!ended) {
    if (valueless)
      file.Fail(lines.Number(), "the group code \"" + mOrvaneDataFileText::Quoted(codeLine) + "\" has no value");
    else
      file.Fail(lines.Number(), "the file ends without its closing 0/EOF: it may be cut short");
    return;
  }
  // The polylines hold their own texts: the file's text goes before the rows are made.
  putVertex();
  file.Release();
  KeepLineaments(std::move(polylines));
}
