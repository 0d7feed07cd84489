#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVector>

namespace sim {

// One value of a command body: a number, or the text of a name or address.
struct field_value
{
    int number = 0;
    QString text;
};

// The form of one command body, written like the bodies themselves with
// placeholders in braces:
//   {output} {odd-output} {source} {odd-source} {zone} {group} {scene}
//   {audio-override} {flexport} {closure} {band}   which item the body is about
//   {lo..hi}     a decimal number in that range, e.g. {-80..0}
//   {name}       a name of up to 16 characters (put it between literal double quotes)
//   {address}    a dotted IPv4 address
// The same template reads a received body and writes a reply body.
class form_template
{
public:
    explicit form_template(const QString &pattern);

    struct reading
    {
        QVector<int> items;          // item numbers, 1-based, in placeholder order
        QVector<field_value> values; // values, in placeholder order
    };

    // From the worst fit to the best.
    enum class fit {
        other_form,   // the body is not of this form
        out_of_range, // of this form, but an item, a number or a name's length is out of range
        read
    };
    // Names hold at most this many characters, as the set-up utility reads them.
    static constexpr int maximumName = 16;

    // Reads a whole body; `result` is only meaningful when the body was read.
    fit read(const QString &body, reading &result) const;
    QString write(const QVector<int> &items, const QVector<field_value> &values) const;

    // Every combination of item numbers the form can address, in order.
    QVector<QVector<int>> itemCombinations() const;

private:
    struct piece
    {
        enum kind { literal, item, number, name, address };
        kind what = literal;
        QString text; // the literal
        int low = 0;  // item or number range
        int high = 0;
        int step = 1; // odd items only: step 2
    };

    QVector<piece> pieces;
    QRegularExpression expression;
};

} // namespace sim
