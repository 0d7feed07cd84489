#ifndef WHOLE_CHARACTERS_H
#define WHOLE_CHARACTERS_H

#include <QString>

// At most `units` UTF-16 units of `text`, cut before a character that would
// not fit whole: never half of a surrogate pair.
inline QString leftWholeCharacters(const QString &text, int units)
{
    if (text.size() <= units)
        return text;
    const bool splitsPair = units > 0 && text.at(units - 1).isHighSurrogate();
    return text.left(splitsPair ? units - 1 : units);
}

#endif
