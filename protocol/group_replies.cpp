/*
 * Applies group replies: names go to the group list, membership to one bit mask per group, which
 * also holds the groups not on screen.
 */
#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
bool setMembership(reply_target &t, const reply_fields &f, bool member)
{
    const int group = f.number(1);
    const int output = f.number(2);
    if (group < 1 || group > groupCount || output < 1 || output > outputCount)
        return false;
    // Output 1 is bit 0, output 16 bit 15 (0x8000).
    const quint32 bit = 1u << (output - 1);
    quint32 &mask = t.groupMasks()[group - 1];
    mask = member ? mask | bit : mask & ~bit;
    // The check boxes show the selected group alone; for another group the mask is enough.
    if (t.selectedGroupRow() == group - 1)
        t.writeChecked(numberedName("checkBoxGroupOutput%1", f.text(2)), member);
    return true;
}
}

bool groupName(reply_target &t, const reply_fields &f)
{
    return writeNameBlocked(t.groupModel(), f.number(1) - 1, f.text(2));
}

bool groupMemberAdd(reply_target &t, const reply_fields &f)
{
    return setMembership(t, f, true);
}

bool groupMemberRemove(reply_target &t, const reply_fields &f)
{
    return setMembership(t, f, false);
}
