/*
 * Brings every shown window in step, then grabs the form's top widget and writes it as a PNG.
 */
#include "platform/qt/WindowImage.h"

#include <QImageReader>
#include <QPixmap>

#include "platform/qt/Desktop.h"
#include "platform/qt/WindowView.h"

namespace qtui {

ImageSize SaveWindowImage(const forms::Form& form, const std::string& path) {
  Desktop& desktop = Desktop::Current();
  desktop.SyncAll();
  WindowView* view = desktop.ViewOf(form);
  if (!view) return {};
  QString file = QString::fromStdString(path);
  if (!view->Top()->grab().save(file, "PNG")) return {};
  // The size is read back from the written file, so the answer is what the file holds.
  QSize size = QImageReader(file).size();
  return {size.width(), size.height()};
}

}  // namespace qtui
