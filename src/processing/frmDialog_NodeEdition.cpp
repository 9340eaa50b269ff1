/*
 * Edits the label and colour of one major tree node and up to ten minor ones. TransferNode fills a
 * row from a node and keeps the node's address; the text boxes and the BackColor of the colour
 * buttons then hold the edits, and cmdApply_Click writes them back to the nodes. Palettes, drags
 * between labels and the colour chooser change the dialog only. "Save" stores the ten minor rows
 * as the user palette, independently of "Apply".
 */
#include "processing/frmDialog_NodeEdition.h"

#include <exception>
#include <string>
#include <vector>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/services/ColourChoice.h"
#include "platform/services/Services.h"

namespace {

constexpr const char* kCaption = "Edition of Subset properties";

constexpr forms::Color kFieldBack = 224 + 256 * 224 + 65536 * 224;

// Packs a colour with red in the lowest byte: Rgb(255, 128, 0) is 255 + 256 * 128 = 33023.
constexpr int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct PaletteRow {
  const char* label;
  int color;
};

// The order is tied to the switch in cmbPalettes_Click, which works on the position in this list
// and not on the number in the text: "2 - Structural data" is case 1.
const char* const kPalettes[] = {"1 - Load User palette", "2 - Structural data", "3 - Fault-slip data",
                                 "4 - Focal mechanism data", "5 - Kinematic type", "6 - Reset palette"};

const PaletteRow kStructural[10] = {
    {"Bedding planes", Rgb(0, 0, 0)},        {"Foliation planes", Rgb(0, 255, 0)},
    {"Tension fractures", Rgb(0, 0, 255)},   {"Shear fractures", Rgb(0, 255, 255)},
    {"Other fractures", Rgb(255, 0, 255)},   {"Neoformed faults", Rgb(255, 0, 0)},
    {"Reactivated faults", Rgb(255, 255, 0)}, {"Other faults", Rgb(255, 128, 0)},
    {"Fold axes", Rgb(128, 64, 0)},          {"Stylolithe Peaks", Rgb(128, 0, 128)}};
const PaletteRow kFaultSlip[10] = {
    {"Bedding planes", Rgb(255, 0, 255)},       {"Foliation planes", Rgb(255, 128, 0)},
    {"Raw data", Rgb(0, 0, 0)},                 {"Neoformed faults 1", Rgb(0, 255, 0)},
    {"Reactivated faults 1", Rgb(0, 128, 0)},   {"Non activated planes 1", Rgb(128, 128, 0)},
    {"Neoformed faults 2", Rgb(0, 255, 255)},   {"Reactivated faults 2", Rgb(0, 0, 255)},
    {"Non activated plane 2", Rgb(128, 0, 128)}, {"Rejected data", Rgb(255, 0, 0)}};
// The four blank rows keep "Rejected data" in the tenth row, where the fault-slip palette has it
// too.
const PaletteRow kFocal[10] = {
    {"Raw data", Rgb(0, 0, 0)},           {"Fault planes 1", Rgb(0, 255, 0)}, {"Auxilliary planes 1", Rgb(255, 128, 0)},
    {"Fault planes 2", Rgb(128, 128, 255)}, {"Auxilliary planes 2", Rgb(128, 0, 128)},
    {"", 0}, {"", 0}, {"", 0}, {"", 0},   {"Rejected data", Rgb(255, 0, 0)}};
const PaletteRow kKinematic[10] = {
    {"BJ Bedding planes", Rgb(255, 0, 255)},   {"FJ Foliation planes", Rgb(255, 128, 0)},
    {"TJ Tension fractures", Rgb(128, 0, 128)}, {"MJ Shear fractures", Rgb(128, 64, 0)},
    {"NF Normal faults", Rgb(255, 0, 0)},      {"NS Normal-oblique", Rgb(255, 255, 0)},
    {"SS Strike-slip faults", Rgb(0, 255, 0)}, {"TS Thrust-obliques", Rgb(0, 255, 255)},
    {"TF Thrust faults", Rgb(0, 0, 255)},      {"U Undefined data", Rgb(0, 0, 0)}};

// The first index is the frame number: 0 for the ten minor rows, 1 for the major row.
const char* const kHeaders[2][4] = {{" Minor ", " Data ", " Label ", " Color "},
                                    {" Major ", " Data ", " Label ", " Color "}};

}  // namespace

frmDialog_NodeEdition::frmDialog_NodeEdition()
    : forms::Form("frmDialog_NodeEdition"),
      frmNodeDialog0(Add<forms::Frame>("frmNodeDialog", 0)),
      frmNodeDialog1(Add<forms::Frame>("frmNodeDialog", 1)),
      lblNodeIndex(Add<forms::Label>("lblNodeIndex")),
      lblNodeData(Add<forms::Label>("lblNodeData")),
      txtNodeEdit(Add<forms::TextBox>("txtNodeEdit")),
      cmdNodeColor(Add<forms::CommandButton>("cmdNodeColor")),
      cmdApply(Add<forms::CommandButton>("cmdApply")),
      cmdSave(Add<forms::CommandButton>("cmdSave")),
      cmbPalettes(Add<forms::ComboBox>("cmbPalettes")),
      cmdCancel(Add<forms::CommandButton>("cmdCancel")) {
  Caption(kCaption);
  BorderStyle(3);
  ShowInTaskbar(false);
  BackColor(kFieldBack);
  // The frame numbers run opposite to the node numbers: frame 1, the upper one, shows nodes[0],
  // and frame 0 below it shows nodes[1] to nodes[10].
  for (int f = 0; f <= 1; ++f) {
    forms::Frame& frame = f == 0 ? frmNodeDialog0 : frmNodeDialog1;
    for (int h = 0; h < 4; ++h) {
      auto& header = Add<forms::Label>(f == 0 ? "lblSubHeader" : "lblHeader", h);
      header.Container(&frame);
      header.Caption(kHeaders[f][h]);
      header.Alignment(vb::vbCenter);
    }
  }
  // The list type is spelled out because the pointers are of different control types and a plain
  // braced list could not deduce a common one.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&lblNodeIndex, &lblNodeData, &txtNodeEdit, &cmdNodeColor})
    c->Container(&frmNodeDialog1);
  for (int k = 0; k < 10; ++k) {
    lblSubNodeIndex[k] = &Add<forms::Label>("lblSubNodeIndex", k);
    lblSubNodeData[k] = &Add<forms::Label>("lblSubNodeData", k);
    txtSubNodeEdit[k] = &Add<forms::TextBox>("txtSubNodeEdit", k);
    cmdSubNodeColor[k] = &Add<forms::CommandButton>("cmdSubNodeColor", k);
    for (forms::Control* c : std::initializer_list<forms::Control*>{lblSubNodeIndex[k], lblSubNodeData[k],
                                                                    txtSubNodeEdit[k], cmdSubNodeColor[k]})
      c->Container(&frmNodeDialog0);
  }
  for (forms::Label* l : {&lblNodeIndex, &lblNodeData}) {
    l->BorderStyle(1);
    l->Alignment(vb::vbCenter);
  }
  // The same limit of 25 characters is applied by hand when a label is dropped, in WireLabelDrag.
  txtNodeEdit.MaxLength(25);
  cmdNodeColor.BackColor(0);
  for (int k = 0; k < 10; ++k) {
    for (forms::Label* l : {lblSubNodeIndex[k], lblSubNodeData[k]}) {
      l->BorderStyle(1);
      l->Alignment(vb::vbCenter);
    }
    txtSubNodeEdit[k]->MaxLength(25);
    cmdSubNodeColor[k]->BackColor(0);
  }
  // Must follow the loop that creates the rows, since it reads the pointers in txtSubNodeEdit;
  // Layout needs them as well.
  WireLabelDrag();
  cmdApply.Caption("Apply");
  cmdApply.Default(true);
  cmdSave.Caption("Save");
  cmdCancel.Caption("Cancel");
  cmdCancel.Cancel(true);
  cmbPalettes.Text("Select node palette");
  Layout();

  Load = [this] { Form_Load(); };
  cmdApply.Click = [this] { cmdApply_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmbPalettes.Click = [this] { cmbPalettes_Click(); };
  // The major button and the ten minor ones share one handler, which receives the button to
  // recolour.
  cmdNodeColor.Click = [this] { ColorButton_Click(cmdNodeColor); };
  for (int k = 0; k < 10; ++k) cmdSubNodeColor[k]->Click = [this, k] { ColorButton_Click(*cmdSubNodeColor[k]); };
}

void frmDialog_NodeEdition::Layout() {
  // Rows 285 high every 330 leave 45 between them. The tenth starts at 480 + 9 * 330 = 3450 and
  // ends at 3735, inside the frame's height of 3840.
  const int rowH = 285, step = 330;
  const int colL[4] = {120, 960, 1800, 4860};
  const int colW[4] = {780, 780, 2940, 960};
  Move(1500, 1500, 6390, 6000);
  frmNodeDialog1.Move(120, 60, 5940, 840);
  frmNodeDialog0.Move(120, 960, 5940, 3840);
  for (int h = 0; h < 4; ++h) {
    Ctl<forms::Label>("lblHeader", h).Move(colL[h], 240, colW[h], 225);
    Ctl<forms::Label>("lblSubHeader", h).Move(colL[h], 240, colW[h], 225);
  }
  lblNodeIndex.Move(colL[0], 480, colW[0], rowH);
  lblNodeData.Move(colL[1], 480, colW[1], rowH);
  txtNodeEdit.Move(colL[2], 480, colW[2], rowH);
  cmdNodeColor.Move(colL[3], 480, colW[3], rowH);
  for (int k = 0; k < 10; ++k) {
    const int top = 480 + k * step;
    lblSubNodeIndex[k]->Move(colL[0], top, colW[0], rowH);
    lblSubNodeData[k]->Move(colL[1], top, colW[1], rowH);
    txtSubNodeEdit[k]->Move(colL[2], top, colW[2], rowH);
    cmdSubNodeColor[k]->Move(colL[3], top, colW[3], rowH);
  }
  cmbPalettes.Move(120, 4980, 2700, 315);
  cmdSave.Move(2940, 4950, 960, 375);
  cmdApply.Move(4020, 4950, 960, 375);
  cmdCancel.Move(5100, 4950, 960, 375);
}

void frmDialog_NodeEdition::Form_Load() {
  // Reset at each load, so closing the dialog in any way other than "Apply" leaves it false.
  Applied = false;
  // Emptied and filled again, the list chooses no palette and paints nothing.
  cmbPalettes.Clear();
  for (const char* name : kPalettes) cmbPalettes.AddItem(name);
  for (forms::Label* l : {&lblNodeIndex, &lblNodeData}) l->BackColor(kFieldBack);
  for (int k = 0; k < 10; ++k)
    for (forms::Label* l : {lblSubNodeIndex[k], lblSubNodeData[k]}) l->BackColor(kFieldBack);
}

// Takes the text between the first "(" and the next ")": "Faults (12)" gives "12". Without a "(",
// or with nothing after it, the result is "0". A missing ")" takes the rest of the text, and "()"
// gives an empty string.
std::string frmDialog_NodeEdition::DataCount(const std::string& nodeText) {
  const auto open = nodeText.find('(');
  if (open == std::string::npos || open + 1 >= nodeText.size()) return "0";
  const auto close = nodeText.find(')', open + 1);
  return nodeText.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

// Puts one node into its row: index 0 is the major node, 1 to 10 fill the minor rows 0 to 9, and
// another index is ignored without loading the form. The label comes from the node's Tag, the
// colour from its ForeColor and the count from its Text.
void frmDialog_NodeEdition::TransferNode(forms::TreeNode& vNode, int NodeIndex) {
  if (NodeIndex < 0 || NodeIndex > 10) return;
  LoadForm();
  // Only the address is kept, so the node must stay alive until "Apply" has written to it.
  nodes[static_cast<std::size_t>(NodeIndex)] = &vNode;
  const std::string& key = vNode.Key();
  if (NodeIndex == 0) {
    // The index shown is what follows the first three characters of the key, or six for a minor
    // node below; a key with nothing beyond them gives a blank box.
    lblNodeIndex.Caption(key.size() > 3 ? key.substr(3) : "");
    lblNodeData.Caption(DataCount(vNode.Text()));
    txtNodeEdit.Text(vNode.Tag());
    cmdNodeColor.BackColor(vNode.ForeColor());
  } else {
    const std::size_t k = static_cast<std::size_t>(NodeIndex - 1);
    lblSubNodeIndex[k]->Caption(key.size() > 6 ? key.substr(6) : "");
    lblSubNodeData[k]->Caption(DataCount(vNode.Text()));
    txtSubNodeEdit[k]->Text(vNode.Tag());
    cmdSubNodeColor[k]->BackColor(vNode.ForeColor());
  }
}

void frmDialog_NodeEdition::cmdApply_Click() {
  if (nodes[0]) {
    nodes[0]->Tag(txtNodeEdit.Text());
    nodes[0]->ForeColor(cmdNodeColor.BackColor());
  }
  for (std::size_t k = 0; k < 10; ++k) {
    forms::TreeNode* node = nodes[k + 1];
    // Rows that received no node are skipped, even if a palette has put a label and a colour in
    // them.
    if (!node) continue;
    node->Tag(txtSubNodeEdit[k]->Text());
    node->ForeColor(cmdSubNodeColor[k]->BackColor());
  }
  // Set before unloading, so that code run by the closing already sees the result.
  Applied = true;
  UnloadForm();
}

void frmDialog_NodeEdition::cmdCancel_Click() { UnloadForm(); }

// Stores the ten minor rows as shown, with or without a node behind them. The major row is not
// stored, no tree node changes and the dialog stays open.
void frmDialog_NodeEdition::cmdSave_Click() {
  SettingsStore& store = Services::settings();
  for (int k = 0; k < 10; ++k) {
    store.SaveSetting("Orvane", "NodeProperties", "SubSetLabel_" + std::to_string(k),
                      txtSubNodeEdit[static_cast<std::size_t>(k)]->Text());
    // The colour is written as a decimal number, the form UserPalette reads back.
    store.SaveSetting("Orvane", "NodeProperties", "SubSetColor_" + std::to_string(k),
                      std::to_string(static_cast<long>(cmdSubNodeColor[static_cast<std::size_t>(k)]->BackColor())));
  }
}

void frmDialog_NodeEdition::cmbPalettes_Click() {
  const int palette = cmbPalettes.ListIndex();
  // No entry is selected, so the rows keep what they show.
  if (palette < 0) return;
  // Every palette starts from blank minor labels and black buttons, the major button included; the
  // major label is kept.
  cmdNodeColor.BackColor(0);
  for (int k = 0; k < 10; ++k) {
    txtSubNodeEdit[static_cast<std::size_t>(k)]->Text("");
    cmdSubNodeColor[static_cast<std::size_t>(k)]->BackColor(0);
  }
  auto fill = [this](const PaletteRow (&rows)[10]) {
    for (std::size_t k = 0; k < 10; ++k) {
      txtSubNodeEdit[k]->Text(rows[k].label);
      cmdSubNodeColor[k]->BackColor(static_cast<forms::Color>(rows[k].color));
    }
  };
  switch (palette) {
    case 0: {
      const std::array<UserPaletteRow, 10> user = UserPalette();
      for (std::size_t k = 0; k < 10; ++k) {
        txtSubNodeEdit[k]->Text(user[k].label);
        cmdSubNodeColor[k]->BackColor(static_cast<forms::Color>(user[k].color));
      }
      break;
    }
    case 1: fill(kStructural); break;
    case 2: fill(kFaultSlip); break;
    case 3: fill(kFocal); break;
    case 4: fill(kKinematic); break;
    // "6 - Reset palette" arrives here: the clearing above is its whole effect.
    default: break;
  }
}

// A label box pressed with the left button and left while it is held starts a drag of its text;
// dropped on another label box, the text replaces that box's label.
void frmDialog_NodeEdition::WireLabelDrag() {
  // The major box and the ten minor ones get the same handlers.
  std::vector<forms::TextBox*> boxes{&txtNodeEdit};
  for (forms::TextBox* t : txtSubNodeEdit) boxes.push_back(t);
  for (forms::TextBox* box : boxes) {
    box->MouseMove = [box](int button, int, float x, float y) {
      if (button != vb::vbLeftButton) return;
      // The coordinates are relative to the box, so a negative one or one beyond its size means
      // the pointer has left it. Moves inside the box start no drag, which leaves them free for
      // selecting text.
      if (x < 0 || y < 0 || x > static_cast<float>(box->Width()) || y > static_cast<float>(box->Height()))
        box->Drag(vb::vbBeginDrag);
    };
    box->DragDrop = [box](forms::Control& source, float, float) {
      auto* from = dynamic_cast<forms::TextBox*>(&source);
      // Ignores a source that is not a text box, the box itself and a box with another parent.
      if (!from || from == box || from->Parent() != box->Parent()) return;
      // The text is copied, so the source keeps its label.
      box->Text(from->Text().substr(0, 25));
    };
  }
}

std::array<frmDialog_NodeEdition::UserPaletteRow, 10> frmDialog_NodeEdition::UserPalette() {
  std::array<UserPaletteRow, 10> rows;
  SettingsStore& store = Services::settings();
  for (int k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k);
    UserPaletteRow& row = rows[static_cast<std::size_t>(k)];
    // A row never saved gets the label "Subset 0" to "Subset 9" and the colour 0, black.
    row.label = store.GetSetting("Orvane", "NodeProperties", "SubSetLabel_" + n, "Subset " + n);
    const std::string colour = store.GetSetting("Orvane", "NodeProperties", "SubSetColor_" + n, "0");
    long value = 0;
    if (mOrvaneMain::IsNumericText(colour))
      value = static_cast<long>(mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(colour))));
    // A stored number outside the 24-bit colour range becomes black, as does text that is not a
    // number.
    if (value < 0 || value > 0xFFFFFF) value = 0;
    row.color = value;
  }
  return rows;
}

int frmDialog_NodeEdition::PickColor(int initial) {
  // A chooser that failed has been said; the button keeps its colour, as on cancel.
  std::optional<int> chosen;
  // The returned success flag is not needed, because the result depends only on whether a colour
  // was chosen.
  Services::ChooseColour(initial, chosen, kCaption);
  return chosen ? *chosen : initial;
}

void frmDialog_NodeEdition::ColorButton_Click(forms::CommandButton& button) {
  // The button's BackColor is both the starting colour and the place where the choice is held
  // until "Apply" or "Save" reads it.
  button.BackColor(static_cast<forms::Color>(PickColor(static_cast<int>(button.BackColor()))));
}
