// Esc closes every dialog that has a Cancel, Close or Exit button, as that button does: a real
// key pressed in the dialog's window under the Qt backend hides the dialog, and nothing the
// dialog would hand over is applied (no applying event, no setting written, a cancelling answer).
// Two windows are not in the table: the solution management window, whose names' editor takes
// Esc (it closes the editor and keeps what was typed), and the subset selection window, whose
// Close hands the subset parameters over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/frmDialog_About.h"
#include "app/frmDialog_GeneralOptions.h"
#include "app/frmMDIOrvane.h"
#include "datamodel/frmDialog_DataGroupValidation.h"
#include "datamodel/frmDialog_PitchUndefined.h"
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"
#include "platform/forms/CommandButton.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_FocalPlanes.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/frmDialog_RejectedData.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/frmLoadTensor.h"

namespace {

// Counts every raising of the events it is given, whatever they carry.
struct Applied {
  // One total for all the events of a dialog. The test wants it to be zero, so it need not know
  // which event was raised.
  int count = 0;
  // Calls Hook once for each event, and the type of the event picks the overload. Events with
  // different arguments can therefore be passed in one call.
  template <class... E>
  void Watch(E&... events) {
    (Hook(events), ...);
  }
  // Takes an event with any list of arguments and ignores their values. The handler keeps a
  // pointer to this Applied, which must therefore outlive the dialog and must not be copied or
  // moved after the wiring.
  template <class... A>
  void Hook(forms::Event<A...>& e) {
    e = [this](A...) { ++count; };
  }
  // Some dialogs hand over through a plain std::function, which the template above cannot match.
  void Hook(std::function<void()>& e) {
    e = [this] { ++count; };
  }
};

class DialogEscape : public AppFixture {
 protected:
  // Stored before the test body runs, so the main frame and the dialogs find it when they load.
  DialogEscape() { Store("Startup", "OrvanePath", "/somewhere/"); }
};

// One row of the table. A dialog is judged by its events, by the answer it keeps, or, when it has
// neither, only by closing and writing no setting.
struct Case {
  const char* name;
  // Makes the dialog and wires what it hands over to `applied`.
  std::function<std::unique_ptr<forms::Form>(Applied& applied)> make;
  // The answer the dialog keeps after Esc, when it keeps one; empty when it has none.
  std::function<std::string(const forms::Form&)> answer = {};
  // Compared only when answer is set, so a row without an answer can leave out both fields.
  std::string cancelled = {};
};

// Gives a row's answer function the dialog's own type back, since the loop knows only forms::Form.
// The cast is to a reference, so a row that names the wrong class throws std::bad_cast instead of
// yielding a null pointer.
template <class D>
const D& As(const forms::Form& f) {
  return dynamic_cast<const D&>(f);
}

TEST_F(DialogEscape, EscInEachDialogClosesItAsItsCancelButtonDoesAndAppliesNothing) {
  QtBackend::InstallForms();
  // Must outlive the table's dialogs, because frmDialog_GeneralOptions is given a pointer to it.
  auto frame = std::make_unique<frmMDIOrvane>();
  frame->LoadForm();
  ASSERT_TRUE(frame->IsLoaded());
  frame->Show();
  // Answers are compared as text, so a number goes through to_string and the Applied flag of
  // frmDialog_NodeEdition is turned into words.
  const Case cases[] = {
      {"frmDialog_About", [](Applied&) { return std::make_unique<frmDialog_About>(); }},
      {"frmDialog_GeneralOptions", [&](Applied&) { return std::make_unique<frmDialog_GeneralOptions>(frame.get()); }},
      {"frmDialog_DataGroupValidation", [](Applied&) { return std::make_unique<frmDialog_DataGroupValidation>(); },
       [](const forms::Form& f) { return As<frmDialog_DataGroupValidation>(f).Response; }, "Cancel"},
      {"frmDialog_PitchUndefined", [](Applied&) { return std::make_unique<frmDialog_PitchUndefined>(); },
       [](const forms::Form& f) { return As<frmDialog_PitchUndefined>(f).Response; }, "Cancel"},
      {"frmDialog_DataFormatConversion",
       [](Applied& a) {
         // The events are wired here because they are members of the concrete dialog, which the
         // caller sees only as a forms::Form. This also puts the counter in place before the
         // dialog is shown.
         auto d = std::make_unique<frmDialog_DataFormatConversion>();
         a.Watch(d->Apply);
         return d;
       }},
      {"frmDialog_DataIdInitialize", [](Applied&) { return std::make_unique<frmDialog_DataIdInitialize>(); },
       [](const forms::Form& f) { return As<frmDialog_DataIdInitialize>(f).Response(); }, "Cancel"},
      {"frmDialog_NonComptaibleDataFormat", [](Applied&) { return std::make_unique<frmDialog_NonComptaibleDataFormat>(); },
       [](const forms::Form& f) { return std::to_string(As<frmDialog_NonComptaibleDataFormat>(f).Response); }, "2"},
      {"frmDialog_DataDigitize_DefaultValues",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_DataDigitize_DefaultValues>();
         a.Watch(d->OK);
         return d;
       }},
      {"frmDialog_CopyDataToClipboard",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_CopyDataToClipboard>();
         a.Watch(d->ApplyCopyData);
         return d;
       }},
      {"frmDialog_FocalPlanes", [](Applied&) { return std::make_unique<frmDialog_FocalPlanes>(); },
       [](const forms::Form& f) { return As<frmDialog_FocalPlanes>(f).Response; }, "Cancel"},
      {"frmDialog_GraphicSize",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_GraphicSize>();
         a.Watch(d->Apply);
         return d;
       }},
      {"frmDialog_InputTensorLabel",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_InputTensorLabel>();
         // In this dialog cmdOK is something that can be raised like the other events, as Watch
         // accepts nothing else.
         a.Watch(d->cmdOK);
         return d;
       }},
      {"frmDialog_NodeEdition", [](Applied&) { return std::make_unique<frmDialog_NodeEdition>(); },
       [](const forms::Form& f) { return std::string(As<frmDialog_NodeEdition>(f).Applied ? "applied" : "not applied"); },
       "not applied"},
      {"frmDialog_RejectedData", [](Applied&) { return std::make_unique<frmDialog_RejectedData>(); },
       [](const forms::Form& f) { return As<frmDialog_RejectedData>(f).Response(); }, "Cancel"},
      {"frmDialog_ResultComments",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_ResultComments>();
         a.Watch(d->cmdOK);
         return d;
       }},
      {"frmDialog_Results", [](Applied&) { return std::make_unique<frmDialog_Results>(); }},
      {"frmDialog_SeparateFSD",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_SeparateFSD>();
         // All seven ways this dialog can hand something over share one counter, so a single
         // raising of any of them fails the case. An event added to the dialog has to be added
         // here too, or the test will not notice it.
         a.Watch(d->Apply, d->ApplyTensors, d->AssessIndexes, d->ApplyCurrentTensor, d->AssessFractureType,
                 d->AssessMisfitResolvedStress, d->UpdateSolutionInProcessingSheet);
         return d;
       }},
      {"frmDialog_StatAssessIndexes",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_StatAssessIndexes>();
         a.Watch(d->ApplySeparation, d->UseSelectedSubset);
         return d;
       }},
      {"frmDialog_SubsetIndexChange",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_SubsetIndexChange>();
         // Each kind of separation has its own event, eight in all, and Esc may raise none of
         // them.
         a.Watch(d->ApplyArbitrarySeparation, d->ApplyKinematicSeparation, d->ApplySlipSenseSeparation,
                 d->ApplyConfidenceLevelSeparation, d->ApplyWeightSeparation, d->ApplyActivationTypeSeparation,
                 d->ApplyStriaeIntensitySeparation, d->ApplyQuerySeparation);
         return d;
       }},
      {"frmDialog_SubsetIndexTransfer",
       [](Applied& a) {
         auto d = std::make_unique<frmDialog_SubsetIndexTransfer>();
         a.Watch(d->ApplyIndexChange);
         return d;
       }},
      {"frmLoadTensor",
       [](Applied& a) {
         auto d = std::make_unique<frmLoadTensor>();
         a.Watch(d->ApplyNewTensor);
         return d;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the form, so it is destroyed after it and the handlers never point to a
    // counter that is gone.
    Applied applied;
    std::unique_ptr<forms::Form> f = c.make(applied);
    f->Show();
    QtFormView& view = QtBackend::Attach(*f);
    QApplication::processEvents();
    QWidget* window = view.Window();
    // The checks after the key would pass for a window that was never on the screen, so it has to
    // be seen open first.
    ASSERT_TRUE(window && window->isVisible());
    // Taken after the dialog is shown, so settings written while it opens are not blamed on Esc.
    const std::size_t writes = settings.Writes().size();
    // The key goes where a user's key goes: to the control that has the focus in the window.
    QWidget* focus = window->focusWidget();
    // A window in which no control has the focus gets the key itself.
    QWidget* target = focus ? focus : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    // sendEvent delivers the key before it returns, so the event can live on the stack and the
    // dialog may already be hidden on the next line.
    QApplication::sendEvent(target, &press);
    // The focus is asked for again because the press may have moved it. The release is sent only
    // if a visible control is left to take it, which is not so once the dialog has closed.
    if (QWidget* still = window->focusWidget(); still && still->isVisible()) {
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
      QApplication::sendEvent(still, &release);
    }
    QApplication::processEvents();
    // A dialog may close by unloading or by hiding, and both count. IsLoaded comes first, so
    // Visible is not asked of an unloaded form.
    EXPECT_FALSE(f->IsLoaded() && f->Visible()) << "Esc left the dialog open";
    // The form's own state and the Qt window are checked apart, since one could change without the
    // other.
    EXPECT_FALSE(window->isVisible()) << "Esc left the dialog's window on the screen";
    EXPECT_EQ(applied.count, 0) << "Esc applied what the dialog holds";
    EXPECT_EQ(settings.Writes().size(), writes) << "Esc wrote settings";
    if (c.answer) {
      // The closed dialog object is still held by f, so the answer it kept can be read here, ahead
      // of the unloading below.
      EXPECT_EQ(c.answer(*f), c.cancelled);
    }
    // A dialog that Esc only hid is still loaded and is unloaded here, before the next case opens
    // its own.
    if (f->IsLoaded()) f->UnloadForm();
  }
  frame->UnloadForm();
}

}  // namespace
