#ifndef CHANGE_FRAME_H
#define CHANGE_FRAME_H

#include <QRegularExpression>
#include <QString>

// A family of controls whose handler sends one command per change: the
// pattern that takes the index from the sender's object name (capture 1) and
// the command body before the value, with %1 where the index text goes
// ("Z%1V" for the zone volumes).
struct sending_family {
    QRegularExpression pattern;
    const char *body;
};

// Builds a family from its pattern text; the pattern is compiled once.
sending_family sendingFamily(const char *pattern, const char *body);

// A name as it goes between the quotes of a command: without double quotes
// and square brackets, which would end the name or the frame early, and
// without control characters, which would split a saved configuration line.
QString commandName(const QString &name);

// An output's name as the caption of its group member box: a lone "&" would
// become a keyboard mnemonic and vanish from the caption.
QString memberCaption(const QString &name);

#endif
