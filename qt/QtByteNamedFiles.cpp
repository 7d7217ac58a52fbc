// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtByteNamedFiles.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <memory>

#include "posix/Translation.h"

namespace wyrm {
namespace {

// Qt turns a name into text and back with these; a name they do not give back byte for byte
// is one Qt cannot list or open.
bool QtCanHold(const std::string& name) {
  return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(name))).toStdString() ==
         name;
}

// The folder as the system knows it; a path Qt shows is one Qt could hold.
std::string NativePath(const QString& folder) {
  return QFile::encodeName(folder).toStdString();
}

}  // namespace

std::vector<std::string> ByteNamedFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  const std::string glob(pattern);
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    if (QtCanHold(name) || ::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0)
      continue;
    struct stat info {};
    if (::stat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AddByteNamedFiles(QFileDialog& dialog, const std::string& pattern,
                       std::optional<std::string>& chosen) {
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (!grid) return;
  auto* label = new QLabel(QString::fromStdString(Tr("Files whose names are not UTF-8:")), &dialog);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("ByteNamedFiles"));
  label->setBuddy(list);
  list->setAccessibleName(label->text());
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0, 1, -1);
  grid->addWidget(list, row + 1, 0, 1, -1);

  auto fill = [list, label, pattern](const QString& folder) {
    list->clear();
    const std::string path = NativePath(folder);
    for (const std::string& name : ByteNamedFiles(path, pattern)) {
      // Shown with the bytes that are no UTF-8 as replacement characters; kept as bytes.
      auto* item =
          new QListWidgetItem(QString::fromUtf8(name.data(), qsizetype(name.size())), list);
      item->setData(Qt::UserRole, QByteArray::fromStdString(path + "/" + name));
    }
    list->setVisible(list->count() > 0);
    label->setVisible(list->count() > 0);
    list->setMaximumHeight(list->sizeHintForRow(0) * std::min(list->count(), 4) +
                           2 * list->frameWidth());
  };
  fill(dialog.directory().absolutePath());
  QObject::connect(&dialog, &QFileDialog::directoryEntered, list, fill);
  QObject::connect(list, &QListWidget::itemActivated, &dialog,
                   [&dialog, &chosen](QListWidgetItem* item) {
                     chosen = item->data(Qt::UserRole).toByteArray().toStdString();
                     static_cast<QDialog&>(dialog).done(QDialog::Accepted);
                   });
}

}  // namespace wyrm
