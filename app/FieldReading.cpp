// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FieldReading.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "model/Conversions.h"

#include <charconv>
#include <cmath>

// Converts between doubles and the text of number fields, using to_chars and from_chars so that
// the system's locale changes neither direction.
QString NumberText(double v)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return QString::fromLatin1(buffer, int(end - buffer));
}

double ReadReal(const QLineEdit* edit, const char* what)
{
    std::string text = edit->text().trimmed().toStdString();
    // A decimal comma is read as a point, since from_chars knows only the point: "0,5" becomes
    // "0.5".
    for (char& c : text)
        if (c == ',')
            c = '.';
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Text left over, as in "1.5x", is refused by end != last; "inf" and "nan" do parse, so
    // isfinite turns them away.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        throw FieldError{QCoreApplication::translate("FieldReading", "%1 is not a number: enter the %2 as a number.")
                             .arg(QString::fromStdString(QuotedTyped(edit->text().toStdString())),
                                  QCoreApplication::translate("FieldReading", what))
                             .toStdString()};
    return value;
}
