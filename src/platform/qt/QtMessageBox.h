// QtMessageBox: the message box on QMessageBox.
#pragma once

#include <QMessageBox>
#include <map>
#include <memory>

#include "platform/services/MessageBox.h"

class QtMessageBox : public MessageBox {
 public:
  int Show(const std::string& prompt, int style = 0, const std::string& title = "") override;

  // The box for a style, with each button's answer; built apart so that it can be checked.
  struct Built {
    std::unique_ptr<QMessageBox> box;
    std::map<QAbstractButton*, int> answers;
  };
  static Built Build(const std::string& prompt, int style, const std::string& title);
  // The answer of the button that closed the box (the escape answer when none did).
  static int AnswerOf(const Built& built, int style);
};
