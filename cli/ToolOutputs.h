// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a tool writes at its end, all or nothing, through the one file
// writer; a failure is the tool's one line naming the file as the command
// line gave it.

#include <QString>

#include <vector>

#include "model/FileWriter.h"

struct ToolOutput {
    QString shownName; // as messages show it
    FileOutput file;   // the name byte for byte, and the bytes
};

// Writes every output (see WriteFiles); a failure is reported as "name:
// text" on standard error and answers false. An output named "-" goes to
// standard output once every file is in place.
bool WriteToolOutputs(const std::vector<ToolOutput>& outputs);

// CheckOutput for 'file' ("-" always passes); a failure is reported as
// "shownName: text" and answers false.
bool OutputCanBeWritten(const QString& shownName, const std::string& file);
