/*
 * Reads stored tensor lines from a text file into a list and hands the chosen one to the opener
 * through an event. The list and two parallel vectors share one index: each entry has its file
 * position and its raw line, with the heading at 0. Suppressing only moves entries from these
 * vectors into a second pair; the file changes when Save has checked that pair against it. A fill
 * that can read the file starts everything afresh, so it discards suppressions not yet saved. The
 * path has to be set before anything can be read.
 */
#include "processing/frmLoadTensor.h"

#include <algorithm>
#include <stdexcept>

#include "engines/mOrvaneSolutionFile.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/services/Services.h"

namespace sf = mOrvaneSolutionFile;

// The first seven characters, "Tensor ", stand above the entry number, formatted to 4, and the " -
// " that follows it; the titles after them belong to the stored line.
const char* const frmLoadTensor::Heading =
    "Tensor Calculation method   Sigma1 Sigma2 Sigma3 R    Phi    Slip.Dev. ";

namespace {

const char* const kFilters[] = {"Previous result", "All results", "PBT", "Right Dihedron", "Optimised ",
                                "Labelled Solutions"};
// Parallel to kFilters: option i selects key i. "LAST" and "All" are handled by name in
// FillTensorList, while the others must equal the first three characters of a line.
const char* const kKeys[] = {"LAST", "All", "PBT", "Rig", "Opt", "LAB"};

}  // namespace

frmLoadTensor::frmLoadTensor()
    : forms::Form("frmLoadTensor"),
      lstTensorSolutions(Add<forms::ListBox>("lstTensorSolutions")),
      fraTensorResultsFiltering(Add<forms::Frame>("fraTensorResultsFiltering")),
      cmdPreviousResult(Add<forms::CommandButton>("cmdPreviousResult")),
      cmdApply(Add<forms::CommandButton>("cmdApply")),
      cmdRefresh(Add<forms::CommandButton>("cmdRefresh")),
      CmdSuppress(Add<forms::CommandButton>("CmdSuppress")),
      CmdSave(Add<forms::CommandButton>("CmdSave")),
      cmdClose(Add<forms::CommandButton>("cmdClose")) {
  Caption("Loading existing Tensor solutions");
  ShowInTaskbar(false);
  Move(0, 0, 12000, 5145);
  // Several lines can be selected together for Suppress; ApplyTensor uses the current line alone.
  lstTensorSolutions.MultiSelect(2);
  lstTensorSolutions.ToolTipText("List of tensor solutions");
  // Its lines are columns made of spaces: a fixed-pitch font keeps them under their titles.
  lstTensorSolutions.FontName("Courier New");
  lstTensorSolutions.Move(60, 60, 9300, 4380);
  fraTensorResultsFiltering.Caption("Tensor Solutions");
  fraTensorResultsFiltering.Move(9540, 60, 2160, 2100);
  for (int i = 0; i < 6; ++i) {
    auto& o = Add<forms::OptionButton>("optTensorList", i);
    o.Container(&fraTensorResultsFiltering);
    o.Caption(kFilters[i]);
    o.Move(120, 240 + 300 * i, 1920, 255);
    optTensorList.push_back(&o);
  }
  struct Spec {
    forms::CommandButton* b;
    const char* caption;
    const char* tip;
    int top, width;
  };
  const Spec specs[] = {
      {&cmdPreviousResult, "Previous Result", "Use previous tensor solution", 2280, 1680},
      {&cmdApply, "Apply Tensor", "Use the selected tensor solution", 2760, 1680},
      {&cmdRefresh, "Refresh", "Refresh the list of tensor solution", 3360, 1050},
      {&CmdSuppress, "Suppress", "Suppress selected solution(s) from the list", 3360, 1050},
      {&CmdSave, "Save",
       "Replace content of the .ovs file with the with the current list of solution (eventually updated) ", 3840,
       1050},
      {&cmdClose, "Close", "Close the window", 3840, 1050},
  };
  for (const Spec& s : specs) {
    s.b->Caption(s.caption);
    s.b->ToolTipText(s.tip);
    // The left edge of 0 is provisional: Form_Resize sets it from the position of the frame.
    s.b->Move(0, s.top, s.width, 375);
  }
  // The list starts on "All results"; a filter chosen later refills it at once.
  optTensorList[1]->Value(true);
  for (forms::OptionButton* o : optTensorList) o->Click = [this] { FillTensorList(); };

  lstTensorSolutions.DblClick = [this] { ApplyTensor(); };
  cmdApply.Click = [this] { ApplyTensor(); };
  cmdPreviousResult.Click = [this] {
    // Nothing is handed on when no previous tensor could be read.
    if (!loadPreviousTensor()) return;
    // The event passes its argument by reference, so a handler may write to this copy without
    // changing intCurrentIndex.
    int index = intCurrentIndex;
    ApplyNewTensor(index);
  };
  cmdRefresh.Click = [this] { FillTensorList(); };
  CmdSuppress.Click = [this] { Suppress(); };
  CmdSave.Click = [this] { Save(); };
  cmdClose.Click = [this] { UnloadForm(); };
  cmdClose.Cancel(true);
  Load = [this] { Place(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int&, int) { SetToNothing(); };
}

// Setting the path does not refill the list; FillTensorList has to be called for the new file to
// show.
void frmLoadTensor::FilePathName(const std::string& dataFilePath) {
  strSolutionPath = sf::SolutionFilePath(dataFilePath);
}


// Once this has been called, Place leaves the window's top where it is and only follows the active
// form's left edge. The size is still set back to the default on each call.
void frmLoadTensor::CurrentIndex(int v) {
  intCurrentIndex = v;
  bPlaced = true;
  Place();
}

void frmLoadTensor::Place() {
  if (forms::Form* active = forms::Application::ActiveForm(); active && active != this) {
    Left(active->Left());
    if (!bPlaced) Top(active->Top() + 5100);
  }
  {
    Width(12000);
    Height(5145);
  }
}

// The order matters: the buttons take their place from the frame, and the list's width from the
// button. With a ScaleWidth of 12000 the frame goes to 12000 - 2160 - 60 = 9780, the two upper
// buttons to 10020, and the list becomes 10020 - 400 - 60 = 9560 wide. A result of zero or less is
// not applied, so a very small window keeps the last usable value.
void frmLoadTensor::Form_Resize() {
  auto& fra = fraTensorResultsFiltering;
  {
    if (ScaleWidth() - fra.Width() - 60 > 0) fra.Left(ScaleWidth() - fra.Width() - 60);
  }
  {
    cmdPreviousResult.Left(fra.Left() + 240);
    cmdApply.Left(fra.Left() + 240);
    cmdRefresh.Left(fra.Left());
    CmdSave.Left(fra.Left());
    CmdSuppress.Left(cmdRefresh.Left() + cmdRefresh.Width() + 60);
    cmdClose.Left(cmdRefresh.Left() + cmdRefresh.Width() + 60);
  }
  {
    const int width = cmdPreviousResult.Left() - 400 - lstTensorSolutions.Left();
    if (width > 0) lstTensorSolutions.Width(width);
  }
  {
    const int height = ScaleHeight() - 60 - lstTensorSolutions.Top();
    if (height > 0) lstTensorSolutions.Height(height);
  }
}

void frmLoadTensor::loadLastTensor() {
  if (strSolutionPath.empty()) return;
  // LastTensor starts from the tensor already held, or from a default one, and that is what
  // remains if it writes nothing.
  StressTensor last = LoadedTensor.value_or(StressTensor{});
  sf::LastTensor(strSolutionPath, last);
  LoadedTensor = last;
}

bool frmLoadTensor::loadPreviousTensor() {
  std::vector<std::string> lines;
  // The date line, then at least two stored lines.
  if (strSolutionPath.empty() || !sf::ReadLines(strSolutionPath, lines) || lines.size() < 3) {
    Services::MsgBox("error", vb::vbOKOnly);
    return false;
  }
  // The second line from the end: with a date line and three stored lines, index 4 - 2 = 2 is the
  // second stored one.
  LoadedTensor = sf::ReadTensor(lines[lines.size() - 2]);
  return true;
}

void frmLoadTensor::FillTensorList() {
  std::vector<std::string> lines;
  // When the file cannot be read, the list and the pending suppressions stay as they were.
  if (strSolutionPath.empty() || !sf::ReadLines(strSolutionPath, lines)) return;
  lstTensorSolutions.Clear();
  EntryPositions.clear();
  EntryLines.clear();
  SuppressedPositions.clear();
  SuppressedLines.clear();
  // "All results" applies if no option is set.
  int filter = 1;
  for (int i = 0; i < 6; ++i)
    if (optTensorList[static_cast<std::size_t>(i)]->Value()) filter = i;
  const std::string key = kKeys[filter];
  if (key == "All") CmdSave.Enabled(false);
  cOrvaneFunctions functions;
  // The number shown is the list index, not the file position. If a filter matches positions 0 and
  // 3, they appear as 1 and 2 while EntryPositions holds -1, 0, 3. The raw line is kept beside the
  // upgraded text because Save compares it with the file.
  auto add = [&](int position, const std::string& line) {
    const int number = static_cast<int>(EntryPositions.size());
    lstTensorSolutions.AddItem(functions.StringFormat(std::to_string(number), 4) + " - " + sf::UpgradeLine(line));
    EntryPositions.push_back(position);
    EntryLines.push_back(line);
  };
  if (!lines.empty()) {
    lstTensorSolutions.AddItem(Heading);
    EntryPositions.push_back(-1);
    EntryLines.emplace_back();
    const int stored = static_cast<int>(lines.size()) - 1;
    if (key != "LAST") {
      for (int p = 0; p < stored; ++p) {
        const std::string& line = lines[static_cast<std::size_t>(p) + 1];
        if (key == "All" || sf::UpgradeLine(line).compare(0, 3, key) == 0) add(p, line);
      }
    } else if (stored >= 2) {
      // Position stored - 2 and index lines.size() - 2 are the same line, since positions do not
      // count the date line.
      add(stored - 2, lines[lines.size() - 2]);
    }
  }
  // If only the heading is there, this selects index 0, which ApplyTensor and Suppress both
  // refuse.
  if (lstTensorSolutions.ListCount() > 0) lstTensorSolutions.ListIndex(lstTensorSolutions.ListCount() - 1);
}

void frmLoadTensor::ApplyTensor() {
  const int entry = lstTensorSolutions.ListIndex();
  // Covers no current line (-1) as well as the heading (0).
  if (entry <= 0 || static_cast<std::size_t>(entry) >= EntryLines.size()) return;
  LoadedTensor = sf::ReadTensor(EntryLines[static_cast<std::size_t>(entry)]);
  const int top = Top();
  int index = intCurrentIndex;
  ApplyNewTensor(index);
  // The handler may have moved or unloaded the window, so its top is put back only while it is
  // loaded. The object itself must still exist here: an opener must not destroy it inside the
  // event.
  if (IsLoaded()) Top(top);
}

void frmLoadTensor::Suppress() {
  auto& list = lstTensorSolutions;
  const int current = list.ListIndex();
  if (current <= 0) return;
  int lowest = -1;
  // Going backwards keeps the indexes still to be visited valid after each removal, and stopping
  // at 1 spares the heading. With entries 2 and 4 selected, 4 goes first, then 2, and lowest ends
  // at 2, where the former entry 3 now stands.
  for (int i = list.ListCount() - 1; i >= 1; --i) {
    if (!list.Selected(i)) continue;
    const auto k = static_cast<std::size_t>(i);
    // File positions do not shift as the list shrinks, so several rounds of Suppress can add up
    // before one Save. They are not in ascending order.
    SuppressedPositions.push_back(EntryPositions[k]);
    SuppressedLines.push_back(EntryLines[k]);
    EntryPositions.erase(EntryPositions.begin() + i);
    EntryLines.erase(EntryLines.begin() + i);
    list.RemoveItem(i);
    lowest = i;
  }
  if (lowest >= 0) {
    int at = lowest >= list.ListCount() ? list.ListCount() - 1 : lowest;
    if (at >= 2) list.ListIndex(at);
  }
  CmdSave.Enabled(true);
}

void frmLoadTensor::Save() {
  const int answer = Services::MsgBox(
      "You will erase the content of the Orvane Solution File\r\nby the current content of the list\r\nAre you sure ? ",
      vb::vbOKCancel, "Updating Orvane Solution File .ovs");
  if (answer != vb::vbOK) return;
  // Each suppressed line must still stand where the list found it: a run of a tab or another
  // list may have rewritten the file since.
  std::vector<std::string> lines;
  // A file that cannot be read counts as changed.
  bool unchanged = sf::ReadLines(strSolutionPath, lines);
  for (std::size_t i = 0; unchanged && i < SuppressedPositions.size(); ++i) {
    // Adding 1 skips the date line: position 2 is lines[3]. Only suppressed lines are compared, so
    // lines appended to the file since the fill do not block saving.
    const auto at = static_cast<std::size_t>(SuppressedPositions[i]) + 1;
    unchanged = at < lines.size() && lines[at] == SuppressedLines[i];
  }
  if (!unchanged) {
    Services::MsgBox("The Orvane Solution File has changed since the list was filled: nothing was saved." "\r\n"
                     "The list now shows the file as it stands.",
                     vb::vbOKOnly | vb::vbExclamation, "Saving Tensor parameters");
    // The refill also drops the suppressions, whose positions no longer fit the file.
    FillTensorList();
    return;
  }
  std::string error;
  // After a failure the suppressions are kept, so Save can be tried again.
  if (!sf::RemoveEntries(strSolutionPath, SuppressedPositions, sf::TodayText(), error)) {
    Services::MsgBox("Error " + error, vb::vbOKOnly | vb::vbExclamation, "Saving Tensor parameters");
    return;
  }
  // Removal shifts the positions of later lines, so they have to be read anew before the next
  // Suppress.
  FillTensorList();
}
