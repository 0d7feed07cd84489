#ifndef CONTROL_NAMES_H
#define CONTROL_NAMES_H

#include <QString>

// Object name of a repeated control: family prefix, decimal index, suffix
// ("comboBoxOutput", 3, "Zone" -> "comboBoxOutput3Zone").
inline QString controlName(const char *prefix, int index, const char *suffix = "")
{
    return QLatin1String(prefix) + QString::number(index) + QLatin1String(suffix);
}

#endif
