/*
 * Checks the message box and file filter rules, the replace question, the settings store, the
 * hourglass and the fake services. Most tests install a fake with ScopedService, call through
 * Services as program code would, and then read what the fake recorded; others call the fake
 * directly. Answers are scripted before the call that uses them. A fake is declared before its
 * guard, so it is destroyed after the guard has put the former service back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/FakeBeep.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeClock.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeCursor.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakePrinter.h"
#include "platform/services/Hourglass.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"

namespace {

// The default answer follows the vbDefaultButton bits, and a number past the last button falls
// back to the first: vbYesNo with vbDefaultButton3 gives Yes. The escape answer is Cancel where
// the box has that button, otherwise it equals the default. So vbYesNoCancel with vbDefaultButton2
// gives No and Cancel, but vbYesNo with vbDefaultButton2 gives No twice.
TEST(MessageBoxStyles, DefaultAndEscapeAnswers) {
  struct Case {
    int style;
    int defaultAnswer;
    int escapeAnswer;
  };
  const Case cases[] = {
      {vb::vbOKOnly, vb::vbOK, vb::vbOK},
      {vb::vbOKCancel | vb::vbQuestion, vb::vbOK, vb::vbCancel},
      {vb::vbOKCancel | vb::vbDefaultButton2, vb::vbCancel, vb::vbCancel},
      {vb::vbAbortRetryIgnore | vb::vbDefaultButton3, vb::vbIgnore, vb::vbIgnore},
      {vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2, vb::vbNo, vb::vbCancel},
      {vb::vbYesNo | vb::vbCritical, vb::vbYes, vb::vbYes},
      {vb::vbYesNo | vb::vbDefaultButton2, vb::vbNo, vb::vbNo},
      {vb::vbYesNo | vb::vbDefaultButton3, vb::vbYes, vb::vbYes},  // no third button
      {vb::vbRetryCancel | vb::vbInformation, vb::vbRetry, vb::vbCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(vb::DefaultAnswer(c.style), c.defaultAnswer);
    EXPECT_EQ(vb::EscapeAnswer(c.style), c.escapeAnswer);
  }
  EXPECT_EQ(vb::ButtonsOf(vb::vbYesNoCancel).count, 3);
}

TEST(FakeMessageBox, RecordsCallsAndAnswersFromTheScript) {
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  // Answers are used up in this order, one for each box shown.
  box.Script({vb::vbNo, vb::vbCancel});
  EXPECT_EQ(Services::MsgBox("Save changes?", vb::vbYesNoCancel, "Closing"), vb::vbNo);
  EXPECT_EQ(Services::MsgBox("Again?", vb::vbYesNoCancel), vb::vbCancel);
  // Script exhausted: the default button answers.
  EXPECT_EQ(Services::MsgBox("Done", vb::vbYesNo | vb::vbDefaultButton2), vb::vbNo);
  ASSERT_EQ(box.Count(), 3);
  EXPECT_EQ(box.Calls()[0].prompt, "Save changes?");
  EXPECT_EQ(box.Calls()[0].title, "Closing");
  EXPECT_EQ(box.Last().style, vb::vbYesNo | vb::vbDefaultButton2);
  // Both scripted answers were among the buttons of their boxes, and an answer taken from the
  // default button does not count as a mismatch.
  EXPECT_FALSE(box.ScriptMismatch());
  // A responder answers after the script.
  box.Responder([](const FakeMessageBox::Call& c) {
    return c.prompt == "retry?" ? vb::vbRetry : vb::vbCancel;
  });
  // The script is empty at this point, so the responder decides. A scripted answer would have come
  // first.
  EXPECT_EQ(box.Show("retry?", vb::vbRetryCancel), vb::vbRetry);
  // An answer the buttons do not offer marks the script wrong.
  box.Answer(vb::vbYes);
  // The scripted Yes is not a button of an OK-only box.
  box.Show("ok", vb::vbOKOnly);
  EXPECT_TRUE(box.ScriptMismatch());
}

TEST(FileFilters, ParsedFromTheBarSeparatedForm) {
  const auto f = FileDialog::ParseFilter(
      "Data files (*.ovx)|*.ovx|Excel (*.xlsx;*.xls)|*.xlsx; *.xls|All files (*.*)|*.*|");
  // The bar at the end does not start a fourth filter.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].description, "Data files (*.ovx)");
  EXPECT_EQ(f[0].patterns, std::vector<std::string>{"*.ovx"});
  // Patterns are split at the semicolon and the blank after it is dropped, so "*.xlsx; *.xls"
  // gives two clean patterns.
  EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.xlsx", "*.xls"}));
  EXPECT_EQ(f[2].patterns, std::vector<std::string>{"*.*"});
  // Without the trailing bar, and a description without its pattern.
  const auto g = FileDialog::ParseFilter("Text|*.txt|Odd");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[1].description, "Odd");
  // A description without a pattern accepts all files.
  EXPECT_EQ(g[1].patterns, std::vector<std::string>{"*.*"});
  EXPECT_TRUE(FileDialog::ParseFilter("").empty());
}

TEST(FileFilters, MatchingAndDefaultExtension) {
  const std::string filter = "BMP|*.bmp|EPS|*.eps|SVG|*.svg|All|*.*";
  struct Case {
    int index;
    const char* ext;
  };
  // The index counts from 1, so 3 is the SVG filter. Index 4 has the pattern *.* and therefore no
  // extension of its own, and 0 and 5 lie outside the list of four; all three give an empty text.
  for (const Case& c : {Case{1, "bmp"}, Case{3, "svg"}, Case{4, ""}, Case{0, ""}, Case{5, ""}})
    EXPECT_EQ(FileDialog::ExtensionOf(filter, c.index), c.ext) << c.index;
  const auto f = FileDialog::ParseFilter("Data|*.ovx;*.txt|Any|*.*");
  // Case is ignored, and the folder part of the path does not disturb the match.
  EXPECT_TRUE(FileDialog::MatchesFilter("/home/u/site.OVX", f[0]));
  EXPECT_TRUE(FileDialog::MatchesFilter("a.txt", f[0]));
  // The pattern must fit the end of the name; .ovx in the middle is not enough.
  EXPECT_FALSE(FileDialog::MatchesFilter("a.ovx.bak", f[0]));
  // The pattern *.* also takes a name without a dot.
  EXPECT_TRUE(FileDialog::MatchesFilter("noext", f[1]));
}

// The question before a command writes files of its own naming: asked once, naming the files
// that exist (a name given twice counts once); a folder where a file is to go is said once and
// nothing is to be written, whatever else exists.
TEST(ConfirmReplacing, AsksAboutExistingFilesAndRefusesAFolderInTheWay) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "confirm_replacing";
  // Clears what an interrupted run may have left, since the cases depend on exactly which files
  // exist.
  std::filesystem::remove_all(dir);
  // A folder named like a bitmap file. Creating it also creates the parent folder that the two
  // files below need.
  std::filesystem::create_directories(dir / "folder.bmp");
  const std::string a = (dir / "a.bmp").string(), b = (dir / "b.bmp").string(), none = (dir / "none.bmp").string();
  const std::string folder = (dir / "folder.bmp").string();
  // The temporary stream is closed at the end of the statement, so the file is on disk before the
  // first case runs.
  std::ofstream(a) << "a";
  std::ofstream(b) << "b";
  struct Case {
    const char* what;
    std::vector<std::string> paths;
    int answer;                     // the answer scripted for a question
    bool result;
    std::vector<std::string> named;  // the paths the one message names
    int style;                      // its buttons
  };
  const Case cases[] = {
      {"none exists", {none}, vb::vbYes, true, {}, 0},
      {"one exists, Yes", {none, a, a}, vb::vbYes, true, {a}, vb::vbYesNo},
      {"two exist, No", {a, none, b}, vb::vbNo, false, {a, b}, vb::vbYesNo},
      {"a folder in the way", {a, folder, b}, vb::vbYes, false, {folder}, vb::vbOKOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    // An answer is scripted even where no question is expected; the count of 0 below proves that
    // none was asked.
    box.Answer(c.answer);
    EXPECT_EQ(ConfirmReplacing(c.paths, "Export"), c.result);
    if (c.named.empty()) {
      EXPECT_EQ(box.Count(), 0);
      continue;
    }
    // One message for the whole list, also in the row that gives the same path twice and in the
    // row with two existing files.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().title, "Export");
    // The low four bits of a message box style select its buttons. The mask drops the icon and
    // default button bits, which this test leaves open.
    EXPECT_EQ(box.Last().style & 0xF, c.style);
    for (const std::string& n : c.named) EXPECT_NE(box.Last().prompt.find(n), std::string::npos) << box.Last().prompt;
    // Only the folder row has an OK-only box. Its message names the folder alone and says that
    // nothing was written, although a and b exist too.
    if (c.style == vb::vbOKOnly) {
      EXPECT_EQ(box.Last().prompt.find(a), std::string::npos) << "a file asked about beside the folder";
      EXPECT_NE(box.Last().prompt.find("Nothing was written"), std::string::npos) << box.Last().prompt;
    }
  }
  // Asking changes nothing on disk.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::filesystem::remove_all(dir);
}

TEST(FakeFileDialog, CancelsUnlessScriptedAndKeepsTheFilterIndex) {
  FakeFileDialog dlg;
  ScopedService<FileDialog> guard(dlg);
  FileDialogRequest req;
  req.filter = "A|*.a|B|*.b";
  req.filterIndex = 2;
  // Nothing is scripted yet, so the dialog cancels and fileName() of the empty result is an empty
  // text.
  FileDialogResult r = Services::fileDialog().ShowOpen(req);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.fileName(), "");
  dlg.Choose("/d/x.b");
  r = Services::fileDialog().ShowSave(req);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.fileName(), "/d/x.b");
  // Choose was given no index, so the result keeps the 2 of the request. The next choice passes 1
  // and overrides it.
  EXPECT_EQ(r.filterIndex, 2);
  dlg.ChooseMany({"/d/1.a", "/d/2.a"}, 1);
  r = dlg.ShowOpen(req);  // not multi-select: one file only
  EXPECT_EQ(r.files.size(), 1u);
  EXPECT_EQ(r.filterIndex, 1);
  req.multiSelect = true;
  dlg.ChooseMany({"/d/1.a", "/d/2.a"});
  EXPECT_EQ(dlg.ShowOpen(req).files.size(), 2u);
  dlg.Choose("/d");
  EXPECT_EQ(dlg.ShowFolder("Pick", "/home").fileName(), "/d");
  // Three open calls, one save and one folder call; the cancelled first one is recorded as well.
  ASSERT_EQ(dlg.Count(), 5);
  EXPECT_EQ(dlg.Calls()[1].kind, FakeFileDialog::Kind::Save);
  EXPECT_EQ(dlg.Last().kind, FakeFileDialog::Kind::Folder);
  // The start folder passed to ShowFolder is recorded in the initDir of the request.
  EXPECT_EQ(dlg.Last().request.initDir, "/home");
}

TEST(MemorySettingsStore, KeysAndSectionsIgnoreCase) {
  MemorySettingsStore s;
  EXPECT_EQ(s.GetSetting("Orvane", "Startup", "Filename", "none"), "none");
  s.SaveSetting("Orvane", "Startup", "FileName", "a.ovx");
  EXPECT_EQ(s.GetSetting("orvane", "STARTUP", "filename", "none"), "a.ovx");
  s.SaveSetting("Orvane", "startup", "FILENAME", "b.ovx");  // same key, overwritten
  s.SaveSetting("Orvane", "Startup", "DefaultDataPath", "/data");
  s.SaveSetting("Orvane", "RecentFile", "File1", "x");
  const auto all = s.GetAllSettings("Orvane", "startup");
  // Three saves under Startup leave two entries, because the second one overwrote FileName.
  ASSERT_EQ(all.size(), 2u);
  // The entry keeps the spelling of its first save and takes the value of the last.
  EXPECT_EQ(all[0], (std::pair<std::string, std::string>{"FileName", "b.ovx"}));
  s.DeleteSetting("Orvane", "STARTUP", "defaultdatapath");
  EXPECT_EQ(s.GetSetting("Orvane", "Startup", "DefaultDataPath", "-"), "-");
  // Without a key the whole section goes, while RecentFile of the same program stays.
  s.DeleteSetting("Orvane", "Startup");
  EXPECT_TRUE(s.GetAllSettings("Orvane", "Startup").empty());
  EXPECT_EQ(s.GetSetting("Orvane", "RecentFile", "File1"), "x");
  // Each logged write has the form program/section/key=value, and the later overwrite leaves the
  // first entry as it was.
  EXPECT_EQ(s.Writes().front(), "Orvane/Startup/FileName=a.ovx");
}

TEST(Services, FallbacksAskNobodyAndInstallationsNest) {
  // Nothing installed: the default button answers, dialogs cancel, printing fails.
  EXPECT_EQ(Services::MsgBox("?", vb::vbYesNo | vb::vbDefaultButton2), vb::vbNo);
  EXPECT_TRUE(Services::fileDialog().ShowOpen({}).cancelled);
  EXPECT_FALSE(Services::colorDialog().Show(0).has_value());
  auto pic = CreatePicture(4, 4);
  EXPECT_FALSE(Services::printer().PrintPicture(*pic));
  // No clock is installed yet, so this is the fallback's current time.
  const DateTime now = Services::clock().Now();
  EXPECT_GE(now.year, 2024);

  FakeClock outer({2024, 3, 5, 10, 20, 30});
  {
    ScopedService<Clock> g1(outer);
    EXPECT_EQ(Services::clock().Now().minute, 20);
    // Timer gives the seconds since midnight: 36000 + 1200 + 30 = 37230 for 10:20:30.
    EXPECT_DOUBLE_EQ(Services::clock().Timer(), 10 * 3600 + 20 * 60 + 30);
    FakeClock inner({1999, 12, 31, 23, 59, 59});
    {
      ScopedService<Clock> g2(inner);
      EXPECT_EQ(Services::clock().Now().year, 1999);
    }
    // Ending the inner guard brings back the clock installed before it, not the fallback. The
    // addresses are compared to be sure it is the same object.
    EXPECT_EQ(&Services::clock(), &outer);
  }
  EXPECT_NE(&Services::clock(), &outer);
}

TEST(Services, HourglassNestsAndEndsOnEveryPath) {
  FakeCursor cursor;
  ScopedService<Cursor> guard(cursor);
  {
    Hourglass a;
    EXPECT_TRUE(cursor.Busy());
    {
      Hourglass b;
      EXPECT_EQ(cursor.Depth(), 2);
    }
    // The inner hourglass has ended, but the outer one still holds the cursor busy.
    EXPECT_TRUE(cursor.Busy());
  }
  EXPECT_FALSE(cursor.Busy());
  try {
    Hourglass c;
    // Leaving the block by an exception destroys c during unwinding, and that must end the busy
    // state.
    throw 1;
  } catch (int) {
  }
  EXPECT_FALSE(cursor.Busy());
  // A period runs from idle to idle: a with b nested inside it counts as one, c as the second.
  EXPECT_EQ(cursor.Periods(), 2);
}

TEST(FakeClipboard, TextImageAndBusy) {
  FakeClipboard clip;
  ScopedService<Clipboard> guard(clip);
  Clipboard& c = Services::clipboard();
  EXPECT_FALSE(c.HasText());
  // The next two attempts fail and the third succeeds, which makes the 3 attempts counted below.
  clip.BusyFor(2);
  EXPECT_FALSE(c.SetText("a"));
  EXPECT_FALSE(c.SetText("a"));
  EXPECT_TRUE(c.SetText("a\tb"));
  EXPECT_EQ(c.GetText(), "a\tb");
  EXPECT_EQ(clip.Attempts(), 3);
  auto pic = CreatePicture(5, 4);
  // Pixel units make PSet(2, 2) colour the very pixel that Point(2, 2) reads back later.
  pic->ScaleMode(vb::vbPixels);
  pic->PSet(2, 2, vb::vbRed);
  EXPECT_TRUE(c.SetImage(*pic));
  EXPECT_FALSE(c.HasText());  // putting an image replaces the text
  // The source is cleared after the copy. The red point found below shows that the clipboard holds
  // a picture of its own.
  pic->Cls();
  auto back = c.GetImage();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 5);
  EXPECT_EQ(back->Point(2, 2), vb::vbRed);
  c.Clear();
  EXPECT_EQ(c.GetImage(), nullptr);
}

TEST(FakeDevices, PrinterColourDialogAndBeepRecord) {
  FakePrinter printer;
  auto pic = CreatePicture(30, 20);
  printer.OutputFileName("/tmp/out.pdf");
  EXPECT_TRUE(printer.PrintPicture(*pic));
  printer.Fail(true);
  EXPECT_FALSE(printer.PrintPicture(*pic));
  // The failed second print left no job behind.
  ASSERT_EQ(printer.Jobs().size(), 1u);
  EXPECT_EQ(printer.Jobs()[0].width, 30);
  EXPECT_EQ(printer.Jobs()[0].pdfPath, "/tmp/out.pdf");
  forms::Form form("frmOrvaneDataSheet");
  // Fail is still on and holds for forms as well as for pictures.
  EXPECT_FALSE(printer.PrintForm(form));
  printer.Fail(false);
  printer.OutputFileName("");
  EXPECT_TRUE(printer.PrintForm(form));
  EXPECT_EQ(printer.Jobs().back().formName, "frmOrvaneDataSheet");
  // Clearing the output file name takes effect on the next job; the first job kept its own path.
  EXPECT_EQ(printer.Jobs().back().pdfPath, "");
  printer.Fail(true);
  printer.SetupAnswer(false);
  EXPECT_FALSE(printer.ShowPrinter());

  FakeColorDialog colors;
  colors.Choose(0x123456);
  colors.Cancel();
  // Choose and Cancel are queued and used in order: the first Show gets the colour, the second
  // gets no value.
  EXPECT_EQ(colors.Show(1), 0x123456);
  EXPECT_FALSE(colors.Show(2).has_value());
  // The argument of each Show is recorded, also for the cancelled one.
  EXPECT_EQ(colors.Calls(), (std::vector<int>{1, 2}));

  FakeBeep beep;
  ScopedService<Beep> guard(beep);
  Services::beep().Sound();
  EXPECT_EQ(beep.Count(), 1);
}

}  // namespace
