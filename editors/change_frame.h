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

#endif
