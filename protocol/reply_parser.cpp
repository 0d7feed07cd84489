/*
 * Matches one received line against the reply patterns and runs the matching handler on this
 * window, unless the reply names another unit.
 */
#include "app/kr40t_config.h"
#include "model/utf8_text.h"
#include "protocol/reply_grammar.h"
#include "protocol/reply_target.h"

bool kr40t_config::parseReply(const QByteArray &line)
{
    const QString text = utf8UpToZero(line);
    QRegularExpressionMatch match;
    const reply_pattern *reply = findReply(text, match);
    if (!reply || match.captured(1).toInt() != unit)
        return false;
    reply_target target(*this);
    return reply->handler(target, reply_fields(match));
}
