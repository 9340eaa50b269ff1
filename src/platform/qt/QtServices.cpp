/*
 * Makes one object for each service and hands its address to Services. The objects are function
 * statics, so the addresses stay good after Install returns and until the program exits; a second
 * call would hand over the same objects again.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/QtBeep.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtColorDialog.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtInputBox.h"
#include "platform/qt/QtLongTask.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/services/Services.h"

namespace QtServices {

void Install() {
  static QtMessageBox messageBox;
  static QtFileDialog fileDialog;
  static QtColorDialog colorDialog;
  static QtClipboard clipboard;
  static QtSettingsStore settings;
  // Costs little here, as the QPrinter inside is made only on first use.
  static QtPrinter printer;
  static QtCursor cursor;
  static QtBeep beep;
  static QtInputBox inputBox;
  static QtLongTask longTask;
  Services::Install(&messageBox);
  Services::Install(&fileDialog);
  Services::Install(&colorDialog);
  Services::Install(&clipboard);
  Services::Install(&settings);
  Services::Install(&printer);
  Services::Install(&cursor);
  Services::Install(&beep);
  Services::Install(&inputBox);
  Services::Install(&longTask);
}

}  // namespace QtServices
