// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MazeSaveDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "commands/FileFormats.h"

MazeSaveDialog::MazeSaveDialog(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

QString MazeSaveDialog::WrittenName(const QString& chosen)
{
    return QFile::decodeName(QByteArray::fromStdString(DocumentSaveName(QFile::encodeName(chosen).toStdString())));
}

void MazeSaveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    // A folder is opened, and no name means the dialog's own answer.
    if (chosen.isEmpty() || QFileInfo(chosen.front()).isDir()) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo written(WrittenName(chosen.front()));
    if (written.exists() && !written.isDir()) {
        const auto answer = QMessageBox::warning(
            this, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(written.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return; // the dialog stays open, as after Qt's own question
    }
    // Asked already, about the right name: the dialog's own question would
    // be about the typed one.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, false);
}
