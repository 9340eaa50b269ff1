/*
 * Plays the main frame to a worksheet: queries answer straight from public fields that a test
 * fills in beforehand, while menu commands do nothing but append one text to log, in call order,
 * for the test to compare afterwards. Setting the current folder and asking for the digitiser
 * leave no entry there.
 */
#pragma once
// A main frame for data worksheets under test: fixed inner size, a recent-files list, folders,
// and a log of every forward it receives.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "platform/services/CommonDialog.h"

class FakeDataSheetFrame : public cDataSheetFrameLink {
 public:
  int innerWidth = 15000, innerHeight = 9000;
  std::vector<std::pair<std::string, std::string>> recent;
  std::string currentFilePath, defaultFilePath;
  std::vector<std::string> log;
  CommonDialog cdl;

  CommonDialog& cdlOrvane() override { return cdl; }
  int InnerWidth() const override { return innerWidth; }
  int InnerHeight() const override { return innerHeight; }
  std::vector<std::pair<std::string, std::string>> RecentFiles() const override { return recent; }
  // recent stays as the test set it, so RecentFiles() does not show a path added here.
  void AddRecentFile(const std::string& path) override { log.push_back("AddRecentFile " + path); }
  std::string CurrentFilePath() const override { return currentFilePath; }
  void CurrentFilePath(const std::string& folder) override { currentFilePath = folder; }
  std::string DefaultFilePath() const override { return defaultFilePath; }
  void FileNew() override { log.push_back("FileNew"); }
  void FileOpen() override { log.push_back("FileOpen"); }
  void FileCloseAll() override { log.push_back("FileCloseAll"); }
  void FilePrintSetup() override { log.push_back("FilePrintSetup"); }
  void FileExit() override { log.push_back("FileExit"); }
  void RecentFileClick(int index) override { log.push_back("RecentFileClick " + std::to_string(index)); }
  void ToolsOptions() override { log.push_back("ToolsOptions"); }
  void WindowArrange(int how) override { log.push_back("WindowArrange " + std::to_string(how)); }
  void WindowMinimizeAll() override { log.push_back("WindowMinimizeAll"); }
  void WindowMaximizeAll() override { log.push_back("WindowMaximizeAll"); }
  void HelpAbout() override { log.push_back("HelpAbout"); }
  // What the graphic export's save dialog answers: the path ("" cancels) and the chosen filter.
  std::string graphicExportAnswer;
  int graphicExportFilter = 1;
  std::string FileNameForGraphicExport(const std::string& file, const std::string& label,
                                       bool, bool = false) override {
    // Neither flag is recorded: file a with label b logs "FileNameForGraphicExport a b".
    log.push_back("FileNameForGraphicExport " + file + " " + label);
    // The filter goes into the dialog that cdlOrvane() also hands out, before the answer is
    // returned and even when that answer is empty.
    cdl.FilterIndex(graphicExportFilter);
    return graphicExportAnswer;
  }
  // The program's digitiser window, made at its first use.
  std::unique_ptr<frmDialog_DataDigitize> digitizer;
  cDataDigitizer& DataDigitizer() override {
    // defaultFilePath is read only when the window is made, so it has to be set before the first
    // call; later calls return the same window, which the frame owns.
    if (!digitizer) digitizer = std::make_unique<frmDialog_DataDigitize>(defaultFilePath);
    return *digitizer;
  }
  void ExportSelection(frmOrvaneDataSheet&, bool bResults, int RotIndex) override {
    // std::to_string turns the flag into 1 or 0, so true with index 2 logs "ExportSelection 1 2".
    log.push_back("ExportSelection " + std::to_string(bResults) + " " + std::to_string(RotIndex));
  }
};
