#pragma once
// "Loading existing Tensor solutions": the list of the tensors stored in the stress-solution file
// beside a data file, all of them or those of one method. The user applies one (its tensor goes
// to the opener through ApplyNewTensor), suppresses entries and saves the file without them.
// Without being shown it also reads the last or the previous stored tensor for its opener.
//
// Saving removes from the file exactly the lines the user suppressed, whatever filter the list
// shows, and only while each of them still stands where the list found it.
#include <optional>
#include <string>
#include <vector>

#include "geometry/StressTensor.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class ListBox;
class OptionButton;
}  // namespace forms

class frmLoadTensor : public forms::Form {
 public:
  frmLoadTensor();

  // The data file's path; the list reads the stress-solution file beside it.
  void FilePathName(const std::string& dataFilePath);
  const std::string& SolutionPath() const { return strSolutionPath; }
  // The tensor loaded last, none before one is loaded.
  const std::optional<StressTensor>& Tensor() const { return LoadedTensor; }
  int CurrentIndex() const { return intCurrentIndex; }
  void CurrentIndex(int v);
  void loadLastTensor();
  // False, after the message "error", when the file holds fewer than two stored lines.
  bool loadPreviousTensor();
  void FillTensorList();

  // Events to the opener.
  forms::Event<int&> ApplyNewTensor;  // CurrentIndex
  forms::Event<> SetToNothing;

  // The entry 0 of every filled list.
  static const char* const Heading;

  forms::ListBox& lstTensorSolutions;
  forms::Frame& fraTensorResultsFiltering;
  std::vector<forms::OptionButton*> optTensorList;
  forms::CommandButton& cmdPreviousResult;
  forms::CommandButton& cmdApply;
  forms::CommandButton& cmdRefresh;
  forms::CommandButton& CmdSuppress;
  forms::CommandButton& CmdSave;
  forms::CommandButton& cmdClose;

 private:
  void Place();
  void Form_Resize();
  void ApplyTensor();
  void Suppress();
  void Save();

  std::string strSolutionPath;
  std::optional<StressTensor> LoadedTensor;  // none before a tensor is loaded
  int intCurrentIndex = 0;
  bool bPlaced = false;
  // Per list entry: the line's position in the file (0 = the line after the date line; -1 for
  // the heading) and the line as the file holds it.
  std::vector<int> EntryPositions;
  std::vector<std::string> EntryLines;
  // Lines suppressed since the last fill, with the positions where the list found them.
  std::vector<int> SuppressedPositions;
  std::vector<std::string> SuppressedLines;
};
