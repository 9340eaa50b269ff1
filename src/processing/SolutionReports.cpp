/*
 * Builds the solution reports in memory from the recorded solutions and the site texts. HeaderLine
 * lays out the columns of the tab-delimited database text, which TextReport can then carry as its
 * body. The HTML pages and the word-processor documents run in parallel: they share cell order,
 * titles and picture suffixes, but HTML escapes its texts and names .svg files beside the page,
 * while the documents take raw text and full .bmp paths. The two range reports walk the solutions
 * in ascending order, because a picture suffix is carried from one cell to the next.
 */
#include "processing/SolutionReports.h"

#include <charconv>
#include <initializer_list>

#include "fileformats/mTextFile.h"
#include "graphics/mVectorText.h"

namespace SolutionReports {

namespace {

// This is a plain pointer, so in an expression such as kCrLf + HeaderLine(...) the other operand
// must be a std::string.
const char* const kCrLf = "\r\n";

// Joins the blocks as if they were one list: the flag `first` spans them all, so a Tab also stands
// between two blocks. An empty string still gets its Tab, which keeps the later columns in place.
std::string Join(std::initializer_list<std::vector<std::string>> blocks) {
  std::string s;
  bool first = true;
  for (const auto& block : blocks)
    for (const std::string& f : block) {
      if (!first) s += '\t';
      s += f;
      first = false;
    }
  return s;
}

// A label padded with blanks to 21 characters, then a Tab.
std::string Label(const std::string& label) {
  std::string s = label;
  // The width comes from CharCount and not from the byte size. "Subsets Used:" has 13 characters
  // and gets 8 blanks. The test below also keeps the unsigned subtraction from wrapping for a
  // label longer than 21.
  const std::size_t n = mTextFile::CharCount(label);
  if (n < 21) s.append(21 - n, ' ');
  return s + '\t';
}

// A coordinate with its unit: nothing when none was typed (or the unit alone), the text as typed
// when it ends with its unit already.
std::string Coordinate(const std::string& text, const std::string& unit) {
  if (text.empty() || text == unit) return "";
  // With the unit "°E", "12" becomes "12°E" and "12°E" stays as it is. The size test must come
  // first, since the unsigned subtraction would wrap for a text shorter than the unit.
  if (text.size() >= unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0) return text;
  return text + unit;
}

// "12°E / 45°N Area" with `between` between the two coordinates; what was not typed is left out
// with its unit and its separator.
std::string LocationText(const SiteTexts& site, const char* between) {
  // Empty results steer the separators: a longitude "12" with no latitude and the location "Area"
  // gives "12°E Area", without `between`.
  const std::string lon = Coordinate(site.Long, "°E"), lat = Coordinate(site.Lat, "°N");
  std::string t = lon;
  if (!lon.empty() && !lat.empty()) t += between;
  t += lat;
  if (!t.empty() && !site.Location.empty()) t += ' ';
  return t + site.Location;
}

// Numbers outside the list read as an empty entry, which has no method tag and no result, so
// callers need no range check of their own. That entry is static because a reference to it is
// returned. The sign is tested before the cast, which would turn a negative number into a huge
// one.
const SolutionEntry& EntryOf(const std::vector<SolutionEntry>& solutions, int k) {
  static const SolutionEntry kNone;
  return k >= 0 && static_cast<std::size_t>(k) < solutions.size() ? solutions[k] : kNone;
}

// The shortest decimal text of a value, "." as decimal sign.
template <typename T>
std::string Number(T value) {
  char buf[64];
  // to_chars ignores the locale and writes no terminating zero, so the string is cut at r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// The picture suffix M of a solution, carried from cell to cell: set by the three inversion
// tags, kept by any other.
void CarrySuffix(const SolutionEntry& s, const std::string& functionLabel, std::string& suffix) {
  Method m;
  // MethodOfTag leaves m unset when it returns false, so this return has to come before the
  // switch.
  if (!MethodOfTag(s.Parameters, m)) return;
  switch (m) {
    case Method::PBT: suffix = "_PBT"; break;
    case Method::Dieder: suffix = "_Dieder"; break;
    case Method::ROptim: suffix = "_ROptim-" + functionLabel; break;
  }
}

// The replay found no valid datum for the solution (its subsets hold none now): it has no
// picture and no axes.
bool WithoutValidData(const SolutionEntry& s) { return s.ValidData == "0"; }

// More than ten characters are required, so a six-character tag followed by ": " alone, eight
// characters, does not count as a result.
bool HasResult(const SolutionEntry& s) { return mTextFile::CharCount(s.Parameters) > 10 && !WithoutValidData(s); }

// "k: name (n valid data)", or "(no valid data)".
std::string CellTitle(int k, const std::string& name, const SolutionEntry& s) {
  // Solution 3 named "A" with a count of "12" gives "3: A (12 valid data)".
  return std::to_string(k) + ": " + name + " (" + (WithoutValidData(s) ? std::string("no") : s.ValidData) +
         " valid data)";
}

// The header of a group of six solutions starting at s.
std::string SynthesisHeader(int first, int last, int s, int nSolutions, bool leadingBlanks) {
  if (first == last) return "Synthetic Report for solution " + std::to_string(nSolutions);
  // The comparison is strict, so a full last group takes the final return. For 1 to 12, the group
  // at 1 gives "1 to 6" (6 < 12), with the blanks if asked for, and the group at 7 gives "7 to 12"
  // without them.
  if (s + 5 < last)
    return std::string(leadingBlanks ? "  " : "") + "Synthetic Report for solutions " +
           std::to_string(s) + " to " + std::to_string(s + 5);
  return "Synthetic Report for solutions " + std::to_string(s) + " to " + std::to_string(last);
}

// Counts the table rows, two solutions to a row, for what remains from s on. With 3 left it gives
// 2 rows and with 2 left it gives 1. Anything above 4 gives 3, which caps a group at six solutions
// however many follow.
int RowsOfGroup(int s, int last) {
  const int m = last - s + 1;
  return m > 4 ? 3 : m > 2 ? 2 : 1;
}

// ---- HTML pieces -------------------------------------------------------------------------

std::string Html(const std::string& text) { return mVectorText::SvgEscape(text); }

// The last part of a path ("/" or "\" separate folders).
std::string NameOf(const std::string& path) {
  // The last separator of either kind counts, so "a\b/c" gives "c". A path that ends in a
  // separator gives an empty name.
  const std::size_t p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

// A file name as a relative URL: every byte but the unreserved characters percent-encoded.
std::string PercentEncoded(const std::string& name) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned because c >> 4 indexes kHex, and a negative char would index
  // outside it. A blank becomes "%20", and "é", two bytes in UTF-8, becomes "%C3%A9".
  for (unsigned char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Collects the lines of a page. The indent must not be negative, as it is converted to an unsigned
// count. Take moves the text out instead of copying it, so it belongs at the very end of a page.
class Lines {
 public:
  void Add(int indent, const std::string& text) {
    text_.append(indent, ' ');
    text_ += text;
    text_ += kCrLf;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Leaves <html> and <body> open; each page function has to close them itself. The file name and
// the date are escaped because they stand inside quoted attributes.
void HeadBlock(Lines& l, const std::string& file, const std::string& date) {
  l.Add(0, "<!DOCTYPE html>");
  l.Add(0, "<html>");
  l.Add(0, "<head>");
  l.Add(0, "<meta charset=\"utf-8\">");
  l.Add(0, "<title>HTML Tables</title>");
  l.Add(0, "<meta name=\"keywords\" content=\"Win - Orvane, Solution \"/>");
  l.Add(0, "<meta name=\"description\" content=\"Detailed solution report for file: " + Html(file) +
               "\"/>");
  l.Add(0, "<meta name=\"revised\" content=\"Win - Orvane, " + Html(date) + "\" />");
  l.Add(0, "<meta name=\"author\" content=\"Generated by Orvane program of Halden Varrick\" />");
  l.Add(0, "</head>");
  l.Add(0, "<body>");
}

// Label and value are written as they come, so the caller must escape the value first. Only the
// first row carries widths, and they set both columns of the table. The subsetsRow flag changes
// nothing but the indent of one closing tag.
void SiteRow(Lines& l, bool firstRow, const std::string& label, bool subsetsRow,
             const std::string& value) {
  l.Add(firstRow ? 2 : 0, "<tr>");
  l.Add(4, firstRow ? "<td align = \"Left\" width = \"200\">" : "<td align = \"Left\">");
  l.Add(0, label);
  l.Add(4, "</td>");
  l.Add(4, firstRow ? "<td align = \"Left\"  width = \"600\">" : "<td align = \"Left\">");
  l.Add(8, value);
  l.Add(subsetsRow ? 3 : 4, "</td>");
  l.Add(0, "</tr>");
}

// A null solution leaves out the subsets and description rows, as on the range pages, where one
// site table stands above several solutions.
void SiteTable(Lines& l, const SiteTexts& site, const SolutionEntry* solution) {
  l.Add(0, "<table border=\"0\">");
  SiteRow(l, true, "    Site Location:", false,
          Html(LocationText(site, "  /  ")));
  SiteRow(l, false, "    Site stratigraphy:", false, Html(site.Context));
  SiteRow(l, false, "   Site Structure:", false, Html(site.Structure));
  if (solution) {
    SiteRow(l, false, "    Subsets Used:", true, Html(solution->Subsets));
    SiteRow(l, false, "    Solution Description:", false, Html(solution->Comment));
  }
  l.Add(0, "</table>");
  l.Add(0, "<br>");
}

// The source is not escaped here. Callers pass it through PercentEncoded, whose output holds no
// quote or ampersand that could break the attribute.
std::string ImageLine(const std::string& src, const std::string& w, const std::string& h) {
  return "<img src=\"" + src + "\"  width = \"" + w + "\"  height = \"" + h + "\" border=\"0\"/>";
}

}  // namespace

// ---- Solution database text --------------------------------------------------------------

bool MethodOfTag(const std::string& parameters, Method& method) {
  // substr accepts a text shorter than six characters and returns what there is, so an empty text
  // simply matches no tag. The P-B-T tag is padded with three blanks, so "PBT: " does not match.
  const std::string tag = parameters.substr(0, 6);
  if (tag == "PBT   ") method = Method::PBT;
  else if (tag == "Dieder") method = Method::Dieder;
  else if (tag == "ROptim") method = Method::ROptim;
  else return false;
  return true;
}

MethodMarks MarksOfRange(const std::vector<SolutionEntry>& solutions, int first, int last) {
  MethodMarks marks;
  for (int i = first; i <= last; ++i) {
    Method m;
    // Past this test, the conditional below selects one of the three flags as an lvalue and sets
    // it. A flag once set is never cleared.
    if (!MethodOfTag(EntryOf(solutions, i).Parameters, m)) continue;
    (m == Method::PBT ? marks.PBT : m == Method::Dieder ? marks.Dieder : marks.ROptim) = true;
  }
  return marks;
}

std::string HeaderLine(Method method, bool oneSolution) {
  const std::vector<std::string> site = {"SiteID",    "Long",
                                         "Lat",       "Location",
                                         "Stratigraphy", "Structure",
                                         oneSolution ? "Timing" : "Comment",
                                         "Solution",  "Subsets"};
  const char* tag = method == Method::PBT ? "PBT" : method == Method::Dieder ? "Dieder" : "ROptim";
  std::vector<std::string> block = {oneSolution ? "Method" : tag,
                                    "n", "nt", "S1pl", "S1az", "S2pl", "S2az", "S3pl", "S3az", "R",
                                    "R'", "SHmax", "Shmin", "S1_StD", "S2_StD", "S3_StD", "R'_StD",
                                    "SH_StD", "Reg", "Stress Regime"};
  std::vector<std::string> own;
  // These three titles open the option block for each method, and the switch appends the method's
  // own after them.
  std::vector<std::string> options = {"IDrejected", "Weighting", "W-mode"};
  switch (method) {
    case Method::PBT:
      own = {"AngDev", "Std.Dev.", "max."};
      options.insert(options.end(), {"Lim.Angle", "UseHalfConeAngle"});
      break;
    case Method::Dieder:
      own = {"CD", "CD_StD", "max.", "C.Val.", "N CVmin", "N CVmax"};
      // The empty title holds the place that "FasNISDJ" has in the ROptim line, so "FasMJ" is the
      // sixth option in both.
      options.insert(options.end(), {"Smoothing", "", "FasMJ", "ConeAngle"});
      break;
    case Method::ROptim:
      own = {"Misfit_Val", "Misfit_StD", "max.",      "Fct",       "Fct_Val",       "Fct_StD",
             "max.",       "Aver.Phi",   "Aver.Nmag", "Aver.Tmag", "Aver. MohrDist"};
      options.insert(options.end(),
                     {"Smoothing", "FasNISDJ", "FasMJ", "Frict.Angle", "Cohesion", "Fct", "FctRatio",
                      "FctExp.", "FctMax", "FctVar.", "UseSS", "UseSS-C", "UseSS-P", "UseSS-S"});
      break;
  }
  // Pads the method's own titles with empty ones to 11: P-B-T brings 3, right dihedron 6,
  // optimisation all 11. With the 9 site titles and the 20 common ones, 40 columns then stand
  // before "n/nt" in each header line. A twelfth title would be cut off here without notice.
  own.resize(11);
  block.insert(block.end(), own.begin(), own.end());
  const std::vector<std::string> quality = {"n/nt", "CLw", "DTw", "QRw", "Plen", "Slen", "QRt"};
  return Join({site, block, quality, options});
}

std::string AllSolutionsHeader(const MethodMarks& marks) {
  std::string h;
  if (marks.ROptim) h += HeaderLine(Method::ROptim, false);
  if (marks.Dieder) h += kCrLf + HeaderLine(Method::Dieder, false);
  if (marks.PBT) h += kCrLf + HeaderLine(Method::PBT, false);
  return h;
}

void AppendResultLine(std::string& lines, int solution, const std::string& line) {
  // Both conditions count. Solutions 1 and 2 give "L1", CR LF, "L2", whereas solutions 0 and 1
  // give CR LF, "L0", CR LF, "L1", because the text is no longer empty when solution 1 arrives.
  if (solution == 1 && lines.empty()) {
    lines = line;
  } else {
    lines += kCrLf;
    lines += line;
  }
}

std::string AllSolutionsText(const std::string& header, const std::string& lines) {
  // When the result lines begin with CR LF, as for a range from 3, this second break makes an
  // empty line between headers and results.
  return header + kCrLf + lines;
}

std::string OneSolutionText(const std::string& pbtLine, const std::string& diederLine,
                            const std::string& optimLine) {
  std::string t;
  t += kCrLf + HeaderLine(Method::PBT, true) + kCrLf + pbtLine;
  // This extra break makes the empty line after the P-B-T pair; there is none between the other
  // two methods. An empty result line still takes up its line, so the headers keep their
  // positions.
  t += kCrLf;
  t += kCrLf + HeaderLine(Method::Dieder, true) + kCrLf + diederLine;
  t += kCrLf + HeaderLine(Method::ROptim, true) + kCrLf + optimLine;
  return t;
}

// ---- Text report -------------------------------------------------------------------------

std::string TextReport(const TextReportInput& in) {
  std::string t;
  auto line = [&t](const std::string& s) {
    t += s;
    t += kCrLf;
  };
  line("File: " + in.DataFileName + "\t\tDate of creation :" + in.Date);
  // Any negative number means all solutions, and Entry is then not read. Solution 0 is reported as
  // a single solution.
  if (in.Solution < 0)
    line("Report for all recorded solutions");
  else
    line("Report for solution-" + std::to_string(in.Solution) + ": " + in.Entry.Name);
  line("");
  line(Label("Site Location:") + LocationText(in.Site, " "));
  line(Label("Site Stratigraphy:") + in.Site.Context);
  line(Label("Site Structure:") + in.Site.Structure);
  if (in.Solution >= 0) {
    line(Label("Subsets Used:") + in.Entry.Subsets);
    line(Label("Solution Description:") + in.Entry.Comment);
  }
  line("");
  // A text that itself begins with CR LF, as OneSolutionText returns, shows two empty lines above
  // its first header.
  line(in.Text);
  return t;
}

// ---- HTML pages --------------------------------------------------------------------------

std::string SolutionHtmlPage(const ReportContext& ctx, int number, const SolutionEntry& solution,
                             const std::string& basePath) {
  Lines l;
  HeadBlock(l, ctx.DataFileName, ctx.Date);
  l.Add(0, "<font size=\"4\">");
  l.Add(0, "<b>");
  l.Add(0, "<P align = \"center\">");
  l.Add(2, "File: " + Html(ctx.DataFileName));
  l.Add(0, "<br>");
  l.Add(2, "Detailed report for solution-" + std::to_string(number) + ": " + Html(solution.Name));
  l.Add(0, "</p>");
  l.Add(0, "</b>");
  SiteTable(l, ctx.Site, &solution);

  // Only the name is kept, because the pictures are addressed relative to the page that lies
  // beside them.
  const std::string base = NameOf(basePath);
  const std::string optim = "_ROptim-" + ctx.FunctionLabel;
  // Gives "332.5" for wide nets and "250" otherwise.
  const std::string net = Number(250.0f * (ctx.WideNets ? 1.33f : 1.0f));
  const std::string mohr = Number(250.0 * 1.33);
  const std::string curve = Number(160.0 * 1.33);
  struct Cell {
    std::string suffix, w, h;
  };
  // The cells are listed row by row, so index 3 is the second cell of the second row. All eight
  // pictures are referred to whatever the solution's own method is, and nothing here looks whether
  // the files exist.
  const Cell cells[8] = {{"_PBT", net, "250"},
                         {"_Dieder", net, "250"},
                         {optim, net, "250"},
                         {optim + "_Mohr", mohr, "250"},
                         {optim + "_S1-Stability", curve, "160"},
                         {optim + "_S2-Stability", curve, "160"},
                         {optim + "_S3-Stability", curve, "160"},
                         {optim + "_R-Stability", curve, "160"}};
  l.Add(0, "<table border=\"1\" width = \"700\">");
  for (int row = 0; row < 4; ++row) {
    l.Add(row == 0 ? 2 : 0, "<tr>");
    for (int col = 0; col < 2; ++col) {
      const int i = row * 2 + col;
      // These two flags affect only the indents of the source text, not what the page shows.
      const bool sigma2 = i == 5, mohrCell = i == 3;
      l.Add(sigma2 ? 6 : 4, "<td align = \"center\">");
      l.Add(mohrCell ? 4 : 6, "<a>");
      l.Add(mohrCell ? 6 : 8,
            ImageLine(PercentEncoded(base + cells[i].suffix + ".svg"), cells[i].w, cells[i].h));
      l.Add(mohrCell ? 4 : 6, "</a>");
      l.Add(4, "</td>");
    }
    l.Add(0, "</tr>");
  }
  l.Add(0, "</table>");
  l.Add(0, "<br>");
  l.Add(0, "</font>");
  l.Add(0, "</body>");
  l.Add(0, "</html>");
  return l.Take();
}

std::string AllSolutionsHtmlPage(const ReportContext& ctx, int first, int last, int nSolutions,
                                 const std::vector<SolutionEntry>& solutions,
                                 const std::string& basePath,
                                 const std::function<void(int)>& progress) {
  Lines l;
  HeadBlock(l, ctx.DataFileName, ctx.Date);
  const std::string base = NameOf(basePath);
  const std::string net = Number(250.0f * (ctx.WideNets ? 1.33f : 1.0f));
  std::string suffix;  // M, carried from cell to cell
  // Each pass writes one group of six: a range 1 to 8 gives groups starting at 1 and 7. The
  // counter is wider than int so that the step beyond `last` cannot overflow.
  for (long long s = first; s <= last; s += 6) {
    const int page = static_cast<int>(s);
    l.Add(0, "<font size=\"4\">");
    l.Add(0, "<P align = \"center\">");
    l.Add(0, "<b>");
    l.Add(2, "File: " + Html(ctx.DataFileName));
    l.Add(2, "<br>");
    l.Add(0, SynthesisHeader(first, last, page, nSolutions, true));
    l.Add(0, "</b>");
    l.Add(0, "</p>");
    SiteTable(l, ctx.Site, nullptr);
    l.Add(0, "<table border=\"1\" width = \"700\">");
    const int rows = RowsOfGroup(page, last);
    for (int r = 0; r < rows; ++r) {
      l.Add(2, "<tr>");
      for (int c = 0; c < 2; ++c) {
        const long long kk = s + 2 * r + c;
        // A number beyond the range gets no cell at all, so an odd count ends with a row of one
        // cell. The word-processor table fills that place with an empty cell instead.
        if (kk > last) continue;
        const int k = static_cast<int>(kk);
        // Calling an empty std::function throws, hence the test. The call is made for solutions
        // without a result as well.
        if (progress) progress(k);
        const SolutionEntry& e = EntryOf(solutions, k);
        l.Add(4, "<td align = \"center\">");
        l.Add(6, "<a>");
        l.Add(8, Html(CellTitle(k, e.Name, e)));
        // Without a result the cell shows its title only, and the carried suffix stays as it was.
        // If solution 1 is "PBT   " and solution 2 has a result under another tag, solution 2 is
        // looked up with "_PBT" too.
        if (HasResult(e)) {
          CarrySuffix(e, ctx.FunctionLabel, suffix);
          const std::string name = base + "_Solution-" + std::to_string(k) + suffix;
          l.Add(8, ImageLine(PercentEncoded(name + ".svg"), net, "250"));
          // Wide nets already contain the stress symbol, so a separate picture would show it
          // twice.
          if (!ctx.WideNets)
            l.Add(8, ImageLine(PercentEncoded(name + "_StressSymbol.svg"), "50", "50"));
        }
        l.Add(6, "</a>");
        l.Add(4, "</td>");
      }
      l.Add(0, "</tr>");
    }
    l.Add(0, "</table>");
    l.Add(4, "<br>");
    l.Add(0, "</font>");
  }
  l.Add(0, "</body>");
  l.Add(0, "</html>");
  return l.Take();
}

// ---- Word-processor documents ------------------------------------------------------------

namespace {

using OdtWriter::Align;
using OdtWriter::Paragraph;
using OdtWriter::Picture;

Paragraph Para(std::string text, Align a, bool pageBreak = false) {
  Paragraph p;
  p.Text = std::move(text);
  p.Alignment = a;
  p.PageBreakBefore = pageBreak;
  return p;
}

// The texts go in unescaped, unlike in the HTML site table; Label supplies the padding and the Tab
// between label and value.
void SiteParagraphs(std::vector<OdtWriter::Block>& body, const SiteTexts& site) {
  body.push_back(Para(Label("Site Location:") + LocationText(site, "  /  "), Align::Left));
  body.push_back(Para(Label("Site Stratigraphy:") + site.Context, Align::Left));
  body.push_back(Para(Label("Site Structure:") + site.Structure, Align::Left));
}

}  // namespace

OdtWriter::Document SolutionWordDocument(const ReportContext& ctx, int number,
                                         const SolutionEntry& solution,
                                         const std::string& basePath) {
  OdtWriter::Document doc;
  // This has to be a reference: pushing blocks into a copy would leave the returned document
  // empty.
  auto& body = doc.Body;
  body.push_back(Para("File: " + ctx.DataFileName, Align::Center));
  body.push_back(Para("Detailed report for solution-" + std::to_string(number) + ": " + solution.Name,
                      Align::Center));
  body.push_back(Para("", Align::Center));
  SiteParagraphs(body, ctx.Site);
  body.push_back(Para(Label("Subsets Used:") + solution.Subsets, Align::Left));
  body.push_back(Para(Label("Solution Description:") + solution.Comment, Align::Left));
  body.push_back(Para("", Align::Left));

  const float k = ctx.WideNets ? 1.33f : 1.0f;
  // 158 high and, for wide nets, about 210.14 wide.
  const double netWidth = 158.0f * k;
  const std::string optim = "_ROptim-" + ctx.FunctionLabel;
  // Height comes before width here, in the order in which Picture is filled below; the cells of
  // the HTML page hold width first.
  struct Cell {
    std::string suffix;
    double h, w;
  };
  const Cell cells[8] = {{"_PBT", 158, netWidth},
                         {"_Dieder", 158, netWidth},
                         {optim, 158, netWidth},
                         {optim + "_Mohr", 158, 212},
                         {optim + "_S1-Stability", 115, 157},
                         {optim + "_S2-Stability", 115, 157},
                         {optim + "_S3-Stability", 115, 157},
                         {optim + "_R-Stability", 115, 157}};
  OdtWriter::Table table;
  table.Rows = 4;
  table.Columns = 2;
  // One paragraph per cell, pushed in row order. The eight entries have to match the 4 rows by 2
  // columns set above.
  for (const Cell& c : cells) {
    Paragraph p = Para("", Align::Center);
    p.Pictures.push_back(Picture{basePath + c.suffix + ".bmp", c.h, c.w});
    table.Cells.push_back({p});
  }
  body.push_back(std::move(table));
  return doc;
}

OdtWriter::Document AllSolutionsWordDocument(const ReportContext& ctx, int first, int last,
                                             int nSolutions,
                                             const std::vector<SolutionEntry>& solutions,
                                             const std::string& basePath,
                                             const std::function<void(int)>& progress) {
  OdtWriter::Document doc;
  auto& body = doc.Body;
  const float k = ctx.WideNets ? 1.33f : 1.0f;
  const double netWidth = 158.0f * k;
  std::string suffix;  // M, carried from cell to cell
  for (long long s = first; s <= last; s += 6) {
    const int group = static_cast<int>(s);
    // The first group starts without a page break, so the document does not open on an empty page.
    body.push_back(Para("File: " + ctx.DataFileName, Align::Center, s != first));
    body.push_back(Para(SynthesisHeader(first, last, group, nSolutions, false), Align::Center));
    body.push_back(Para("", Align::Center));
    SiteParagraphs(body, ctx.Site);
    body.push_back(Para("", Align::Left));
    OdtWriter::Table table;
    table.Rows = RowsOfGroup(group, last);
    table.Columns = 2;
    // Walks every cell of the table, even beyond `last`, so that their number equals rows times
    // columns. A range 1 to 3 has 2 rows and 4 cells, the fourth with no paragraphs.
    for (int cell = 0; cell < table.Rows * 2; ++cell) {
      const long long m = s + cell;
      std::vector<Paragraph> paragraphs;
      if (m <= last) {
        const int n = static_cast<int>(m);
        if (progress) progress(n);
        const SolutionEntry& e = EntryOf(solutions, n);
        paragraphs.push_back(Para(CellTitle(n, e.Name, e), Align::Center));
        // This paragraph is added below even if it receives no picture, so each solution's cell
        // holds two paragraphs.
        Paragraph pictures = Para("", Align::Center);
        const std::string name = basePath + "_Solution-" + std::to_string(n);
        if (HasResult(e)) {
          // The suffix must be updated before the picture path is built from it, or the path would
          // carry the previous solution's method.
          CarrySuffix(e, ctx.FunctionLabel, suffix);
          pictures.Pictures.push_back(Picture{name + suffix + ".bmp", 158, netWidth});
        }
        if (!ctx.WideNets && !WithoutValidData(e))
          pictures.Pictures.push_back(Picture{name + suffix + "_StressSymbol.bmp", 50, 50});
        paragraphs.push_back(std::move(pictures));
      }
      table.Cells.push_back(std::move(paragraphs));
    }
    body.push_back(std::move(table));
  }
  return doc;
}

}  // namespace SolutionReports
