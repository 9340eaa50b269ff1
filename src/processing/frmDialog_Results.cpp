/*
 * Shows a text report that the user can edit, copy whole or save. The buttons and the resize event
 * lead straight to the public methods, which read the text box as it stands, edits included.
 * Saving also needs a file dialog lent by the owner and takes its suggested folder and name from
 * the data file's path, so both are to be set before the user presses Save.
 */
#include "processing/frmDialog_Results.h"

#include <filesystem>

#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneFileName.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

frmDialog_Results::frmDialog_Results()
    : forms::Form("frmDialog_Results"),
      cmdCopy(Add<forms::CommandButton>("cmdCopy")),
      cmdSave(Add<forms::CommandButton>("cmdSave")),
      cmdExit(Add<forms::CommandButton>("cmdExit")),
      fraResults(Add<forms::Frame>("fraResults")),
      txtResults(Add<forms::TextBox>("txtResults")) {
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(2988, 1896, 6312, 8004);
  cmdCopy.Caption("Copy to Clipboard");
  cmdCopy.Move(120, 60, 2055, 375);
  cmdSave.Caption("Save");
  cmdSave.Move(2400, 60, 1455, 375);
  cmdExit.Caption("Exit");
  cmdExit.Cancel(true);
  cmdExit.Move(4680, 60, 1455, 375);
  fraResults.Move(0, 480, 6195, 7000);
  txtResults.Container(&fraResults);
  txtResults.MultiLine(true);
  txtResults.BackColor(0xFFFFFF);
  // The results are columns made with tabs: a fixed pitch lines them up.
  txtResults.FontName("Courier New");
  txtResults.Move(120, 240, 5955, 6640);
  cmdCopy.Click = [this] { cmdCopy_Click(); };
  cmdSave.Click = [this] { CmdSave_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  Resize = [this] { Form_Resize(); };
}

void frmDialog_Results::Form_Resize() {
  // The frame keeps its top, and the box inside follows the frame. With a client height of 8000
  // the frame becomes 7425 high and the box 7065. Sizes that are not positive are passed over, as
  // in a very small window, and the last usable layout stays.
  const int w = ScaleWidth() - 120, h = ScaleHeight() - 455 - 120;
  if (w > 0 && h > 0) fraResults.Move(60, fraResults.Top(), w, h);
  if (fraResults.Width() - 240 > 0 && fraResults.Height() - 360 > 0)
    txtResults.Move(txtResults.Left(), txtResults.Top(), fraResults.Width() - 240, fraResults.Height() - 360);
}

void frmDialog_Results::cmdCopy_Click() {
  Services::clipboard().Clear();
  Services::clipboard().SetText(txtResults.Text());
}

void frmDialog_Results::CmdSave_Click() {
  if (!cdlOrvane) return;
  cOrvaneFileName names;
  // The folder carries the data file's name and is made on the first save. The error code keeps a
  // failed creation from throwing; the dialog is then still shown.
  std::string folder = names.GetFilePath(strFilePathName) + names.GetFileName(strFilePathName);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
  CommonDialog& cdl = *cdlOrvane;
  cdl.InitDir(folder);
  cdl.DialogTitle("Saving Results As");
  cdl.Filter("Text format, Tab-delimited (*.txt)|*.txt|All files (*.*)|*.*");
  cdl.Flags(527362);
  cdl.DefaultExt(".txt");
  if (!strFilePathName.empty()) {
    cdl.FileName(names.GetFileName(strFilePathName) + "_Orvane-DB.txt");
    cdl.FilterIndex(1);
  }
  // With CancelError on, a cancelled dialog arrives as a RuntimeError, which ends the save
  // quietly. The dialog is shared, so the setting is turned off again on both ways out.
  cdl.CancelError(true);
  try {
    cdl.ShowSave();
  } catch (const forms::RuntimeError&) {
    cdl.CancelError(false);
    return;
  }
  cdl.CancelError(false);
  const std::string path = cdl.FileName();
  if (path.empty()) return;
  // The file is written whole or not at all; a failure says so and keeps the old file.
  int number = 0;
  std::string error;
  if (!mTextFile::WriteAtomically(path, mTextFile::Encode(txtResults.Text() + "\r\n"), number, error))
    Services::MsgBox("Error while saving file " + path + "\n" + error, vb::vbExclamation, "Saving Results As");
}
