#include "fileformats/cWorkbookReader.h"

#include <freexl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "fileformats/cCompoundFile.h"
#include "fileformats/cXmlPull.h"
#include "fileformats/cZipMemberReader.h"
#include "fileformats/cZipReader.h"
#include "fileformats/mTextFile.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Clock.h"

namespace {

// The last row and column a worksheet can have.
constexpr int kMaxRow = 1048576;
constexpr int kMaxCol = 16384;

// "AB12" -> row 12, column 28; false when the reference is not a cell of a worksheet.
bool ParseCellRef(const std::string& ref, int& row, int& col) {
  std::size_t i = 0;
  col = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
    col = col * 26 + (ref[i++] - 'A' + 1);
    if (col > kMaxCol) return false;
  }
  if (col == 0 || i == ref.size()) return false;
  row = 0;
  for (; i < ref.size(); ++i) {
    if (ref[i] < '0' || ref[i] > '9') return false;
    row = row * 10 + (ref[i] - '0');
    if (row > kMaxRow) return false;
  }
  return row > 0;
}

// A row number attribute: 1 to the last row of a worksheet, else 0.
int ParseRowNumber(const std::string& text) {
  int row = 0;
  if (text.empty()) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    row = row * 10 + (c - '0');
    if (row > kMaxRow) return 0;
  }
  return row;
}

// The date of a serial day number of a workbook (1900 system: day 1 is 1 January 1900 and the
// workbook's day 60 is the 29 February 1900 that never was; 1904 system: day 0 is 1 January
// 1904), as the program's short date. Empty when the number is no date.
std::string SerialDateText(double serial, bool system1904) {
  if (!std::isfinite(serial) || serial < 0.0 || serial >= 2958466.0) return std::string();
  long days = static_cast<long>(std::floor(serial));
  // Days since 1 January 1970 of the serial day.
  long unixDays = 0;
  if (system1904) {
    unixDays = days - 24107;  // 1 January 1904 is 24107 days before 1 January 1970
  } else {
    if (days == 60) return ShortDateText(1900, 2, 29);
    if (days < 1) return std::string();
    if (days < 60) ++days;
    unixDays = days - 25569;  // serial 25569 is 1 January 1970
  }
  // Civil date of a day count (proleptic Gregorian calendar).
  long z = unixDays + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return ShortDateText(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
}

// True when a number format shows a date: the built-in date formats, and format codes that
// hold a day, month or year outside quoted texts and brackets.
bool IsDateFormat(int id, const std::string& code) {
  if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
    return true;
  if (code.empty()) return false;
  bool quoted = false;
  int bracket = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '\\') ++i;
    else if (c == '[') ++bracket;
    else if (c == ']') bracket = bracket > 0 ? bracket - 1 : 0;
    else if (bracket == 0 && (c == 'd' || c == 'D' || c == 'y' || c == 'Y')) return true;
  }
  return false;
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

// "YYYY-MM-DD" (with or without a time after it) as the program's short date; any other text
// is kept.
std::string IsoDateText(const std::string& text) {
  int y = 0, m = 0, d = 0;
  if (text.size() >= 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3)
    return ShortDateText(y, m, d);
  return text;
}

// A BIFF record: its type, where its data begin in the stream, and their length.
struct BiffRecord {
  unsigned type;
  std::size_t data, length;
};

// The strings of a shared-string table, which runs on in CONTINUE records. Every string's
// header lies within a record; its characters, rich-text runs and extension within what the
// table's records hold, a CONTINUE that carries on characters beginning with their width. The
// table holds at least as many strings as it claims.
bool SharedStringsFit(const std::string& stream, const std::vector<BiffRecord>& records,
                      std::size_t first) {
  const auto byte = [&stream](std::size_t at) { return static_cast<unsigned char>(stream[at]); };
  const auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(byte(at) | (byte(at + 1) << 8)); };
  const auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  if (records[first].length < 8) return false;
  const std::size_t unique = u32(records[first].data + 4);
  std::size_t rec = first;
  std::size_t at = records[first].data + 8;
  std::size_t end = records[first].data + records[first].length;
  // Moves to the next CONTINUE record of the table; false when there is none.
  const auto next = [&]() {
    if (rec + 1 >= records.size() || records[rec + 1].type != 0x003C) return false;
    ++rec;
    at = records[rec].data;
    end = at + records[rec].length;
    return true;
  };
  // Passes n bytes that may run on into CONTINUE records.
  const auto skip = [&](std::size_t n) {
    while (n > end - at) {
      n -= end - at;
      if (!next()) return false;
    }
    at += n;
    return true;
  };
  for (std::size_t k = 0; k < unique; ++k) {
    if (at == end && !next()) return false;
    if (end - at < 3) return false;
    std::size_t chars = u16(at);
    const unsigned flags = byte(at + 2);
    at += 3;
    std::size_t runs = 0, extension = 0;
    if (flags & 0x08) {
      if (end - at < 2) return false;
      runs = u16(at);
      at += 2;
    }
    if (flags & 0x04) {
      if (end - at < 4) return false;
      extension = u32(at);
      at += 4;
    }
    bool wide = (flags & 0x01) != 0;
    while (chars > 0) {
      const std::size_t room = (end - at) / (wide ? 2 : 1);
      if (chars <= room) {
        at += chars * (wide ? 2 : 1);
        break;
      }
      chars -= room;
      if (!next() || at == end) return false;
      wide = (byte(at++) & 0x01) != 0;
    }
    if (!skip(4 * runs) || !skip(extension)) return false;
  }
  return true;
}

// Walks the records of a legacy workbook before libfreexl sees it, and refuses a workbook whose
// records claim more than they hold: a record running past its stream, a text (sheet name,
// number format, cell text) longer than its record, or a shared string running past its
// table. libfreexl copies such texts past the end of its buffers.
bool CheckBiffRecords(const std::string& bytes, std::string& error) {
  cCompoundFile container;
  if (!container.Open(bytes, error)) return false;
  std::string stream;
  if (!container.Stream("Workbook", stream, error) && !container.Stream("Book", stream, error))
    return false;
  const auto byte = [&stream](std::size_t at) { return static_cast<unsigned char>(stream[at]); };
  const auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(byte(at) | (byte(at + 1) << 8)); };
  std::vector<BiffRecord> records;
  std::size_t at = 0;
  for (; at + 4 <= stream.size();) {
    const BiffRecord r{static_cast<unsigned>(u16(at)), at + 4, u16(at + 2)};
    if (r.data + r.length > stream.size() || r.length > 8224) {
      error = "The workbook has a damaged record";
      return false;
    }
    records.push_back(r);
    at = r.data + r.length;
  }
  // A piece of a record header at the end: only zero padding may stand there.
  if (stream.find_first_not_of('\0', at) != std::string::npos) {
    error = "The workbook has a damaged record";
    return false;
  }
  const bool biff8 =
      records.empty() || records[0].type != 0x0809 || records[0].length < 2 || u16(records[0].data) == 0x0600;
  // Whether a text whose length stands at `count` (two bytes when `count16`, else one) and,
  // in BIFF8, whose width flag follows it, ends within the record.
  const auto textFits = [&](const BiffRecord& r, std::size_t count, bool count16) {
    const std::size_t head = count + (count16 ? 2 : 1) + (biff8 ? 1 : 0);
    if (r.length < head) return false;
    const std::size_t chars = count16 ? u16(r.data + count) : byte(r.data + count);
    const bool wide = biff8 && (byte(r.data + head - 1) & 1) != 0;
    return head + chars * (wide ? 2 : 1) <= r.length;
  };
  // The fields libfreexl reads at fixed places of the records it parses: a shorter record makes
  // it read what the record before left in its buffer.
  const auto shorter = [&](const BiffRecord& r) {
    switch (r.type) {
      case 0x0000:  // DIMENSION (oldest workbooks)
        return r.length < 8;
      case 0x0200:  // DIMENSION
        return r.length < (biff8 ? 14u : 10u);
      case 0x00FD:  // LABELSST
      case 0x027E:  // RK
        return r.length < 10;
      case 0x0203:  // NUMBER
        return r.length < 14;
      case 0x0205:  // BOOLERR
        return r.length < 8;
      case 0x00BD:  // MULRK: row, first column, six bytes a cell, last column
        return r.length < 12 || (r.length - 6) % 6 != 0;
      case 0x0042:  // CODEPAGE
      case 0x0022:  // DATEMODE
        return r.length < 2;
      case 0x0809:  // BOF
      case 0x0409:
      case 0x0209:
      case 0x0009:
        return r.length < 4;
      default:
        return false;
    }
  };
  for (std::size_t k = 0; k < records.size(); ++k) {
    const BiffRecord& r = records[k];
    if (shorter(r)) {
      error = "The workbook has a damaged record";
      return false;
    }
    switch (r.type) {
      case 0x0085:  // BOUNDSHEET: offset, visibility, kind, then the name
        if (!textFits(r, 6, false)) {
          error = "The workbook has a damaged sheet name";
          return false;
        }
        break;
      case 0x041E:  // FORMAT: its number, then the format code
        if (!textFits(r, 2, biff8)) {
          error = "The workbook has a damaged number format";
          return false;
        }
        break;
      case 0x0204:  // LABEL, RSTRING: row, column, style, then the text
      case 0x00D6:
        if (!textFits(r, 6, true)) {
          error = "The workbook has a damaged cell";
          return false;
        }
        break;
      case 0x00FC:  // SST
        if (biff8 && !SharedStringsFit(stream, records, k)) {
          error = "The workbook has a damaged shared string";
          return false;
        }
        break;
      default:
        break;
    }
  }
  return true;
}

// libfreexl's open, in a frame of its own: the one block the library is known to lose (7,168
// bytes, on a mutated container it opens) is named in the leak checker's suppressions by this
// frame of the stack it is lost from, and by nothing broader.
[[gnu::noinline]] int OpenLegacyWorkbook(const std::string& path, const void** handle) {
  const int result = freexl_open(path.c_str(), handle);
  asm volatile("" ::: "memory");  // a frame of its own, not a jump into the library
  return result;
}

// Refuses a workbook whose XML member is not well formed.
bool Damaged(const std::string& member, std::string& error) {
  error = "The workbook member " + member + " is damaged";
  return false;
}

// A member's XML, unpacked and read a piece at a time: no member is held whole.
cXmlPull::Feed FeedOf(cZipMemberReader& member) {
  return [&member](char* buffer, std::size_t capacity) { return member.Read(buffer, capacity); };
}

// Refuses a workbook whose member could not be read: the member's own fault (damaged, a bomb),
// else its XML's.
bool Refused(const cZipMemberReader& reader, const std::string& member, std::string& error) {
  if (reader.Error().empty()) return Damaged(member, error);
  error = reader.Error();
  return false;
}

// Gathers the cells of a streamed worksheet into rows and hands each row on once a cell of a
// later row comes (or the sheet ends). Cells of one row may come in any column order; a cell of
// an earlier row than the one gathered means the rows are out of order.
class RowGatherer {
 public:
  explicit RowGatherer(const cWorkbookReader::RowFunction& out) : out_(out) {}
  bool Add(int row, int col, cWorkbookReader::Cell&& cell) {
    if (cell.text.empty()) return true;
    if (row != row_.number) {
      if (row < row_.number) return false;
      Flush();
      row_.number = row;
    }
    const auto at = static_cast<std::size_t>(col - 1);
    if (at >= row_.cells.size()) row_.cells.resize(at + 1);
    row_.cells[at] = std::move(cell);
    return true;
  }
  void Flush() {
    if (!row_.cells.empty()) out_(row_);
    row_.cells.clear();
  }

 private:
  const cWorkbookReader::RowFunction& out_;
  cWorkbookReader::Row row_;
};

}  // namespace

const cWorkbookReader::Cell& cWorkbookReader::Sheet::At(int row, int col) const {
  static const Cell empty;
  const auto it = cells.find({row, col});
  return it == cells.end() ? empty : it->second;
}

const cWorkbookReader::Cell& cWorkbookReader::Row::At(int col) const {
  static const Cell empty;
  return col >= 1 && static_cast<std::size_t>(col) <= cells.size() ? cells[static_cast<std::size_t>(col - 1)]
                                                                   : empty;
}

std::string cWorkbookReader::NumberText(double value) {
  if (!std::isfinite(value)) return std::string();
  if (value == 0.0) return "0";
  // As typed: whole numbers without decimals, others in the shortest form that reads back
  // as the same number, without an exponent for numbers a worksheet shows in full.
  char buf[400];
  std::to_chars_result r;
  const double a = std::fabs(value);
  if (a >= 1e-5 && a < 1e15)
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  else
    r = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
  const auto dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, mOrvaneMain::DecimalSeparator);
  return s;
}

bool cWorkbookReader::Going(double share) {
  if (cancelled_) return false;
  if (!progress_) return true;
  const int percent = static_cast<int>(std::clamp(share, 0.0, 1.0) * 100.0);
  if (percent == percent_) return true;
  percent_ = percent;
  cancelled_ = !progress_(percent / 100.0);
  return !cancelled_;
}

bool cWorkbookReader::Open(const std::string& path, std::string& error, const ProgressFunction& progress,
                           bool firstSheetCells) {
  firstSheetCells_ = firstSheetCells;
  stream_ = {};
  return Start(path, error, progress);
}

bool cWorkbookReader::ReadFirstSheet(const std::string& path, std::string& error,
                                     const RowFunction& row, const ProgressFunction& progress) {
  firstSheetCells_ = true;
  stream_ = row;
  struct Done {
    cWorkbookReader& r;
    ~Done() { r.stream_ = {}; }
  } done{*this};
  return Start(path, error, progress);
}

bool cWorkbookReader::Start(const std::string& path, std::string& error, const ProgressFunction& progress) {
  sheets_.clear();
  progress_ = progress;
  percent_ = -1;
  cancelled_ = false;
  struct Done {
    cWorkbookReader& r;
    ~Done() {
      r.progress_ = {};
      if (r.cancelled_) r.sheets_.clear();
    }
  } done{*this};
  std::string bytes;
  if (!mTextFile::ReadBytes(path, bytes, error)) return false;
  if (bytes.size() >= 4 && bytes.compare(0, 4, "PK\x03\x04") == 0) return OpenXlsx(bytes, error);
  if (bytes.size() >= 8 && bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0)
    return OpenXls(path, bytes, error);
  error = "The file is not an Excel workbook";
  return false;
}

bool cWorkbookReader::OpenXlsx(const std::string& bytes, std::string& error) {
  cZipReader zip;
  if (!zip.Open(bytes, error)) return false;

  // Worksheets in workbook order, with their members found through the relationships.
  std::map<std::string, std::string> targets;
  if (zip.Has("xl/_rels/workbook.xml.rels")) {
    cZipMemberReader m;
    if (!m.Open(zip, "xl/_rels/workbook.xml.rels", error)) return false;
    cXmlPull x(FeedOf(m));
    for (auto t = x.Next(); t != cXmlPull::Token::End; t = x.Next())
      if (t == cXmlPull::Token::StartElement && x.Name() == "Relationship") {
        std::string target = x.Attribute("Target");
        target = !target.empty() && target[0] == '/' ? target.substr(1) : "xl/" + target;
        targets[x.Attribute("Id")] = Normalise(target);
      }
    if (x.Failed()) return Refused(m, "xl/_rels/workbook.xml.rels", error);
  }
  std::vector<std::pair<std::string, std::string>> sheetMembers;  // name, member
  bool system1904 = false;
  {
    cZipMemberReader m;
    if (!m.Open(zip, "xl/workbook.xml", error)) return false;
    cXmlPull x(FeedOf(m));
    int k = 0;
    bool properties = false;
    for (auto t = x.Next(); t != cXmlPull::Token::End; t = x.Next()) {
      if (t != cXmlPull::Token::StartElement) continue;
      if (x.Name() == "sheet") {
        ++k;
        const auto it = targets.find(x.Attribute("id"));
        sheetMembers.emplace_back(x.Attribute("name"),
                                  it != targets.end() ? it->second
                                                      : "xl/worksheets/sheet" + std::to_string(k) +
                                                            ".xml");
      } else if (x.Name() == "workbookPr" && !properties) {
        properties = true;
        const std::string v = x.Attribute("date1904");
        system1904 = v == "1" || v == "true";
      }
    }
    if (x.Failed()) return Refused(m, "xl/workbook.xml", error);
  }
  if (sheetMembers.empty()) {
    error = "The workbook has no worksheet";
    return false;
  }

  // Cell styles whose number format shows a date.
  std::vector<bool> dateStyles;
  if (zip.Has("xl/styles.xml")) {
    cZipMemberReader m;
    if (!m.Open(zip, "xl/styles.xml", error)) return false;
    cXmlPull x(FeedOf(m));
    std::map<int, std::string> codes;
    bool inCellXfs = false;
    for (auto t = x.Next(); t != cXmlPull::Token::End; t = x.Next()) {
      if (t == cXmlPull::Token::StartElement) {
        if (x.Name() == "numFmt") {
          codes[std::atoi(x.Attribute("numFmtId").substr(0, 9).c_str())] = x.Attribute("formatCode");
        } else if (x.Name() == "cellXfs") {
          inCellXfs = true;
        } else if (x.Name() == "xf" && inCellXfs) {
          const int id = std::atoi(x.Attribute("numFmtId").substr(0, 9).c_str());
          const auto it = codes.find(id);
          dateStyles.push_back(IsDateFormat(id, it == codes.end() ? std::string() : it->second));
        }
      } else if (t == cXmlPull::Token::EndElement && x.Name() == "cellXfs") {
        inCellXfs = false;
      }
    }
    if (x.Failed()) return Refused(m, "xl/styles.xml", error);
  }

  // Shared strings: the texts of <si>, runs joined, phonetic runs left out.
  std::vector<std::string> shared;
  if (zip.Has("xl/sharedStrings.xml")) {
    cZipMemberReader m;
    if (!m.Open(zip, "xl/sharedStrings.xml", error)) return false;
    cXmlPull x(FeedOf(m));
    std::string cur;
    bool inSi = false, inT = false;
    int phonetic = 0;
    for (auto t = x.Next(); t != cXmlPull::Token::End; t = x.Next()) {
      if (t == cXmlPull::Token::StartElement) {
        if (x.Name() == "si") inSi = true, cur.clear();
        else if (x.Name() == "rPh") ++phonetic;
        else if (x.Name() == "t") inT = true;
      } else if (t == cXmlPull::Token::EndElement) {
        if (x.Name() == "si") inSi = false, shared.push_back(cur);
        else if (x.Name() == "rPh") --phonetic;
        else if (x.Name() == "t") inT = false;
      } else if (inSi && inT && phonetic == 0) {
        cur += x.Text();
      }
    }
    if (x.Failed()) return Refused(m, "xl/sharedStrings.xml", error);
  }

  // A streamed first worksheet is the only one read.
  if (stream_) sheetMembers.resize(1);
  const double sheetCount = static_cast<double>(std::max<std::size_t>(sheetMembers.size(), 1));
  double sheetsDone = 0.0;
  for (const auto& [sheetName, member] : sheetMembers) {
    Sheet sheet;
    sheet.name = sheetName;
    const bool streamed = stream_ && sheets_.empty();
    RowGatherer gatherer(stream_);
    if (sheets_.empty() && !firstSheetCells_) {
      sheets_.push_back(std::move(sheet));
      sheetsDone += 1.0;
      continue;
    }
    cZipMemberReader m;
    if (!m.Open(zip, member, error)) return false;
    cXmlPull x(FeedOf(m));
    // The share of the sheet read: of its unpacked XML where it declares its size, else of its
    // packed bytes.
    const double declared = static_cast<double>(m.DeclaredSize());
    const double packedSize = static_cast<double>(std::max<std::uint64_t>(m.PackedSize(), 1));
    const auto sheetShare = [&] {
      return declared > 0 ? static_cast<double>(x.Position()) / declared
                          : static_cast<double>(m.PackedRead()) / packedSize;
    };
    int row = 0, col = 0;
    for (auto t = x.Next(); t != cXmlPull::Token::End; t = x.Next()) {
      if (t != cXmlPull::Token::StartElement) continue;
      if (x.Name() == "row") {
        if (!Going((sheetsDone + sheetShare()) / sheetCount)) return false;
        row = x.HasAttribute("r") ? ParseRowNumber(x.Attribute("r")) : row + 1;
        col = 0;
        if (row < 1 || row > kMaxRow) {
          error = "The worksheet " + sheetName + " has a row beyond the last row of a worksheet";
          return false;
        }
      } else if (x.Name() == "c") {
        int r = 0, c = 0;
        if (x.HasAttribute("r")) {
          if (!ParseCellRef(x.Attribute("r"), r, c)) {
            error = "The worksheet " + sheetName + " has a cell beyond the last row or column " +
                    "of a worksheet";
            return false;
          }
          row = r;
          col = c;
        } else if (++col > kMaxCol) {
          error = "The worksheet " + sheetName + " has a cell beyond the last column of a worksheet";
          return false;
        }
        const std::string type = x.Attribute("t");
        const std::string styleText = x.Attribute("s");
        const long style = styleText.size() <= 9 ? std::strtol(styleText.c_str(), nullptr, 10) : -1;
        const bool dateStyle = style >= 0 && static_cast<std::size_t>(style) < dateStyles.size() &&
                               dateStyles[static_cast<std::size_t>(style)];
        std::string value, inlineText;
        bool hasInline = false;
        int depth = 1;
        while (depth > 0) {
          const auto tk = x.Next();
          if (tk == cXmlPull::Token::End) break;
          if (tk == cXmlPull::Token::EndElement) {
            --depth;
          } else if (tk == cXmlPull::Token::StartElement) {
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
          // A workbook writes its numbers with "." whatever its user's locale; a value that is no
          // number, or none a double holds, gives an empty cell.
          double number = std::numeric_limits<double>::quiet_NaN();
          mOrvaneMain::NumericDouble(value, number);
          cell.text = dateStyle ? SerialDateText(number, system1904) : std::string();
          if (cell.text.empty()) {
            cell.text = NumberText(number);
            cell.numeric = true;
          }
        }
        if (row > 0 && col > 0) {
          if (!streamed) {
            Put(sheet, row, col, std::move(cell));
          } else if (!gatherer.Add(row, col, std::move(cell))) {
            error = "The worksheet " + sheetName + " has its rows out of order";
            return false;
          }
        }
      }
    }
    if (x.Failed()) {
      if (!m.Error().empty()) error = m.Error();
      else error = "The worksheet " + sheetName + " is damaged";
      return false;
    }
    if (streamed) gatherer.Flush();
    sheets_.push_back(std::move(sheet));
    sheetsDone += 1.0;
  }
  return true;
}

bool cWorkbookReader::OpenXls(const std::string& path, const std::string& bytes,
                              std::string& error) {
  if (!CheckBiffRecords(bytes, error)) return false;
  const void* handle = nullptr;
  if (OpenLegacyWorkbook(path, &handle) != FREEXL_OK) {
    if (handle) freexl_close(handle);
    error = "The workbook cannot be read";
    return false;
  }
  unsigned int count = 0;
  if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  // A streamed first worksheet is the only one read.
  if (stream_) count = std::min(count, 1u);
  for (unsigned short k = 0; k < count; ++k) {
    const bool streamed = stream_ && k == 0;
    RowGatherer gatherer(stream_);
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
    if (k == 0 && !firstSheetCells_) rows = 0;
    for (unsigned int r = 0; r < rows; ++r) {
      if (!Going((k + static_cast<double>(r) / rows) / std::max(count, 1u))) {
        freexl_close(handle);
        return false;
      }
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
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
            cell.text = IsoDateText(v.value.text_value ? v.value.text_value : "");
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_TIME:
            cell.text = v.value.text_value ? v.value.text_value : "";
            break;
          default:
            break;
        }
        if (streamed)
          gatherer.Add(static_cast<int>(r) + 1, c + 1, std::move(cell));
        else
          Put(sheet, static_cast<int>(r) + 1, c + 1, std::move(cell));
      }
    }
    if (streamed) gatherer.Flush();
    sheets_.push_back(std::move(sheet));
  }
  freexl_close(handle);
  if (sheets_.empty()) {
    error = "The workbook has no worksheet";
    return false;
  }
  return true;
}
