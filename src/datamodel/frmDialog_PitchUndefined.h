#pragma once
// Modal question on a pitch whose direction letter does not fit its plane: the user picks the
// other pair's letter (N/S or E/W). One shared instance; its controls return to their design
// state on every load, while Response keeps the last answer ("N", "S", "E", "W" or "Cancel").

#include <string>

#include "platform/forms/Form.h"

namespace forms {
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace forms

class frmDialog_PitchUndefined : public forms::Form {
public:
    frmDialog_PitchUndefined();

    static frmDialog_PitchUndefined& Instance();

    std::string Response;

    forms::Frame& Frame1;
    forms::Frame& Frame2(int index) const;
    forms::Label& lblLabel(int index) const;
    forms::Label& lblData(int index) const;
    forms::OptionButton& optSense(int index) const;
    forms::CommandButton& cmdOK;
    forms::CommandButton& cmdCancel;

    void Layout();

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void optSense_Click(int index);

    bool m_loading = false;
};
