#ifndef UTF8_TEXT_H
#define UTF8_TEXT_H

#include <QByteArray>
#include <QString>

// Device and file text is UTF-8; a zero byte ends it.
inline QString utf8UpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
}

#endif
