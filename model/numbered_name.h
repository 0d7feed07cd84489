#ifndef NUMBERED_NAME_H
#define NUMBERED_NAME_H

#include <QString>

// Object name of a numbered control: `nameTemplate` with %1 replaced by the
// number ("comboBoxOutput%1Zone", 3 -> "comboBoxOutput3Zone").
inline QString numberedName(const char *nameTemplate, int number)
{
    return QString::fromLatin1(nameTemplate).arg(number);
}

// The same with the number as it stands in a reply: "03" stays "03" and so
// names no control.
inline QString numberedName(const char *nameTemplate, const QString &number)
{
    return QString::fromLatin1(nameTemplate).arg(number);
}

#endif
