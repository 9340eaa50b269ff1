// The memory an opened data worksheet holds: a file of 50,000 strike-slip faults read, validated
// and compiled into a data worksheet adds under half a kilobyte a row once the read is over (the
// grid holds cells only for what its rows hold), and at its peak during the read no more than half
// as much again. (bench_worksheet_memory measures a million
// rows through the program's windows.)
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "DataSheetFixture.h"
#include "platform/forms/TextBox.h"
#include "support/StrikeSlipFile.h"

namespace {

using datasheet_test::DataSheetFixture;

// Resident memory of the process in megabytes: now (VmRSS) or its peak (VmHWM).
double StatusMB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string k(key);
  while (std::getline(status, line))
    if (line.rfind(k, 0) == 0) return std::stod(line.substr(k.size())) / 1024.0;
  return 0.0;
}

class DataSheetMemory : public DataSheetFixture {};

TEST_F(DataSheetMemory, AnOpenedWorksheetHoldsUnderHalfAKilobyteARowAndPeaksUnderHalfAgainAsMuch) {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's red zones and quarantine multiply what every allocation costs.
  GTEST_SKIP() << "memory is measured without the address sanitizer";
#endif
  constexpr int kRows = 50000;
  const std::string path = Path("faults.ovx");
  // Written by a child process, so that what writing it costs stays out of this one.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) ::_exit(testsupport::WriteStrikeSlipFile(path, kRows) ? 0 : 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // From the worksheet made (its windows and pictures, the same for any file) to its rows read.
  auto ws = NewSheet();
  ::malloc_trim(0);
  const double before = StatusMB("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  ASSERT_TRUE(ws->LoadData(path, false, 0));
  const double peak = StatusMB("VmHWM:") - before;
  ::malloc_trim(0);
  const double steady = StatusMB("VmRSS:") - before;
  ASSERT_EQ(ws->DataCount(), kRows);
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
  const double bytesPerRow = steady * 1048576.0 / kRows;
  RecordProperty("bytes_per_row", static_cast<int>(bytesPerRow));
  RecordProperty("peak_mb", static_cast<int>(peak));
  EXPECT_LT(bytesPerRow, 512.0) << "steady " << steady << " MB";
  EXPECT_LT(peak, 1.5 * steady) << "peak " << peak << " MB, steady " << steady << " MB";
}

}  // namespace
