// Text boxes as users edit them (keyboard selection, clipboard keys, the box's own undo) and
// scroll bars dragged by their thumb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {

// One key stroke of a sequence: a key code with its Shift argument, or a character typed.
struct Stroke {
  // A code of 0 marks a typed character; Press chooses the call by it.
  int code = 0, shift = 0, ascii = 0;
};
Stroke K(int code, int shift = 0) { return {code, shift, 0}; }
Stroke C(int ascii) { return {0, 0, ascii}; }
// Shortens the case table below, where most strokes are shifted arrows.
const int S = vbShiftMask;

struct BoxForm : Form {
  TextBox& txt = Add<TextBox>("txt");
  int changes = 0;
  BoxForm() : Form("frmBox") {
    txt.Change = [this] { ++changes; };
    Show();
  }
  // Unloads in the destructor body, while the counter that the Change handler writes to is still
  // alive.
  ~BoxForm() override { UnloadForm(); }
  // Sends key codes through UserKey and plain characters through UserKeyPress. Control characters
  // take the second way: Ctrl+A is 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24 and Backspace 8.
  void Press(const std::vector<Stroke>& keys) {
    for (const Stroke& k : keys) {
      if (k.code)
        txt.UserKey(k.code, k.shift, k.ascii);
      else
        txt.UserKeyPress(k.ascii);
    }
  }
};

}  // namespace

TEST(TextBoxKeys, SelectionFollowsShiftArrowsHomeEndAndCtrlA) {
  struct Case {
    const char* what;
    int caret;
    std::vector<Stroke> keys;
    // The start is the lower end whichever way the selection grew: three Shift+Left from 6 give
    // start 3, length 3.
    int selStart, selLength;
    std::string text;  // after the keys
  };
  // The anchor stays put while Shift is held. From caret 2, Shift+Right selects 2 to 3, the first
  // Shift+Left empties the selection and the second selects 1 to 2, hence start 1, length 1.
  // Shift+Home then Shift+End from 2 likewise ends at 2 to 6.
  const std::vector<Case> cases = {
      {"Shift+Right twice", 1, {K(vbKeyRight, S), K(vbKeyRight, S)}, 1, 2, "abcdef"},
      {"Shift+Left from the end", 6, {K(vbKeyLeft, S), K(vbKeyLeft, S), K(vbKeyLeft, S)}, 3, 3, "abcdef"},
      {"Shift+Left then Shift+Right shrinks", 4, {K(vbKeyLeft, S), K(vbKeyLeft, S), K(vbKeyRight, S)}, 3, 1, "abcdef"},
      {"back over the anchor", 2, {K(vbKeyRight, S), K(vbKeyLeft, S), K(vbKeyLeft, S)}, 1, 1, "abcdef"},
      {"Shift+Home", 4, {K(vbKeyHome, S)}, 0, 4, "abcdef"},
      {"Shift+End", 2, {K(vbKeyEnd, S)}, 2, 4, "abcdef"},
      {"Shift+Home then Shift+End", 2, {K(vbKeyHome, S), K(vbKeyEnd, S)}, 2, 4, "abcdef"},
      {"Ctrl+A", 3, {C(1)}, 0, 6, "abcdef"},
      {"Left collapses to the start", 1, {K(vbKeyRight, S), K(vbKeyRight, S), K(vbKeyLeft)}, 1, 0, "abcdef"},
      {"Right collapses to the end", 1, {K(vbKeyRight, S), K(vbKeyRight, S), K(vbKeyRight)}, 3, 0, "abcdef"},
      {"typing replaces the selection", 1, {K(vbKeyRight, S), K(vbKeyRight, S), C('X')}, 2, 0, "aXdef"},
      {"Backspace removes the selection", 0, {K(vbKeyEnd, S), C(8)}, 0, 0, ""},
      {"Delete removes the selection", 5, {K(vbKeyHome, S), K(vbKeyDelete)}, 0, 0, "f"},
      {"Shift+Left at the start stays", 0, {K(vbKeyLeft, S)}, 0, 0, "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxForm f;
    f.txt.Text("abcdef");
    f.txt.SelStart(c.caret);
    f.Press(c.keys);
    EXPECT_EQ(f.txt.Text(), c.text);
    EXPECT_EQ(f.txt.SelStart(), c.selStart);
    EXPECT_EQ(f.txt.SelLength(), c.selLength);
  }
}

TEST(TextBoxKeys, ClipboardKeysCopyCutAndPasteOverTheSelection) {
  // Setting empty hooks first is how the current ones are obtained, so that they can be put back
  // at the end.
  TextBox::ClipboardHooks saved = TextBox::SetClipboard({});
  std::string clip;
  // Both hooks refer to the local clip, so they must be replaced before this test returns.
  TextBox::SetClipboard({[&] { return clip; }, [&](const std::string& t) { clip = t; }});
  BoxForm f;
  f.txt.Text("12,5;7");
  f.txt.UserSelect(0, 4);
  f.Press({C(3)});  // Ctrl+C
  EXPECT_EQ(clip, "12,5");
  EXPECT_EQ(f.txt.Text(), "12,5;7");
  // The arguments are the anchor and the moving end, not a start and a length: from 6 back to 5
  // covers the character at index 5.
  f.txt.UserSelect(6, 5);  // a mouse drag leftwards selects "7"
  EXPECT_EQ(f.txt.SelText(), "7");
  f.Press({C(22)});  // Ctrl+V over "7"
  EXPECT_EQ(f.txt.Text(), "12,5;12,5");
  // The paste starts at 5 and is four characters long, so the caret ends at 9.
  EXPECT_EQ(f.txt.SelStart(), 9);
  f.txt.UserSelect(0, 3);
  f.Press({C(24)});  // Ctrl+X
  EXPECT_EQ(clip, "12,");
  EXPECT_EQ(f.txt.Text(), "5;12,5");
  clip = "a\r\nb";  // a single-line box takes the first line
  f.txt.UserSelect(0, 0);
  f.Press({C(22)});
  EXPECT_EQ(f.txt.Text(), "a5;12,5");
  f.txt.Locked(true);  // a locked box copies but neither cuts nor pastes
  f.txt.UserSelect(0, 1);
  // The cut still copies "a" to the clipboard but leaves the text; the paste then changes nothing.
  f.Press({C(24), C(22)});
  EXPECT_EQ(f.txt.Text(), "a5;12,5");
  EXPECT_EQ(clip, "a");
  TextBox::SetClipboard(saved);
}

TEST(TextBoxUndo, OneStepThatASecondUndoTakesBack) {
  BoxForm f;
  f.txt.Text("10");
  EXPECT_FALSE(f.txt.CanUndo());  // text from code leaves nothing to undo
  f.txt.SelStart(2);
  f.txt.UserType("5W");  // one run of typing is one step
  EXPECT_EQ(f.txt.Text(), "105W");
  ASSERT_TRUE(f.txt.CanUndo());
  // Drops the changes made by setting and typing the text, so the count below covers the two
  // undos.
  f.changes = 0;
  f.txt.Undo();
  EXPECT_EQ(f.txt.Text(), "10");
  f.txt.Undo();
  EXPECT_EQ(f.txt.Text(), "105W");
  EXPECT_EQ(f.changes, 2);

  struct Case {
    const char* what;
    std::function<void(BoxForm&)> edit;
    std::string after, undone;
  };
  // The text starts as "x" with the caret before it, so typing "ab" gives "abx". After Home, "c"
  // gives "cabx" and one undo removes just the "c". Backspace stays in the typing run, so undo
  // goes from "ax" straight to "x".
  const std::vector<Case> cases = {
      {"typing after a caret move is a new step",
       [](BoxForm& b) {
         b.txt.UserType("ab");
         b.txt.UserKey(vbKeyHome);
         b.txt.UserType("c");
       },
       "cabx", "abx"},
      {"Delete is a step of its own",
       [](BoxForm& b) {
         b.txt.UserType("ab");
         b.txt.UserKey(vbKeyHome);
         b.txt.UserKey(vbKeyDelete);
       },
       "bx", "abx"},
      {"SelText from code is a step", [](BoxForm& b) { b.txt.SelText("yy"); }, "yyx", "x"},
      {"a paste is a step", [](BoxForm& b) { b.txt.UserPaste("p"); }, "px", "x"},
      {"Backspace continues the run", [](BoxForm& b) { b.txt.UserType("ab\b"); }, "ax", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxForm b;
    b.txt.Text("x");
    c.edit(b);
    EXPECT_EQ(b.txt.Text(), c.after);
    b.txt.Undo();
    EXPECT_EQ(b.txt.Text(), c.undone);
  }
  BoxForm g;  // text set from code forgets the step
  g.txt.UserType("abc");
  // Undo after this must not bring back "abc" or the empty text before it.
  g.txt.Text("new");
  g.txt.Undo();
  EXPECT_EQ(g.txt.Text(), "new");
}

TEST(ScrollBarThumb, DragRaisesScrollPerPositionAndOneChangeOnRelease) {
  Form f("frmBar");
  auto& bar = f.Add<HScrollBar>("hsb");
  bar.Min(-25);
  bar.Max(25);
  std::vector<std::string> log;
  bar.Scroll = [&] { log.push_back("Scroll " + std::to_string(bar.Value())); };
  bar.Change = [&] { log.push_back("Change " + std::to_string(bar.Value())); };
  f.Show();
  // The repeated 7 raises no second Scroll, and 40 is held to the maximum of 25.
  for (int v : {3, 7, 7, 40}) bar.UserDragThumb(v);
  bar.UserReleaseThumb();
  bar.UserReleaseThumb();  // no drag: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"Scroll 3", "Scroll 7", "Scroll 25", "Change 25"}));
  log.clear();
  // The value before this drag is 25, left by the first one. Scroll still reports both positions,
  // but the release compares equal and raises no Change.
  bar.UserDragThumb(10);  // dragged away and back: no Change
  bar.UserDragThumb(25);
  bar.UserReleaseThumb();
  bar.UserLine(-1);  // arrows and keys raise Change only
  // No step sizes are set, and both the line and the page step move by one here: 25 to 24, then to
  // 23.
  bar.UserKey(vbKeyPageUp);
  EXPECT_EQ(log, (std::vector<std::string>{"Scroll 10", "Scroll 25", "Change 24", "Change 23"}));
  f.UnloadForm();
}
