// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SavedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <span>

#include "app/Translations.h"
#include "model/Errors.h"
#include "model/FileErrors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"

// Passes the bytes to the core's file writer and turns a MazoraError into a translated sentence;
// any other exception goes on to the caller.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes)
{
    try {
        WriteWholeFile(RealFileSystem(), QFile::encodeName(path).toStdString(),
                       std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    } catch (const MazoraError& e) {
        // Both values go into one arg call, so a "%2" inside the path is not taken for a place
        // marker.
        return QCoreApplication::translate("SavedFile", "Could not write %1: %2")
            .arg(path, TranslatedCoreText(ErrorBoxText(e.what()).c_str()));
    }
    return std::nullopt;
}
