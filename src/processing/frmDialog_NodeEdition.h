#pragma once
// Modal dialog that edits the labels and colours of one major subset set and of its ten minor
// subsets, as the nodes of the processing worksheet's subset tree hold them (label in the tag,
// colour in the fore colour). The opener hands the eleven nodes over with TransferNode, shows the
// dialog modally and finds the nodes rewritten when the user pressed Apply (Applied is then
// true). Fixed palettes fill the ten minor rows; Save keeps them as the user palette.
#include <array>
#include <string>

#include "platform/forms/Form.h"

namespace forms {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
class TreeNode;
}  // namespace forms

class frmDialog_NodeEdition : public forms::Form {
 public:
  frmDialog_NodeEdition();

  // Node 0 is the set, nodes 1 to 10 its minor subsets 0 to 9 (shown in rows 0 to 9).
  void TransferNode(forms::TreeNode& vNode, int NodeIndex);
  // The count in parentheses of a node text: what follows the first "(" up to the next ")" or
  // the end; "0" when there is none.
  static std::string DataCount(const std::string& nodeText);
  // The user palette of the settings ("NodeProperties"): labels default "Subset 0" to "Subset 9",
  // colours whole numbers default 0 (black; a value that is no colour gives black too).
  struct UserPaletteRow {
    std::string label;
    long color = 0;
  };
  static std::array<UserPaletteRow, 10> UserPalette();
  // The colour dialog preset with a colour: the colour chosen, the preset when cancelled, 0 when
  // the dialog cannot be shown.
  static int PickColor(int initial);

  bool Applied = false;

  forms::Frame& frmNodeDialog0;  // the ten minor rows
  forms::Frame& frmNodeDialog1;  // the major row
  forms::Label& lblNodeIndex;
  forms::Label& lblNodeData;
  forms::TextBox& txtNodeEdit;
  forms::CommandButton& cmdNodeColor;
  std::array<forms::Label*, 10> lblSubNodeIndex{};
  std::array<forms::Label*, 10> lblSubNodeData{};
  std::array<forms::TextBox*, 10> txtSubNodeEdit{};
  std::array<forms::CommandButton*, 10> cmdSubNodeColor{};
  forms::CommandButton& cmdApply;
  forms::CommandButton& cmdSave;
  forms::ComboBox& cmbPalettes;
  forms::CommandButton& cmdCancel;

 private:
  void Form_Load();
  void Layout();
  void WireLabelDrag();
  void cmdApply_Click();
  void cmdCancel_Click();
  void cmdSave_Click();
  void cmbPalettes_Click();
  void ColorButton_Click(forms::CommandButton& button);

  std::array<forms::TreeNode*, 11> nodes{};
};
