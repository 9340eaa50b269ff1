// Every caption of every window fits its control in the program's font: the main frame, the data
// and processing worksheets on the sample file and every dialog, each as the Qt backend shows it.
// The check itself is shown to find captions that do not fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"
#include "app/frmDialog_About.h"
#include "app/frmDialog_GeneralOptions.h"
#include "app/frmMDIOrvane.h"
#include "app/frmSplash.h"
#include "datamodel/frmDialog_DataGroupValidation.h"
#include "datamodel/frmDialog_PitchUndefined.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "processing/frmDialog_FocalPlanes.h"
#include "processing/frmDialog_GraphicProperties.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmDialog_RejectedData.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmLoadTensor.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"
#include "processing/frmDialog_Uncertainties.h"

namespace {

using caption_fit::Misfits;

// Captions that may be wider than their controls: the shared table, each entry with its reason.
const auto& kExceptions = caption_fit::kKnownExceptions;

// Cut captions, controls out of reach and controls over one another, in one list.
std::vector<std::string> Faults(const forms::Form& f) {
  // The result is one list of texts, empty when the window passes, so a test that compares it with
  // an empty vector prints every fault of the window at once.
  std::vector<std::string> out = Misfits(f, kExceptions);
  // The loop runs over the returned temporary, which lives until the loop ends, so its strings can
  // be moved out instead of copied.
  for (std::string& s : caption_fit::Unreachable(f, kExceptions)) out.push_back(std::move(s));
  // Overlaps are excused from a table of their own because an entry there names two controls,
  // where a caption's entry names one control and its index.
  for (std::string& s : caption_fit::Overlaps(f, caption_fit::kKnownOverlaps)) out.push_back(std::move(s));
  return out;
}

// Attaches the Qt view to the form and lets the pending events run before anything is measured, so
// that Faults reads widgets in their settled places. Once a form has been through here, a later
// change of it needs only processEvents and Faults, as the loop over the tab pages does.
std::vector<std::string> Check(forms::Form& f) {
  QtBackend::Attach(f);
  QApplication::processEvents();
  return Faults(f);
}

// ---- the check itself -------------------------------------------------------------------------

// A small window whose controls are given their sizes by the test.
class Sample : public forms::Form {
 public:
  // The control references below are bound before this body runs, so every control can be filled
  // here. Size comes last and gives the controls their first places, 3000 twips wide, the width at
  // which each of these captions fits.
  Sample() : forms::Form("frmCaptionSample") {
    Move(0, 0, 6000, 4800);
    label.Caption("Project slip line on plane");
    check.Caption("Weighting");
    option.Caption("Stress tensor");
    button.Caption("&Uncertainties");
    frame.Caption("Stress tensor parameters");
    box.Text("Sigma 1: 00/000");
    combo.Style(2);
    combo.AddItem("1 - Arithmetic (* weight)");
    combo.AddItem("2 - Square (* weight^2)");
    notes.MultiLine(true);
    notes.Text("Orientation of the principal axes");
    // The text goes into row 0, which is a fixed heading row, and into column 1, the column whose
    // width Size changes.
    grid.Rows(2);
    grid.Cols(2);
    grid.FixedRows(1);
    grid.FixedCols(1);
    grid.TextMatrix(0, 1, "Plunge of the slip line");
    Size(3000);
  }
  // Every control width twips wide (the grid's column too).
  void Size(int width) {
    // Tops and heights are the same at every width and leave a gap between neighbours: the label
    // ends at 60 + 255 = 315 and the check box starts at 360. The overlap test relies on this, as
    // it expects a fresh Sample to have no controls over one another.
    label.Move(60, 60, width, 255);
    check.Move(60, 360, width, 255);
    option.Move(60, 660, width, 255);
    button.Move(60, 960, width, 330);
    frame.Move(60, 1380, width, 600);
    box.Move(60, 3060, width, 255);
    combo.Move(60, 3360, width, 315);
    notes.Move(60, 3720, width, 480);
    // The grid fills the gap between the frame, which ends at 1380 + 600 = 1980, and the box at
    // 3060. It keeps its 4500 twips whatever the width asked for, so only its column gets too
    // narrow for the heading.
    grid.Move(60, 2100, 4500, 900);
    grid.ColWidth(1, width);
  }
  // These members are initialised in this order, after the Form base that Add works on. A control
  // added to the list also needs a place in Size and, if it carries a caption, an entry in the
  // first test's expected list and count.
  forms::Label& label = Add<forms::Label>("lblProject");
  forms::CheckBox& check = Add<forms::CheckBox>("chkWeight");
  forms::OptionButton& option = Add<forms::OptionButton>("optTensor");
  forms::CommandButton& button = Add<forms::CommandButton>("cmdUncertainties");
  forms::Frame& frame = Add<forms::Frame>("fraTensor");
  forms::TextBox& box = Add<forms::TextBox>("txtAxis");
  forms::Grid& grid = Add<forms::Grid>("grdData");
  forms::ComboBox& combo = Add<forms::ComboBox>("cboMode");
  forms::TextBox& notes = Add<forms::TextBox>("txtNotes");
};

// Begins with a window without misfits, then spoils one thing at a time, so each expected misfit
// has a single cause. After every change the events are processed before Misfits is asked again.
TEST(CaptionCheck, FindsEveryKindOfCaptionThatIsTooWideAndPassesThoseThatFit) {
  QtBackend::InstallForms();
  Sample f;
  f.Show();
  QtBackend::Attach(f);
  QApplication::processEvents();
  // Without this clean start the misfits found below could not be put down to the change of width.
  EXPECT_EQ(Misfits(f), std::vector<std::string>{});

  // 40 pixels hold none of these captions; the check box's own square takes part of its room; a
  // box of several lines wraps its words but not one wider than itself.
  f.Size(600);
  // At 15 twips to the pixel, 600 twips give the 40 pixels named above.
  QApplication::processEvents();
  const std::vector<std::string> found = Misfits(f);
  std::string all;
  // The reports are joined into one text, so the search below depends neither on their order nor
  // on the rest of their wording.
  for (const std::string& m : found) all += m + "\n";
  // A report holds the control's name and then the caption in quotes as it is shown, so the
  // button's access key mark & is gone. The grid names its column, and the combo box is reported
  // once for each item that is too wide.
  for (const char* what : {"lblProject \"Project slip line on plane\"", "chkWeight \"Weighting\"",
                           "optTensor \"Stress tensor\"", "cmdUncertainties \"Uncertainties\"",
                           "fraTensor \"Stress tensor parameters\"", "grdData column 1 \"Plunge of the slip line\"",
                           "txtAxis \"Sigma 1: 00/000\"", "cboMode \"1 - Arithmetic (* weight)\"",
                           "cboMode \"2 - Square (* weight^2)\"", "txtNotes \"Orientation of the principal axes\""})
    EXPECT_NE(all.find(what), std::string::npos) << what << " not found in\n" << all;
  // The search alone would miss surplus reports. Nine controls give ten misfits because the combo
  // box has two items, so a control reported twice or a false alarm breaks the count.
  EXPECT_EQ(found.size(), 10u) << all;

  // A caption of two lines needs the height of two.
  f.Size(3000);
  // Each half is narrower than the whole caption that fitted at 3000 twips, so width cannot be the
  // cause. The label is 255 twips high, 17 pixels, while two lines of an 11 pixel font need at
  // least 22.
  f.label.Caption("Project slip\nline on plane");
  QApplication::processEvents();
  // An assertion that ends the test is needed here, because the next line reads element 0.
  ASSERT_EQ(Misfits(f).size(), 1u);
  EXPECT_NE(Misfits(f)[0].find("lblProject"), std::string::npos);

  // A window's title must leave room for the title bar's icon and buttons.
  f.label.Caption("Project slip line on plane");
  // The label has its one-line caption back, which leaves the title as the only thing that can be
  // too wide.
  f.Caption("Minor Index of the rejected data and of the data selected in the subsets");
  f.Move(0, 0, 6000, 4800);
  QApplication::processEvents();
  ASSERT_EQ(Misfits(f).size(), 1u);
  EXPECT_NE(Misfits(f)[0].find("window title"), std::string::npos) << Misfits(f)[0];
  // From 6000 to 9000 twips the window grows from 400 to 600 pixels, and the same title now fits.
  // The check thus depends on the window's width and not on the length of the text alone.
  f.Move(0, 0, 9000, 4800);
  QApplication::processEvents();
  EXPECT_EQ(Misfits(f), std::vector<std::string>{});
  // Brings back the misfit seen above, so that the exception has something to let through. The
  // window stays 9000 twips wide, otherwise the title would be reported as well.
  f.label.Caption("Project slip\nline on plane");
  QApplication::processEvents();

  // An exception lets one caption through, by form, name and index.
  const caption_fit::Exception allowed[] = {{"frmCaptionSample", "lblProject", -1, "two lines on purpose"}};
  EXPECT_EQ(Misfits(f, allowed), std::vector<std::string>{});
  f.UnloadForm();
}

// Uses the same window for the two checks of position. Both must be silent on the untouched layout
// before one control is pushed over the edge and another laid over its neighbour.
TEST(LayoutCheck, FindsControlsCutAtTheirContainersEdgeAndControlsOverOneAnother) {
  QtBackend::InstallForms();
  Sample f;
  f.Show();
  QtBackend::Attach(f);
  QApplication::processEvents();
  EXPECT_EQ(caption_fit::Unreachable(f), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Overlaps(f), std::vector<std::string>{});

  // A box half past the window's right edge, a check box laid over the label.
  f.box.Move(f.ScaleWidth() - 600, 3060, 3000, 255);
  // The check box now spans 120 to 375 and the label 60 to 315, so they share 195 twips, or 13
  // pixels. The option button starts at 660 and is not touched, which keeps the count at one pair.
  f.check.Move(60, 120, 3000, 255);
  QApplication::processEvents();
  const std::vector<std::string> cut = caption_fit::Unreachable(f);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NE(cut[0].find("txtAxis"), std::string::npos) << cut[0];
  const std::vector<std::string> over = caption_fit::Overlaps(f);
  ASSERT_EQ(over.size(), 1u);
  // The report names the label first and the exception below names the check box first, which is
  // how the test shows that the order in the table does not matter.
  EXPECT_NE(over[0].find("lblProject / chkWeight"), std::string::npos) << over[0];
  // A pair laid over each other on purpose passes, in either order.
  const caption_fit::OverlapException meant[] = {{"frmCaptionSample", "chkWeight", "lblProject", "on purpose"}};
  EXPECT_EQ(caption_fit::Overlaps(f, meant), std::vector<std::string>{});
  // A hidden control is out of the count.
  f.box.Visible(false);
  // The box still lies past the edge, so only its being hidden can empty the list.
  QApplication::processEvents();
  EXPECT_EQ(caption_fit::Unreachable(f), std::vector<std::string>{});
  f.UnloadForm();
}

// The widths measured in the other tests mean something only if the widgets really use the
// program's font, so this test looks at the font of a live widget.
TEST(CaptionCheck, TheDesignFontIsShownInTheProgramFontAtElevenPixels) {
  QtBackend::InstallForms();
  Sample f;
  f.Show();
  QtBackend::Attach(f);
  QApplication::processEvents();
  // Goes from the form to its view, from there to the view of the label, and then to the Qt widget
  // that draws it.
  QWidget* w = QtBackend::ViewOf(f)->ViewOf(f.label)->Widget();
  // QFontInfo tells which font Qt really uses, while QFont would only repeat the one asked for. If
  // the family could not be loaded, Qt would put another in its place and this line would fail.
  EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), QtApplication::kProgramFontFamily);
  EXPECT_EQ(QFontInfo(w->font()).pixelSize(), 11);
  // The application's default font is checked apart from the label's, since a widget can be given
  // a font of its own.
  EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), QtApplication::kProgramFontFamily);
  f.UnloadForm();
}

// ---- the program's windows --------------------------------------------------------------------

class CaptionsOfDialogs : public AppFixture {
 protected:
  // The setting is stored in the constructor, so it is in place before a test body builds its
  // first window.
  CaptionsOfDialogs() { Store("Startup", "OrvanePath", "/somewhere/"); }
};

TEST_F(CaptionsOfDialogs, EveryDialogAndTheMainFrameShowTheirCaptionsWhole) {
  QtBackend::InstallForms();
  // The frame is made first and unloaded last because the general options dialog is given a
  // pointer to it.
  auto frame = std::make_unique<frmMDIOrvane>();
  frame->LoadForm();
  struct Window {
    // Each row holds a function that makes the dialog, not the dialog itself, so a dialog exists
    // only during its own turn. The name serves the failure messages alone.
    const char* name;
    std::function<std::unique_ptr<forms::Form>()> make;
  };
  // A new dialog is covered only once it has a row here.
  const Window windows[] = {
      {"frmDialog_GeneralOptions", [&] { return std::make_unique<frmDialog_GeneralOptions>(frame.get()); }},
      {"frmDialog_About", [] { return std::make_unique<frmDialog_About>(); }},
      {"frmSplash", [] { return std::make_unique<frmSplash>(); }},
      {"frmDialog_DataGroupValidation", [] { return std::make_unique<frmDialog_DataGroupValidation>(); }},
      {"frmDialog_PitchUndefined", [] { return std::make_unique<frmDialog_PitchUndefined>(); }},
      {"frmDialog_DataFormatConversion", [] { return std::make_unique<frmDialog_DataFormatConversion>(); }},
      {"frmDialog_DataIdInitialize", [] { return std::make_unique<frmDialog_DataIdInitialize>(); }},
      {"frmDialog_NonComptaibleDataFormat", [] { return std::make_unique<frmDialog_NonComptaibleDataFormat>(); }},
      {"frmDialog_StereoOptions", [] { return std::make_unique<frmDialog_StereoOptions>(); }},
      {"frmDialog_StereoProperties", [] { return std::make_unique<frmDialog_StereoProperties>(); }},
      {"frmDialog_DiederOptimisationSeparation", [] { return std::make_unique<frmDialog_DiederOptimisationSeparation>(); }},
      {"frmDialog_FocalPlanes", [] { return std::make_unique<frmDialog_FocalPlanes>(); }},
      {"frmDialog_GraphicSize", [] { return std::make_unique<frmDialog_GraphicSize>(); }},
      {"frmDialog_GraphicProperties", [] { return std::make_unique<frmDialog_GraphicProperties>(); }},
      {"frmDialog_ProcessingGraphicOptions", [] { return std::make_unique<frmDialog_ProcessingGraphicOptions>(); }},
      {"frmDialog_InputTensorLabel", [] { return std::make_unique<frmDialog_InputTensorLabel>(); }},
      {"frmDialog_NodeEdition", [] { return std::make_unique<frmDialog_NodeEdition>(); }},
      {"frmDialog_ShearOptimisationSeparation", [] { return std::make_unique<frmDialog_ShearOptimisationSeparation>(); }},
      {"frmDialog_Uncertainties", [] { return std::make_unique<frmDialog_Uncertainties>(); }},
      {"frmDialog_RejectedData", [] { return std::make_unique<frmDialog_RejectedData>(); }},
      {"frmDialog_StatAssessIndexes", [] { return std::make_unique<frmDialog_StatAssessIndexes>(); }},
      {"frmDialog_ProcessingOptions", [] { return std::make_unique<frmDialog_ProcessingOptions>(); }},
      {"frmDialog_SubsetIndexChange", [] { return std::make_unique<frmDialog_SubsetIndexChange>(); }},
      {"frmDialog_SubsetIndexTransfer", [] { return std::make_unique<frmDialog_SubsetIndexTransfer>(); }},
      {"frmDialog_SubsetSelection", [] { return std::make_unique<frmDialog_SubsetSelection>(); }},
      {"frmDialog_CopyDataToClipboard", [] { return std::make_unique<frmDialog_CopyDataToClipboard>(); }},
      {"frmDialog_ResultComments", [] { return std::make_unique<frmDialog_ResultComments>(); }},
      {"frmDialog_Results", [] { return std::make_unique<frmDialog_Results>(); }},
      {"frmDialog_SeparateFSD", [] { return std::make_unique<frmDialog_SeparateFSD>(); }},
      {"frmDialog_SolutionManagement", [] { return std::make_unique<frmDialog_SolutionManagement>(); }},
      {"frmLoadTensor", [] { return std::make_unique<frmLoadTensor>(); }},
      {"frmDialog_DataDigitize", [] { return std::make_unique<frmDialog_DataDigitize>(); }},
      {"frmDialog_DataDigitize_DefaultValues", [] { return std::make_unique<frmDialog_DataDigitize_DefaultValues>(); }},
  };
  frame->Show();
  EXPECT_EQ(Check(*frame), std::vector<std::string>{}) << "frmMDIOrvane";
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<forms::Form> f = w.make();
    // A dialog that throws while loading ends the whole test, as there would be nothing to
    // measure.
    ASSERT_NO_THROW(f->LoadForm());
    EXPECT_EQ(Check(*f), std::vector<std::string>{});
    // Every page of a tabbed dialog.
    for (forms::Control* c : f->Controls())
      if (auto* tabs = dynamic_cast<forms::TabStrip*>(c))
        for (int t = 0; t < tabs->Tabs(); ++t) {
          // Page 0 is selected as well, since a dialog may open on another page. The view is
          // already attached, so Faults is enough after the events have run.
          tabs->Tab(t);
          QApplication::processEvents();
          EXPECT_EQ(Faults(*f), std::vector<std::string>{}) << "page " << t;
        }
    f->UnloadForm();
  }
  frame->UnloadForm();
}

// The data group question with the longest texts the compilation writes into it.
TEST_F(CaptionsOfDialogs, TheDataGroupValidationShowsItsLongestTextsWhole) {
  // The captions are written after LoadForm, so that nothing set during loading can replace them,
  // and before Check measures them.
  QtBackend::InstallForms();
  frmDialog_DataGroupValidation dlg;
  dlg.LoadForm();
  // The two escapes are the UTF-8 bytes of the degree sign. The literal is split after them
  // because a hex escape takes in every hex digit that follows, and the 10000 would be read as
  // part of it.
  dlg.Caption("Data Group validation: Data n\xc2\xb0" "10000");
  dlg.Frame1.Caption("Data ID: F10000");
  dlg.lblData(0).Caption("Focal mechanism (movement plane, slip line, slip sense)");
  dlg.lblData(2).Caption("Fault plane: 85/359  -  Slip line: 85/359");
  dlg.lblData(3).Caption("Angle fault plane - slip line: 19.9\xc2\xb0  (> 10\xc2\xb0: correction necessary !)");
  dlg.lblData(4).Caption("New Slip line: 85/359");
  dlg.cmdOK.Caption("Project slip line on plane");
  dlg.Show();
  EXPECT_EQ(Check(dlg), std::vector<std::string>{});
  dlg.UnloadForm();
}

class CaptionsOfWorksheets : public datasheet_test::SampleProcessingWindow {};

TEST_F(CaptionsOfWorksheets, BothWorksheetsOnTheSampleShowTheirCaptionsWholeOnEveryTab) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  // A fatal failure inside OpenSampleInProcessing returns only from that function, so it must be
  // looked for here before ws and ps are used.
  ASSERT_FALSE(HasFatalFailure());
  // At their design sizes (the sweep of the screen sizes people use is a journey's).
  QtBackend::Attach(*ws);
  QtBackend::Attach(*ps);
  QApplication::processEvents();
  // Both worksheets are checked for captions alone. Faults, which adds controls out of reach and
  // overlaps, is not used on them.
  EXPECT_EQ(Misfits(*ws, kExceptions), std::vector<std::string>{}) << "data worksheet";
  EXPECT_EQ(Misfits(*ps, kExceptions), std::vector<std::string>{}) << "processing worksheet";
  // The loop starts at tab 1, as the page shown on opening has been measured by the line above.
  auto& tabs = ps->Ctl<forms::TabStrip>("sstProcessing");
  for (int t = 1; t < tabs.Tabs(); ++t) {
    SCOPED_TRACE("tab " + std::to_string(t));
    // Selects the tab as a user's click does, so the page is measured after the worksheet has
    // answered the click.
    tabs.UserSelectTab(t);
    QApplication::processEvents();
    EXPECT_EQ(Misfits(*ps, kExceptions), std::vector<std::string>{});
  }
}

}  // namespace
