/*
 * Applies group names and memberships from replies. Adding and removing share one routine that
 * changes a bit in the group's mask and, if that group is selected, its check box.
 */
#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
void setMembership(reply_target &t, const reply_fields &f, bool member)
{
    const int group = f.number(1);
    const int output = f.number(2);
    if (group < 1 || group > groupCount || output < 1 || output > outputCount)
        return;
    // Output 5 of group 2 is bit 16 in mask 1; repeating a reply changes nothing.
    const quint32 bit = 1u << (output - 1);
    quint32 &mask = t.groupMasks()[group - 1];
    mask = member ? mask | bit : mask & ~bit;
    if (t.selectedGroupRow() == group - 1)
        t.writeChecked(numberedName("checkBoxGroupOutput%1", f.text(2)), member);
}
}

void groupName(reply_target &t, const reply_fields &f)
{
    // Group 0 gives row -1, which the write drops.
    writeNameBlocked(t.groupModel(), f.number(1) - 1, f.text(2));
}

void groupMemberAdd(reply_target &t, const reply_fields &f)
{
    setMembership(t, f, true);
}

void groupMemberRemove(reply_target &t, const reply_fields &f)
{
    setMembership(t, f, false);
}
