/*
 * Prepares names for commands and captions; nameCommand() filters the name itself, so callers can
 * pass it raw.
 */
#include "model/name_text.h"

QString commandName(const QString &name)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const ushort code = c.unicode();
        // Codes from 0x80 up are kept, so accented letters and surrogate pairs come through whole.
        if (code == '"' || code == '[' || code == ']' || code < 0x20 || code == 0x7f)
            continue;
        text += c;
    }
    return text;
}

QString nameCommand(const char *letters, const QString &number, const QString &name)
{
    return QLatin1String(letters) + number + QLatin1String("N\"") + commandName(name) + QLatin1Char('"');
}

QString memberCaption(const QString &name)
{
    QString caption = name;
    // Each "&" is doubled, so "R&B" becomes "R&&B".
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}
