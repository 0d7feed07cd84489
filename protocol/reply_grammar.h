#ifndef REPLY_GRAMMAR_H
#define REPLY_GRAMMAR_H

#include <QRegularExpression>
#include <vector>

#include "protocol/reply_handlers.h"

// The literal text every match of a pattern holds: after "U" and the unit
// digit comes `head`, and when a one- or two-digit number follows it, `tail`
// after that number ("O" and "MXTO" for U1O12MXTO-5). A line without it
// cannot match, which spares most of the regular expression searches.
struct reply_key
{
    QString head;
    QString tail;
};

struct reply_pattern
{
    QRegularExpression expression;
    bool holdsName;
    reply_handler handler;
    reply_key key;
};

// Every reply the unit sends and every saved command, in the order they are
// tried. Capture 1 is always the unit digit.
const std::vector<reply_pattern> &replyPatterns();

// The reply a line holds: a name reply if the line has one (the leftmost), as
// a name may spell out any other reply; otherwise the first pattern found.
// Null when no pattern takes the line, and for a line in which a name reply
// begins that no name pattern takes: it is dropped whole.
const reply_pattern *findReply(const QString &text, QRegularExpressionMatch &match);

#endif
