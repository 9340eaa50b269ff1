// The reports of 1,000 solutions on one core: the database text, the text report and both HTML
// pages together; and the all-solutions word-processor document with 2,000 BMP pictures beside
// zlib compressing the same picture bytes alone (the floor any package writer stands on); and
// the worksheet's replay of 1,000 solutions over 1,000 data rows, tab runs and exports recorded.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "fileformats/OdtWriter.h"
#include "fileformats/mTextFile.h"
#include "processing/SolutionReports.h"
#include "support/TempFolder.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/cProcessingReports.h"
#include "processing/cProcessingSolutions.h"

namespace {

using namespace SolutionReports;

constexpr int kSolutions = 1000;

// One set of site values serves the text report, both HTML pages and the word-processor document,
// so the outputs differ only in format.
ReportContext Context() {
  ReportContext c;
  c.DataFileName = "site.ovx";
  c.Site = {"S1", "12.5°E", "45.2°N", "Alps", "Jurassic", "Fold"};
  c.FunctionLabel = "F5";
  return c;
}

// Holds one entry more than kSolutions, so that a solution's number is its index; the ranges asked
// for below start at 1. The tags cycle by i % 3 in the same order as kSuffix in Pictures: solution
// 3 is ROptim here and its picture ends in _ROptim-F5. Change both lists together.
std::vector<SolutionEntry> Solutions() {
  static const char* const kTags[] = {"ROptim", "Dieder", "PBT   "};
  std::vector<SolutionEntry> s(kSolutions + 1);
  for (int i = 0; i <= kSolutions; ++i) {
    s[i].Name = "Solution " + std::to_string(i);
    s[i].Parameters = std::string(kTags[i % 3]) + ": 10/120  20/220  60/340  0.50  0.30";
    s[i].Subsets = "1.0, 2.0, 3.1";
    s[i].Comment = "late & brittle";
    // Runs from 40 to 99 and starts again: solution 1 has 41, solution 59 has 99, solution 60 has
    // 40.
    s[i].ValidData = std::to_string(40 + i % 60);
  }
  return s;
}

// A result line as the optimisation tab gives it: 9 + 31 + 7 + 18 fields.
std::string ResultLine(int i) {
  std::string l = "S1\t12.5\t45.2\tAlps\tJurassic\tFold\tlate\tSolution " + std::to_string(i) + "\t1.0";
  // Every further piece begins with its own tab, so the pieces join without an empty field and the
  // line ends without a tab: 65 fields, 64 tabs.
  l += "\tRot.Optim.\t48\t52\t10\t120\t20\t220\t60\t340\t0.50\t1.50\t030\t120\t5.1\t6.2\t7.3\t0.12\t4.4"
       "\tNF\tNormal faulting\t12.5\t3.2\t25.1\tF5\t0.21\t0.05\t0.40\t22.5\t0.61\t0.33\t0.12";
  l += "\t0.92\t0.81\t0.77\t0.73\t12.1\t8.3\t0.66";
  l += "\t0\t-1\t1\t-1\t0\t0\t30\t0.1\t5\t0.1\t2\t1\t20\t-1\t0\t0\t0\t0";
  return l;
}

// Context, solutions and result lines are built before the timed loop, so only the making of the
// texts is measured.
void BM_ReportTextsAndPages(benchmark::State& state) {
  const ReportContext ctx = Context();
  const std::vector<SolutionEntry> solutions = Solutions();
  std::vector<std::string> lines;
  for (int i = 1; i <= kSolutions; ++i) lines.push_back(ResultLine(i));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string d;
    // The solutions count from 1 but lines is filled from 0, hence the i - 1.
    for (int i = 1; i <= kSolutions; ++i) AppendResultLine(d, i, lines[i - 1]);
    const std::string t = AllSolutionsText(AllSolutionsHeader(MarksOfRange(solutions, 1, kSolutions)), d);
    TextReportInput in;
    in.DataFileName = ctx.DataFileName;
    in.Date = "15/12/2026";
    in.Site = ctx.Site;
    in.Text = t;
    const std::string report = mTextFile::Encode(TextReport(in));
    const std::string all = AllSolutionsHtmlPage(ctx, 1, kSolutions, kSolutions, solutions, "/d/site");
    const std::string one = SolutionHtmlPage(ctx, 3, solutions[3], "/d/site_3_Solution 3");
    // Taking the sizes of all four outputs keeps each of them in use; the counter shows the total
    // of the last pass.
    bytes = t.size() + report.size() + all.size() + one.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportTextsAndPages)->MinTime(1)->Unit(benchmark::kMillisecond);

// A 24-bit BMP of a net: a white square, a circle and a few lines, different for every seed.
std::string NetBmp(int size, int seed) {
  // BMP rows are padded to a multiple of four bytes. A width of 50 needs 150 bytes and gets 152;
  // the widths used here, 120 and 40, give 360 and 120 without padding.
  const int row = (size * 3 + 3) / 4 * 4;
  // The 54 bytes are the 14 of the file header and the 40 of the info header. The zero fill also
  // serves the header fields not set below and any row padding. A size of 120 makes 54 + 120 * 360
  // = 43254 bytes.
  std::string b(54 + row * size, '\0');
  // Writes the low byte first, as BMP requires, whatever the byte order of the machine.
  auto put32 = [&b](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, size);
  // A positive height means that the rows are stored from the bottom up, so y = 0 is the lowest
  // row of the picture.
  put32(22, size);
  // The planes and the bits per pixel are 16-bit fields; their high bytes stay zero from the fill.
  b[26] = 1;
  b[28] = 24;
  put32(34, row * size);
  const double c = size / 2.0, r = size * 0.45;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x - c, y - c);
      // Later tests override earlier ones: white ground, black circle, scattered dots inside it,
      // then a line through the centre whose direction comes from the seed.
      unsigned char v = 255;
      if (std::abs(d - r) < 1.0) v = 0;
      if (d < r && (x * 7 + y * 3 + seed) % 37 == 0) v = static_cast<unsigned char>((seed * 13 + x) % 200);
      if (d < r && std::abs((x - c) * std::sin(seed) - (y - c) * std::cos(seed)) < 0.8) v = 40;
      const int at = 54 + y * row + x * 3;
      b[at] = b[at + 1] = static_cast<char>(v);
      // The third byte is red. It is shifted by the seed, so that marks take a colour that changes
      // with the seed: with seed 1 the line's 40 becomes 41. White stays white.
      b[at + 2] = static_cast<char>(v == 255 ? 255 : (v + seed) % 256);
    }
  return b;
}

// The same pictures twice: as files for the document and as bytes in memory for zlib. Each
// solution adds two entries, the 120-pixel net and then the 40-pixel symbol, so bytes ends with
// 2,000.
struct Pictures {
  std::filesystem::path dir = testsupport::MakeTempFolder("orvane_bench_reports_");
  std::vector<std::string> bytes;
  Pictures() {
    const std::string base = (dir / "site").string();
    for (int i = 1; i <= kSolutions; ++i) {
      static const char* const kSuffix[] = {"_ROptim-F5", "_Dieder", "_PBT"};
      const std::string name = base + "_Solution-" + std::to_string(i) + kSuffix[i % 3];
      bytes.push_back(NetBmp(120, i));
      bytes.push_back(NetBmp(40, i + 7));
      // The temporary stream closes at the end of the statement, so each file is complete before
      // the next is begun. Binary mode keeps line-feed bytes from being translated on Windows.
      std::ofstream(name + ".bmp", std::ios::binary) << bytes[bytes.size() - 2];
      std::ofstream(name + "_StressSymbol.bmp", std::ios::binary) << bytes.back();
    }
  }
  ~Pictures() { std::filesystem::remove_all(dir); }
};

// Built at the first call and kept until the program ends, when its destructor removes the folder.
// Both users call it before their timed loops, so writing the pictures is not measured.
Pictures& Shared() {
  static Pictures p;
  return p;
}

void BM_AllSolutionsOdt(benchmark::State& state) {
  Pictures& p = Shared();
  const std::string base = (p.dir / "site").string();
  // The document is composed once; the loop times OdtWriter::Write alone, to the same path on each
  // pass.
  const OdtWriter::Document doc =
      AllSolutionsWordDocument(Context(), 1, kSolutions, kSolutions, Solutions(), base);
  const std::string path = base + "_AllSolutions_Report.odt";
  for (auto _ : state) {
    int err = 0;
    std::string error;
    if (!OdtWriter::Write(path, doc, err, error)) state.SkipWithError(error.c_str());
  }
  state.counters["pictures"] = static_cast<double>(OdtWriter::Pictures(doc).size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_AllSolutionsOdt)->MinTime(2)->Unit(benchmark::kMillisecond);

// The floor: zlib's deflate of the same picture bytes, held in memory, at its default level.
void BM_ZlibPictureBytes(benchmark::State& state) {
  Pictures& p = Shared();
  std::vector<unsigned char> out;
  std::size_t total = 0;
  for (auto _ : state) {
    // Starts again on each pass, so the counter gives the compressed size of one pass and not the
    // sum of all.
    total = 0;
    for (const std::string& b : p.bytes) {
      // n goes in as the room in the buffer and comes back as the compressed length, so it must be
      // set anew for each picture. compressBound gives the worst case, so the output always fits.
      uLongf n = compressBound(b.size());
      out.resize(n);
      compress2(out.data(), &n, reinterpret_cast<const Bytef*>(b.data()), b.size(),
                Z_DEFAULT_COMPRESSION);
      total += n;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_ZlibPictureBytes)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The replay of solutions on the worksheet ----------------------------------------------------
// The replay of kReplayedSolutions solutions over kReplayRows data rows, its tab runs and graphic
// exports replaced by recording doubles: applying each solution (subsets ticked, tree, marks),
// its result line, the database text, the clipboard and the three report files. Under 2 s.

namespace {

constexpr int kReplayRows = 1000;
constexpr int kReplayedSolutions = 1000;

// The data worksheet's side: the save dialog answers a path in a scratch folder.
struct ReplayDataSheet : cProcessingDataSheet {
  forms::Grid grid;
  std::string answer;
  std::string FilePathName() const override { return "/d/site.ovx"; }
  bool HasFileOfItsOwn() const override { return true; }
  bool Save() override { return true; }
  bool SaveAs() override { return true; }
  int DataGridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  // The function reads the grid through this, so it must not be called once the sheet is gone.
  std::function<std::string(int, int)> DataCells() const override {
    return [this](int row, int col) { return grid.TextMatrix(row, col); };
  }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  void IndexModified(bool&) override {}
  void UpdateNodeProperties() override {}
  void SubsetpropertiesChanged() override {}
  void ShowDataSheet() override {}
  void ExportSelection(bool, int) override {}
  bool Close() override { return true; }
  std::string FileNameForGraphicExport(const std::string&, const std::string&, bool, bool) override { return answer; }
};

void BM_ReplayOfSolutions(benchmark::State& state) {
  // The fakes and their guards are declared before the worksheet, so they are in place when it is
  // built and outlive it.
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard(box);
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard(clipboard);
  const std::filesystem::path dir = testsupport::MakeTempFolder("orvane_bench_replay_");
  processing_test::ProcessingSheetFixture fx;
  std::vector<processing_test::DataRow> rows;
  for (int i = 0; i < kReplayRows; ++i)
    rows.push_back(processing_test::Fault("F" + std::to_string(i), "45", "090", "45", "090", "N",
                                          i % 2 ? "1,0" : "1,1"));
  fx.FillSelected(rows);
  frmOrvaneProcessingSheet& s = fx.sheet;
  ReplayDataSheet data;
  data.answer = (dir / "site.bmp").string();
  s.Lifecycle().DataSheet(&data);
  const char* const tags[] = {"PBT   ", "Dieder", "ROptim"};
  s.Solutions().Count(kReplayedSolutions);
  // Odd solutions name only subset 1,0, which half of the rows carry; even ones name both subsets.
  // Here i % 3 gives PBT, Dieder, ROptim, an order unlike that of Solutions() above.
  for (int i = 0; i <= kReplayedSolutions; ++i) {
    s.Solutions().Solution(i, {"Solution " + std::to_string(i),
                               std::string(tags[i % 3]) + ": 85/123  03/271  04/001  0.50  0.10",
                               i % 2 ? "1,0" : "1,0 / 1,1", "", "comment " + std::to_string(i), ""});
  }
  static_cast<cProcessingSolutions&>(s.Solutions()).RefreshManagement();
  static_cast<cProcessingSolutions&>(s.Solutions()).TakeBackFromManagement();
  long runs = 0, exports = 0;
  // Both doubles only count. They hold references to these locals, which must live as long as the
  // doubles can be called.
  s.TabRunDouble([&runs](int) { ++runs; });
  s.Reports().ExportAllGraphicsDouble([&exports](const std::string&, const std::string&, bool) { ++exports; });
  for (auto _ : state) {
    s.Reports().ApplyAllSolutions(1, kReplayedSolutions, true);
    benchmark::DoNotOptimize(clipboard.GetText().size());
  }
  state.counters["runs"] = static_cast<double>(runs);
  state.counters["exports"] = static_cast<double>(exports);
  // data is declared after fx and so is destroyed first; the worksheet must let go of it before
  // that.
  s.Lifecycle().DataSheet(nullptr);
  std::filesystem::remove_all(dir);
}
// With a single iteration the runs and exports counters are the totals of one replay.
BENCHMARK(BM_ReplayOfSolutions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
