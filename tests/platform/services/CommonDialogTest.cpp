// The shared common dialog keeps what a use leaves in it; the input box service and its fake.
#include <gtest/gtest.h>

#include "platform/forms/RuntimeError.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeInputBox.h"
#include "platform/services/FakePrinter.h"
#include "platform/services/Services.h"

namespace {
// Runs f and gives back the number of a forms::RuntimeError it throws, or 0 when it returns
// normally. An exception of another type is not caught here and fails the calling test.
int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const forms::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}
}  // namespace

// One CommonDialog is used five times in a row here, so each step starts from what the step before
// left in it. The order of the blocks matters.
TEST(CommonDialog, FileNameFilterIndexAndFlagsStayForTheNextUse) {
  FakeFileDialog files;
  ScopedService<FileDialog> g(files);
  CommonDialog cdl;
  cdl.Filter("Orvane (*.ovx)|*.ovx|Text (*.txt)|*.txt|All files (*.*)|*.*");
  cdl.Flags(vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly);
  cdl.DialogTitle("Open");
  cdl.InitDir("/data/");
  // The 2 stands for the filter the user picked. It must come back through FilterIndex, and the
  // next use must then ask with it.
  files.Choose("/data/site.txt", 2);
  ASSERT_TRUE(cdl.ShowOpen());
  EXPECT_EQ(cdl.FileName(), "/data/site.txt");
  EXPECT_EQ(cdl.FileTitle(), "site.txt");
  EXPECT_EQ(cdl.FilterIndex(), 2);
  EXPECT_TRUE(files.Last().request.fileMustExist);
  EXPECT_FALSE(files.Last().request.multiSelect);
  EXPECT_EQ(files.Last().request.filterIndex, 1);  // never set: the first filter

  // The next use sets only its title: file name, filter and index are the ones left.
  cdl.DialogTitle("Appending Orvane file to existing data");
  files.Cancel();
  EXPECT_FALSE(cdl.ShowOpen());
  const FileDialogRequest& r = files.Last().request;
  EXPECT_EQ(r.title, "Appending Orvane file to existing data");
  EXPECT_EQ(r.fileName, "/data/site.txt");
  EXPECT_EQ(r.filterIndex, 2);
  EXPECT_EQ(r.initDir, "/data/");
  // The cancelled ShowOpen returned false, yet the path of the first choice is still there.
  EXPECT_EQ(cdl.FileName(), "/data/site.txt");  // a cancel changes nothing

  // Flags decide the save dialog's overwrite prompt and the open dialog's multi-selection.
  files.Choose("/data/out.ovx");
  ASSERT_TRUE(cdl.ShowSave());
  // The flags are still the two set at the top, neither of which asks for an overwrite prompt.
  EXPECT_FALSE(files.Last().request.overwritePrompt);
  cdl.Flags(vb::cdlOFNOverwritePrompt);
  files.Choose("/data/out2.ovx");
  cdl.ShowSave();
  EXPECT_TRUE(files.Last().request.overwritePrompt);
  cdl.Flags(vb::cdlOFNAllowMultiselect);
  files.ChooseMany({"/d/a.ovx", "/d/b.ovx"});
  ASSERT_TRUE(cdl.ShowOpen());
  // With several files chosen, FileName gives the first one and FileNames the whole list in the
  // order chosen.
  EXPECT_EQ(cdl.FileName(), "/d/a.ovx");
  EXPECT_EQ(cdl.FileNames(), (std::vector<std::string>{"/d/a.ovx", "/d/b.ovx"}));
}

// With CancelError off a cancelled dialog returns false, and with it on the same cancel raises
// RuntimeError::kCancel. Each of the four dialogs is tried both ways.
TEST(CommonDialog, CancelErrorTurnsEveryCancelIntoError32755) {
  FakeFileDialog files;
  FakePrinter printer;
  FakeColorDialog colors;
  ScopedService<FileDialog> g1(files);
  ScopedService<Printer> g2(printer);
  ScopedService<ColorDialog> g3(colors);
  CommonDialog cdl;
  cdl.FileName("/keep.ovx");
  // The printer setup has to be told to cancel. The file and colour fakes cancel by themselves
  // when no choice is scripted.
  printer.SetupAnswer(false);
  // The lambdas hold cdl by reference, so the CancelError set inside the loop applies to the call
  // that follows it.
  const std::vector<std::function<bool()>> shows = {[&] { return cdl.ShowOpen(); }, [&] { return cdl.ShowSave(); },
                                                    [&] { return cdl.ShowPrinter(); }, [&] { return cdl.ShowColor(); }};
  for (size_t i = 0; i < shows.size(); ++i) {
    SCOPED_TRACE(i);
    cdl.CancelError(false);
    // Two checks in one: the inner one wants false from the dialog, the outer one wants no error
    // raised on the way.
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(shows[i]()); }), 0);
    cdl.CancelError(true);
    EXPECT_EQ(ErrorOf([&] { shows[i](); }), forms::RuntimeError::kCancel);
  }
  // Open and save were each cancelled twice by now, with and without the error, and the name set
  // before the loop is still in place.
  EXPECT_EQ(cdl.FileName(), "/keep.ovx");
  colors.Choose(0x00FF00);
  // CancelError is still on from the last round, so this also shows that a made choice raises
  // nothing.
  ASSERT_TRUE(cdl.ShowColor());
  EXPECT_EQ(cdl.Color(), 0x00FF00);
}

TEST(InputBoxService, AnswersFromTheScriptAndCancelsWithoutOne) {
  FakeInputBox box;
  {
    // The guard's block is shorter than the life of box, so the fake can still be asked for its
    // count after it has been uninstalled.
    ScopedService<InputBox> g(box);
    box.Answer("3");
    EXPECT_EQ(Services::InputBox("Number of rows to inserted", "Inserting Data Rows", "1"), "3");
    // The only scripted answer, "3", went to the call before, so this one is cancelled and gives
    // an empty text.
    EXPECT_EQ(Services::InputBox("Enter a valid data format (from 11 to 44)", "Define new data format"), "");
    ASSERT_EQ(box.Count(), 2);
    EXPECT_EQ(box.Calls()[0].title, "Inserting Data Rows");
    EXPECT_EQ(box.Calls()[0].defaultText, "1");
    EXPECT_EQ(box.Calls()[1].prompt, "Enter a valid data format (from 11 to 44)");
  }
  EXPECT_EQ(Services::InputBox("nobody answers"), "");  // the quiet fallback cancels
  // Still 2: the third question went to the fallback and never reached the fake.
  EXPECT_EQ(box.Count(), 2);
}

// The open and the save dialog are asked with the same settings and take a choice in alike; only
// the open dialog keeps more than one file (where the flags allow it).
TEST(CommonDialog, OpenAndSaveAskWithTheSameSettingsAndTakeTheChoiceAlike) {
  // One row per dialog: show calls it, and kept lists the files FileNames must hold after two were
  // chosen.
  struct Case {
    const char* what;
    std::function<bool(CommonDialog&)> show;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"open", [](CommonDialog& c) { return c.ShowOpen(); }, {"/d/a.ovx", "/d/b.ovx"}},
      {"save", [](CommonDialog& c) { return c.ShowSave(); }, {"/d/a.ovx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fake and the dialog are made anew for each row, as settings left by the open dialog
    // would otherwise reach the save dialog and hide a missing one.
    FakeFileDialog files;
    ScopedService<FileDialog> g(files);
    CommonDialog cdl;
    cdl.DialogTitle("Title");
    cdl.Filter("A (*.a)|*.a|B (*.b)|*.b|C (*.c)|*.c");
    cdl.FilterIndex(3);
    cdl.FileName("/d/start.a");
    cdl.InitDir("/d/");
    cdl.DefaultExt("a");
    // Set for both rows, so the single file kept by the save dialog comes from the kind of dialog
    // and not from the flags.
    cdl.Flags(vb::cdlOFNAllowMultiselect);
    files.ChooseMany({"/d/a.ovx", "/d/b.ovx"});
    ASSERT_TRUE(c.show(cdl));
    const FileDialogRequest& r = files.Last().request;
    EXPECT_EQ(r.title, "Title");
    EXPECT_EQ(r.filter, "A (*.a)|*.a|B (*.b)|*.b|C (*.c)|*.c");
    EXPECT_EQ(r.filterIndex, 3);
    // The request carries the name set before the dialog was shown, while FileName below already
    // gives the chosen one.
    EXPECT_EQ(r.fileName, "/d/start.a");
    EXPECT_EQ(r.initDir, "/d/");
    EXPECT_EQ(r.defaultExt, "a");
    EXPECT_EQ(cdl.FileName(), "/d/a.ovx");
    EXPECT_EQ(cdl.FileNames(), c.kept);
    // A cancel keeps the choice.
    files.Cancel();
    EXPECT_FALSE(c.show(cdl));
    EXPECT_EQ(cdl.FileName(), "/d/a.ovx");
    EXPECT_EQ(cdl.FileNames(), c.kept);
  }
}
