// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtUserInterface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>

#include <memory>

#include "app/MazeSaveDialog.h"
#include "app/SaveNameDialog.h"
#include "app/Translations.h"
#include "commands/FileFormats.h"

namespace {

constexpr int kInputMaxLength = 255;

// The core's texts, in the user's language where a translation has them.
QString Q(const std::string& s) { return TranslatedCoreText(s.c_str()); }

// An error as the box shows it: the core's text with the full stop the box
// adds (ErrorBoxText), translated without it where only that form is known.
QString QError(const std::string& s)
{
    QString whole = Q(s);
    if (whole != QString::fromStdString(s) || s.size() < 2 || s.back() != '.')
        return whole;
    const QString bare = Q(s.substr(0, s.size() - 1));
    if (bare == QString::fromStdString(s.substr(0, s.size() - 1)))
        return whole;
    return bare.endsWith(QLatin1Char('.')) ? bare : bare + QLatin1Char('.');
}

QString ApplicationTitle() { return QApplication::applicationDisplayName(); }

// What a window manager's title bar needs beside the title's text: the
// window's icon and its three buttons with their gaps.
constexpr int kTitleBarRoom = 130;

// Makes a box wide enough to show its title whole, not cut to "M...", in
// the bold that title bars draw. Message and input boxes fix their size from
// their layout, so the width goes in as a row of the layout.
void WidenForTitle(QWidget& box)
{
    QFont font = box.font();
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // An input box builds its layout when first asked for its size.
    (void)box.sizeHint();
    auto* row = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(row, grid->rowCount(), 0, 1, grid->columnCount());
    else if (box.layout())
        box.layout()->addItem(row);
    else
        delete row;
}

int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    WidenForTitle(box);
    return box.exec();
}

QString StartName() { return QDir::current().filePath("1.mzr"); }

std::optional<std::string> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, QString& lastName)
{
    if (lastName.isEmpty())
        lastName = StartName();
    std::unique_ptr<QFileDialog> dialog;
    if (mode == QFileDialog::AcceptOpen) {
        dialog = std::make_unique<QFileDialog>(parent);
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setDefaultSuffix("mzr");
    } else {
        // Asks itself before the file that Save writes is replaced.
        dialog = std::make_unique<MazeSaveDialog>(parent);
    }
    // Both cases are listed, so the filter matches on any file system and in
    // any dialog; Qt's own dialog compares without case anyway.
    dialog->setNameFilters(QString::fromStdString(OwnFilesFilter()).split(";;"));
    const QFileInfo last(lastName);
    dialog->setDirectory(last.absolutePath());
    dialog->selectFile(last.fileName());
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    lastName = chosen.front();
    // The platform's file-name encoding, which the core's file system uses.
    return QFile::encodeName(QDir::toNativeSeparators(lastName)).toStdString();
}

// A file dialog for the files beside the maze files; the start folder is
// the one of the last name chosen in any dialog of its kind.
std::optional<std::string> RunOtherFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& title,
                                              const std::string& filter, QString& lastName)
{
    if (lastName.isEmpty())
        lastName = StartName();
    QFileDialog dialog(parent, Q(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(Q(filter));
    if (mode == QFileDialog::AcceptSave)
        AddTheChosenKindsEnding(dialog);
    dialog.setDirectory(QFileInfo(lastName).absolutePath());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    lastName = chosen.front();
    return QFile::encodeName(QDir::toNativeSeparators(lastName)).toStdString();
}

} // namespace

QtUserInterface::QtUserInterface(QWidget* parent, QLabel* statusText) : parent_(parent), status_(statusText) {}

void QtUserInterface::SetStatusText(const std::string& text)
{
    if (status_)
        status_->setText(Q(text));
}

void QtUserInterface::SetComposedStatus(const ComposedText& text)
{
    if (status_)
        status_->setText(TranslatedComposedText(text));
}

std::string QtUserInterface::StatusText() const { return status_ ? status_->text().toStdString() : std::string(); }

std::optional<std::string> QtUserInterface::InputBox(const std::string& title, const std::string& prompt,
                                                     const std::string& defaultText)
{
    return RunInputBox(title, Q(prompt), defaultText);
}

std::optional<std::string> QtUserInterface::ComposedInputBox(const std::string& title, const ComposedText& prompt,
                                                             const std::string& defaultText)
{
    return RunInputBox(title, TranslatedComposedText(prompt), defaultText);
}

std::optional<std::string> QtUserInterface::RunInputBox(const std::string& title, const QString& prompt,
                                                        const std::string& defaultText)
{
    QInputDialog dialog(parent_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(prompt);
    if (QLineEdit* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(kInputMaxLength);
    dialog.setTextValue(Q(defaultText).left(kInputMaxLength));
    WidenForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

void QtUserInterface::ShowMessage(const std::string& text)
{
    RunMessageBox(parent_, QMessageBox::NoIcon, ApplicationTitle(), Q(text), QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserInterface::ShowComposedMessage(const ComposedText& text)
{
    RunMessageBox(parent_, QMessageBox::NoIcon, ApplicationTitle(), TranslatedComposedText(text), QMessageBox::Ok,
                  QMessageBox::Ok);
}

bool QtUserInterface::Confirm(const std::string& text)
{
    return RunMessageBox(parent_, QMessageBox::Question, QCoreApplication::translate("QtUserInterface", "Confirm"),
                         Q(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtUserInterface::Inform(const std::string& text)
{
    RunMessageBox(parent_, QMessageBox::Information, QCoreApplication::translate("QtUserInterface", "Information"),
                  Q(text), QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserInterface::ShowError(const std::string& text)
{
    RunMessageBox(parent_, QMessageBox::Critical, ApplicationTitle(), QError(text), QMessageBox::Ok, QMessageBox::Ok);
}

void QtUserInterface::ShowComposedError(const ComposedText& text)
{
    const QString shown = QString::fromStdString(ErrorBoxText(TranslatedComposedText(text).toStdString()));
    RunMessageBox(parent_, QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> QtUserInterface::OpenFileName()
{
    return RunFileDialog(parent_, QFileDialog::AcceptOpen, lastOpenName_);
}

std::optional<std::string> QtUserInterface::SaveFileName()
{
    return RunFileDialog(parent_, QFileDialog::AcceptSave, lastSaveName_);
}

std::optional<std::string> QtUserInterface::SaveFileNameFrom(const std::string& start)
{
    if (start.empty())
        return SaveFileName();
    // The dialog's last name becomes the one chosen here, as with Save.
    QString from = QFile::decodeName(QByteArray::fromStdString(start));
    std::optional<std::string> chosen = RunFileDialog(parent_, QFileDialog::AcceptSave, from);
    if (chosen)
        lastSaveName_ = from;
    return chosen;
}

SaveAnswer QtUserInterface::AskToSave(const std::string& text)
{
    switch (RunMessageBox(parent_, QMessageBox::Warning, ApplicationTitle(), Q(text),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

std::optional<std::string> QtUserInterface::ChooseFileToRead(const std::string& title, const std::string& filter)
{
    return RunOtherFileDialog(parent_, QFileDialog::AcceptOpen, title, filter, lastOtherName_);
}

std::optional<std::string> QtUserInterface::ChooseFileToWrite(const std::string& title, const std::string& filter)
{
    return RunOtherFileDialog(parent_, QFileDialog::AcceptSave, title, filter, lastOtherName_);
}

char QtUserInterface::DecimalSeparator() const
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.front().unicode() < 0x80)
        return char(point.front().unicode());
    return '.';
}
