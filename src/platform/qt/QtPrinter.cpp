/*
 * Brings whatever is to be printed down to a QImage and sends it through PrintImage, either to the
 * printer or to a PDF file. The print dialog and all printing share the one QPrinter that Device
 * makes on first use, so what the user sets in the dialog applies to later prints.
 */
#include "platform/qt/QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/RasterPicture.h"

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::Device() {
  if (!printer_) {
    // QPrinter needs the application object to exist first.
    QtApplication::Ensure();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  }
  return *printer_;
}

bool QtPrinter::ShowPrinter() {
  QPrintDialog dialog(&Device(), QtApplication::DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::PrintPicture(const Picture& image) {
  if (const auto* raster = dynamic_cast<const RasterPicture*>(&image))
    return PrintImage(raster->Composite());
  // A picture of another kind may still give a raster picture when cloned; if not, nothing is
  // printed.
  auto copy = image.Clone();
  if (const auto* raster = dynamic_cast<const RasterPicture*>(copy.get()))
    return PrintImage(raster->Composite());
  return false;
}

// Prints the form's canvas as it is on screen, so a form without a visible window is refused.
bool QtPrinter::PrintForm(const forms::Form& form) {
  QtFormView* view = QtBackend::ViewOf(form);
  if (!view || !view->Canvas() || !view->Window() || !view->Window()->isVisible()) return false;
  return PrintImage(view->Canvas()->grab().toImage());
}

namespace {

bool Paint(QPrinter& printer, const QImage& image) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  QSize size = image.size();
  // The image takes the largest size that fits with its proportions kept, at the top left: 800 x
  // 600 on a page of 4000 x 6000 becomes 4000 x 3000. Viewport and window then map image pixels to
  // that area.
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  return painter.end();
}

}  // namespace

bool QtPrinter::PrintImage(const QImage& image) {
  if (image.isNull()) return false;
  QPrinter& printer = Device();
  if (pdfPath_.empty()) {
    // Set each time, because the same printer may have written a PDF before.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
    return Paint(printer, image);
  }
  // The PDF is written beside its target and renamed over it only when complete.
  const QString target = QString::fromStdString(pdfPath_);
  const QFileInfo info(target);
  // In the target's own folder, so that the rename stays within one file system.
  QTemporaryFile temp(info.absolutePath() + "/.orvane-print-XXXXXX.pdf");
  if (!temp.open()) return false;
  const QString tempPath = temp.fileName();
  // Closing keeps the file and its name; the printer writes to it by path.
  temp.close();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(tempPath);
  const bool ok = Paint(printer, image);
  printer.setOutputFileName(QString());
  // An empty file counts as a failure. On this and the other early returns temp deletes its file.
  if (!ok || QFileInfo(tempPath).size() == 0) return false;
  // QFile::rename does not replace an existing file, so the old one has to go first.
  if (QFile::exists(target) && !QFile::remove(target)) return false;
  if (!QFile::rename(tempPath, target)) return false;
  // The file now belongs to the target, so temp must no longer delete it.
  temp.setAutoRemove(false);
  return true;
}
