/*
 * Decodes a message style into the answers it offers, the default one and the one for closing the
 * box; both answer functions start from the list ButtonsOf builds.
 */
#include "platform/services/MessageBox.h"

namespace vb {

MsgBoxButtons ButtonsOf(int style) {
  MsgBoxButtons b;
  auto set = [&b](std::initializer_list<int> answers) {
    for (int a : answers) b.answers[b.count++] = a;
  };
  // The low three bits choose the buttons; 6 and 7 name no set and give OK alone.
  switch (style & 7) {
    case vbOKCancel: set({vbOK, vbCancel}); break;
    case vbAbortRetryIgnore: set({vbAbort, vbRetry, vbIgnore}); break;
    case vbYesNoCancel: set({vbYes, vbNo, vbCancel}); break;
    case vbYesNo: set({vbYes, vbNo}); break;
    case vbRetryCancel: set({vbRetry, vbCancel}); break;
    default: set({vbOK}); break;
  }
  return b;
}

int DefaultAnswer(int style) {
  const MsgBoxButtons b = ButtonsOf(style);
  const int index = (style & 0x300) >> 8;  // 0, 1 or 2
  return index < b.count ? b.answers[index] : b.answers[0];
}

int EscapeAnswer(int style) {
  const MsgBoxButtons b = ButtonsOf(style);
  for (int i = 0; i < b.count; ++i)
    if (b.answers[i] == vbCancel) return vbCancel;
  if (b.count == 1) return b.answers[0];
  // Reached for Yes/No and Abort/Retry/Ignore: vbYesNo + vbDefaultButton2 (260) gives index 1, so
  // vbNo.
  return DefaultAnswer(style);
}

}  // namespace vb
