#pragma once
// Vocabularies of the default values of new data rows: each Refresh operation empties the lists
// it is given, fills them and selects the entry of a stored value; each reading operation
// returns the value of the current selection. No state.
//
// A stored value that no entry matches leaves its list without a selection; reading a list
// without a selection gives the empty text for that list's part.

#include <string>

namespace forms {
class ListBase;
class TextBox;
}  // namespace forms

class cDefaults {
public:
    void RefreshIdPrefix(const std::string& prefix, forms::TextBox& box);
    std::string IdPrefix(const forms::TextBox& box) const;

    void RefreshDT(const std::string& type, forms::ListBase& list);
    std::string Dt(const forms::ListBase& list) const;

    void RefreshFormatCombos(const std::string& format, forms::ListBase& cboPlanes,
                             forms::ListBase& cboLines);
    std::string Format(const forms::ListBase& cboPlanes, const forms::ListBase& cboLines) const;

    void RefreshCL(const std::string& level, forms::ListBase& list);
    std::string CL(const forms::ListBase& list) const;

    void RefreshWF(const std::string& weight, forms::ListBase& units, forms::ListBase& decimals);
    std::string WF(const forms::ListBase& units, const forms::ListBase& decimals) const;

    void RefreshAT(const std::string& activation, forms::ListBase& list);
    std::string AT(const forms::ListBase& list) const;

    void RefreshSI(const std::string& striae, forms::ListBase& list);
    std::string SI(const forms::ListBase& list) const;

    void RefreshIndex(const std::string& index, forms::ListBase& tens, forms::ListBase& units,
                      forms::ListBase& decimals);
    std::string Index(const forms::ListBase& tens, const forms::ListBase& units,
                      const forms::ListBase& decimals) const;

    void RefreshComment(const std::string& comment, forms::TextBox& box);
    std::string Comment(const forms::TextBox& box) const;

    void RefreshWM(int mode, forms::ListBase& list);
};
