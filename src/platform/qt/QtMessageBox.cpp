/*
 * Turns a style number into a QMessageBox and the clicked button back into an answer number. Build
 * reads icon, buttons, default and escape answer from the style and records which answer each
 * button stands for; Show runs the box and AnswerOf looks the clicked button up. The buttons
 * belong to the box, so the map's keys are good only as long as the box in the same Built.
 */
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QPushButton>

namespace {

// A number outside these seven answers gives NoButton.
QMessageBox::StandardButton StandardFor(int answer) {
  switch (answer) {
    case vb::vbOK: return QMessageBox::Ok;
    case vb::vbCancel: return QMessageBox::Cancel;
    case vb::vbAbort: return QMessageBox::Abort;
    case vb::vbRetry: return QMessageBox::Retry;
    case vb::vbIgnore: return QMessageBox::Ignore;
    case vb::vbYes: return QMessageBox::Yes;
    case vb::vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

QMessageBox::Icon IconFor(int style) {
  // The icon is one value held in three bits, not a set of flags, so the masked value is compared
  // whole: a style of 0x34 leaves 0x30, whatever its other bits say.
  switch (style & 0x70) {
    case vb::vbCritical: return QMessageBox::Critical;
    case vb::vbQuestion: return QMessageBox::Question;
    case vb::vbExclamation: return QMessageBox::Warning;
    case vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

QtMessageBox::Built QtMessageBox::Build(const std::string& prompt, int style,
                                        const std::string& title) {
  Built b;
  b.box = std::make_unique<QMessageBox>(QtApplication::DialogParent());
  b.box->setWindowTitle(title.empty() ? QApplication::applicationName()
                                      : QString::fromStdString(title));
  b.box->setText(QString::fromStdString(prompt));
  // Without this Qt guesses the format, and a prompt containing something like tags would be shown
  // as markup.
  b.box->setTextFormat(Qt::PlainText);
  b.box->setIcon(IconFor(style));
  // A message box sizes itself to its text: a spacer across its grid keeps the title whole.
  if (auto* grid = qobject_cast<QGridLayout*>(b.box->layout()))
    grid->addItem(new QSpacerItem(QtApplication::TitleWidth(b.box->windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  const vb::MsgBoxButtons buttons = vb::ButtonsOf(style);
  const int defaultAnswer = vb::DefaultAnswer(style);
  const int escapeAnswer = vb::EscapeAnswer(style);
  for (int i = 0; i < buttons.count; ++i) {
    QAbstractButton* button = b.box->addButton(StandardFor(buttons.answers[i]));
    b.answers[button] = buttons.answers[i];
    if (buttons.answers[i] == defaultAnswer)
      if (auto* push = qobject_cast<QPushButton*>(button)) b.box->setDefaultButton(push);
    // Qt treats Escape and closing the window as a click on this button.
    if (buttons.answers[i] == escapeAnswer) b.box->setEscapeButton(button);
  }
  return b;
}

// The style must be the one given to Build, since the fallback is worked out from it again. With
// no clicked button the lookup finds nothing and the escape answer is returned.
int QtMessageBox::AnswerOf(const Built& built, int style) {
  const auto it = built.answers.find(built.box->clickedButton());
  return it == built.answers.end() ? vb::EscapeAnswer(style) : it->second;
}

int QtMessageBox::Show(const std::string& prompt, int style, const std::string& title) {
  Built b = Build(prompt, style, title);
  // Blocks until the box is closed; b keeps box and buttons alive until the answer has been read.
  b.box->exec();
  return AnswerOf(b, style);
}
