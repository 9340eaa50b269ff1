/*
 * Passes the requests of a processing worksheet on to the data worksheet it belongs to. Questions
 * about the file, the grid and the index events go straight to ds_, while menu commands, recent
 * files, frame sizes and the export dialog go through ds_ to its main frame. The frame is asked
 * for anew at each call and may be null: a command then does nothing, and a question gets an
 * empty, zero or null answer. No result is kept here between calls.
 */
#include "datasheet/cDataSheetProcessingLink.h"

#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"

std::string cDataSheetProcessingLink::FilePathName() const { return ds_.FilePathName(); }
bool cDataSheetProcessingLink::HasFileOfItsOwn() const { return !ds_.HasNoFileOfItsOwn(); }
bool cDataSheetProcessingLink::Save() { return ds_.FileSave(); }
bool cDataSheetProcessingLink::SaveAs() { return ds_.FileSaveAs(); }
int cDataSheetProcessingLink::DataGridRows() const { return ds_.fgData().Rows(); }
// The number of fixed rows doubles as the index of the first data row, as rows count from 0: with
// 2 fixed rows, these are rows 0 and 1 and the data start at 2.
int cDataSheetProcessingLink::FirstDataRow() const { return ds_.fgData().FixedRows(); }

// The returned function refers to the grid itself and copies no cells, so each call reads the text
// of that moment. It must not be called once the data worksheet is gone.
std::function<std::string(int, int)> cDataSheetProcessingLink::DataCells() const {
  const forms::Grid& grid = ds_.fgData();
  return [&grid](int row, int col) { return grid.TextMatrix(row, col); };
}

void cDataSheetProcessingLink::CellText(int row, int col, const std::string& text) {
  ds_.fgData().TextMatrix(row, col, text);
}

void cDataSheetProcessingLink::IndexModified(bool& bIndexChanged) {
  ds_.fOrvaneProcessingSheet_IndexModified(bIndexChanged);
}
void cDataSheetProcessingLink::UpdateNodeProperties() { ds_.fOrvaneProcessingSheet_UpdateNodeProperties(); }
void cDataSheetProcessingLink::SubsetpropertiesChanged() {
  ds_.fOrvaneProcessingSheet_SubsetpropertiesChanged();
}
void cDataSheetProcessingLink::ShowDataSheet() { ds_.Show(); }

// The window state is read after Show. A minimized or maximized worksheet keeps its own place, and
// one in the normal state takes over the four bounds of ps. Either way it ends up in front.
void cDataSheetProcessingLink::ShowDataSheetInPlaceOf(const forms::Form& ps) {
  ds_.Show();
  if (ds_.WindowState() == forms::vbNormal) {
    ds_.Top(ps.Top());
    ds_.Height(ps.Height());
    ds_.Left(ps.Left());
    ds_.Width(ps.Width());
  }
  ds_.ZOrder(0);
}

// The worksheet hands itself over, so that the frame knows whose selection to export.
void cDataSheetProcessingLink::ExportSelection(bool bResults, int RotIndex) {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->ExportSelection(ds_, bResults, RotIndex);
}

// The unload is given as asked for by code, not by the user's close box, and its answer goes back
// to the caller.
bool cDataSheetProcessingLink::Close() { return ds_.UnloadForm(forms::vbFormCode); }

void cDataSheetProcessingLink::FileNew() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->FileNew();
}

void cDataSheetProcessingLink::FileOpen() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->FileOpen();
}

void cDataSheetProcessingLink::FileCloseAll() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->FileCloseAll();
}

void cDataSheetProcessingLink::FilePrintSetup() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->FilePrintSetup();
}

void cDataSheetProcessingLink::FileExit() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->FileExit();
}

std::vector<std::pair<std::string, std::string>> cDataSheetProcessingLink::RecentFiles() const {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) return frame->RecentFiles();
  return {};
}

void cDataSheetProcessingLink::RecentFileClick(int index) {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->RecentFileClick(index);
}

void cDataSheetProcessingLink::ToolsOptions() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->ToolsOptions();
}

void cDataSheetProcessingLink::WindowArrange(int how) {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->WindowArrange(how);
}

void cDataSheetProcessingLink::WindowMinimizeAll() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->WindowMinimizeAll();
}

void cDataSheetProcessingLink::WindowMaximizeAll() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->WindowMaximizeAll();
}

void cDataSheetProcessingLink::HelpAbout() {
  if (cDataSheetFrameLink* frame = ds_.MainFrame()) frame->HelpAbout();
}

int cDataSheetProcessingLink::FrameInnerWidth() const {
  cDataSheetFrameLink* frame = ds_.MainFrame();
  return frame ? frame->InnerWidth() : 0;
}

int cDataSheetProcessingLink::FrameInnerHeight() const {
  cDataSheetFrameLink* frame = ds_.MainFrame();
  return frame ? frame->InnerHeight() : 0;
}

std::string cDataSheetProcessingLink::FileNameForGraphicExport(const std::string& strCurrentFile,
                                                               const std::string& strLabel, bool bWithCdl,
                                                               bool bSeries) {
  cDataSheetFrameLink* frame = ds_.MainFrame();
  return frame ? frame->FileNameForGraphicExport(strCurrentFile, strLabel, bWithCdl, bSeries) : std::string();
}

// The dialog still belongs to the frame. A caller must test for null before using it.
CommonDialog* cDataSheetProcessingLink::cdlOrvane() {
  cDataSheetFrameLink* frame = ds_.MainFrame();
  return frame ? &frame->cdlOrvane() : nullptr;
}
