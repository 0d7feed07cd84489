/*
 * Holds one unit's settings, changes them by command bodies and writes them out as reply lines.
 * Both directions go through commandTable(): an entry's form reads or writes the text, and its
 * binder points to the places in the state where the values belong. A query or commit changes
 * nothing in apply(); the caller goes on with replyLines() or commitNetwork().
 */
#include "sim/sim_unit.h"

#include <algorithm>

#include "sim/command_table.h"

namespace sim {

sim_unit::sim_unit(int number, QObject *parent) : QObject(parent), unitNumber(number), state(factoryState())
{
}

int sim_unit::number() const
{
    return unitNumber;
}

bool sim_unit::answersOnSerial() const
{
    return state.serial == 1;
}

sim_unit::outcome sim_unit::apply(const QString &body)
{
    if (body == QLatin1String("XQ"))
        return outcome::queried;
    if (body == QLatin1String("EC"))
        return outcome::committed;
    using fit = form_template::fit;
    fit found = applySetting(body);
    // The better fit counts, by the order of the enum: other_form from the table and out_of_range
    // from the membership forms give out_of_range.
    if (found != fit::read)
        found = std::max(found, applyZoneMembership(body));
    switch (found) {
    case fit::read:
        return outcome::applied;
    case fit::out_of_range:
        return outcome::out_of_range;
    case fit::other_form:
        break;
    }
    return outcome::rejected;
}

void sim_unit::commitNetwork()
{
    emit networkCommitted();
}

form_template::fit sim_unit::applySetting(const QString &body)
{
    form_template::fit best = form_template::fit::other_form;
    form_template::reading reading;
    for (const command_form &entry : commandTable()) {
        const form_template::fit fit = entry.form.read(body, reading);
        // A value out of range does not end the search, as a later entry may still read the body.
        best = std::max(best, fit);
        if (fit != form_template::fit::read)
            continue;
        // Items count from 1 in the text and from 0 in the state: zone 3 is position 2.
        QVector<int> positions;
        for (int item : reading.items)
            positions << item - 1;
        const bound_setting setting = entry.bind(state, positions.constData());
        // Value i of the body goes to reference i, so a binder must list its references in
        // placeholder order.
        for (int i = 0; i < setting.values.size(); ++i) {
            const value_ref &ref = setting.values.at(i);
            if (ref.text)
                *ref.text = reading.values.at(i).text;
            else
                *ref.number = reading.values.at(i).number;
        }
        // Records which form was used last; replyLines() compares the selector with it and skips
        // the entries that do not match.
        if (entry.rule == selector_rule::sets)
            *setting.selector = entry.selectorValue;
        return fit;
    }
    return best;
}

// A zone joins or leaves a group through the outputs it feeds now.
form_template::fit sim_unit::applyZoneMembership(const QString &body)
{
    static const form_template joins(QStringLiteral("Z{zone}G{group}A"));
    static const form_template leaves(QStringLiteral("Z{zone}G{group}R"));
    form_template::reading reading;
    using fit = form_template::fit;
    const fit join = joins.read(body, reading);
    // Both forms fill the same reading, so the second is not tried once the first has read the
    // body and its items are needed.
    const fit leave = join == fit::read ? fit::other_form : leaves.read(body, reading);
    if (join != fit::read && leave != fit::read)
        return std::max(join, leave);
    const bool joining = join == fit::read;
    // The zone stays 1-based for the comparison below, while the group becomes an index.
    const int zone = reading.items.at(0);
    group_state &group = state.groups[reading.items.at(1) - 1];
    // If outputs 1 and 2 feed zone 3, "Z3G1A" sets members[0] and members[1] of group 1. Other
    // outputs keep their membership, and a zone that no output feeds changes nothing but still
    // counts as read.
    for (int n = 0; n < outputCount; ++n) {
        if (state.outputs[n].zone == zone)
            group.members[n] = joining ? 1 : 0;
    }
    return fit::read;
}

QByteArray sim_unit::replyLines() const
{
    const QString prefix = QStringLiteral("U%1").arg(unitNumber);
    unit_state copy = state; // the binders hand out writable references
    QByteArray lines;
    for (const command_form &entry : commandTable()) {
        for (const QVector<int> &items : entry.form.itemCombinations()) {
            QVector<int> positions;
            for (int item : items)
                positions << item - 1;
            const bound_setting setting = entry.bind(copy, positions.constData());
            // An entry with a selector is reported only while the selector holds its value.
            if (entry.rule != selector_rule::none && *setting.selector != entry.selectorValue)
                continue;
            QVector<field_value> values;
            for (const value_ref &ref : setting.values) {
                field_value value;
                if (ref.text)
                    value.text = *ref.text;
                else
                    value.number = *ref.number;
                values << value;
            }
            // write() takes the 1-based items, not the positions; unit 1 with zone 3 at -20 gives
            // "U1Z3V-20" and CR LF.
            lines += (prefix + entry.form.write(items, values) + QLatin1String("\r\n")).toUtf8();
        }
    }
    return lines;
}

} // namespace sim
