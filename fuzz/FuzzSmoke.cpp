// A short deterministic fuzz run of one reader, part of the tests: the seed files (and, for the
// .dat and workbook readers, the first seed saved in their format) are mutated with a fixed
// seed, a few thousand times or for a few seconds, and each result is read. The SG2PS and
// Orient readers also start from the first seed saved by their writers. A crash, an escaped
// exception or a hang shows as a failed test; built with AddressSanitizer and
// UndefinedBehaviorSanitizer (ORVANE_SANITIZED_READERS or ORVANE_ASAN), so does an over-read
// or an overflow.
//   fuzz_smoke READER SEED SECONDS MAXRUNS FILE...
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzReaders.h"
#include "datasheet/GridRowTexts.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The first seed (a delimited data file) saved by the writer of the reader's format.
std::string Converted(const std::string& ovxPath, const std::string& reader) {
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
  forms::Grid g;
  g.Cols(49);
  g.Rows(4);  // an empty first row, which no writer writes
  g.FixedRows(3);
  g.FixedCols(1);
  cOrvaneDataSheetInterface o;
  SiteProperties site{};
  fuzzreaders::ReadIntoGrid(o, ".OVX", ovxPath, false, site, g);
  const std::string path = "/tmp/orvane_fuzz_seed_" + std::to_string(::getpid()) + "." + reader;
  bool ok = false;
  const GridRowTexts rows(g);
  SaveFeedback feedback;  // rows the format cannot hold are left out
  const SubsetsAndSolutions blocks;
  if (reader == "dat")
    ok = o.SaveToDatFile(site, rows, blocks, path, feedback);
  else if (reader == "rgf")
    ok = o.SaveToSG2PSFile(site, rows, path, feedback);
  else if (reader == "tsv")
    ok = o.SaveToTSVFile(site, rows, path, feedback);
  else
    ok = o.SaveToExcelFile(site, rows, blocks, path, feedback);
  std::string bytes = ok ? ReadFile(path) : std::string();
  std::remove(path.c_str());
  return bytes;
}

void Mutate(std::string& s, std::mt19937& rng) {
  static const char kInteresting[] = {'\0', '\xFF', '\t', '\r', '\n', ';', ',', '.', '-',
                                      '9', 'E', 'e', '&', '<', '>', '"', '/', ' '};
  auto pick = [&rng](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0; };
  const int kinds = 7;
  switch (std::uniform_int_distribution<int>(0, kinds - 1)(rng)) {
    case 0:  // flip a bit
      if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
      break;
    case 1:  // an interesting byte
      if (!s.empty()) s[pick(s.size())] = kInteresting[pick(sizeof kInteresting)];
      break;
    case 2:  // insert bytes
      s.insert(pick(s.size() + 1), std::string(1 + pick(8), kInteresting[pick(sizeof kInteresting)]));
      break;
    case 3: {  // delete a range
      const std::size_t at = pick(s.size() + 1);
      s.erase(at, pick(64));
      break;
    }
    case 4: {  // duplicate a range
      const std::size_t at = pick(s.size() + 1);
      s.insert(pick(s.size() + 1), s.substr(at, pick(256)));
      break;
    }
    case 5:  // truncate
      s.resize(pick(s.size() + 1));
      break;
    default:  // a long number
      s.insert(pick(s.size() + 1), pick(2) ? "99999999999999999999" : "1e30");
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: fuzz_smoke READER SEED SECONDS MAXRUNS FILE...\n");
    return 2;
  }
  const std::string reader = argv[1];
  std::mt19937 rng(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  const double seconds = std::strtod(argv[3], nullptr);
  const long maxRuns = std::strtol(argv[4], nullptr, 10);
  std::vector<std::string> seeds;
  for (int k = 5; k < argc; ++k) seeds.push_back(ReadFile(argv[k]));
  if (reader == "dat" || reader == "xlsx" || reader == "rgf" || reader == "tsv") {
    const std::string converted = Converted(argv[5], reader);
    if (converted.empty()) {
      std::fprintf(stderr, "the first seed could not be saved as .%s\n", reader.c_str());
      return 1;
    }
    seeds.insert(seeds.begin(), converted);
    // The sample data file is no file of these kinds.
    if (reader == "dat") seeds.resize(1);
    if (reader == "rgf" || reader == "tsv") seeds.erase(seeds.begin() + 1);
  }
  const auto start = std::chrono::steady_clock::now();
  long runs = 0;
  for (const auto& s : seeds) {
    fuzzreaders::Read(reader, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    ++runs;
  }
  while (runs < maxRuns &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
    std::string s = seeds[static_cast<std::size_t>(runs) % seeds.size()];
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < n; ++k) Mutate(s, rng);
    fuzzreaders::Read(reader, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    ++runs;
  }
  std::printf("fuzz_smoke %s: %ld inputs read\n", reader.c_str(), runs);
  return 0;
}
