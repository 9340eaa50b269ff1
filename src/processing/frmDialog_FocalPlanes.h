#pragma once
// Modal dialog of the focal-mechanism separation: on which value the two nodal planes of a
// mechanism are told apart, the minor indexes of the fault plane, the auxiliary plane and the
// excluded mechanisms, and the function limit of the exclusion. It computes nothing; the opener
// sets IndexRejectedData, shows it modally and reads the public values when Response is "OK".

#include <string>

#include "platform/forms/Form.h"

namespace forms {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace forms

class frmDialog_FocalPlanes : public forms::Form {
public:
    frmDialog_FocalPlanes();

    // The worksheet's rejected-data minor index; set before the dialog is shown.
    void IndexRejectedData(const std::string& index);

    std::string Response;
    int intSeparationParameter = 0;  // 0 misfit function, 1 friction angle
    std::string strIndexMovPlane = "1";
    std::string strIndexAuxPlane = "2";
    std::string strIndexExclusion;
    float sngFunctionLimit = 30;

    forms::Frame& Frame1;
    forms::Label& Label1;
    forms::ComboBox& cboSeparation;
    forms::Label& Label2;
    forms::Label& Label3;
    forms::ComboBox& cmbMovPlane;
    forms::Label& Label4;
    forms::ComboBox& cmbAuxPlane;
    forms::Frame& Frame2;
    forms::Label& Label5;
    forms::TextBox& txtFunctionLimit;
    forms::Label& Label6;
    forms::ComboBox& cmbMechanismExclusion;
    forms::CommandButton& OKButton;
    forms::CommandButton& CancelButton;

private:
    void Form_Load();
    void Layout();
    void cboSeparation_Click();
    void cmbMovPlane_Click();
    void cmbAuxPlane_Click();
    void cmbMechanismExclusion_Click();
    void txtFunctionLimit_Change();
    void txtFunctionLimit_KeyPress(int& KeyAscii);
    void txtFunctionLimit_MouseDown();
    void OKButton_Click();
    void CancelButton_Click();
    // Position 0-9 of the rejected-data index; 9 when it is not one of them.
    int RejectedPosition() const;
    // Warns and puts the box back on its accepted position when it meets one of the others.
    bool Conflicts(forms::ComboBox& box, forms::ComboBox& a, forms::ComboBox& b,
                   const std::string& warning, int accepted);
    // Whether the box shows the index given.
    static bool Shows(const forms::ComboBox& box, const std::string& index);

    std::string m_IndexRejectedData;
    bool m_puttingBack = false;  // while a box is put back by its own Click
};
