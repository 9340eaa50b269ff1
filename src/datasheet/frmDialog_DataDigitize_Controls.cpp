/*
 * Builds the whole digitising window in one pass: the image commands and viewport, the three
 * frames for properties, net definition and digitising, the results grid and the menus. Each
 * container is added before its children, which are placed relative to it. The rest of the form
 * finds these controls by name, and by index where several share a name, so both are part of the
 * contract with the capture code. Several controls start hidden or disabled; recording the first
 * datum enables the commands that need a row.
 */
#include "datasheet/frmDialog_DataDigitize.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

using namespace forms;

// Positions are fixed design values, so a changed size has to be checked against its neighbours.
// Parents come first, and the lookups by name further down need their control or menu to exist
// already.
void frmDialog_DataDigitize::CreateControls() {
  Caption("Digitize (Orvane)");
  BorderStyle(2);
  ShowInTaskbar(false);
  Move(0, 0, kDesignWidth, kDesignHeight);
  // Read after the Move above, so that these hold the inner size of the window at its design
  // dimensions.
  intDesignScaleWidth = ScaleWidth();
  intDesignScaleHeight = ScaleHeight();

  // ---- step 1 -------------------------------------------------------------------------------
  auto& f1 = Add<forms::Frame>("fraCommands");
  f1.Caption("Step 1: Load or paste image and zoom in-out if necessary");
  f1.Move(120, 0, 5535, 855);
  struct Btn {
    const char* name;
    const char* caption;
    const char* tip;
  };
  const Btn pictureButtons[] = {{"cmdLoad", "L", "Load Image"},
                                {"cmdPaste", "P", "Paste Image"},
                                {"cmdZoomIn", "+", "Zoom In"},
                                {"cmdZoomOut", "-", "Zoom Out"},
                                {"cmdCenter", "C", "Center Image"}};
  // The buttons stand 420 apart: the last begins at 120 + 4 * 420 = 1800 and ends at 2175, just
  // short of the coordinate box at 2280. The loop count must follow the table.
  for (int i = 0; i < 5; ++i) {
    auto& b = Add<CommandButton>(pictureButtons[i].name);
    b.Container(&f1);
    b.Caption(pictureButtons[i].caption);
    b.ToolTipText(pictureButtons[i].tip);
    b.Move(120 + 420 * i, 300, 375, 375);
  }
  auto& coords = Add<TextBox>("txtCoordonnees");
  coords.Container(&f1);
  coords.Text("Initializing stereonet");
  coords.ToolTipText("Coordinates of cursor");
  // The box is for display, so the user cannot type into it.
  coords.Locked(true);
  coords.Move(2280, 300, 3135, 375);

  // ---- viewport -----------------------------------------------------------------------------
  auto& fp = Add<forms::Frame>("fraPicCtl");
  // The frame is the fixed window onto the image: a picture larger than 5500 by 5500 is cut off at
  // its edges and has to be scrolled inside it.
  fp.BorderStyle(0);
  fp.Move(120, 960, 5500, 5500);
  auto& pic = Add<PictureBox>("PicCtl");
  pic.Container(&fp);
  pic.BorderStyle(0);
  pic.AutoSize(true);
  pic.BackColor(vbInfoBackground);
  // Mouse positions in the capture code are thus in pixels, while the values given to Move here
  // are in twips. The threshold of 4 for choosing a quadrant is measured in these pixels.
  pic.StartScaleMode(vb::vbPixels);
  pic.Move(0, 0, 5020, 5020);
  pic.Visible(false);
  auto& h = Add<HScrollBar>("HCtl");
  h.Container(&fp);
  // Both bars are 255 thick and lie along the bottom and right edges, starting at 5500 - 255 =
  // 5245. They cross in the corner, where the reset button covers the overlap.
  h.Move(0, 5500 - 255, 5500, 255);
  h.Visible(false);
  auto& v = Add<VScrollBar>("VCtl");
  v.Container(&fp);
  v.Move(5500 - 255, 0, 255, 5500);
  v.Visible(false);
  auto& corner = Add<CommandButton>("CornerCtl");
  corner.Container(&fp);
  corner.Caption("*");
  corner.ToolTipText("Reset image to the origin");
  corner.Move(5500 - 255, 5500 - 255, 255, 255);
  corner.Visible(false);

  // ---- step 2 -------------------------------------------------------------------------------
  auto& f2 = Add<forms::Frame>("fraProperties");
  f2.Caption("Step 2 : Define Properties");
  // 1095 high at design, over the step-3 frame's top edge by 15 twips.
  f2.Move(kStepsLeft, 0, kStepsWidth, 1080);
  // The order carries meaning, as the capture code asks for colours by the same indexes: 0 for the
  // cross hair, 1 for previews, 2 for data and 3 for the ground of a beach ball.
  const char* colours[] = {"Graticule", "Border", "Data", "Background"};
  for (int i = 0; i < 4; ++i) {
    auto& l = Add<Label>("lblColor", i);
    l.Container(&f2);
    l.Caption(colours[i]);
    l.Alignment(vbCenter);
    l.Move(120 + 900 * i, 240, 900, 255);
    auto& b = Add<CommandButton>("cmdColor", i);
    b.Container(&f2);
    b.Style(1);
    // The fourth button starts at 120 + 2700 = 2820 and ends at 3660, which leaves the column from
    // 3780 free for the symbol size and the data format.
    b.Move(120 + 900 * i, 540, 840, 375);
  }
  auto& ls = Add<Label>("lblSymbolSize");
  ls.Container(&f2);
  ls.Caption("Symbol Size : ");
  ls.Move(3780, 240, 1080, 255);
  auto& ts = Add<TextBox>("txtSymbolSize");
  ts.Container(&f2);
  ts.Alignment(vbCenter);
  ts.Text("3");
  ts.Move(4860, 240, 375, 285);
  auto& vs = Add<VScrollBar>("VScSymbolSize");
  vs.Container(&f2);
  vs.Min(1);
  vs.Max(8);
  vs.Value(5);
  vs.Move(5235, 240, 255, 285);
  auto& chk = Add<CheckBox>("chkSymbolSize");
  chk.Container(&f2);
  chk.Caption("Automatic");
  chk.Move(3780, 540, 1200, 225);
  // Shares its place with the two data format labels below, at 780 against 810, so the button and
  // the labels must not be visible together. The labels start hidden and RecordDigitizedDatum
  // makes the exchange.
  auto& dv = Add<CommandButton>("cmdDefaultValues");
  dv.Container(&f2);
  dv.Caption("Set Properties");
  dv.ToolTipText("Defaults for recording digitized data");
  dv.Move(3780, 780, 1455, 255);
  auto& lf = Add<Label>("lblDataFormat");
  lf.Container(&f2);
  lf.Caption("Data format");
  lf.Move(3780, 810, 1080, 225);
  lf.Visible(false);
  auto& lfv = Add<Label>("lblDataFormatValue");
  lfv.Container(&f2);
  lfv.Caption("11");
  lfv.Move(4860, 810, 495, 225);
  lfv.Visible(false);

  // ---- step 3 -------------------------------------------------------------------------------
  auto& f3 = Add<forms::Frame>("fraStep3");
  f3.Caption("Step 3 : Define Net Center and Radius");
  // 1575 high at design, over the step-4 frame's top edge by 15 twips.
  f3.Move(kStepsLeft, 1080, kStepsWidth, 1560);
  const char* modes[] = {"Mode 1: First point on center, second on border",
                         "Mode 2: First point on border, second on center",
                         "Mode 3: First point on border, second on opposite border "};
  for (int i = 0; i < 3; ++i) {
    auto& o = Add<OptionButton>("optNetDefinitionMode", i);
    o.Container(&f3);
    o.Caption(modes[i]);
    // The last option ends at 240 + 2 * 285 + 255 = 1065, above the row of buttons at 1140.
    o.Move(120, 240 + 285 * i, 5655, 255);
  }
  const char* step3[] = {"cmdStep3Start", "cmdStep3Reset", "cmdStep3Validate"};
  const char* step3Captions[] = {"Start", "Reset", "Validate"};
  for (int i = 0; i < 3; ++i) {
    auto& b = Add<CommandButton>(step3[i]);
    b.Container(&f3);
    b.Caption(step3Captions[i]);
    b.Move(120 + 1440 * i, 1140, 1335, 315);
  }

  // ---- step 4 -------------------------------------------------------------------------------
  auto& f4 = Add<forms::Frame>("fraStep4");
  f4.Caption("Step 4 : Digitise data");
  f4.Move(kStepsLeft, 2640, kStepsWidth, 3855);
  // Digitising needs a defined net, so the whole frame starts disabled.
  f4.Enabled(false);
  // The two long kinds show a short caption in the option's width; the tool tip tells the whole.
  const char* types[] = {"Plane as Great Circle", "Plane as pole", "Line-Axis", "Focal mechanism as beachball",
                         "Tangent-lineation with slip sense", "Focal mechanism as P and T axes"};
  const char* typeTips[] = {nullptr, nullptr, nullptr, "Focal mechanism as beachball with indication of extensional dieder",
                            "Tangent-lineation: pole of plane & movement plane, slip sense", nullptr};
  // The jump from 240 to 1920 leaves room for the frame of great circle modes, which runs from 555
  // to 1830. The index of each option is the digitising type that the capture code switches on, so
  // the order of the three tables must stay the same.
  const int typeTops[] = {240, 1920, 2280, 2700, 3060, 3420};
  for (int i = 0; i < 6; ++i) {
    auto& o = Add<OptionButton>("optStep4", i);
    o.Container(&f4);
    o.Caption(types[i]);
    if (typeTips[i]) o.ToolTipText(typeTips[i]);
    // The first three options are narrow, ending at 120 + 1995 = 2115, because the type lists
    // begin at 2160 beside two of them.
    o.Move(120, typeTops[i], i < 3 ? 1995 : 3840, 255);
  }
  // A container of its own makes these options a separate group, so choosing a mode does not clear
  // the digitising type chosen in the outer frame.
  auto& gm = Add<forms::Frame>("fraGreatCircleMode");
  gm.Container(&f4);
  gm.BorderStyle(0);
  gm.Move(360, 555, 3600, 1275);
  // Short captions that fit the option's width; the tool tips tell the whole of each mode.
  const char* subModes[] = {
      "alone : two successive points on the fault trace",
      "with lineation/slip direction : one additional point on the line",
      "with slip line: one additional point on the line and one for the definition of the slip sense"};
  // The doubled ampersand shows as a single one; one alone would be taken as the mark of an access
  // key.
  const char* subModeCaptions[] = {"alone: two points on the trace", "with slip direction: 1 more point",
                                   "with slip line && sense: 2 more points"};
  for (int i = 0; i < 3; ++i) {
    auto& o = Add<OptionButton>("optStep4GreatCircleMode", i);
    o.Container(&gm);
    o.Caption(subModeCaptions[i]);
    o.ToolTipText(subModes[i]);
    o.Move(0, 420 * i, 3600, 255);
  }
  // The fullest mode is the default: plane, slip line and sense. A release in mode 0 ends with the
  // neutral slip code instead.
  Ctl<OptionButton>("optStep4GreatCircleMode", 2).Value(true);
  auto& planeType = Add<ComboBox>("cmbPlaneType");
  planeType.Container(&f4);
  planeType.Style(0);
  planeType.Text("Plane type");
  // The text shown at first is a prompt and not an entry of the list. As long as nothing is
  // selected, a recorded plane gets the code "XJ", and an axis from the list below gets "XA".
  planeType.ToolTipText("Type of Plane / Joint");
  // The type lists show "CJ - Compression plane", their longest entry, whole.
  planeType.Move(2160, 240, 2250, 315);
  auto& axisType = Add<ComboBox>("cmbAxisType");
  axisType.Container(&f4);
  axisType.Style(0);
  axisType.Text("Axis type");
  axisType.ToolTipText("Type of Axis / Line");
  axisType.Move(2160, 2280, 2250, 315);
  const Btn step4[] = {
      {"cmdDataDelete", "Delete", "Delete selected data row"},
      {"cmdDataChangeImage", "Change Image", "Change background image for digitalisation"},
      {"cmdInitializeDigitalisation", "Initialize net", "Restart from the beginning"},
      {"cmdInvertSlipSense", "Revert Slip Sense", ""},
      {"cmdTransferData", "Insert data", "Transfer data to Data Sheet (insert at cursor position)"},
      {"cmdEndDigitalisation", "Stop", "Stop digitalisation"},
      {"cmdRestartDigitalisation", "Restart data", "Restart digitalisation"},
      {"cmdInitializeRefresh", "Restart all", "Restart from the beginning"},
      {"cmdTransferData", "Append data", "Transfer data to Data Sheet (append at the end of file)"}};
  for (int i = 0; i < 9; ++i) {
    const bool transfer = std::string(step4[i].name) == "cmdTransferData";
    // Two rows share the name cmdTransferData and are told apart by index: the one at position 4,
    // which inserts, becomes 1, and the one at position 8, which appends, becomes 0. Moving rows
    // in the table means adapting this test. The other buttons get -1, as they belong to no array.
    auto& b = Add<CommandButton>(step4[i].name, transfer ? (i == 4 ? 1 : 0) : -1);
    b.Container(&f4);
    b.Caption(step4[i].caption);
    b.ToolTipText(step4[i].tip);
    b.Move(4530, 240 + 375 * i, 1695, 315);
    // All start disabled. The first recorded datum enables Delete, Revert Slip Sense and both
    // transfer buttons.
    b.Enabled(false);
  }

  // ---- results ------------------------------------------------------------------------------
  auto& g = Add<Grid>("Results");
  g.Move(120, 6600, kResultsWidth, 2895);
  // Column 0 holds the identifier, 1 to 7 the visible datum and 8 to 18 the unrounded angles, slip
  // codes and digitising type from which a row is redrawn.
  g.Cols(19);
  // Two heading rows and one blank row, the one that RecordDigitizedDatum fills with the first
  // datum.
  g.Rows(3);
  g.FixedRows(2);
  g.FixedCols(1);
  auto& edit = Add<TextBox>("txtEdit");
  edit.BorderStyle(0);
  edit.Visible(false);
  edit.Move(0, 0, 600, 240);

  // ---- menus --------------------------------------------------------------------------------
  Menu& image = AddMenu("MnuImage", "&Image");
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // Ctrl+C and Ctrl+V centre and flip the image here instead of copying and pasting; pasting is on
  // Shift+Ins. New shortcuts must also avoid those of the Data menu below.
  const Item imageItems[] = {{"mnuImageLoad", "Load from file", "Ctrl+L"},
                             {"mnuImageChange", "Change image", ""},
                             {"mnuImagePaste", "Paste from Clipboard", "Shift+Ins"},
                             {"mnuImageSep1", "-", ""},
                             {"mnuImageZoomIn", "Zoom in", "Ctrl+I"},
                             {"mnuImageZoomOut", "Zoom out", "Ctrl+O"},
                             {"mnuImageCenter", "Center image", "Ctrl+C"},
                             {"mnuImageInvert", "Invert colors", ""},
                             {"mnuImageSep2", "-", ""},
                             {"mnuImageFlipH", "Flip horizontal", "Ctrl+H"},
                             {"mnuImageFlipV", "Flip vertical", "Ctrl+V"}};
  for (const Item& it : imageItems) AddMenu(it.name, it.caption, &image).Shortcut(it.shortcut);
  Menu& data = AddMenu("mnuData", "Data");
  const Item dataItems[] = {{"mnuDataSetProperties", "Set Properties", "Ctrl+P"},
                            {"mnuDataSep1", "-", ""},
                            {"mnuDataDelete", "Delete Current Row", ""},
                            {"mnuDataEndDigitalisation", "Stop digitalisation", "Ctrl+S"},
                            {"mnuDataRestartDigitalisation", "Restart digitalisation", "Ctrl+R"},
                            {"mnuDataInitializeDigitalisation", "Initialize net", "Ctrl+D"},
                            {"mnuDataInitializeRefreshDigitalisation", "Initialize net && Refresh image", ""},
                            {"mnuDataSep2", "-", ""},
                            // No key of its own: Ctrl+W is the processing worksheet's way back to
                            // the data worksheet, and its button stands beside the results.
                            {"MnuDataInvertSlipSense", "Invert Slip Sense", ""},
                            {"mnuDataTransferDataToDatasheet", "Transfer data to Datasheet", ""}};
  for (const Item& it : dataItems) AddMenu(it.name, it.caption, &data).Shortcut(it.shortcut);
  // These make sense once digitising is under way or a row exists; recording a datum enables the
  // delete, invert and transfer entries.
  for (const char* off : {"mnuDataDelete", "mnuDataEndDigitalisation", "mnuDataRestartDigitalisation",
                          "MnuDataInvertSlipSense", "mnuDataTransferDataToDatasheet"})
    Ctl<Menu>(off).Enabled(false);
  // The loop above kept no reference to its entries, so this one is looked up by name to become
  // the parent of the two transfer commands.
  Menu& transfer = Ctl<Menu>("mnuDataTransferDataToDatasheet");
  AddMenu("mnuDataTransferInsert", "Insert at active row", &transfer).Shortcut("Ctrl+A");
  AddMenu("mnuDataTransferAppend", "Insert at end of file", &transfer).Shortcut("Ctrl+E");
}
