// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog of File/Save. Save writes the chosen name with ".mzr"
// appended unless it already ends as one of the program's own files
// (DocumentSaveName), so the question before a file is replaced is about that
// name, not the one typed: typing "foo" while "foo.mzr" exists asks about
// "foo.mzr", typing "bar" while only "bar" exists asks nothing, since "bar" is
// left alone, and "lesson.mzl" asks about "lesson.mzl".

#include <QFileDialog>

class MazeSaveDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit MazeSaveDialog(QWidget* parent);

    // The file Save writes for the dialog's choice.
    static QString WrittenName(const QString& chosen);

public slots:
    void accept() override;
};
