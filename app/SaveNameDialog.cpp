// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveNameDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

// Keeps a save dialog's default suffix in step with its selected name filter. AskSaveName sets the
// filters first, then calls this, then runs the dialog.
void AddTheChosenKindsEnding(QFileDialog& dialog)
{
    auto takeSuffix = [&dialog](const QString& chosen) {
        // For "PNG pictures (*.png)" star is 14 and end is 19, so the three characters from 16 on
        // give "png"; a space ends the first of several patterns.
        const qsizetype star = chosen.indexOf("*.");
        const qsizetype end = chosen.indexOf(QRegularExpression("[ )]"), star);
        dialog.setDefaultSuffix(star < 0 ? QString() : chosen.mid(star + 2, end - star - 2).toLower());
    };
    // filterSelected tells only of later choices, so the filter already selected is read once
    // here.
    takeSuffix(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
}

QString AskSaveName(QWidget* parent, const QString& title, const QString& startName, const QString& filters)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters.split(";;"));
    AddTheChosenKindsEnding(dialog);
    dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}
