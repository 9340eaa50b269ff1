/*
 * Builds an eight-page window that assigns subset indexes by various criteria and turns each
 * "Apply" into one event carrying the target and the choices of that page. The constant tables
 * drive the criterion pages: the page builders create a combo for each row, CombosOfPage pairs it
 * with an array element, Form_Load fills and presets it, and its Click handler keeps the element
 * current. The arbitrary page works differently, with a mode in ActionSelected and old and new
 * indexes as text, read from its controls just before the event. The page number serves as tab,
 * control index and switch case alike, so these must stay in step.
 */
#include "processing/frmDialog_SubsetIndexChange.h"

#include "geometry/AzertyDigit.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

namespace {

constexpr int kBackspace = 8, kReturn = 13;

struct PageText {
  const char* tab;
  const char* frame;
  const char* applyClose;
};
// An entry's position is its page number: it selects the tab, the frame and the case in
// cmdApplySeparation_Click, so moving an entry here means renumbering the switches too.
const PageText kPages[8] = {
    {"Arbitrary", "Change subset indexes for selected data and subsets", "Apply && Close"},
    {"Kinematic", "Set Minor Index in function of Kinematic Type", "Apply"},
    {"Slip Sense", "Set Index in function of Slip Sense", "Apply and Close"},
    {"Conf. Level", "Set Index in function of slip sense Confidence Level", "Apply & Close"},
    {"Weight", "Set Index in function of data Weight", "Apply and Close"},
    {"Activation", "Set Index in function of Activation Type", "Apply and Close"},
    {" Striae Intensity", "Set Index in function of striae intensity / type", "Apply and Close"},
    {"Query", "Set Index in function of Query result", "Apply and Close"},
};

// One criterion row: combo name and index, its label, and its default (-1 for "X").
struct Criterion {
  // Must begin with a three-letter prefix, because BuildCriterionPage cuts off three characters to
  // name the label.
  const char* combo;
  // Serves both as the control index and as the element of the index array that holds the row's
  // choice.
  int index;
  const char* label;
  int preset;
};

// The rows start at 1, so element 0 of PlaneIndex has no combo. The array needs at least eight
// elements for seven rows, since FillMinorIndexCombo skips an element past the end without notice.
const Criterion kPlane[] = {{"cmbPlane", 1, "BJ - Bedding", 0},    {"cmbPlane", 2, "FJ - Foliation", 1},
                            {"cmbPlane", 3, "TJ - Tension", 2},    {"cmbPlane", 4, "MJ - Shear", 3},
                            {"cmbPlane", 5, "CJ - Contract.", -1}, {"cmbPlane", 6, "HJ - Hybrid", 9},
                            {"cmbPlane", 7, "U - Undefined", -1}};
const Criterion kFault[] = {{"cmbFault", 1, "NF - Normal", 4},      {"cmbFault", 2, "NS - N. Oblique", 5},
                            {"cmbFault", 3, "SS - Strike-slip", 6}, {"cmbFault", 4, "TS - T. Oblique", 7},
                            {"cmbFault", 5, "TF - Thrust", 8},      {"cmbFault", 6, "U - Undefined", 9}};
const Criterion kLine[] = {{"cmbLine", 1, "FA - Fold Axis", -1},    {"cmbLine", 2, "IA - Intersection", -1},
                           {"cmbLine", 3, "BA - Boudin Axis", -1},  {"cmbLine", 4, "LA - Lineation", -1},
                           {"cmbLine", 5, "SA - Stylolite", -1},    {"cmbLine", 6, "U - Undefined", 9}};
const Criterion kSlipSense[] = {
    {"cmbSlipSense", 1, "NX - Pure Normal", 1},      {"cmbSlipSense", 2, "ND - Normal Dextal", 2},
    {"cmbSlipSense", 3, "NS - Normal Sinistral", 3}, {"cmbSlipSense", 4, "XD - Pure Dextral", 4},
    {"cmbSlipSense", 5, "XS - Pure Sinistral", 5},   {"cmbSlipSense", 6, "ID - Inverse Dextral", 6},
    {"cmbSlipSense", 7, "IS - Inverse Sinistral", 7}, {"cmbSlipSense", 8, "IX - Pure Inverse", 8},
    {"cmbSlipSense", 9, "XX - Unknown", 9}};
const Criterion kConfidence[] = {{"cmbConfidenceLevel", 1, "C - Certain", 1},
                                 {"cmbConfidenceLevel", 2, "P - Probable", 2},
                                 {"cmbConfidenceLevel", 3, "S - Supposed", 3},
                                 {"cmbConfidenceLevel", 4, "X - Unknown", 4}};
// Here and in the activation and striae tables the rows start at 0, so the element number equals
// the leading digit of the label: weights 3.0 to 3.9 use element 3.
const Criterion kWeight[] = {{"cmbWeight", 0, "0.0 - 0.9", 0}, {"cmbWeight", 1, "1.0 - 1.9", 1},
                             {"cmbWeight", 2, "2.0 - 2.9", 2}, {"cmbWeight", 3, "3.0 - 3.9", 3},
                             {"cmbWeight", 4, "4.0 - 4.9", 4}, {"cmbWeight", 5, "5.0 - 5.9", 5},
                             {"cmbWeight", 6, "6.0 - 6.9", 6}, {"cmbWeight", 7, "7.0 - 7.9", 7},
                             {"cmbWeight", 8, "8.0 - 8.9", 8}, {"cmbWeight", 9, "9.0 - 9.9", 9}};
const Criterion kActivation[] = {{"cmbActivationType", 0, "0 - Non activated", 0},
                                 {"cmbActivationType", 1, "1 - Neoformed", 1},
                                 {"cmbActivationType", 2, "2 - Reactivated", 2},
                                 {"cmbActivationType", 3, "3 - Unknown", 3}};
const Criterion kStriae[] = {{"cmbStriaeIntensity", 0, "0 - No striae", 0},
                             {"cmbStriaeIntensity", 1, "1 - Weakly marked", 1},
                             {"cmbStriaeIntensity", 2, "2 - Well marked", 2},
                             {"cmbStriaeIntensity", 3, "3 - Profound", 3},
                             {"cmbStriaeIntensity", 4, "4 - Corrugation", 4}};
// The element is one more than the number in the label: "0 - Do not match" is element 1 and "1 -
// Match" is element 2.
const Criterion kQuery[] = {{"cmbQuery", 1, "0 - Do not match", -1}, {"cmbQuery", 2, "1 - Match", 1}};

// Copies a table of any length into a vector, so that tables of different sizes can be joined,
// split and passed on as one type. The strings are literals, so the copied pointers stay valid.
template <std::size_t N>
std::vector<Criterion> Rows(const Criterion (&rows)[N]) {
  return std::vector<Criterion>(rows, rows + N);
}

// The arbitrary modes in the order of their rows, with their captions.
struct Mode {
  // Identifies the mode in ActionSelected, in the event and in the control indexes. It is not the
  // row's position: the rows run 2, 1, 0, 4, 3.
  int mode;
  const char* caption;
  int width;      // of the option button
  int oldLeft;    // of the old-index control, in the gap of the caption (0: none)
};
const Mode kModes[] = {
    {2, " Full Index                       into New Full Index", 4320, 1380},
    {1, "Indexes of all currently selected subsets into Full Index", 5160, 0},
    {0, "Major Index                     into New Major Index", 4320, 1215},
    {4, "Minor Index                     into New Minor Index", 4320, 1215},
    {3, "Minor Indexes of given Major Index                    into", 4320, 2940},
};

// Frame and page geometry (twips, inside the tab strip and inside each page's frame).
constexpr int kFrameLeft = 120, kFrameTop = 480, kFrameWidth = 9720, kFrameHeight = 4560;
// The tallest column, the seven plane rows under a title, ends at 390 + 360 + 6 * 420 + 315 =
// 3585, above these buttons. An eighth row would still fit, ending at 4005, but a ninth would run
// into them.
constexpr int kButtonTop = 4020, kButtonHeight = 375;

}  // namespace

frmDialog_SubsetIndexChange::frmDialog_SubsetIndexChange()
    : forms::Form("frmDialog_SubsetIndexChange"),
      fraApplyTo(Add<forms::Frame>("fraApplyTo")),
      SSTIndexChange(Add<forms::TabStrip>("SSTIndexChange")),
      CancelButton(Add<forms::CommandButton>("CancelButton")),
      txtQueryText(Add<forms::TextBox>("txtQueryText")),
      cmbQueryObject(Add<forms::ComboBox>("cmbQueryObject")),
      cmbQueryTarget(Add<forms::ComboBox>("cmbQueryTarget")),
      chkMatchCase(Add<forms::CheckBox>("chkMatchCase")) {
  Caption("Change / Assess Subset Indexes in function of");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 10335, 6660);

  fraApplyTo.Caption("Apply to");
  fraApplyTo.Move(120, 60, 6255, 615);
  static const char* const kApplyTo[] = {"Selected data", "Selected subsets", "All data"};
  for (int i = 0; i <= 2; ++i) {
    auto& o = Add<forms::OptionButton>("optApplyTo", i);
    o.Container(&fraApplyTo);
    o.Caption(kApplyTo[i]);
    o.Move(150 + 2010 * i, 255, 1890, 285);
    // Keeps the choice at once, and every event sends intApplyTo as its first argument.
    o.Click = [this, i] { intApplyTo = i; };
  }
  CancelButton.Caption("Close");
  CancelButton.Cancel(true);
  CancelButton.Move(8745, 225, 1335, 375);

  SSTIndexChange.Tabs(8);
  SSTIndexChange.TabsPerRow(8);
  SSTIndexChange.Move(120, 780, 9960, 5220);
  for (int i = 0; i < 8; ++i) {
    SSTIndexChange.TabCaption(i, kPages[i].tab);
    auto& frame = Add<forms::Frame>("fraIndexChange", i);
    frame.Container(&SSTIndexChange, i);
    frame.Caption(kPages[i].frame);
    frame.Move(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    auto& apply = Add<forms::CommandButton>("cmdApplySeparation", i);
    apply.Container(&frame);
    apply.Caption("Apply");
    apply.Move(6540, kButtonTop, 1335, kButtonHeight);
    apply.Click = [this, i] { cmdApplySeparation_Click(i); };
    auto& close = Add<forms::CommandButton>("cmdApplyClose", i);
    close.Container(&frame);
    close.Caption(kPages[i].applyClose);
    close.Move(8010, kButtonTop, 1575, kButtonHeight);
    close.Click = [this, i] { cmdApplyClose_Click(i); };
    // The arbitrary and query pages get no such button, so cmdDesactivateAll exists for 1 to 6
    // only.
    if (i >= 1 && i <= 6) {
      auto& off = Add<forms::CommandButton>("cmdDesactivateAll", i);
      off.Container(&frame);
      off.Caption("Deactivate all");
      off.Move(135, kButtonTop, 1695, kButtonHeight);
      off.Click = [this, i] { cmdDesactivateAll_Click(i); };
    }
    if (i == 0) BuildArbitraryPage(frame);
    else if (i == 7) BuildQueryPage(frame);
    else BuildCriterionPage(i, frame);
  }
  SSTIndexChange.Click = [this](int) { SSTIndexChange_Click(); };

  Load = [this] { Form_Load(); };
  CancelButton.Click = [this] { UnloadForm(); };
  QueryUnload = [this](int&, int) { FormUnloaded(); };
}

// ---- Pages ----------------------------------------------------------------------------------------

void frmDialog_SubsetIndexChange::BuildArbitraryPage(forms::Frame& frame) {
  int row = 0;
  for (const Mode& m : kModes) {
    const int top = 390 + 450 * row++;
    auto& o = Add<forms::OptionButton>("optArbitrarySubsetChange", m.mode);
    o.Container(&frame);
    o.Caption(m.caption);
    o.Move(135, top, m.width, 315);
    const int mode = m.mode;
    o.Click = [this, mode] { optArbitrarySubsetChange_Click(mode); };
    // Full indexes are typed into text boxes, while major and minor indexes are picked from lists.
    // The same test decides the control names, so later lookups must use "txt" for modes 1 and 2
    // and "cmb" for 0, 3 and 4.
    const bool texts = mode == 1 || mode == 2;
    if (m.oldLeft > 0) {
      // The casts give both branches the common type Control&, without which the conditional
      // expression would not compile.
      forms::Control& old = texts ? static_cast<forms::Control&>(Add<forms::TextBox>("txtOldIndex", mode))
                                  : static_cast<forms::Control&>(Add<forms::ComboBox>("cmbOldIndex", mode));
      old.Container(&frame);
      // Sets the control into the gap of the caption: for mode 2 at 135 + 1380 = 1515, with the
      // new index after the caption at 135 + 4320 + 60 = 4515. A changed caption needs a new
      // oldLeft.
      old.Move(135 + m.oldLeft, top - 15, texts ? 720 : 840, 315);
    }
    forms::Control& fresh = texts ? static_cast<forms::Control&>(Add<forms::TextBox>("txtNewIndex", mode))
                                  : static_cast<forms::Control&>(Add<forms::ComboBox>("cmbNewIndex", mode));
    fresh.Container(&frame);
    fresh.Move(135 + m.width + 60, top - 15, texts ? 720 : 840, 315);
  }
  for (int mode : {0, 3, 4}) {
    if (auto* old = dynamic_cast<forms::ComboBox*>(Find("cmbOldIndex", mode))) {
      old->Style(2);
      // Entering the list checks the option button of the same mode, so the user need not pick the
      // mode first.
      old->GotFocus = [this, mode] { Ctl<forms::OptionButton>("optArbitrarySubsetChange", mode).Value(true); };
    }
    auto& fresh = Ctl<forms::ComboBox>("cmbNewIndex", mode);
    fresh.Style(2);
    fresh.GotFocus = [this, mode] { Ctl<forms::OptionButton>("optArbitrarySubsetChange", mode).Value(true); };
  }
  for (int mode : {1, 2}) {
    for (bool isNew : {false, true}) {
      auto* box = dynamic_cast<forms::TextBox*>(Find(isNew ? "txtNewIndex" : "txtOldIndex", mode));
      // Mode 1 takes its old indexes from the selected subsets and has no txtOldIndex, so that
      // pass finds nothing and is skipped.
      if (!box) continue;
      // Four characters hold the longest index the lists allow for, a major index of two digits,
      // the separator and one minor digit, as in "99.9".
      box->MaxLength(4);
      box->GotFocus = [this, mode, isNew, box] {
        Ctl<forms::OptionButton>("optArbitrarySubsetChange", mode).Value(true);
        // Selects the whole text, so that typing replaces the old value instead of running into
        // the four-character limit.
        box->SelStart(0);
        box->SelLength(static_cast<int>(box->Text().size()));
        (isNew ? NewIndex : OldIndex) = box->Text();
      };
      box->KeyPress = [this, mode, isNew](int& k) { IndexKeyPress(isNew, mode, k); };
    }
  }
  static const char* const kChecks[] = {"Change subset selection", "Change indexes in Solutions"};
  for (int i = 0; i <= 1; ++i) {
    auto& box = Add<forms::CheckBox>("chkChangeIndex", i);
    box.Container(&frame);
    box.Caption(kChecks[i]);
    box.Move(135, 2745 + 360 * i, 3600, 285);
    // Capturing the reference box by reference binds the control itself, not the loop's local
    // name, so the handler can use it after the loop has ended. Each click is stored in the flag
    // and in the settings, and only the value 1 counts as checked.
    box.Click = [this, i, &box] {
      bApplyIndexChangeToSubsets[static_cast<std::size_t>(i)] = box.Value() == 1;
      Services::settings().SaveSetting("Orvane", "ProcessingOptions",
                                       i == 0 ? "ApplyIndexChangeToSubsets" : "ApplyIndexChangeToSolutions",
                                       box.Value() == 1 ? "True" : "False");
    };
  }
}

// Lists the criterion combos of a page, each with its control index and a pointer to the member
// array behind it. Callers look the combos up by name, so each row added here must also be created
// by the page builders. Page 0 has no criterion rows and gives an empty list.
std::vector<frmDialog_SubsetIndexChange::CriterionCombo> frmDialog_SubsetIndexChange::CombosOfPage(int page) {
  std::vector<CriterionCombo> out;
  auto add = [&](const std::vector<Criterion>& rows, std::vector<int>& array) {
    for (const Criterion& c : rows) out.push_back({c.combo, c.index, &array});
  };
  switch (page) {
    case 1:
      add(Rows(kPlane), PlaneIndex);
      add(Rows(kFault), FaultIndex);
      add(Rows(kLine), LineIndex);
      break;
    case 2: add(Rows(kSlipSense), SlipSenseIndex); break;
    case 3: add(Rows(kConfidence), ConfidenceLevelIndex); break;
    case 4: add(Rows(kWeight), WeightIndex); break;
    case 5: add(Rows(kActivation), ActivationTypeIndex); break;
    case 6: add(Rows(kStriae), StriaeIntensityIndex); break;
    case 7: add(Rows(kQuery), QueryIndex); break;
    default: break;
  }
  return out;
}

void frmDialog_SubsetIndexChange::BuildCriterionPage(int page, forms::Frame& frame) {
  // Columns of rows: a label and its combo each.
  struct Column {
    std::vector<Criterion> rows;
    const char* title;
  };
  std::vector<Column> columns;
  switch (page) {
    case 1:
      columns = {{Rows(kPlane), "Plane/fracture data"}, {Rows(kFault), "Fault data"}, {Rows(kLine), "Axial data"}};
      break;
    case 2: {
      const auto all = Rows(kSlipSense);
      // Nine rows split into columns of five and four. The split changes only the layout, since
      // each row carries its own control index.
      columns = {{{all.begin(), all.begin() + 5}, nullptr}, {{all.begin() + 5, all.end()}, nullptr}};
      break;
    }
    case 3: columns = {{Rows(kConfidence), nullptr}}; break;
    case 4: {
      const auto all = Rows(kWeight);
      columns = {{{all.begin(), all.begin() + 5}, nullptr}, {{all.begin() + 5, all.end()}, nullptr}};
      break;
    }
    case 5: columns = {{Rows(kActivation), nullptr}}; break;
    case 6: columns = {{Rows(kStriae), nullptr}}; break;
    default: break;
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Columns start at 135, 3315 and 6495. A row is 2160 + 735 = 2895 wide, so the third column
    // ends at 9390, inside the frame's 9720, and a fourth would not fit.
    const int left = 135 + 3180 * static_cast<int>(c);
    int top = 390;
    if (columns[c].title) {
      auto& title = Add<forms::Label>("lblKinematicColumn", static_cast<int>(c));
      title.Container(&frame);
      title.Caption(columns[c].title);
      title.Move(left, top, 2940, 255);
      top += 360;
    }
    for (const Criterion& r : columns[c].rows) {
      // Skips "cmb" to pair the names: the label of cmbPlane(3) is lblPlane(3).
      auto& label = Add<forms::Label>(std::string("lbl") + (r.combo + 3), r.index);
      label.Container(&frame);
      label.Caption(r.label);
      label.Move(left, top + 45, 2100, 255);
      auto& combo = Add<forms::ComboBox>(r.combo, r.index);
      combo.Container(&frame);
      combo.Style(2);
      combo.Move(left + 2160, top, 735, 315);
      top += 420;
    }
  }
}

void frmDialog_SubsetIndexChange::BuildQueryPage(forms::Frame& frame) {
  auto place = [&](forms::Control& c, int left, int top, int width, int height) {
    // The find controls already exist, created by the constructor's initializer list, so this
    // moves them into the page's frame.
    c.Container(&frame);
    c.Move(left, top, width, height);
  };
  auto& find = Add<forms::Label>("lblQuery", 0);
  find.Caption("Find");
  place(find, 135, 435, 1095, 255);
  place(cmbQueryObject, 1260, 390, 2295, 315);
  cmbQueryObject.Style(2);
  auto& in = Add<forms::Label>("lblQuery", 1);
  in.Caption("in");
  place(in, 3690, 435, 375, 255);
  place(cmbQueryTarget, 4110, 390, 1575, 315);
  cmbQueryTarget.Style(2);
  place(txtQueryText, 135, 900, 7215, 315);
  chkMatchCase.Caption("Match case");
  place(chkMatchCase, 7515, 915, 1695, 285);
  int top = 1530;
  for (const Criterion& r : kQuery) {
    auto& label = Add<forms::Label>("lblQueryIndex", r.index);
    label.Caption(r.label);
    place(label, 135, top + 45, 2100, 255);
    auto& combo = Add<forms::ComboBox>(r.combo, r.index);
    combo.Style(2);
    place(combo, 2295, top, 735, 315);
    top += 420;
  }
  txtQueryText.GotFocus = [this] {
    txtQueryText.SelStart(0);
    txtQueryText.SelLength(static_cast<int>(txtQueryText.Text().size()));
  };
  txtQueryText.KeyPress = [this](int& k) {
    // Return runs the query at once and leaves the window open, like the page's "Apply" button.
    if (k == kReturn) cmdApplySeparation_Click(7);
  };
}

// ---- Loading -------------------------------------------------------------------------------------

void frmDialog_SubsetIndexChange::FillMinorIndexCombo(forms::ComboBox& combo, std::vector<int>& array, int element,
                                                     int preset) {
  combo.Clear();
  combo.AddItem("X");
  for (int d = 0; d <= 9; ++d) combo.AddItem(std::to_string(d));
  // Set before ListIndex below, so a selection made by code goes through the same handler. The
  // handler holds a reference to the array, which must therefore live as long as the combo; here
  // the arrays are members of the form.
  combo.Click = [&combo, &array, element] {
    const int i = combo.ListIndex();
    // Item 0, "X", and no selection both store -1; otherwise item i stores digit i - 1.
    if (element >= 0 && element < static_cast<int>(array.size())) array[static_cast<std::size_t>(element)] = i <= 0 ? -1 : i - 1;
  };
  // A preset digit sits one item further down because of "X": preset 4 for "NF - Normal" selects
  // item 5, which the handler turns back into 4.
  combo.ListIndex(preset < 0 ? 0 : preset + 1);
  // Stores the preset directly as well, so the array is right even if setting ListIndex raised no
  // Click.
  if (element >= 0 && element < static_cast<int>(array.size())) array[static_cast<std::size_t>(element)] = preset;
}

// Puts the pages back to their defaults on each loading, so choices from an earlier use do not
// return. The exception is intApplyTo, which is kept and shown again at the end.
void frmDialog_SubsetIndexChange::Form_Load() {
  SSTIndexChange.Tab(0);
  fraApplyTo.Caption("Apply to");
  auto fill = [](forms::ComboBox& c, bool any, int last) {
    c.Clear();
    if (any) c.AddItem("Any");
    for (int i = 0; i <= last; ++i) c.AddItem(std::to_string(i));
    // With "Any" as item 0 the number 0 moves to item 1, so either kind of list starts on 0.
    c.ListIndex(any ? 1 : 0);
  };
  fill(Ctl<forms::ComboBox>("cmbOldIndex", 0), false, 99);
  fill(Ctl<forms::ComboBox>("cmbNewIndex", 0), false, 99);
  // Mode 3 goes from a major index to a minor one, so its old list runs to 99 and its new list
  // only to 9.
  fill(Ctl<forms::ComboBox>("cmbOldIndex", 3), true, 99);
  fill(Ctl<forms::ComboBox>("cmbOldIndex", 4), true, 9);
  fill(Ctl<forms::ComboBox>("cmbNewIndex", 3), false, 9);
  fill(Ctl<forms::ComboBox>("cmbNewIndex", 4), false, 9);
  // Built with the separator in use, the same one IndexKeyPress puts in for a typed point, comma
  // or semicolon.
  const std::string zero = "0" + mOrvaneMain::DecimalSeparator + "0";
  Ctl<forms::TextBox>("txtNewIndex", 1).Text(zero);
  Ctl<forms::TextBox>("txtOldIndex", 2).Text(zero);
  Ctl<forms::TextBox>("txtNewIndex", 2).Text(zero);
  OldIndex = NewIndex = zero;
  for (int page = 1; page <= 7; ++page) {
    for (const CriterionCombo& c : CombosOfPage(page)) {
      // The default of the row.
      int preset = -1;
      // Takes the tables by auto because arrays of different lengths are different types. Name and
      // index together occur in one row at most, so searching all nine tables gives a single
      // preset, and a combo found in none would stay on "X".
      auto lookup = [&](const auto& table) {
        for (const Criterion& r : table)
          if (std::string(r.combo) == c.name && r.index == c.index) preset = r.preset;
      };
      lookup(kPlane);
      lookup(kFault);
      lookup(kLine);
      lookup(kSlipSense);
      lookup(kConfidence);
      lookup(kWeight);
      lookup(kActivation);
      lookup(kStriae);
      lookup(kQuery);
      FillMinorIndexCombo(Ctl<forms::ComboBox>(c.name, c.index), *c.array, c.index, preset);
    }
  }
  cmbQueryObject.Clear();
  // The event carries the position in this list and in the next, not the text, so reordering the
  // entries changes what the receiver is told.
  for (const char* t : {"All the words", "Any of the words", "Exact phrase"}) cmbQueryObject.AddItem(t);
  cmbQueryObject.ListIndex(0);
  cmbQueryTarget.Clear();
  for (const char* t : {"Id", "Comments"}) cmbQueryTarget.AddItem(t);
  cmbQueryTarget.ListIndex(1);
  Ctl<forms::OptionButton>("optArbitrarySubsetChange", 2).Value(true);
  ActionSelected = 2;
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::CheckBox>("chkChangeIndex", i);
    // As designed: both checked, and nothing written on the way.
    auto click = std::move(box.Click);
    // A moved-from function object is left in an unspecified state, so the handler is emptied
    // explicitly before the value changes. As it does not run, the flag has to be set by hand
    // below.
    box.Click = nullptr;
    box.Value(1);
    box.Click = std::move(click);
    bApplyIndexChangeToSubsets[static_cast<std::size_t>(i)] = true;
  }
  chkMatchCase.Value(0);
  // Shows the target kept from before, so a value given through ApplyTo ahead of loading survives.
  Ctl<forms::OptionButton>("optApplyTo", intApplyTo).Value(true);
}

void frmDialog_SubsetIndexChange::ApplyTo(int v) {
  // Only 0 to 2 have an option button; another value is dropped and the earlier target stays.
  if (v < 0 || v > 2) return;
  intApplyTo = v;
  Ctl<forms::OptionButton>("optApplyTo", v).Value(true);
}

// ---- User actions ---------------------------------------------------------------------------------

void frmDialog_SubsetIndexChange::SSTIndexChange_Click() {
  fraApplyTo.Caption(SSTIndexChange.Tab() == 1 ? "Apply to Major Subsets" : "Apply to Subsets");
}

void frmDialog_SubsetIndexChange::optArbitrarySubsetChange_Click(int Index) {
  ActionSelected = Index;
  // Mode 3 greys both boxes without clearing them, so their values still go out with the event.
  for (int i = 0; i <= 1; ++i) Ctl<forms::CheckBox>("chkChangeIndex", i).Enabled(Index != 3);
}

void frmDialog_SubsetIndexChange::IndexKeyPress(bool newIndex, int Index, int& KeyAscii) {
  if (KeyAscii == kReturn) {
    // Return in the old-index box is passed on unchanged; only the new-index box applies the
    // change.
    if (!newIndex) return;
    KeyAscii = 0;
    if (ActionSelected == 1 || ActionSelected == 2) {
      auto& box = Ctl<forms::TextBox>("txtNewIndex", Index);
      // The formatted text must go back into the box, because the apply step below reads the box
      // again and would overwrite a value set in NewIndex alone.
      box.Text(mOrvaneMain::FormatSubsetIndex(box.Text()));
      NewIndex = box.Text();
      cmdApplySeparation_Click(0);
    }
    return;
  }
  // Runs before the tests below, so a key it turns into a digit is accepted as one.
  KeyAscii = AzertyDigit(KeyAscii);
  if (KeyAscii == '.' || KeyAscii == ',' || KeyAscii == ';') {
    // With a comma as separator, typing "1.2" gives "1,2". The cast keeps a character above 127
    // from becoming a negative key code.
    KeyAscii = static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
    return;
  }
  if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == kBackspace) return;
  // Zero swallows the key, so the box takes digits, the separator and backspace but no other
  // character.
  KeyAscii = 0;
}

void frmDialog_SubsetIndexChange::ReadArbitraryIndexes() {
  auto selected = [this](const char* name, int i) {
    auto& c = Ctl<forms::ComboBox>(name, i);
    return c.ListIndex() >= 0 ? c.List(c.ListIndex()) : c.Text();
  };
  switch (ActionSelected) {
    case 0:
    case 3:
    case 4:
      // For modes 3 and 4 this can be the word "Any", so the receiver must not take the old index
      // for a number without checking.
      OldIndex = selected("cmbOldIndex", ActionSelected);
      NewIndex = selected("cmbNewIndex", ActionSelected);
      break;
    // Mode 1 has no old-index control, so OldIndex goes out with whatever it held before.
    case 1: NewIndex = Ctl<forms::TextBox>("txtNewIndex", 1).Text(); break;
    case 2:
      OldIndex = Ctl<forms::TextBox>("txtOldIndex", 2).Text();
      NewIndex = Ctl<forms::TextBox>("txtNewIndex", 2).Text();
      break;
    default: break;
  }
  for (int i = 0; i <= 1; ++i)
    bApplyIndexChangeToSubsets[static_cast<std::size_t>(i)] = Ctl<forms::CheckBox>("chkChangeIndex", i).Value() == 1;
}

// The single way out for the "Apply" buttons, "Apply and Close" and the Return key. Only the
// arbitrary and query pages read controls here; the arrays of pages 1 to 6 are already current
// through their combos.
void frmDialog_SubsetIndexChange::cmdApplySeparation_Click(int Index) {
  switch (Index) {
    case 0:
      ReadArbitraryIndexes();
      ApplyArbitrarySeparation(intApplyTo, ActionSelected, OldIndex, NewIndex, bApplyIndexChangeToSubsets);
      break;
    case 1: ApplyKinematicSeparation(intApplyTo, PlaneIndex, FaultIndex, LineIndex); break;
    case 2: ApplySlipSenseSeparation(intApplyTo, SlipSenseIndex); break;
    case 3: ApplyConfidenceLevelSeparation(intApplyTo, ConfidenceLevelIndex); break;
    case 4: ApplyWeightSeparation(intApplyTo, WeightIndex); break;
    case 5: ApplyActivationTypeSeparation(intApplyTo, ActivationTypeIndex); break;
    case 6: ApplyStriaeIntensitySeparation(intApplyTo, StriaeIntensityIndex); break;
    case 7: {
      int object = cmbQueryObject.ListIndex(), target = cmbQueryTarget.ListIndex();
      std::string text = txtQueryText.Text();
      bool matchCase = mOrvaneMain::CheckValueToBoolean(chkMatchCase.Value());
      ApplyQuerySeparation(intApplyTo, object, target, text, matchCase, QueryIndex);
      break;
    }
    default: break;
  }
}

void frmDialog_SubsetIndexChange::cmdApplyClose_Click(int Index) {
  cmdApplySeparation_Click(Index);
  // The event may have led the owner to close the window already, so it is unloaded only if still
  // loaded.
  if (IsLoaded()) UnloadForm();
}

void frmDialog_SubsetIndexChange::cmdDesactivateAll_Click(int Index) {
  // Selects "X" in each combo and leaves it to the Click handlers to store -1. On page 1 this
  // covers the plane, fault and line columns together.
  for (const CriterionCombo& c : CombosOfPage(Index)) Ctl<forms::ComboBox>(c.name, c.index).ListIndex(0);
}
