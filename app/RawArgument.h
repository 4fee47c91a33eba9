// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <string>

// The bytes of the command-line argument that reads as 'shown' (searched from
// the end): a file name need not be valid in the locale's encoding, and the
// decoded text would lose it. Without such an argument, 'shown' in the
// platform's file-name encoding.
std::string RawArgument(int argc, char* argv[], const QString& shown);
