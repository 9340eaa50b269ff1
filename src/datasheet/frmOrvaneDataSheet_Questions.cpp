// The worksheet's answers to the compiler's questions forward to the data part; its handler of
// the controller's caption event.
#include "datasheet/cDataSheetDataCommands.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/frmOrvaneDataSheet.h"

void frmOrvaneDataSheet::oFlexGridInterface_LineNotInPlane(std::string& action, float& NewPlunge,
                                                           float& NewAzimuth) {
  data_.LineNotInPlane(action, NewPlunge, NewAzimuth);
}

void frmOrvaneDataSheet::oFlexGridInterface_DataNotOrthogonal(std::string& action, float& NewDip1,
                                                              float& NewDir1, float& NewDip2,
                                                              float& NewDir2) {
  data_.DataNotOrthogonal(action, NewDip1, NewDir1, NewDip2, NewDir2);
}

void frmOrvaneDataSheet::oFlexGridInterface_SlipSenseUndefined(std::string& action,
                                                               std::string& NewSlipSense) {
  data_.SlipSenseUndefined(action, NewSlipSense);
}

void frmOrvaneDataSheet::oFlexGridInterface_DefinePitch(std::string& PitchAngle,
                                                        std::string& NewPitchDirection) {
  data_.DefinePitch(PitchAngle, NewPitchDirection);
}

void frmOrvaneDataSheet::oFlexGridInterface_UpdateGridDataLabel() {
  oFlexGridInitialize->GridDataLabel(fgData());
  oFlexGridInitialize->ColumnHeaders(*this);
}
