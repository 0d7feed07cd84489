// The reply handlers on one main window, reached through the real parser with
// a well-formed reply of the active unit built from a few bytes: the first
// picks the pattern, then each field after the unit digit takes one byte (a
// frequency two, little-endian; an address one for each of its four parts),
// and a name takes the bytes that are left. The regular expressions run
// inside Qt, which carries no coverage, so a fuzzer mutating reply text finds
// little beyond its seeds. Here every input is a reply and each field's byte
// is its number (folded into the field's digits), so one mutation changes one
// field, and with -use_value_profile a handler's comparison (index == 13)
// leads that byte to its constant. No window state is checked per input; what
// one input leaves behind is the state the next one meets.
#include <QApplication>
#include <QVector>
#include <cstdio>
#include <cstdlib>

#include "app/kr40t_config.h"
#include "protocol/reply_grammar.h"
#include "support/window_probe.h"

namespace {
enum class field_kind { digit, number, signedNumber, frequency, address, name };

// One pattern as a template: the literal texts around its capture groups and
// what fills each group after the unit's.
struct reply_form
{
    QStringList literals;
    QVector<field_kind> fields;
};

class input_reader
{
public:
    input_reader(const uint8_t *data, size_t size) : at(data), end(data + size) {}

    quint8 byte() { return at < end ? *at++ : 0; }
    quint16 twoBytes()
    {
        const quint8 low = byte();
        return quint16(low | byte() << 8);
    }
    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char *>(at), int(end - at));
        at = end;
        return bytes;
    }

private:
    const uint8_t *at;
    const uint8_t *end;
};

field_kind kindOf(const QString &group)
{
    static const QRegularExpression digit(QStringLiteral(R"re(^\(\[[0-9]-[0-9]\]\)$)re"));
    const struct
    {
        const char *group;
        field_kind kind;
    } groups[] = {
        {"([0-9]{1,2})", field_kind::number},
        {"(-?[0-9]{1,2})", field_kind::signedNumber},
        {"([0-9]{1,5})", field_kind::frequency},
        {R"re(([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re", field_kind::address},
        {"(.{0,16})", field_kind::name},
    };
    for (const auto &entry : groups)
        if (group == QLatin1String(entry.group))
            return entry.kind;
    if (digit.match(group).hasMatch())
        return field_kind::digit;
    // A group of a kind added to the grammar: the target must learn to fill it.
    std::fprintf(stderr, "fuzz_reply_fields: no way to fill the group %s\n", qPrintable(group));
    std::abort();
}

// Text between groups stands for itself only while it holds no regular
// expression syntax.
QString literalOf(const QString &text)
{
    static const QRegularExpression syntax(QStringLiteral(R"re([\\^$.|?*+()[\]{}])re"));
    if (text.contains(syntax)) {
        std::fprintf(stderr, "fuzz_reply_fields: no way to write the pattern text %s\n", qPrintable(text));
        std::abort();
    }
    return text;
}

reply_form formOf(const QString &pattern)
{
    reply_form form;
    int from = 0;
    for (int open = pattern.indexOf(QLatin1Char('(')); open >= 0; open = pattern.indexOf(QLatin1Char('('), from)) {
        const int close = pattern.indexOf(QLatin1Char(')'), open);
        form.literals << literalOf(pattern.mid(from, open - from));
        // The first group is the unit digit, which the target writes itself.
        if (form.literals.size() > 1)
            form.fields << kindOf(pattern.mid(open, close + 1 - open));
        from = close + 1;
    }
    form.literals << literalOf(pattern.mid(from));
    return form;
}

QString fieldText(field_kind kind, input_reader &input)
{
    switch (kind) {
    case field_kind::digit:
        return QString::number(input.byte() % 10);
    case field_kind::number:
        return QString::number(input.byte() % 100);
    case field_kind::signedNumber:
        return QString::number(qint8(input.byte()) % 100);
    case field_kind::frequency:
        return QString::number(input.twoBytes());
    case field_kind::address: {
        QStringList parts;
        for (int part = 0; part < 4; ++part)
            parts << QString::number(input.byte());
        return parts.join(QLatin1Char('.'));
    }
    case field_kind::name:
        return QString::fromUtf8(input.rest());
    }
    return QString();
}

kr40t_config *window = nullptr;
QVector<reply_form> forms;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in fuzz_parse_reply, neither the application nor the window is ever destroyed.
    new QApplication(*argc, *argv);
    window = new kr40t_config;
    // Applying a reply must never send: every control is written with its signals blocked.
    QObject::connect(window, &kr40t_config::sendSentData, [] { std::abort(); });
    for (const reply_pattern &pattern : replyPatterns())
        forms << formOf(pattern.expression.pattern());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const window_probe probe(*window);
    input_reader input(data, size);
    const reply_form &form = forms.at(input.byte() % forms.size());
    QString line = form.literals.at(0) + QString::number(probe.unit());
    for (int field = 0; field < form.fields.size(); ++field)
        line += form.literals.at(field + 1) + fieldText(form.fields.at(field), input);
    line += form.literals.last();
    probe.parseReply(line.toUtf8());
    return 0;
}
