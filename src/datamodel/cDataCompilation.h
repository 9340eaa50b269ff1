#pragma once
// Compiles one raw data row, given in the standard notation "11", into standard orientations:
// magnetic declination on compass-measured directions, dips kept off exactly 0 and 90,
// consistency checks (which may ask the user through two modal dialogs), then the compiled sets
// of the row's data type, read back through fixed-width getters.
//
// One instance serves one row: create, set the inputs, Compile once, read, release. The events
// below are raised only while Compile runs; the owner assigns the handlers it needs
// (compilation.LineNotInPlane = [&](std::string& action, float& pl, float& az) { ... };).

#include <memory>
#include <string>

#include "geometry/DirectionCosines.h"
#include "platform/forms/Event.h"

class cOrvaneFunctions;
class cOrvaneSub;

class cDataCompilation {
public:
    cDataCompilation();
    ~cDataCompilation();
    cDataCompilation(const cDataCompilation&) = delete;
    cDataCompilation& operator=(const cDataCompilation&) = delete;

    // --- Events (all arguments by reference) ---
    // The two elements of a datum are not at the angle their type requires: first raised with
    // "Reset" and the proposed orientations, then (unless the answer is "Cancel") with the answer.
    // Arguments: action, NewDip1, NewDir1, NewDip2, NewDir2.
    forms::Event<std::string&, float&, float&, float&, float&> DataNotOrthogonal;
    // A slip line lies 1° or more off its plane; NewPlunge/NewAzimuth is the projected line.
    // Arguments: action, NewPlunge, NewAzimuth.
    forms::Event<std::string&, float&, float&> LineNotInPlane;
    // A strike-slip sense given on a dip-slip line; raised once with the answer.
    // Arguments: action, NewSlipSense.
    forms::Event<std::string&, std::string&> SlipSenseUndefined;
    // Raised just before a line, orthogonality or slip-sense dialog is shown.
    forms::Event<int&> RefreshNet1;  // ActiveRow
    // A pitch letter that does not fit its plane, after the user chose another one.
    // Arguments: PitchAngle, NewPitchDirection.
    forms::Event<std::string&, std::string&> DefinePitch;

    // --- Inputs ---
    void Ori1A(const std::string& v) { m_ori[0] = v; }
    void Ori1B(const std::string& v) { m_ori[1] = v; }
    void Ori2A(const std::string& v) { m_ori[2] = v; }
    void Ori2B(const std::string& v) { m_ori[3] = v; }
    void FullSlip1(const std::string& v) { m_fullSlip1 = v; }
    void SingleSlip(const std::string& v) { m_singleSlip = v; }
    void ActiveRow(int v) { m_activeRow = v; }
    void DataRowId(const std::string& v) { m_dataRowId = v; }
    void DataRowValidation(bool v) { m_dataRowValidation = v; }
    void RowNeedsValidation(bool v) { m_rowNeedsValidation = v; }
    void ShowValidationMessages(const bool& v) { m_showValidationMessages = v; }
    void Declination(int v) { m_declination = v; }
    void HalfDiederAngleNeof(int v) { m_halfDiederAngleNeof = v; }
    void HalfDiederAngleReact(int v) { m_halfDiederAngleReact = v; }

    // --- Compiled values ---
    void DataSet1SS(const std::string& v) { m_set1[4] = v; }
    std::string DataSet1SS() const { return m_set1[4]; }
    void DataSet2SS(const std::string& v) { m_set2[4] = v; }
    std::string DataSet2SS() const { return m_set2[4]; }
    std::string DataSet1Dip() const;
    std::string DataSet1Dir() const;
    std::string DataSet1Pl() const;
    std::string DataSet1Az() const;
    std::string DataSetAz() const { return m_lineamentAz; }
    std::string DataSetLen() const { return m_lineamentLen; }
    std::string DataSet2Dip() const;
    std::string DataSet2Dir() const;
    std::string DataSet2Pl() const;
    std::string DataSet2Az() const;
    std::string AxPpl() const;
    std::string AxPaz() const;
    std::string AxBpl() const;
    std::string AxBaz() const;
    std::string AxTpl() const;
    std::string AxTaz() const;

    // --- Operations ---
    // Compiles the row set before, given the texts of its Type and Activation cells.
    void Compile(const std::string& dataType, const std::string& activationType);
    // Rebuilds the second plane of a type 2 or 3 row from its first plane (Ori1A, Ori1B) and slip
    // line (Ori2A, Ori2B) into DataSet2Dip and DataSet2Dir.
    void ConvertType(int dataType);
    // Strike-slip sense given on a nearly dip-slip line: asks for the dip-slip component.
    void CheckSlipSense(int dataType, float dip, float dir, float plunge, float azimuth,
                        const std::string& slipSense, std::string& answer);
    // Two nodal or conjugate planes: kinematic axes, slip lines and codes.
    void SetAuxilliaryPlane(int dataType, float dip1, float dir1, float dip2, float dir2,
                            const std::string& fullSlip);

    // The slip line projected onto its plane by the last line-in-plane check.
    float ProjectedPlunge() const { return m_projPlunge; }
    float ProjectedAzimuth() const { return m_projAzimuth; }

private:
    void CheckDataGroup(int dataType, float& v1a, float& v1b, float& v2a, float& v2b,
                        std::string& answer);
    void CheckLineInPlane(int dataType, float dip, float dir, float plunge, float azimuth,
                          std::string& answer);
    void CheckPitchDirection(float dip, float dir, float pitch, float code, std::string& answer);

    void SetPlanesFromAxes(float Ppl, float Paz, float Tpl, float Taz);
    void SetSlipFromTensionFracture(float dip1, float dir1, float dip2, float dir2);
    void SetFaultPlaneAndSlip(int dataType, int activationType, float dip, float dir, float plunge,
                              float azimuth, const std::string& fullSlip);
    void SetPlane(float dip, float dir, const std::string& fullSlip);
    void SetCurrentDirection(float dip1, float dir1, float dip2, float dir2);

    void ClearCompiled();
    void Pole(float dip, float dir, DirectionCosines& n);
    // A compass direction turned by the declination, within 0 to 360.
    float Declined(float direction) const;
    std::string Fixed(const std::string& text, int width) const;

    std::string m_ori[4];
    std::string m_fullSlip1;
    std::string m_singleSlip;
    std::string m_dataRowId;
    int m_activeRow = 0;
    bool m_dataRowValidation = false;
    bool m_rowNeedsValidation = false;
    bool m_showValidationMessages = false;
    int m_declination = 0;
    int m_halfDiederAngleNeof = 0;
    int m_halfDiederAngleReact = 45;

    // dip, dip direction, plunge, azimuth, slip code
    std::string m_set1[5];
    std::string m_set2[5];
    std::string m_lineamentAz;
    std::string m_lineamentLen;
    // P plunge, P azimuth, B plunge, B azimuth, T plunge, T azimuth
    std::string m_axes[6];

    float m_projPlunge = 0.0f;
    float m_projAzimuth = 0.0f;

    std::unique_ptr<cOrvaneFunctions> m_functions;
    std::unique_ptr<cOrvaneSub> m_sub;
};
