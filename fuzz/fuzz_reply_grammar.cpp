// The reply grammar on any line: finding the reply and reading every field
// of it as the handlers do.
#include <cstdlib>

#include "model/utf8_text.h"
#include "protocol/reply_grammar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = utf8UpToZero(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QRegularExpressionMatch match;
    const reply_pattern *reply = findReply(text, match);
    if (!reply)
        return 0;
    // A reply is always found with its unit digit, and a name reply's name
    // is never longer than the name patterns allow.
    if (!match.hasMatch() || match.captured(1).size() != 1)
        std::abort();
    if (reply->holdsName && match.captured(3).toUcs4().size() > 16)
        std::abort();
    const reply_fields fields(match);
    for (int field = 1; field <= match.lastCapturedIndex(); ++field)
        (void)fields.number(field), (void)fields.on(field);
    return 0;
}
