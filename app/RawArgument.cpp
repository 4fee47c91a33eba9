// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RawArgument.h"

#include <QFile>

// Finds the argument whose locale decoding equals 'shown' and returns its undecoded bytes,
// skipping argv[0].
std::string RawArgument(int argc, char* argv[], const QString& shown)
{
    for (int k = argc - 1; k >= 1; --k)
        if (QString::fromLocal8Bit(argv[k]) == shown)
            return argv[k];
    return QFile::encodeName(shown).toStdString();
}
