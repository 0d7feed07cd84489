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
//   {name}       a name (put it between literal double quotes)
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

    // Reads a whole body; false when the body is not of this form or an item
    // or number lies outside its range.
    bool read(const QString &body, reading &result) const;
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
