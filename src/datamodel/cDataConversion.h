#pragma once
// Rewrites the four input cells of one data row (Or1A, Or1B, Or2A, Or2B) from one data format
// into another, always through the standard form "11" (dip / dip direction for planes,
// plunge / azimuth for lines), and derives the row's full slip code on the way.
//
// Calling order: set both formats, the type, the four input texts and the slip sense (any
// order), call Convert, then read the four outputs, FullSlip and, where needed, OutDataFormat.
// One instance may serve many rows.

#include <memory>
#include <string>

class cOrvaneFunctions;
class cOrvaneSub;

class cDataConversion {
public:
    cDataConversion();
    ~cDataConversion();
    cDataConversion(const cDataConversion&) = delete;
    cDataConversion& operator=(const cDataConversion&) = delete;

    // Each character of a format that is not a digit 1 to 4 is stored as 0 ("" -> "00").
    void InDataFormat(const std::string& text);
    void OutDataFormat(const std::string& text);
    std::string OutDataFormat() const { return m_outFormat; }
    // Anything that is not a number from 1 to 12 is taken as 1.
    void DataType(const std::string& text);

    // Setters take the input cells; getters return the converted cells.
    void Ori1A(const std::string& text) { m_in[0] = text; }
    void Ori1B(const std::string& text) { m_in[1] = text; }
    void Ori2A(const std::string& text) { m_in[2] = text; }
    void Ori2B(const std::string& text) { m_in[3] = text; }
    std::string Ori1A() const { return m_out[0]; }
    std::string Ori1B() const { return m_out[1]; }
    std::string Ori2A() const { return m_out[2]; }
    std::string Ori2B() const { return m_out[3]; }

    void SingleSlip(const std::string& text) { m_slip = text; }
    std::string SingleSlip() const;  // first letter of the full slip code, "X" when empty
    std::string FullSlip() const { return m_fullSlip; }

    void Convert();

    // Convert for a row of the data grid. A slip sense that the sign of a rake cannot carry (an
    // open sense, a foliation, a sense its slip line contradicts) is written in pitch notation
    // instead of rake: OutDataFormat then reads back with line digit 3.
    void ConvertRow();
    // False when the last conversion lost an element that the input held: a plane or line
    // whose cells were filled but whose output is empty (an unreadable cell, a pitch letter that
    // does not fit its plane written as a rake, a line that no rake describes).
    bool KeepsRow() const;
    // The row's slip-sense cell after the last conversion, given the cell before it. Only the
    // sense of a fault (types 1 and 6) depends on the format: a rake carries it in its sign, so
    // the cell is emptied when a rake is written, and an empty cell is filled from the slip code
    // when the row is written in another notation. Every other code stays as it was.
    std::string SenseCell(const std::string& before) const;

private:
    void PlaneToStandard(const std::string& A, const std::string& B, const std::string& keyA,
                         const std::string& keyB, std::string& dip, std::string& dir);
    void LineToStandard(const std::string& A, const std::string& B, const std::string& keyA,
                        const std::string& keyB, float planeDip, float planeDir,
                        std::string& plunge, std::string& azimuth);
    void PlaneFromStandard(int P, const std::string& dip, const std::string& dir,
                           std::string& outA, std::string& outB);
    void LineFromStandard(int L, const std::string& plunge, const std::string& azimuth,
                          std::string& outA, std::string& outB);
    void SlipLineFromStandard(int L, const std::string& plunge, const std::string& azimuth,
                              std::string& outA, std::string& outB);

    std::string m_inFormat;
    std::string m_outFormat;
    int m_type = 1;
    std::string m_in[4];
    std::string m_slip;
    std::string m_std[4];
    std::string m_workCode;
    std::string m_out[4];
    std::string m_fullSlip;
    std::unique_ptr<cOrvaneSub> m_sub;
    std::unique_ptr<cOrvaneFunctions> m_functions;
};
