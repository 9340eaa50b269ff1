#pragma once
// Modal question on an inconsistent data row: elements not at the angle their type requires, a
// slip line off its plane, or a strike-slip sense on a dip-slip line. One shared instance; its
// controls return to their design state on every load, while Response keeps the last answer
// ("OK", "Retype", "Cancel", or the letter of the chosen dip-slip option).

#include <string>

#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace forms

class frmDialog_DataGroupValidation : public forms::Form {
public:
    frmDialog_DataGroupValidation();

    // The shared instance the compilation questions use.
    static frmDialog_DataGroupValidation& Instance();

    std::string Response;

    forms::Frame& Frame1;
    forms::Label& lblLabel(int index) const;
    forms::Label& lblData(int index) const;
    forms::OptionButton& optSense(int index) const;
    forms::CommandButton& cmdOK;
    forms::CommandButton& cmdRetype;
    forms::CommandButton& cmdCancel;

    // Places the controls for the form's current size.
    void Layout();

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdRetype_Click();
    void cmdCancel_Click();
    void optSense_Click(int index);

    bool m_loading = false;
};
