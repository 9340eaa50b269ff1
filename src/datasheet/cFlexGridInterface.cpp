/*
 * Passes the data compiler's questions on to the worksheet and turns the answers into compiler
 * input and state. The answers come back through the reference arguments. m_questionSentBack
 * records whether the row was sent back, and m_retypeRequested whether new input is wanted. The
 * property setters above the relays bring their values into range or convert them.
 */
#include "datasheet/cFlexGridInterface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "datamodel/cDataCompilation.h"
#include "datamodel/cFaultSlipDataValidation.h"
#include "datasheet/DataGridColumns.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"

using namespace DataGridColumns;

cFlexGridInterface::cFlexGridInterface()
    : m_faultSlipDataValidation(std::make_unique<cFaultSlipDataValidation>()),
      m_orvaneFunctions(std::make_unique<cOrvaneFunctions>()),
      m_orvaneSub(std::make_unique<cOrvaneSub>()) {}

// Defined here because destroying the unique_ptr members needs the complete helper classes, which
// the includes above provide.
cFlexGridInterface::~cFlexGridInterface() = default;

// --- properties -------------------------------------------------------------------------------

void cFlexGridInterface::DefaultValues(int index, const std::string& value) {
  if (index < 0 || index > 14) throw std::out_of_range("DefaultValues: subscript out of range");
  m_defaultValues[static_cast<size_t>(index)] = value;
}

const std::string& cFlexGridInterface::DefaultValues(int index) const {
  if (index < 0 || index > 14) throw std::out_of_range("DefaultValues: subscript out of range");
  return m_defaultValues[static_cast<size_t>(index)];
}

void cFlexGridInterface::Declination(const std::string& text) {
  // Empty text means a declination of 0 and skips the conversion.
  m_declination = text.empty() ? 0 : m_orvaneSub->MagneticDeclination(text);
}

void cFlexGridInterface::HalfDiederAngleNeof(int v) {
  m_halfDiederAngleNeof = std::clamp(v, 10, 45);
}

std::string cFlexGridInterface::WholeDegreeText(float degrees) {
  const double v = mOrvaneMain::RoundHalfEven(degrees);
  // The range test comes before the cast, since casting a NaN or a value too large for long long
  // is undefined; such values give "0". Halves go to the even degree, so 32.5 gives "32" and 33.5
  // gives "34".
  return std::isfinite(v) && std::fabs(v) < 1e9 ? std::to_string(static_cast<long long>(v)) : "0";
}

// --- relay of the compiler's questions ---------------------------------------------------------

void cFlexGridInterface::oDataCompilation_DataNotOrthogonal(std::string& action, float& NewDip1,
                                                            float& NewDir1, float& NewDip2,
                                                            float& NewDir2) {
  // The question goes out first, because the tests below read the answer from action.
  DataNotOrthogonal(action, NewDip1, NewDir1, NewDip2, NewDir2);
  // A cancelled question sends no answer: the row counts as sent back from its "Reset" on.
  m_questionSentBack = action != "OK";
  if (action == "Retype") {
    m_retypeRequested = true;
    if (m_dataCompilation) {
      m_dataCompilation->Ori2A("");
      m_dataCompilation->Ori2B("");
    }
  }
}

void cFlexGridInterface::oDataCompilation_LineNotInPlane(std::string& action, float& NewPlunge,
                                                         float& NewAzimuth) {
  // Tests action as it arrives, before the question is passed on; what comes back sets
  // m_questionSentBack alone.
  if (action == "OK") {
    if (m_dataCompilation) {
      m_dataCompilation->Ori2A(WholeDegreeText(NewPlunge));
      m_dataCompilation->Ori2B(WholeDegreeText(NewAzimuth));
    }
    m_retypeRequested = false;
  } else {
    m_retypeRequested = true;
  }
  LineNotInPlane(action, NewPlunge, NewAzimuth);
  m_questionSentBack = action != "OK";
}

void cFlexGridInterface::oDataCompilation_SlipSenseUndefined(std::string& action,
                                                             std::string& NewSlipSense) {
  SlipSenseUndefined(action, NewSlipSense);
  // Set before the null test, so the flag is right even without a compiler. "Retype" sends the row
  // back without writing a slip sense, while "Cancel" also writes "XX".
  m_questionSentBack = action == "Retype" || action == "Cancel";
  if (!m_dataCompilation) return;
  if (action == "Cancel") m_dataCompilation->DataSet1SS("XX");
  else if (action == "OK") m_dataCompilation->DataSet1SS("OK");
}

void cFlexGridInterface::oDataCompilation_RefreshNet1(int& ActiveRow) {
  DataCompilationRefreshNet1(ActiveRow);
}

void cFlexGridInterface::oDataCompilation_DefinePitch(std::string& PitchAngle,
                                                      std::string& NewPitchDirection) {
  DefinePitch(PitchAngle, NewPitchDirection);
  // A cancelled pitch question is reported through the direction text, as there is no action
  // argument.
  m_questionSentBack = NewPitchDirection == "Cancel";
}
