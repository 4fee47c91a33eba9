// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "-" as a file name, as command-line tools take it: standard input where a
// tool reads a file, standard output where it writes one. A file named "-"
// is then never read or made; "./-" names one.

#include <QString>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/FileSystem.h"

inline constexpr const char* kStandardStream = "-";

bool IsStandardStream(const std::string& name);

// The file system the tools read through: the real one, where "-" opened
// for reading is standard input (a pipe or a file, read to its end).
FileSystem& ToolFileSystem();

// One output of the tool: how the command line names it ("OUT", "--curve")
// and its file name. More than one going to standard output ends the tool
// with "only one output may be '-' ..." and exitBadUsage: their bytes would
// run together.
struct NamedOutput {
    QString option;
    std::string file;
};
void ExitWhenStandardOutputTwice(const std::vector<NamedOutput>& outputs);

// Where a tool's report goes: standard output, unless a file goes there;
// then standard error, so that the pipe carries the file's bytes alone.
std::FILE* ReportStream(const std::vector<NamedOutput>& outputs);
