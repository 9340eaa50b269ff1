// QtInputBox: the input box on QInputDialog (empty title: the application's name).
#pragma once

#include <memory>

#include "platform/services/InputBox.h"

class QInputDialog;

class QtInputBox : public InputBox {
 public:
  std::string Show(const std::string& prompt, const std::string& title = "",
                   const std::string& defaultText = "") override;
  // The dialog for a question, built apart so that it can be checked.
  static std::unique_ptr<QInputDialog> Build(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText);
};
