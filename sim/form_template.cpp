/*
 * Turns a pattern such as O{output}V{-80..0} into a list of pieces and one regular expression, and
 * uses them in both directions. The constructor parses once; read() matches a body and takes its
 * items and values out, and write() joins the pieces with given ones into a body. The order of the
 * pieces is what links captures and arguments to placeholders. Item numbers are 1-based here.
 */
#include "sim/form_template.h"

namespace sim {

namespace {

// The count is the highest number allowed, not how many items there are: odd-output, with 15 and
// step 2, covers the eight numbers 1, 3, 5 up to 15.
struct item_kind
{
    const char *name;
    int count;
    int step;
};

const item_kind itemKinds[] = {
    {"output", 16, 1},   {"odd-output", 15, 2},    {"source", 20, 1}, {"odd-source", 19, 2},
    {"zone", 16, 1},     {"group", 10, 1},         {"scene", 10, 1},  {"audio-override", 10, 1},
    {"flexport", 4, 1},  {"closure", 2, 1},        {"band", 7, 1},
};

// Names cannot hold the characters that end or frame them, nor control
// characters, which would break the reply lines.
const char nameExpression[] = R"(([^"\[\]\x{00}-\x{1f}]*))";
const char addressExpression[] = R"(([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))";

} // namespace

form_template::form_template(const QString &pattern)
{
    QString expressionText;
    int at = 0;
    while (at < pattern.size()) {
        const int open = pattern.indexOf('{', at);
        const int literalEnd = open < 0 ? pattern.size() : open;
        if (literalEnd > at) {
            piece literalPiece;
            literalPiece.text = pattern.mid(at, literalEnd - at);
            pieces << literalPiece;
            // Escaped so that a literal character with a meaning in expressions matches only
            // itself.
            expressionText += QRegularExpression::escape(literalPiece.text);
        }
        if (open < 0)
            break;
        int close = pattern.indexOf('}', open);
        Q_ASSERT(close > open);
        if (close < 0)
            close = pattern.size();
        const QString placeholder = pattern.mid(open + 1, close - open - 1);
        at = close + 1;

        piece field;
        const int dots = placeholder.indexOf(QLatin1String(".."));
        if (placeholder == QLatin1String("name")) {
            field.what = piece::name;
            expressionText += nameExpression;
        } else if (placeholder == QLatin1String("address")) {
            field.what = piece::address;
            expressionText += addressExpression;
        } else if (dots > 0) {
            field.what = piece::number;
            field.low = placeholder.left(dots).toInt();
            field.high = placeholder.mid(dots + 2).toInt();
            // Only the shape is matched here. The range is left to read(), so that O1V-90 is
            // reported as out of range and not as another form.
            expressionText += QStringLiteral("(-?[0-9]{1,5})");
        } else {
            field.what = piece::item;
            for (const item_kind &kind : itemKinds) {
                if (placeholder == QLatin1String(kind.name)) {
                    field.low = 1;
                    field.high = kind.count;
                    field.step = kind.step;
                }
            }
            Q_ASSERT(field.high > 0);
            expressionText += QStringLiteral("([0-9]{1,2})");
        }
        pieces << field;
    }
    // Anchored at both ends, so a body with anything before or after the form does not match.
    expression.setPattern(QRegularExpression::anchoredPattern(expressionText));
    Q_ASSERT(expression.isValid());
}

form_template::fit form_template::read(const QString &body, reading &result) const
{
    const QRegularExpressionMatch match = expression.match(body);
    if (!match.hasMatch())
        return fit::other_form;
    // Values are added as they are checked, so after out_of_range the result may be half filled;
    // it is complete only with fit::read.
    result = reading();
    // Capture 0 is the whole body. Each placeholder adds exactly one group, which keeps the
    // counter in step with the pieces.
    int capture = 1;
    for (const piece &p : pieces) {
        if (p.what == piece::literal)
            continue;
        const QString text = match.captured(capture++);
        // Counted in code points: a character that takes two QString units counts once.
        if (p.what == piece::name && text.toUcs4().size() > maximumName)
            return fit::out_of_range;
        if (p.what == piece::name || p.what == piece::address) {
            field_value value;
            value.text = text;
            result.values << value;
            continue;
        }
        const int number = text.toInt();
        // The step test refuses even numbers for odd items: 4 leaves (4 - 1) % 2 = 1, while 5
        // leaves 0.
        if (number < p.low || number > p.high || (number - p.low) % p.step != 0)
            return fit::out_of_range;
        if (p.what == piece::item) {
            result.items << number;
        } else {
            field_value value;
            value.number = number;
            result.values << value;
        }
    }
    return fit::read;
}

// The caller must pass an item or value for each placeholder, in pattern order; ranges are not
// checked here.
QString form_template::write(const QVector<int> &items, const QVector<field_value> &values) const
{
    QString body;
    int item = 0;
    int value = 0;
    for (const piece &p : pieces) {
        switch (p.what) {
        case piece::literal:
            body += p.text;
            break;
        case piece::item:
            body += QString::number(items.at(item++));
            break;
        case piece::number:
            body += QString::number(values.at(value++).number);
            break;
        case piece::name:
        case piece::address:
            body += values.at(value++).text;
            break;
        }
    }
    return body;
}

QVector<QVector<int>> form_template::itemCombinations() const
{
    // Starts with one empty combination, so a form without items yields one result, not none.
    // G{group}O{output}A grows it to 10 and then 160, with the output changing fastest.
    QVector<QVector<int>> combinations{{}};
    for (const piece &p : pieces) {
        if (p.what != piece::item)
            continue;
        QVector<QVector<int>> longer;
        for (const QVector<int> &start : combinations) {
            for (int n = p.low; n <= p.high; n += p.step)
                longer << (QVector<int>(start) << n);
        }
        combinations = longer;
    }
    return combinations;
}

} // namespace sim
