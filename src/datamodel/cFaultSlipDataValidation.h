#pragma once
// Knowledge of the data types (1 to 12) and data formats ("11" to "44") of a fault-slip row:
// the notation of each input cell, the names and help texts of every grid column, and the
// validation and normalisation of one typed orientation cell.
//
// Calling order: set DataFormat (the row's Format cell), DataType (its Type cell) and DataCol,
// then read the descriptions or the notation key; to validate, also set DataValue and call
// DataValueValidation.

#include <memory>
#include <string>

class cOrvaneFunctions;

class cFaultSlipDataValidation {
public:
    cFaultSlipDataValidation();
    ~cFaultSlipDataValidation();
    cFaultSlipDataValidation(const cFaultSlipDataValidation&) = delete;
    cFaultSlipDataValidation& operator=(const cFaultSlipDataValidation&) = delete;

    // Setters.
    void DataType(const std::string& text);    // rounded to an integer; 0 when not a number
    void DataFormat(const std::string& text);  // plane digit from the first character, line
                                               // digit from the last; a bad digit counts as 1
    void DataCol(int column);                  // grid column (1 Id ... 28)
    void DataValue(const std::string& text);   // the cell text to validate

    // Getters (recomputed on every call).
    std::string DataTypeDescription() const;
    std::string DataObjectDescription() const;
    std::string DataFormatDescription() const;
    std::string DataStringFormat() const;      // the notation key of the current column

    // Validates and normalises the cell text of an input column (4 to 7). Returns true when the
    // cell is valid. newValue receives the text to put back into the cell; message the reason
    // of a rejection (left unchanged where no message applies); example a sample input for the
    // notations that have one.
    bool DataValueValidation(std::string& newValue, std::string& message, std::string& example);

    // Read access used by the converter and tests.
    int TypeCode() const { return m_type; }
    int PlaneDigit() const { return m_plane; }
    int LineDigit() const { return m_line; }

private:
    std::string DataTypeText() const;
    std::string DataObjectText() const;
    std::string DataColumnHelp() const;
    std::string DataStringFormatKey() const;
    static std::string NotationHelp(const std::string& key);

    int m_type = 0;
    int m_plane = 0;
    int m_line = 0;
    int m_col = 0;
    std::string m_value;
    std::unique_ptr<cOrvaneFunctions> m_functions;
};
