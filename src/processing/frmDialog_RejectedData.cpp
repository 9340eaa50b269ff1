/*
 * Asks for the minor index of rejected data and for the solutions that take it, and keeps the
 * answer in plain members for the owner to read after the window has gone. The owner sets the
 * index first; loading fills the list and shows the values held, each click or typed text updates
 * them at once, and closing leaves only the response to tell OK from Cancel. Entry positions and
 * index values differ by the lowest declared index, so every exchange with the list converts
 * between them.
 */
#include "processing/frmDialog_RejectedData.h"

#include <cstddef>
#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/services/Services.h"
#include "processing/ProcessingOptionKeys.h"

namespace {

// The range and the entries come from this one declaration, so the list and the checks in this
// form stay in step with it. The result is dereferenced without a test: the key must exist under
// exactly this name.
const ProcessingOptionKeys::Key& IndexKey() { return *ProcessingOptionKeys::KeyOf("IndexRejectedData"); }

// The index an entry of the list stands for (the entries run from the lowest index).
int IndexOfEntry(int entry) { return entry < 0 ? -1 : static_cast<int>(IndexKey().lo) + entry; }

// The index a typed text names: one of the list's entries, else -1.
int IndexOfText(const std::string& text) {
  // The comparison is exact, so a digit typed with a space beside it matches no entry and gives
  // -1.
  const std::vector<std::string> entries = IndexKey().entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return IndexOfEntry(static_cast<int>(i));
  return -1;
}

}  // namespace

frmDialog_RejectedData::frmDialog_RejectedData()
    : forms::Form("frmDialog_RejectedData"),
      Frame1(Add<forms::Frame>("Frame1")),
      Label2(Add<forms::Label>("Label2")),
      cmbRejectedIndex(Add<forms::ComboBox>("cmbRejectedIndex")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Minor Index for Rejected data");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 4335, 2535);
  Frame1.Caption("Define Minor Index");
  Frame1.Move(120, 60, 2760, 1935);
  Label2.Container(&Frame1);
  Label2.Caption("Set Minor Index to:");
  Label2.Move(120, 330, 1575, 255);
  cmbRejectedIndex.Container(&Frame1);
  cmbRejectedIndex.Move(1800, 285, 735, 315);
  static const char* const kBoxes[] = {"Apply to all solutions", "Apply to active solution"};
  for (int i = 0; i <= 1; ++i) {
    auto& box = Add<forms::CheckBox>("chkApplyToSolutions", i);
    box.Container(&Frame1);
    box.Caption(kBoxes[i]);
    box.Move(120, 840 + 420 * i, 2520, 315);
    box.Click = [this, i, &box] {
      (i == 0 ? bApplyToAllSolutions : bApplyToActiveSolution) = box.Value() == 1;
    };
  }
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(3045, 165, 1095, 375);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(3045, 645, 1095, 375);

  Load = [this] { Form_Load(); };
  cmbRejectedIndex.Click = [this] { index_ = IndexOfEntry(cmbRejectedIndex.ListIndex()); };
  cmbRejectedIndex.Change = [this] {
    // A typed index selects its entry; any other text waits for OK, which refuses it.
    index_ = IndexOfText(cmbRejectedIndex.Text());
    if (index_ >= 0) cmbRejectedIndex.ListIndex(index_ - static_cast<int>(IndexKey().lo));
  };
  OKButton.Click = [this] { OKButton_Click(); };
  // The response is written before the unload, so it is in place when the owner looks at it.
  CancelButton.Click = [this] {
    strResponse = "Cancel";
    UnloadForm();
  };
}

forms::CheckBox& frmDialog_RejectedData::chkApplyToSolutions(int i) const {
  return Ctl<forms::CheckBox>("chkApplyToSolutions", i);
}

void frmDialog_RejectedData::Form_Load() {
  // Emptied at each opening: a close by the box then leaves "", not the answer of the time before.
  strResponse.clear();
  const ProcessingOptionKeys::Key& key = IndexKey();
  cmbRejectedIndex.Clear();
  for (const std::string& entry : key.entries()) cmbRejectedIndex.AddItem(entry);
  const int lo = static_cast<int>(key.lo), hi = static_cast<int>(key.hi);
  // The initial -1 is caught here too, so a dialog opened without a given index starts at the
  // highest one.
  if (index_ < lo || index_ > hi) index_ = hi;
  cmbRejectedIndex.ListIndex(index_ - lo);
  chkApplyToSolutions(0).Value(bApplyToAllSolutions ? 1 : 0);
  chkApplyToSolutions(1).Value(bApplyToActiveSolution ? 1 : 0);
}

void frmDialog_RejectedData::OKButton_Click() {
  // The form stays open after the message, so the user can correct the text.
  if (index_ < 0) {
    Services::MsgBox("The minor index of rejected data is one digit, 0 to 9.", vb::vbExclamation,
                     "Minor Index for Rejected data");
    return;
  }
  strResponse = "OK";
  UnloadForm();
}
