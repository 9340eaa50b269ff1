#pragma once
// The data worksheet's Data commands that rewrite rows, and its answers to the compiler's
// questions: the data format conversion (the dialog and the rows it converts), the identifier
// reset, and what each answer of the user writes into the row a question is about. The worksheet
// decides when they run; its handlers forward here.
#include <string>

#include "datamodel/cDataConversion.h"
#include "datasheet/cDataSheetDataCommandsLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

class cDataSheetDataCommands {
 public:
  explicit cDataSheetDataCommands(cDataSheetDataCommandsLink& ws) : ws_(ws) {}
  cDataSheetDataCommands(const cDataSheetDataCommands&) = delete;
  cDataSheetDataCommands& operator=(const cDataSheetDataCommands&) = delete;

  // Data > Change Format: the undo record, validation on, the conversion dialog shown.
  void FormatConversion();
  // Converts the selected rows (all data rows when one row is selected) to strFormat; rows the
  // format cannot hold are left as they were and named.
  void ConvertRowsDataFormat(const std::string& strFormat);
  // Data > Reset Id: the identifiers of the selected rows (or all) renumbered or prefixed.
  void ResetDataId();

  // The compiler's questions: the user's answer ("OK", "Retype", "Reset", "Cancel") written into
  // the row being compiled (else the current row).
  void LineNotInPlane(std::string& action, float& NewPlunge, float& NewAzimuth);
  void DataNotOrthogonal(std::string& action, float& NewDip1, float& NewDir1, float& NewDip2, float& NewDir2);
  void SlipSenseUndefined(std::string& action, std::string& NewSlipSense);
  void DefinePitch(std::string& PitchAngle, std::string& NewPitchDirection);

  // Paints cells c1..c2 of row in color (the selection events held quiet).
  void PaintCells(int row, int c1, int c2, unsigned color);

 private:
  // The row a compiler question is about: the row being compiled, else the current row.
  int QuestionRow() const;
  // A question answered Cancel: the row is marked not valid and the validation stops there.
  void StopValidationAt(int row);
  void EmptyCompiledCells(int row);

  cDataSheetDataCommandsLink& ws_;
  // The row converter and the text helpers the commands and answers compute with.
  cDataConversion conversion_;
  cOrvaneFunctions functions_;
  cOrvaneSub sub_;
};
