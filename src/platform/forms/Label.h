#pragma once
#include <string>

#include "platform/forms/Control.h"

namespace forms {

// A static text. Events: Click, DblClick, mouse events (never the focus), and Change when its
// caption is set to a different text (from code, as the platform does).
class Label : public Control {
public:
  const char* TypeName() const override { return "Label"; }
  bool CanFocus() const override { return false; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  int Alignment() const { return alignment_; }  // vbLeftJustify, vbRightJustify, vbCenter
  void Alignment(int v);
  bool AutoSize() const { return autoSize_; }
  void AutoSize(bool v);
  bool WordWrap() const { return wordWrap_; }
  void WordWrap(bool v);
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void BorderStyle(int v);
  bool BackStyle() const { return opaque_; }  // true opaque, false transparent
  void BackStyle(bool opaque);

  Event<> Change;

private:
  std::string caption_;
  int alignment_ = vbLeftJustify;
  bool autoSize_ = false, wordWrap_ = false;
  int borderStyle_ = 0;
  bool opaque_ = true;
};

}  // namespace forms
