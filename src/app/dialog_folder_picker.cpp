#include "app/dialog_folder_picker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace glimora {

QString DialogFolderPicker::startFolder(const QUrl &suggested)
{
    const QString home = QDir::homePath();
    QString path = suggested.isLocalFile() ? suggested.toLocalFile() : QString();
    if (path.isEmpty() || QDir::isRelativePath(path))
        return home;
    path = QDir::cleanPath(path);
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return home;
        path = parent;
    }
    // The file system's root is no place to start when home is at hand.
    return QDir(path).isRoot() ? home : path;
}

std::optional<QUrl> DialogFolderPicker::chooseFolder(const FolderPickerRequest &request)
{
    // The desktop's own dialog may not honour "folders only" or a message,
    // so the chooser is always Qt's.
    QFileDialog dialog(parent_, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::ReadOnly, !request.allowsCreatingFolders);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.confirmButtonText.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.confirmButtonText);
    dialog.setDirectory(startFolder(request.startDirectory));
    // Qt's dialog has no message line: one goes below its controls.
    if (!request.message.isEmpty()) {
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            auto *message = new QLabel(request.message);
            message->setTextFormat(Qt::PlainText);
            message->setWordWrap(true);
            grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(chosen.first());
}

} // namespace glimora
