#pragma once
// The general options of the program as the main window holds them and hands them to the data and
// processing worksheets: the data worksheet's half dieder angle, the auto-refresh limit, the
// processing switches, the working files' place, the data ID construction and the display text
// size. Each is declared once, with its key, kind, range and control, in app/GeneralOptionKeys.h;
// the defaults here are those of the declarations.

struct GeneralOptionValues {
  int AutoRefreshLimit = 500;  // data, the most for refreshing during computation, >= 0
  int HalfDiederAngleNeof = 30;  // degrees, between fault plane and kinematic p axis
  bool FilesInSubdirectory = true;
  bool FaultIDConstruction = true;
  bool NodeLabelDisplayDataSelected = true;
  bool AllowFloatingFrames = false;
  bool AllowWarningMessages = true;
  bool AllowWarningMessages2 = true;
  bool UncertaintiesAfterOptim = true;
  bool ShowDialogCopyDataToClipboard = false;
  int DisplayTextSize = 0;  // code 0 to 2: normal, medium, large

  bool operator==(const GeneralOptionValues&) const = default;
};
