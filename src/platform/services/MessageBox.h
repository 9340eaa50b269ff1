// MessageBox: the modal message with buttons, an icon and a default button.
#pragma once

#include <string>

namespace vb {
// Buttons
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Default button
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
// Answers
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The answers offered by a style, in button order (at most 3; unused slots are 0).
struct MsgBoxButtons {
  int answers[3] = {0, 0, 0};
  int count = 0;
};
MsgBoxButtons ButtonsOf(int style);
// The answer of the default button of a style (the first button when the default names none).
int DefaultAnswer(int style);
// The answer that closing the box without a button gives: Cancel when offered, OK for OK only,
// else the default answer.
int EscapeAnswer(int style);
}  // namespace vb

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Shows prompt with the buttons, icon and default button of style; returns the answer.
  // An empty title means the program's title.
  virtual int Show(const std::string& prompt, int style = 0, const std::string& title = "") = 0;
};
