#include "fileformats/cWorkbookReader.h"

#include <freexl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fileformats/cXmlReader.h"
#include "fileformats/cZipArchive.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"

namespace {

// "AB12" -> row 12, column 28; false when the reference is not a cell.
bool ParseCellRef(const std::string& ref, int& row, int& col) {
  std::size_t i = 0;
  col = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') col = col * 26 + (ref[i++] - 'A' + 1);
  if (col == 0 || i == ref.size()) return false;
  row = 0;
  for (; i < ref.size(); ++i) {
    if (ref[i] < '0' || ref[i] > '9') return false;
    row = row * 10 + (ref[i] - '0');
    if (row > 10000000) return false;
  }
  return row > 0;
}

void Put(cWorkbookReader::Sheet& sheet, int row, int col, cWorkbookReader::Cell cell) {
  if (cell.text.empty()) return;
  sheet.lastRow = std::max(sheet.lastRow, row);
  sheet.lastCol = std::max(sheet.lastCol, col);
  sheet.cells[{row, col}] = std::move(cell);
}

// Resolves "a/../b" parts of a member path.
std::string Normalise(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

}  // namespace

const cWorkbookReader::Cell& cWorkbookReader::Sheet::At(int row, int col) const {
  static const Cell empty;
  const auto it = cells.find({row, col});
  return it == cells.end() ? empty : it->second;
}

std::string cWorkbookReader::NumberText(double value) {
  if (!std::isfinite(value)) return std::string();
  char buf[40];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  std::string s = buf;
  const auto dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, mOrvaneMain::DecimalSeparator);
  return s;
}

bool cWorkbookReader::Open(const std::string& path, std::string& error) {
  sheets_.clear();
  std::string bytes;
  if (!mTextFile::ReadBytes(path, bytes, error)) return false;
  if (bytes.size() >= 4 && bytes.compare(0, 4, "PK\x03\x04") == 0) return OpenXlsx(bytes, error);
  if (bytes.size() >= 8 && bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0)
    return OpenXls(path, error);
  error = "The file is not an Excel workbook";
  return false;
}

bool cWorkbookReader::OpenXlsx(const std::string& bytes, std::string& error) {
  cZipArchive zip;
  if (!zip.Open(bytes, error)) return false;

  // Worksheets in workbook order, with their members found through the relationships.
  std::string workbook;
  if (!zip.Extract("xl/workbook.xml", workbook, error)) return false;
  std::map<std::string, std::string> targets;
  std::string rels;
  if (zip.Extract("xl/_rels/workbook.xml.rels", rels, error)) {
    cXmlReader x(rels);
    for (auto t = x.Next(); t != cXmlReader::Token::End; t = x.Next())
      if (t == cXmlReader::Token::StartElement && x.Name() == "Relationship") {
        std::string target = x.Attribute("Target");
        target = !target.empty() && target[0] == '/' ? target.substr(1) : "xl/" + target;
        targets[x.Attribute("Id")] = Normalise(target);
      }
  }
  std::vector<std::pair<std::string, std::string>> sheetMembers;  // name, member
  {
    cXmlReader x(workbook);
    int k = 0;
    for (auto t = x.Next(); t != cXmlReader::Token::End; t = x.Next())
      if (t == cXmlReader::Token::StartElement && x.Name() == "sheet") {
        ++k;
        const auto it = targets.find(x.Attribute("id"));
        sheetMembers.emplace_back(x.Attribute("name"),
                                  it != targets.end() ? it->second
                                                      : "xl/worksheets/sheet" + std::to_string(k) +
                                                            ".xml");
      }
  }
  if (sheetMembers.empty()) {
    error = "The workbook has no worksheet";
    return false;
  }

  // Shared strings: the texts of <si>, runs joined, phonetic runs left out.
  std::vector<std::string> shared;
  std::string sst;
  if (zip.Has("xl/sharedStrings.xml")) {
    if (!zip.Extract("xl/sharedStrings.xml", sst, error)) return false;
    cXmlReader x(sst);
    std::string cur;
    bool inSi = false, inT = false;
    int phonetic = 0;
    for (auto t = x.Next(); t != cXmlReader::Token::End; t = x.Next()) {
      if (t == cXmlReader::Token::StartElement) {
        if (x.Name() == "si") inSi = true, cur.clear();
        else if (x.Name() == "rPh") ++phonetic;
        else if (x.Name() == "t") inT = true;
      } else if (t == cXmlReader::Token::EndElement) {
        if (x.Name() == "si") inSi = false, shared.push_back(cur);
        else if (x.Name() == "rPh") --phonetic;
        else if (x.Name() == "t") inT = false;
      } else if (inSi && inT && phonetic == 0) {
        cur += x.Text();
      }
    }
  }

  for (const auto& [sheetName, member] : sheetMembers) {
    Sheet sheet;
    sheet.name = sheetName;
    std::string xml;
    if (!zip.Extract(member, xml, error)) return false;
    cXmlReader x(xml);
    int row = 0, col = 0;
    for (auto t = x.Next(); t != cXmlReader::Token::End; t = x.Next()) {
      if (t != cXmlReader::Token::StartElement) continue;
      if (x.Name() == "row") {
        row = x.HasAttribute("r") ? std::atoi(x.Attribute("r").c_str()) : row + 1;
        col = 0;
      } else if (x.Name() == "c") {
        int r = 0, c = 0;
        if (ParseCellRef(x.Attribute("r"), r, c)) {
          row = r;
          col = c;
        } else {
          ++col;
        }
        const std::string type = x.Attribute("t");
        std::string value, inlineText;
        bool hasInline = false;
        int depth = 1;
        while (depth > 0) {
          const auto tk = x.Next();
          if (tk == cXmlReader::Token::End) break;
          if (tk == cXmlReader::Token::EndElement) {
            --depth;
          } else if (tk == cXmlReader::Token::StartElement) {
            if (x.Name() == "v") {
              value = x.ReadElementText();
            } else if (x.Name() == "is") {
              hasInline = true;
              inlineText = x.ReadElementText();
            } else {
              ++depth;
            }
          }
        }
        Cell cell;
        if (type == "s") {
          const long k = std::strtol(value.c_str(), nullptr, 10);
          if (k >= 0 && static_cast<std::size_t>(k) < shared.size() && !value.empty())
            cell.text = shared[static_cast<std::size_t>(k)];
        } else if (type == "inlineStr" || hasInline) {
          cell.text = inlineText;
        } else if (type == "str" || type == "e") {
          cell.text = value;
        } else if (type == "b") {
          cell.text = value == "1" ? "True" : "False";
        } else if (!value.empty()) {
          cell.text = NumberText(std::strtod(value.c_str(), nullptr));
          cell.numeric = true;
        }
        if (row > 0 && col > 0) Put(sheet, row, col, std::move(cell));
      }
    }
    if (x.Failed()) {
      error = "The worksheet " + sheetName + " is damaged";
      return false;
    }
    sheets_.push_back(std::move(sheet));
  }
  return true;
}

bool cWorkbookReader::OpenXls(const std::string& path, std::string& error) {
  const void* handle = nullptr;
  if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
    if (handle) freexl_close(handle);
    error = "The workbook cannot be read";
    return false;
  }
  unsigned int count = 0;
  if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  for (unsigned short k = 0; k < count; ++k) {
    Sheet sheet;
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, k, &name) == FREEXL_OK && name) sheet.name = name;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(handle, k) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK) {
      freexl_close(handle);
      error = "The worksheet cannot be read";
      return false;
    }
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) continue;
        Cell cell;
        switch (v.type) {
          case FREEXL_CELL_INT:
            cell.text = std::to_string(v.value.int_value);
            cell.numeric = true;
            break;
          case FREEXL_CELL_DOUBLE:
            cell.text = NumberText(v.value.double_value);
            cell.numeric = true;
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            cell.text = v.value.text_value ? v.value.text_value : "";
            break;
          default:
            break;
        }
        Put(sheet, static_cast<int>(r) + 1, c + 1, std::move(cell));
      }
    }
    sheets_.push_back(std::move(sheet));
  }
  freexl_close(handle);
  if (sheets_.empty()) {
    error = "The workbook has no worksheet";
    return false;
  }
  return true;
}
