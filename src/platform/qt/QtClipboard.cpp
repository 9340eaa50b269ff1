/*
 * Moves text and pictures between the program and the desktop clipboard, which is reached through
 * Board() alone. Nothing is cached, so the getters see what other programs put there. The setters
 * read the clipboard back and report whether the content arrived.
 */
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/QtApplication.h"
#include "platform/qt/RasterPicture.h"

namespace {
QClipboard* Board() {
  // QGuiApplication::clipboard() needs an application object, so this must come first.
  QtApplication::Ensure();
  return QGuiApplication::clipboard();
}
}  // namespace

void QtClipboard::Clear() { Board()->clear(); }

bool QtClipboard::SetText(const std::string& text) {
  QClipboard* board = Board();
  const QString t = QString::fromStdString(text);
  board->setText(t);
  return board->text() == t;
}

std::string QtClipboard::GetText() const { return Board()->text().toStdString(); }

bool QtClipboard::HasText() const {
  const QMimeData* data = Board()->mimeData();
  return data && data->hasText();
}

bool QtClipboard::SetImage(const Picture& picture) {
  QImage image;
  if (const auto* raster = dynamic_cast<const RasterPicture*>(&picture)) {
    image = raster->Composite();
  } else {
    // Another kind of picture may still clone into a RasterPicture; if it does not, image stays
    // null and the clipboard is left untouched.
    auto copy = picture.Clone();
    if (const auto* r = dynamic_cast<const RasterPicture*>(copy.get())) image = r->Composite();
  }
  if (image.isNull()) return false;
  QClipboard* board = Board();
  board->setImage(image);
  return !board->image().isNull();
}

std::unique_ptr<Picture> QtClipboard::GetImage() const {
  const QImage image = Board()->image();
  // No picture on the clipboard gives nullptr, so callers must check.
  if (image.isNull()) return nullptr;
  auto picture = std::make_unique<RasterPicture>(image.width(), image.height());
  picture->SetImage(image);
  picture->ScaleMode(vb::vbPixels);
  return picture;
}

bool QtClipboard::HasImage() const {
  const QMimeData* data = Board()->mimeData();
  return data && data->hasImage();
}
