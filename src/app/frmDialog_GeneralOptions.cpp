/*
 * Lets the user edit the general options, the default data folder, the default site properties and
 * the default values for structural data. The constructor creates the controls from tables, then
 * attaches the handlers. The setters and ShowValues fill the controls, and the handlers carry
 * edits back into values_, strDefaultProperties and strDefaultValues. Code that shows an option
 * stores it in values_ first, so that the resulting event finds nothing to change. OK passes the
 * folder to the main window, applies the options and closes; a new text size is applied as soon as
 * it is picked.
 */
#include "app/frmDialog_GeneralOptions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/frmMDIOrvane.h"
#include "datamodel/cDefaults.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/App.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FileDialog.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

// The declination spinner runs from -25 to 25. Positive positions read as west and negative ones
// as east, the opposite sign of the declination that DefaultProperties gets from a text.
constexpr int kSpinnerRange = 25;

// Where a control sits: its tab page, its frame (nullptr: on the page itself) and its place in
// twips inside that container.
struct Place {
  // Zero-based tab page. It counts only when frame is nullptr, since a control in a frame follows
  // the page of that frame.
  int page;
  const char* frame;
  int left, top, width, height;
};

struct FrameSpec {
  const char* name;
  int page;
  const char* caption;
  int left, top, width, height;
};
// The names here are those the Place entries below refer to. Left and top count from the tab
// strip, not from the window.
constexpr FrameSpec kFrames[] = {
    {"fraProcessing", 0, "Processing settings", 120, 480, 7995, 3360},
    {"fraSubsetManager", 0, "Options for Subset Manager", 120, 3900, 7995, 1380},
    {"fraUserPath", 1, "Default directory for data files", 120, 480, 7995, 1680},
    {"fraPathSelected", 1, "Path Selected", 120, 2220, 7995, 900},
    {"fraWorkingFiles", 1, "Location of working files", 120, 3180, 7995, 900},
    {"fraSiteProperties", 2, "Default site properties", 120, 480, 7995, 2640},
    {"fraDefaultValues", 3, "Default values for structural data", 120, 480, 7995, 4800},
    {"fraDisplayText", 4, "Display text", 120, 480, 7995, 3600},
};

// The check boxes of the switches, by option: the control and its caption are the option's
// declaration's.
struct CheckSpec {
  // Must be a name declared in the option table, because CreateControls dereferences the result of
  // KeyOf directly.
  const char* option;
  Place at;
};
constexpr CheckSpec kChecks[] = {
    {"UncertaintiesAfterOptim", {0, "fraProcessing", 120, 960, 7755, 480}},
    {"AllowFloatingFrames", {0, "fraProcessing", 120, 1500, 7755, 300}},
    {"AllowWarningMessages", {0, "fraProcessing", 120, 1860, 7755, 480}},
    {"AllowWarningMessages2", {0, "fraProcessing", 120, 2400, 7755, 300}},
    {"ShowDialogCopyDataToClipboard", {0, "fraProcessing", 120, 2760, 6315, 300}},
    {"NodeLabelDisplayDataSelected", {0, "fraSubsetManager", 120, 840, 7755, 300}},
    {"FilesInSubdirectory", {1, "fraWorkingFiles", 120, 300, 7755, 480}},
    {"FaultIDConstruction", {3, "fraDefaultValues", 3600, 300, 3000, 300}},
};

// A label; one whose caption is nullptr reads the caption of the option it names.
struct LabelSpec {
  const char* name;
  // -1 for a label with a name of its own; labels that share a name are told apart by this number.
  int index;
  Place at;
  const char* caption;
  // Required when caption is nullptr, since the label's text is then looked up through it.
  const char* option = nullptr;
};
// The index of a site property or value caption is the slot number of the text it describes, which
// is why the numbers have gaps: site properties jump from 3 to 6, default values from 3 to 9.
constexpr LabelSpec kLabels[] = {
    {"lblHalfDiederAngleNeof", -1, {0, "fraProcessing", 120, 300, 6915, 480}, nullptr, "HalfDiederAngleNeof"},
    {"lblAutoRefreshLimit", -1, {0, "fraSubsetManager", 120, 360, 6915, 300}, nullptr, "AutoRefreshLimit"},
    {"lblUserPath", -1, {1, "fraUserPath", 120, 300, 7755, 720},
     "The folder in which the open and save dialogs start for data files. Choose it with "
     "\"Browse...\"."},
    {"lblSiteProperty", 0, {2, "fraSiteProperties", 120, 360, 1800, 300}, "Project Code"},
    {"lblSiteProperty", 1, {2, "fraSiteProperties", 120, 780, 1800, 300}, "Outcrop Code"},
    {"lblSiteProperty", 2, {2, "fraSiteProperties", 120, 1200, 1800, 300}, "Area description"},
    {"lblSiteProperty", 3, {2, "fraSiteProperties", 120, 1620, 1800, 300}, "Geologist(s)"},
    {"lblSiteProperty", 6, {2, "fraSiteProperties", 120, 2040, 1800, 300}, "Magnetic N"},
    {"lblValueCaption", 1, {3, "fraDefaultValues", 120, 360, 1800, 300}, "Data ID Prefix"},
    {"lblValueCaption", 2, {3, "fraDefaultValues", 120, 840, 1800, 300}, "Data Format"},
    {"lblValueCaption", 3, {3, "fraDefaultValues", 120, 1320, 1800, 300}, "Data Type"},
    {"lblValueCaption", 9, {3, "fraDefaultValues", 120, 1800, 1800, 300}, "Confidence Level"},
    {"lblValueCaption", 10, {3, "fraDefaultValues", 120, 2280, 1800, 300}, "Weight Factor"},
    {"lblValueCaption", 11, {3, "fraDefaultValues", 120, 2760, 1800, 300}, "Activation Type"},
    {"lblValueCaption", 12, {3, "fraDefaultValues", 120, 3240, 1800, 300}, "Striae Intensity"},
    {"lblValueCaption", 13, {3, "fraDefaultValues", 120, 3720, 1800, 300}, "Subset Index"},
    {"lblValueCaption", 14, {3, "fraDefaultValues", 120, 4200, 1800, 300}, "Comments"},
    {"lblDisplayText", 0, {4, "fraDisplayText", 120, 300, 7755, 480},
     "Set here the text size (scale) that your desktop's display settings use"},
    {"lblDisplayText", 1, {4, "fraDisplayText", 120, 840, 7755, 960},
     "The desktop enlarges its texts to compensate for the small pixel size when the screen "
     "is set to a high resolution; Orvane's texts follow this setting."},
};

// The small bordered labels that show the code of the combos beside them.
struct CodeLabelSpec {
  const char* name;
  // The slot in strDefaultValues whose code the label shows. CodeLabelOf searches by it, so a
  // value edited through combos needs an entry here.
  int value;
  int top;
};
constexpr CodeLabelSpec kCodeLabels[] = {
    {"lblFormat", 2, 840}, {"lblDT", 3, 1320},  {"lblCL", 9, 1800},     {"lblWF", 10, 2280},
    {"lblAT", 11, 2760},   {"lblSI", 12, 3240}, {"lblIndex", 13, 3720},
};

// Several combos may edit one value: the three index combos all carry 13, and a click in one of
// them makes ComboClicked rebuild the whole code from the three together.
struct ComboSpec {
  const char* name;
  int value;  // the default value it edits
  Place at;
  const char* toolTip;
};
constexpr ComboSpec kCombos[] = {
    {"cboPlanes", 2, {3, "fraDefaultValues", 2760, 840, 2460, 315}, "Format for planes"},
    {"cboLines", 2, {3, "fraDefaultValues", 5340, 840, 2460, 315}, "Format for lines"},
    {"cboDT", 3, {3, "fraDefaultValues", 2760, 1320, 5040, 315}, ""},
    {"cboCL", 9, {3, "fraDefaultValues", 2760, 1800, 5040, 315}, ""},
    {"cboWFUnits", 10, {3, "fraDefaultValues", 2760, 2280, 735, 315}, "Unit"},
    {"cboWFDecimals", 10, {3, "fraDefaultValues", 3615, 2280, 735, 315}, "Decimal"},
    {"cboAT", 11, {3, "fraDefaultValues", 2760, 2760, 5040, 315}, ""},
    {"cboSI", 12, {3, "fraDefaultValues", 2760, 3240, 5040, 315}, ""},
    {"cboIndexTens", 13, {3, "fraDefaultValues", 2760, 3720, 735, 315}, ""},
    {"cboIndexUnits", 13, {3, "fraDefaultValues", 3615, 3720, 735, 315}, "Unit (Major index)"},
    {"cboIndexDecimals", 13, {3, "fraDefaultValues", 4470, 3720, 735, 315}, "Decimal (Minor index)"},
};

// The value of a number box's text in the locale's notation, rounded half to even; false when the
// text is no number.
bool NumberOfBox(const std::string& text, int& value) {
  // Empty text is turned away before the numeric test, and value keeps its old content whenever
  // the result is false.
  if (text.empty() || !mOrvaneMain::IsNumericText(text)) return false;
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text));
  // Accepts -32767 to 32767 after rounding. Written as a negated comparison so that a NaN is
  // refused too, as it fails every comparison.
  if (!(std::fabs(v) < 32768.0)) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

// The main window may be null: Form_Load and cmdOK_Click test for it. The helper objects are made
// in the initializer list because the handlers and setters use them without a check.
frmDialog_GeneralOptions::frmDialog_GeneralOptions(frmMDIOrvane* mainWindow)
    : Form("frmDialog_GeneralOptions"),
      main_(mainWindow),
      oFunctions(std::make_unique<cOrvaneFunctions>()),
      oSub(std::make_unique<cOrvaneSub>()),
      oDefaults(std::make_unique<cDefaults>()) {
  // Creation comes before wiring, since WireEvents finds the controls by name. It also means that
  // the placeholder texts set during creation reach no handler.
  CreateControls();
  WireEvents();
  bHalfDiederAngleChange = false;
}

// Defined here because destroying a unique_ptr needs the complete type it points to, which the
// includes of this file supply.
frmDialog_GeneralOptions::~frmDialog_GeneralOptions() = default;

// Builds from the outside in: the tab strip, the frames on its pages, then the controls inside the
// frames. The texts put in here are placeholders until Form_Load and the setters supply the real
// ones.
void frmDialog_GeneralOptions::CreateControls() {
  Caption("General Options (Processing Sheet)");
  BorderStyle(3);
  ShowInTaskbar(false);
  Width(8760);
  Height(6780);

  TabStrip& tabs = Add<TabStrip>("SSTab1");
  tabs.Move(120, 120, 8355, 5520);
  tabs.Tabs(5);
  const char* captions[] = {"Processing", "Files", "Site Properties", "Default Values", "Display"};
  for (int t = 0; t < 5; ++t) tabs.TabCaption(t, captions[t]);

  // The frames must be made before the controls below, because place looks them up by name.
  for (const FrameSpec& f : kFrames) {
    Frame& frame = Add<Frame>(f.name);
    frame.Caption(f.caption);
    frame.Container(&tabs, f.page);
    frame.Move(f.left, f.top, f.width, f.height);
  }
  // Puts a control into its frame, or straight onto the tab page when no frame is named, then
  // positions it in that container's own coordinates.
  auto place = [&](Control& c, const Place& at) {
    if (at.frame) c.Container(&Ctl<Frame>(at.frame));
    else c.Container(&tabs, at.page);
    c.Move(at.left, at.top, at.width, at.height);
  };

  for (const LabelSpec& l : kLabels) {
    Label& label = Add<Label>(l.name, l.index);
    label.Caption(l.caption ? l.caption : GeneralOptionKeys::KeyOf(l.option)->caption);
    label.WordWrap(true);
    place(label, l.at);
  }
  for (const CheckSpec& c : kChecks) {
    // Name and caption both come from the option's declaration, so BindOptions and ShowOption
    // later find the box under the same k.control.
    const GeneralOptionKeys::Key& k = *GeneralOptionKeys::KeyOf(c.option);
    CheckBox& box = Add<CheckBox>(k.control);
    box.Caption(k.caption);
    place(box, c.at);
  }

  // The two number boxes are created under literal names, while BindOptions and ShowOption reach
  // them through the table's control field. The names must agree in both places.
  TextBox& angle = Add<TextBox>("txtHalfDiederAngleNeof");
  // Two characters hold an angle up to 99; the refresh limit below gets four, so up to 9999.
  angle.MaxLength(2);
  place(angle, {0, "fraProcessing", 7155, 360, 720, 315});
  CommandButton& reset = Add<CommandButton>("cmdReset");
  reset.Caption("Reset");
  place(reset, {0, "fraProcessing", 6795, 2760, 1080, 375});
  TextBox& limit = Add<TextBox>("txtAutoRefreshLimit");
  limit.MaxLength(4);
  limit.ToolTipText("Refreshing will be more time-consuming  with a higher value");
  place(limit, {0, "fraSubsetManager", 7155, 360, 720, 315});

  // The folder: a read-only path box and the folder dialog behind "Browse...".
  TextBox& path = Add<TextBox>("txtUserPath");
  // The path cannot be typed; it changes through Form_Load and the folder dialog.
  path.Locked(true);
  // The Change handler is not attached yet, so this placeholder does not end up in
  // strDefaultDataPath.
  path.Text("No path selected");
  place(path, {1, "fraPathSelected", 120, 360, 7755, 315});
  CommandButton& browse = Add<CommandButton>("cmdBrowse");
  browse.Caption("Browse...");
  place(browse, {1, "fraUserPath", 6600, 1140, 1275, 375});

  for (int i : {0, 1, 2, 3, 6}) {
    TextBox& box = Add<TextBox>("txtSiteProperties", i);
    // Slot 6 takes the fifth row, as slots 4 and 5 have no box: 360 + 420 * 4 = 2040, the same top
    // as its "Magnetic N" label.
    const int row = i == 6 ? 4 : i;
    place(box, {2, "fraSiteProperties", 2040, 360 + 420 * row, i == 6 ? 1200 : 5835, 315});
  }
  // The declination is set with the spinner beside it, which keeps the text in the form
  // DeclinationText produces.
  Box("txtSiteProperties", 6).Locked(true);
  VScrollBar& spin = Add<VScrollBar>("VScroll1");
  spin.Min(-kSpinnerRange);
  spin.Max(kSpinnerRange);
  spin.SmallChange(1);
  spin.LargeChange(1);
  place(spin, {2, "fraSiteProperties", 3255, 2040, 255, 315});

  TextBox& prefix = Add<TextBox>("txtIdPrefix");
  place(prefix, {3, "fraDefaultValues", 2760, 360, 735, 315});
  for (const CodeLabelSpec& c : kCodeLabels) {
    Label& code = Add<Label>(c.name);
    code.BorderStyle(1);
    code.Alignment(vbCenter);
    place(code, {3, "fraDefaultValues", 2040, c.top, 600, 315});
  }
  for (const ComboSpec& c : kCombos) {
    ComboBox& combo = Add<ComboBox>(c.name);
    combo.Style(2);
    if (*c.toolTip) combo.ToolTipText(c.toolTip);
    place(combo, c.at);
  }
  TextBox& comment = Add<TextBox>("txtComment");
  place(comment, {3, "fraDefaultValues", 2760, 4200, 5040, 315});

  // The entries of the declaration decide how many buttons there are, and the index of a button is
  // the code it stands for. Button 2 sits at 1980 + 420 * 2 = 2820.
  const GeneralOptionKeys::Key& textSize = *GeneralOptionKeys::KeyOf("DisplayTextSize");
  for (int i = 0; i < static_cast<int>(textSize.entries.size()); ++i) {
    OptionButton& option = Add<OptionButton>(textSize.control, i);
    option.Caption(textSize.entries[static_cast<std::size_t>(i)]);
    place(option, {4, "fraDisplayText", 240, 1980 + 420 * i, 4000, 300});
  }

  // OK and Cancel sit on the window itself, below the tab strip that ends at 120 + 5520 = 5640, so
  // they stay visible whichever page is open.
  CommandButton& ok = Add<CommandButton>("cmdOK");
  ok.Caption("OK");
  ok.ToolTipText("Apply, save settings and close window");
  ok.Default(true);
  ok.Move(5760, 5760, 1215, 375);
  CommandButton& cancel = Add<CommandButton>("cmdCancel");
  cancel.Caption("Cancel");
  cancel.ToolTipText("Cancel changes and close window");
  cancel.Cancel(true);
  cancel.Move(7140, 5760, 1215, 375);
}

// Attaches the handlers that copy edits into the window's fields. It must follow CreateControls
// and run once the helper objects exist.
void frmDialog_GeneralOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  QueryUnload = [](int&, int) {};  // closing unloads, as Cancel does
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdCancel").Click = [this] { cmdCancel_Click(); };
  Ctl<CommandButton>("cmdReset").Click = [this] { cmdReset_Click(); };
  Ctl<CommandButton>("cmdBrowse").Click = [this] { cmdBrowse_Click(); };

  // Number boxes: digits, Backspace and the decimal sign only; Enter is dropped; a press selects
  // the whole text.
  for (const char* name : {"txtHalfDiederAngleNeof", "txtAutoRefreshLimit"}) {
    TextBox& box = Box(name);
    // The key is passed by reference: what the handler leaves in it is what the box receives, and
    // 0 drops the keystroke.
    box.KeyPress = [this](int& key) {
      key = oSub->ManageKeyAsciiForSingles(key);
      if (key == 13) key = 0;
    };
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
  }
  BindOptions();

  Box("txtUserPath").Change = [this] {
    const std::string& text = Box("txtUserPath").Text();
    // An empty text is ignored, so the last folder stays stored.
    if (!text.empty()) strDefaultDataPath = text;
  };
  for (int i : {0, 1, 2, 3, 6}) {
    Box("txtSiteProperties", i).Change = [this, i] {
      // This also runs when code writes the box, so for slot 6 a move of the spinner reaches the
      // stored property through here.
      strDefaultProperties[static_cast<std::size_t>(i)] = Box("txtSiteProperties", i).Text();
    };
  }
  // The spinner writes only the box; the box's own Change handler then stores the text in slot 6.
  // Position 5 shows as "5W".
  Ctl<VScrollBar>("VScroll1").Change = [this] {
    Box("txtSiteProperties", 6).Text(DeclinationText(Ctl<VScrollBar>("VScroll1").Value()));
  };

  for (const ComboSpec& c : kCombos) {
    // Copied into a local so that the handler holds the number itself and not a reference to the
    // loop variable.
    const int value = c.value;
    Combo(c.name).Click = [this, value] { ComboClicked(value); };
  }
  // The slots of these two texts are refreshed on a click. The reading DefaultValues takes both
  // from the boxes instead, so typed text is returned whether or not a click followed.
  Box("txtIdPrefix").Click = [this] { strDefaultValues[1] = Box("txtIdPrefix").Text(); };
  Box("txtComment").Click = [this] { strDefaultValues[14] = Box("txtComment").Text(); };

}

TextBox& frmDialog_GeneralOptions::Box(const char* name, int index) const {
  return Ctl<TextBox>(name, index);
}

ComboBox& frmDialog_GeneralOptions::Combo(const char* name) const { return Ctl<ComboBox>(name); }

// Turns a spinner position into the notation of the box: 12 gives "12W", -7 gives "7E" and 0 gives
// "0" without a letter.
std::string frmDialog_GeneralOptions::DeclinationText(int v) {
  if (v > 0) return std::to_string(v) + "W";
  if (v < 0) return std::to_string(-v) + "E";
  return "0";
}

// --- loading -------------------------------------------------------------------------------------
void frmDialog_GeneralOptions::Form_Load() {
  // The window opens on the first page, whichever page was set before.
  Ctl<TabStrip>("SSTab1").Tab(0);
  for (int i = 0; i < 2; ++i) {
    Label& l = Ctl<Label>("lblDisplayText", i);
    // The two explanatory labels start in the font of code 0; optDisplayText_Click changes them
    // when another size is picked.
    l.FontSize(static_cast<float>(oFunctions->DisplayFontSize(0)));
    l.FontName(oFunctions->DisplayFont(0));
  }
  try {
    std::string path = main_ ? main_->strDefaultFilePath : std::string();
    // With no stored folder, the main window's program folder is used, or the application's own
    // path when there is no main window.
    if (path.empty()) path = main_ ? main_->ProgramFolder() : forms::App::Path();
    // A folder that no longer exists: the nearest folder above it that does.
    std::error_code ec;
    // Climbs until a folder exists: for /data/a/b with only /data present, it tries /data/a and
    // stops at /data. The comparison with parent_path ends the loop at a root, which is its own
    // parent. Passing ec makes is_directory return false on an error instead of throwing.
    std::filesystem::path shown(path);
    while (!shown.empty() && !std::filesystem::is_directory(shown, ec) && shown.has_parent_path() &&
           shown.parent_path() != shown)
      shown = shown.parent_path();
    // If the climb found no folder, the original path is shown unchanged. The main window's own
    // path is left alone until OK.
    Box("txtUserPath").Text(std::filesystem::is_directory(shown, ec) ? shown.string() : path);
  } catch (const std::exception& e) {
    Services::MsgBox("0\n" + std::string(e.what()), vb::vbExclamation, "Dialog General Options");
  }
}

// --- properties ----------------------------------------------------------------------------------
void frmDialog_GeneralOptions::DefaultDataPath(const std::string& path) { strDefaultDataPath = path; }

// An index outside the stored properties throws std::out_of_range, as at() checks it.
const std::string& frmDialog_GeneralOptions::DefaultProperties(int index) const {
  return strDefaultProperties.at(static_cast<std::size_t>(index));
}

// Stores the text and shows it where a box exists: slots 0 to 3 directly, slot 6 together with the
// spinner. Other slots are stored without being shown.
void frmDialog_GeneralOptions::DefaultProperties(int index, const std::string& text) {
  strDefaultProperties.at(static_cast<std::size_t>(index)) = text;
  if (index == 6) {
    // The spinner follows the declination the text reads, and the box shows it in the spinner's
    // notation ("12e" shows as "12E"); a zero declination and one beyond the spinner's range keep
    // their text.
    Box("txtSiteProperties", 6).Text(text);
    VScrollBar& spin = Ctl<VScrollBar>("VScroll1");
    spin.Min(-kSpinnerRange);
    spin.Max(kSpinnerRange);
    const int declination = oSub->MagneticDeclination(text);
    // The sign is turned round because the spinner counts west as positive. An eastern declination
    // of 12 puts it at -12, and one of 40 is held at -25.
    spin.Value(std::clamp(-declination, -kSpinnerRange, kSpinnerRange));
    const bool shownBySpinner = declination != 0 && std::abs(declination) <= kSpinnerRange;
    // This write must follow spin.Value, because the spinner's Change handler rewrites the box.
    // For a declination of 40 the handler would leave "25E", and this line puts the given text
    // back.
    Box("txtSiteProperties", 6).Text(shownBySpinner ? DeclinationText(-declination) : text);
    return;
  }
  if (index <= 3) Box("txtSiteProperties", index).Text(text);
}

// Fills the controls of one default value from its stored text. Index 1 to 14 is accepted and
// anything else throws. Values edited through combos are then read back from them, so that code
// label and slot match what the combos show.
void frmDialog_GeneralOptions::DefaultValues(int index, const std::string& text) {
  if (index < 1 || index > 14) throw std::out_of_range("default value index");
  strDefaultValues[static_cast<std::size_t>(index)] = text;
  cDefaults& d = *oDefaults;
  switch (index) {
    case 1: d.RefreshIdPrefix(text, Box("txtIdPrefix")); strDefaultValues[1] = text; break;
    case 2: d.RefreshFormatCombos(text, Combo("cboPlanes"), Combo("cboLines")); break;
    case 3: d.RefreshDT(text, Combo("cboDT")); break;
    case 9: d.RefreshCL(text, Combo("cboCL")); break;
    case 10: d.RefreshWF(text, Combo("cboWFUnits"), Combo("cboWFDecimals")); break;
    case 11: d.RefreshAT(text, Combo("cboAT")); break;
    case 12: d.RefreshSI(text, Combo("cboSI")); break;
    case 13: d.RefreshIndex(text, Combo("cboIndexTens"), Combo("cboIndexUnits"), Combo("cboIndexDecimals")); break;
    case 14: d.RefreshComment(text, Box("txtComment")); strDefaultValues[14] = text; break;
    default: break;  // the orientations and the slip sense have no control
  }
  // The prefix, the comment and slots 4 to 8 have no code label, and their text is already stored.
  if (index == 1 || index == 14 || (index >= 4 && index <= 8)) return;
  // Sets slot and label from the combos. If they yield an empty code for a text that was not
  // empty, the lines below put the given text back.
  ComboClicked(index);
  // A stored code that names no entry of its combos stays as it was stored.
  if (strDefaultValues[static_cast<std::size_t>(index)].empty() && !text.empty()) {
    strDefaultValues[static_cast<std::size_t>(index)] = text;
    // The label needs the text as well as the slot, because the reading DefaultValues returns the
    // label's caption.
    Ctl<Label>(CodeLabelOf(index)).Caption(text);
  }
}

// Reads from what the window shows: prefix and comment from their boxes, combo values from their
// code labels. Other indexes come from the stored slots, and one beyond them throws.
std::string frmDialog_GeneralOptions::DefaultValues(int index) const {
  const cDefaults& d = *oDefaults;
  switch (index) {
    case 1: return d.IdPrefix(Box("txtIdPrefix"));
    case 2: return Ctl<Label>("lblFormat").Caption();
    case 3: return Ctl<Label>("lblDT").Caption();
    case 9: return Ctl<Label>("lblCL").Caption();
    case 10: return Ctl<Label>("lblWF").Caption();
    case 11: return Ctl<Label>("lblAT").Caption();
    case 12: return Ctl<Label>("lblSI").Caption();
    case 13: return Ctl<Label>("lblIndex").Caption();
    case 14: return d.Comment(Box("txtComment"));
    default: return strDefaultValues.at(static_cast<std::size_t>(index));
  }
}

// Throws for a value without a code label, such as 1 or 14, so callers must pass one that is
// listed in kCodeLabels.
const char* frmDialog_GeneralOptions::CodeLabelOf(int index) {
  for (const CodeLabelSpec& c : kCodeLabels)
    if (c.value == index) return c.name;
  throw std::out_of_range("no code label for this default value");
}

// A change of selection of a value's combos: the code they stand for goes into its code label
// and its slot.
void frmDialog_GeneralOptions::ComboClicked(int index) {
  const cDefaults& d = *oDefaults;
  std::string code;
  switch (index) {
    case 2: code = d.Format(Combo("cboPlanes"), Combo("cboLines")); break;
    case 3: code = d.Dt(Combo("cboDT")); break;
    case 9: code = d.CL(Combo("cboCL")); break;
    case 10: code = d.WF(Combo("cboWFUnits"), Combo("cboWFDecimals")); break;
    case 11: code = d.AT(Combo("cboAT")); break;
    case 12: code = d.SI(Combo("cboSI")); break;
    case 13: code = d.Index(Combo("cboIndexTens"), Combo("cboIndexUnits"), Combo("cboIndexDecimals")); break;
    default: return;
  }
  Ctl<Label>(CodeLabelOf(index)).Caption(code);
  strDefaultValues[static_cast<std::size_t>(index)] = code;
}

// --- the declared options ----------------------------------------------------------------------
// Each control shows the option in force and gives the user's change back; a control that finds
// the value it shows does nothing, so showing a value from code needs no guard.
void frmDialog_GeneralOptions::BindOptions() {
  using GeneralOptionKeys::Bind;
  // The handlers keep references to the keys, so the table must outlive the window. The
  // comparisons with KeyOf rely on both functions giving the same objects.
  for (const GeneralOptionKeys::Key& k : GeneralOptionKeys::Keys()) {
    switch (k.bind) {
      case Bind::Check: {
        CheckBox& box = Ctl<CheckBox>(k.control);
        box.Click = [this, &k, &box] { OptionChosen(k, mOrvaneMain::CheckValueToBoolean(box.Value()) ? 1 : 0); };
        break;
      }
      case Bind::NumberBox: {
        TextBox& box = Box(k.control);
        // Runs at each change of the text, so typing 45 stores 4 and then 45. The number goes in
        // as typed, without being held to the key's range.
        box.Change = [this, &k, &box] {
          int v = 0;
          if (NumberOfBox(box.Text(), v)) {
            GeneralOptionKeys::Number(values_, k, v);
            return;
          }
          // No number: the default. The half dieder angle then reaches the open data worksheets.
          GeneralOptionKeys::Number(values_, k, GeneralOptionKeys::Number(GeneralOptionValues{}, k));
          if (&k == GeneralOptionKeys::KeyOf("HalfDiederAngleNeof")) bHalfDiederAngleChange = true;
        };
        break;
      }
      case Bind::OptionGroup:
        for (int i = 0; i < static_cast<int>(k.entries.size()); ++i)
          Ctl<OptionButton>(k.control, i).Click = [this, &k, i] { OptionChosen(k, i); };
        break;
    }
  }
}

// Takes a user's choice from a check box or option button. The text size goes through its own
// handler because it is applied at once; other options wait in values_ until the options are next
// applied.
void frmDialog_GeneralOptions::OptionChosen(const GeneralOptionKeys::Key& k, int code) {
  if (GeneralOptionKeys::Number(values_, k) == code) return;  // the control shows the value in force
  if (&k == GeneralOptionKeys::KeyOf("DisplayTextSize")) optDisplayText_Click(code);
  else GeneralOptionKeys::Number(values_, k, code);
}

// Brings the control in line with values_, which must already hold the value to show. Otherwise
// the control's event would look like a user's change and write into values_ in turn.
void frmDialog_GeneralOptions::ShowOption(const GeneralOptionKeys::Key& k) {
  using GeneralOptionKeys::Bind;
  const int v = GeneralOptionKeys::Number(values_, k);
  switch (k.bind) {
    case Bind::Check: Ctl<CheckBox>(k.control).Value(mOrvaneMain::BooleanToCheckValue(v != 0)); break;
    case Bind::NumberBox: Box(k.control).Text(std::to_string(v)); break;
    case Bind::OptionGroup:
      // A code that names no entry leaves every entry cleared.
      for (int i = 0; i < static_cast<int>(k.entries.size()); ++i) Ctl<OptionButton>(k.control, i).Value(i == v);
      break;
  }
}

void frmDialog_GeneralOptions::ShowValues(const GeneralOptionValues& values) {
  for (const GeneralOptionKeys::Key& k : GeneralOptionKeys::Keys()) {
    // values_ receives the value as adjusted by the key's rule for numbers outside its range, so
    // it may differ from the one passed in. It must be stored before ShowOption: a text size
    // button would otherwise run ApplyOptions while the window is merely being filled.
    GeneralOptionKeys::Number(values_, k, GeneralOptionKeys::Shown(k, GeneralOptionKeys::Number(values, k)));
    ShowOption(k);
  }
}

// --- commands ------------------------------------------------------------------------------------
void frmDialog_GeneralOptions::optDisplayText_Click(int Index) {
  // Stored before applying, so that ApplyOptions finds the new size in values_.
  values_.DisplayTextSize = Index;
  for (int i = 0; i < 2; ++i) {
    Label& l = Ctl<Label>("lblDisplayText", i);
    // The two labels on the Display page take the font of the chosen code and so serve as a
    // preview.
    l.FontSize(static_cast<float>(oFunctions->DisplayFontSize(Index)));
    l.FontName(oFunctions->DisplayFont(Index));
  }
  try {
    ApplyOptions();
  } catch (const std::exception& e) {
    // Nothing reports a failure of this apply otherwise: the user learns that the options may
    // not all have been applied.
    Services::MsgBox("An unexpected error occurred while applying the options\nDescription: " +
                         std::string(e.what()),
                     vb::vbExclamation, forms::App::EXEName() + ", optDisplayText_Click");
  }
}

void frmDialog_GeneralOptions::cmdReset_Click() {
  // Every declared option back to its default; the display text size is not applied.
  for (const GeneralOptionKeys::Key& k : GeneralOptionKeys::Keys()) {
    // Storing the default first is what keeps the text size from being applied: the button's Click
    // then finds its code already in force and OptionChosen returns.
    GeneralOptionKeys::Number(values_, k, GeneralOptionKeys::Number(GeneralOptionValues{}, k));
    ShowOption(k);
  }
}

void frmDialog_GeneralOptions::cmdBrowse_Click() {
  const FileDialogResult chosen =
      Services::fileDialog().ShowFolder("Default directory for data files", Box("txtUserPath").Text());
  // A cancelled dialog or an empty name leaves the current folder in place.
  if (chosen.cancelled || chosen.fileName().empty()) return;
  // Writing the box is enough, as its Change handler stores the folder in strDefaultDataPath.
  Box("txtUserPath").Text(chosen.fileName());
}

void frmDialog_GeneralOptions::cmdOK_Click() {
  try {
    const std::string& path = Box("txtUserPath").Text();
    if (!path.empty() && main_) main_->strDefaultFilePath = path;
    // Property slot 15 carries the data format code, taken from its label so that it matches what
    // the combos show.
    strDefaultProperties[15] = DefaultValues(2);
    int limit = 0;
    // The box is read again because values_ cannot reveal a missing number: the Change handler has
    // already put the default in its place.
    if (NumberOfBox(Box("txtAutoRefreshLimit").Text(), limit)) {
      values_.AutoRefreshLimit = limit;
      ApplyOptions();
      // Lowered only after ApplyOptions, so the flag is still up while the options are applied and
      // stays up if that throws.
      bHalfDiederAngleChange = false;
      UnloadForm();
    } else {
      // The window stays open with the page of the faulty box in front. The box is given 500, so a
      // second OK passes the test.
      Ctl<TabStrip>("SSTab1").Tab(0);
      Box("txtAutoRefreshLimit").Text("500");
      Services::MsgBox("Define the maximum number of data for auto refreshing during computation",
                       vb::vbExclamation, "General Options");
    }
  } catch (const std::exception& e) {
    // Gives null for exceptions of another type, and the message then shows number 0.
    const auto* runtime = dynamic_cast<const RuntimeError*>(&e);
    Services::MsgBox("An unexpected error occurred while modifying the default user path\nNumber: " +
                         std::to_string(runtime ? runtime->Number() : 0) + "\nDescription: " + e.what(),
                     vb::vbExclamation, forms::App::EXEName() + ", frmUserPath.cmdOK_Click");
  }
}

// Closes without calling ApplyOptions or handing the folder to the main window.
void frmDialog_GeneralOptions::cmdCancel_Click() {
  try {
    UnloadForm();
  } catch (const std::exception& e) {
    const auto* runtime = dynamic_cast<const RuntimeError*>(&e);
    Services::MsgBox("An unexpected error occurred while cancelling the default user path\nNumber: " +
                         std::to_string(runtime ? runtime->Number() : 0) + "\nDescription: " + e.what(),
                     vb::vbExclamation, forms::App::EXEName() + ", frmUserPath.cmdCancel_Click");
  }
}
