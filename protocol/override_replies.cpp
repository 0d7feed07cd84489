/*
 * Applies override replies for both kinds, audio and flexport, which share one table and one list.
 * Member replies go through setMember(), which turns a number within its kind into a table row,
 * stores the entry, and updates the controls if that row is selected. Source and priority replies
 * write straight to their combo boxes.
 */
#include <QSlider>
#include <QSpinBox>

#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
// Where one kind of override sits in the override table and list.
struct override_rows
{
    int first;
    int count;
};
const override_rows audioOverrides{0, audioOverrideCount};
const override_rows flexportOverrides{audioOverrideCount, flexportOverrideCount};

bool setMember(reply_target &t, const reply_fields &f, override_rows rows, bool member)
{
    // Checked against its own kind's count, so an audio number 11 is refused and can't land on the
    // first flexport row.
    const int number = f.number(1);
    const int output = f.number(2);
    if (number < 1 || number > rows.count || output < 1 || output > outputCount)
        return false;
    // Flexport override 2 gives row 10 + 2 - 1 = 11.
    const int row = rows.first + number - 1;
    override_entry &entry = t.overrideTable()[row][output - 1];
    // A removal carries no volume, so the entry keeps its last one.
    entry.bypass = !member;
    if (member)
        entry.volume = f.number(3);
    // The table has changed even when the override isn't on screen, so the reply counts as
    // applied.
    if (t.selectedOverrideRow() != row)
        return true;
    const QString n = QString::number(output);
    t.writeCheckedWithRule(numberedName("checkBoxOverrideBypass_%1", n), entry.bypass);
    if (member) {
        t.writeValue<QSpinBox>(numberedName("spinBoxOverrideVol_%1", n), entry.volume);
        t.writeValue<QSlider>(numberedName("horizontalSliderOverrideVol_%1", n), entry.volume);
    }
    return true;
}
}

bool overrideSource(reply_target &t, const reply_fields &f)
{
    // Source 20 selects item 19; source 22, the second stereo pair, selects item 2.
    return t.writeIndex(numberedName("comboBoxOverrideInput_%1", f.text(1)), sourceIndex(f.number(2)));
}

// The priority boxes of both kinds are one numbered family, the flexports'
// after the ten audio overrides': a number past its own kind names nothing,
// not a box of the other kind.
bool overridePriority(reply_target &t, const reply_fields &f)
{
    if (f.number(1) > audioOverrideCount)
        return false;
    return t.writeIndex(numberedName("comboBoxOverridePriority_%1", f.text(1)), f.number(2) - 1);
}

bool flexportPriority(reply_target &t, const reply_fields &f)
{
    const int number = f.number(1);
    if (number < 1 || number > flexportOverrideCount)
        return false;
    // Flexport 1 uses box 11, and priority 1 is item 0.
    return t.writeIndex(numberedName("comboBoxOverridePriority_%1", number + audioOverrideCount), f.number(2) - 1);
}

bool overrideMemberAdd(reply_target &t, const reply_fields &f)
{
    return setMember(t, f, audioOverrides, true);
}

bool flexportMemberAdd(reply_target &t, const reply_fields &f)
{
    return setMember(t, f, flexportOverrides, true);
}

bool overrideMemberRemove(reply_target &t, const reply_fields &f)
{
    return setMember(t, f, audioOverrides, false);
}

bool flexportMemberRemove(reply_target &t, const reply_fields &f)
{
    return setMember(t, f, flexportOverrides, false);
}
