// The rotation tab's grid columns and the tensor to rotate as the worksheet hands it over.
#include <stdexcept>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/mEngineControls.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"

namespace pg = ProcessingGridColumns;

namespace {

struct RotatedColumn { const char* title; int width; };
// The result columns, first to last.
constexpr RotatedColumn kRotatedDataColumns[] = {{"Plane-1", 700}, {"Line-1", 660}, {"Slip-1", 560},
                                                 {"Plane-2", 730}, {"Line-2", 660}, {"Slip-2", 590},
                                                 {"SHmax", 690},   {"Shmin", 650},  {"R'", 400}};

std::size_t Axis(int i) {
  if (i < 0 || i > 3) throw std::out_of_range("stress axis index");
  return static_cast<std::size_t>(i);
}

}  // namespace

void cProcessingRotationInterface::FormatGrid() {
  if (!fProcessingSheet) return;
  auto* grid = mEngineControls::Reach<forms::Grid>(fProcessingSheet, "DataNew");
  if (!grid) return;
  grid->Redraw(false);
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) {
    for (int r = grid->FixedRows(); r <= grid->Rows() - 1; ++r) grid->TextMatrix(r, c, "");
    grid->ColWidth(c, 0);
  }
  if (grid->FixedRows() >= 1)
    for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) {
      const RotatedColumn& column = kRotatedDataColumns[c - pg::colFirstResult];
      grid->TextMatrix(grid->FixedRows() - 1, c, column.title);
      grid->ColWidth(c, column.width);
    }
  grid->ColWidth(pg::colComments, 1100);
  grid->ColWidth(pg::colNfailure, 0);
  grid->ColWidth(pg::colTfailure, 0);
  if (mLink) {
    mLink->ActiveTitle("Rotated data");
    mLink->ColumnHeaders();
  }
  grid->Redraw(true);
}

void cProcessingRotationInterface::StressParameter(int i, const std::string& text) {
  const std::size_t s = Axis(i);
  strStressParameters[s] = text;
  oSub.StdOrient(text, sngStressPlunges[s], sngStressAzimuths[s]);
  sngStressPlunges1[s] = sngStressPlunges[s];
  sngStressAzimuths1[s] = sngStressAzimuths[s];
}

const std::string& cProcessingRotationInterface::StressParameter(int i) const { return strStressParameters[Axis(i)]; }

void cProcessingRotationInterface::StressRatio(const std::string& text) {
  strStressRatio = text;
  cWSMRegimeAssignment regime;
  auto number = [](float v) { return mOrvaneMain::SingleToLocaleString(v); };
  regime.AxPpl(number(sngStressPlunges[1]));
  regime.AxPaz(number(sngStressAzimuths[1]));
  regime.AxBpl(number(sngStressPlunges[2]));
  regime.AxBaz(number(sngStressAzimuths[2]));
  regime.AxTpl(number(sngStressPlunges[3]));
  regime.AxTaz(number(sngStressAzimuths[3]));
  regime.R(text);
  regime.AssignRegimeFrohlich();
  // A regime without a horizontal stress direction keeps the one of the previous tensor.
  if (!regime.SHmax().empty())
    sngOriginalSHmax = static_cast<float>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(regime.SHmax()), 0));
  if (!regime.Shmin().empty())
    sngOriginalShmin = static_cast<float>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(regime.Shmin()), 0));
  strOriginalRegimeIndex = regime.RegimeIndex();
  strOriginalRegimeWSM = regime.Regime();
  // R that does not read as a number fails here, after the index and code are stored.
  if (!mOrvaneMain::IsNumericText(text)) throw std::invalid_argument("stress ratio is not a number: " + text);
  strOriginalRegimeDetails = regime.StressRegimeDetails(sngStressPlunges[1], sngStressPlunges[2],
                                                        sngStressPlunges[3], mOrvaneMain::SingleFromString(text));
}
