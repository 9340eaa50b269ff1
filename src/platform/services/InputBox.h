// InputBox: the modal one-line question (prompt, title, proposed text).
#pragma once

#include <string>

class InputBox {
 public:
  virtual ~InputBox() = default;
  // The text the user typed and confirmed; "" when the user cancelled.
  virtual std::string Show(const std::string& prompt, const std::string& title = "",
                           const std::string& defaultText = "") = 0;
};
