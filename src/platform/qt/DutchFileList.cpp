#include "platform/qt/DutchFileList.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QTreeView>
#include <algorithm>

namespace qtui {

namespace {

enum Column { kName, kSize, kType, kModified };

constexpr int kWidth = 800;

// The file system model writes sizes and dates in the system's locale and
// names folders in English; this one writes them in the program's (Dutch)
// locale, folders with the kind the Dutch type names give them.
class DutchFiles : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == kName) return QIdentityProxyModel::data(index, role);
    QModelIndex source = mapToSource(index);
    bool folder = files->isDir(source);
    switch (index.column()) {
      case kSize: return folder ? QString() : QLocale().formattedDataSize(files->size(source));
      case kType:
        return folder ? QMimeDatabase().mimeTypeForName("inode/directory").comment()
                      : QIdentityProxyModel::data(index, role);
      case kModified: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
      default: return QIdentityProxyModel::data(index, role);
    }
  }
};

}  // namespace

void ShowFilesInDutch(QFileDialog& dialog) {
  dialog.setProxyModel(new DutchFiles(&dialog));
  auto* list = dialog.findChild<QTreeView*>("treeView");
  if (!list) return;
  // The name takes the room the other columns leave: the dialog is made
  // wide enough for a name of some length beside them.
  dialog.resize(std::max(dialog.width(), kWidth), dialog.height());
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
}

}  // namespace qtui
