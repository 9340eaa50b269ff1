/*
 * Asks the user for one line of text in a modal dialog; building it is separate from running it,
 * so a caller can also get the dialog without showing it.
 */
#include "platform/qt/QtInputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>

#include "platform/forms/App.h"
#include "platform/qt/QtApplication.h"

std::unique_ptr<QInputDialog> QtInputBox::Build(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
  QtApplication::Ensure();
  auto d = std::make_unique<QInputDialog>(QtApplication::DialogParent());
  d->setInputMode(QInputDialog::TextInput);
  // Must be set before the label's width below, which is measured from the window title.
  d->setWindowTitle(QString::fromStdString(title.empty() ? forms::App::Title() : title));
  d->setLabelText(QString::fromStdString(prompt));
  d->setTextValue(QString::fromStdString(defaultText));
  // Its label sets its width: wide enough for the title bar to show the whole title.
  if (auto* label = d->findChild<QLabel*>()) label->setMinimumWidth(QtApplication::TitleWidth(d->windowTitle()) - 30);
  return d;
}

std::string QtInputBox::Show(const std::string& prompt, const std::string& title, const std::string& defaultText) {
  auto d = Build(prompt, title, defaultText);
  // Cancelling gives the same empty string as accepting an empty field, so callers can't tell the
  // two apart.
  if (d->exec() != QDialog::Accepted) return "";
  return d->textValue().toStdString();
}
