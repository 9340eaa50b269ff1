#pragma once
// A data worksheet under test with every service it uses faked, a scratch folder, and helpers to
// write data files of known rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeDataSheetFrame.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "datasheet/GridRowTexts.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeBeep.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeInputBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "support/TempFolder.h"

namespace datasheet_test {

// Input columns 1 to 14 of a valid row: a normal fault dipping 45 towards 090 with its slip line
// down the dip.
inline std::vector<std::string> FaultRow(const std::string& id) {
  return {id, "11", "1", "45", "090", "45", "090", "N", "S", "2,0", "2", "2", "1,0", "c " + id};
}

// Changes a worksheet's net display options through the whole value it holds.
template <class Change>
void ChangeStereoOptions(frmOrvaneDataSheet& ws, Change change) {
  StereoOptionValues v = ws.StereoOptions();
  change(v);
  ws.StereoOptions(v);
}

class DataSheetFixture : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> settingsGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeFileDialog files;
  ScopedService<FileDialog> filesGuard{files};
  FakeInputBox input;
  ScopedService<InputBox> inputGuard{input};
  FakeBeep beep;
  ScopedService<Beep> beepGuard{beep};
  FakeDataSheetFrame frame;
  std::filesystem::path dir;

  void SetUp() override {
    dir = testsupport::MakeTempFolder("orvane_ds_");
    frame.currentFilePath = dir.string();
    frame.defaultFilePath = dir.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // A worksheet as the main frame makes one: created, then its defaults.
  std::unique_ptr<frmOrvaneDataSheet> NewSheet() {
    auto ws = std::make_unique<frmOrvaneDataSheet>(&frame);
    ws->AutoRefreshLimit(500);
    ws->HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) ws->DefaultValues(i, DataGridColumns::FactoryDefaultValue(i));
    return ws;
  }
  std::unique_ptr<frmOrvaneDataSheet> Open(const std::string& path) {
    auto ws = NewSheet();
    ws->LoadData(path, false, 0);
    return ws;
  }

  // Writes an own data file of the given rows (input columns 1 to 14) through the file writer.
  void WriteFile(const std::string& path, const std::vector<std::vector<std::string>>& rows,
                 const std::string& format = "11", const std::string& north = "0W") {
    forms::Grid g;
    g.Cols(49);
    g.Rows(3 + static_cast<int>(rows.size()) + 5);
    g.FixedRows(3);
    g.FixedCols(1);
    for (size_t r = 0; r < rows.size(); ++r) {
      g.TextMatrix(3 + static_cast<int>(r), 0, std::to_string(r + 1));
      for (size_t c = 0; c < rows[r].size(); ++c)
        g.TextMatrix(3 + static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c]);
    }
    for (int r = 3 + static_cast<int>(rows.size()); r < g.Rows(); ++r) g.TextMatrix(r, 0, "  ");
    SiteProperties props{};
    props[0] = "PRJ";
    props[1] = "SITE";
    props[6] = north;
    props[15] = format;
    cDataSheetFileIO io;
    io.FooterRows(5);
    ASSERT_TRUE(io.SaveToTXTCSVFile(props, GridRowTexts(g), path));
  }
  // A shown worksheet whose grid holds the rows given (no file read, nothing validated yet).
  std::unique_ptr<frmOrvaneDataSheet> Sheet(const std::vector<std::vector<std::string>>& rows) {
    auto ws = NewSheet();
    forms::Load(*ws);
    ws->NewDataSheet(false);  // it holds data, as after reading a file
    forms::Grid& g = ws->fgData();
    g.Rows(3 + static_cast<int>(rows.size()) + 5);
    for (size_t r = 0; r < rows.size(); ++r) {
      const int row = 3 + static_cast<int>(r);
      g.TextMatrix(row, 0, std::to_string(r + 1));
      for (size_t c = 0; c < rows[r].size(); ++c) g.TextMatrix(row, static_cast<int>(c) + 1, rows[r][c]);
    }
    for (int r = 3 + static_cast<int>(rows.size()); r < g.Rows(); ++r) g.TextMatrix(r, 0, "  ");
    ws->Show();
    return ws;
  }
  static std::vector<std::vector<std::string>> FaultRows(int n, int firstNumber = 1) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < n; ++i) rows.push_back(FaultRow("F" + std::to_string(firstNumber + i)));
    return rows;
  }
};

}  // namespace datasheet_test
