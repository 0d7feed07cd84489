#ifndef GROUP_COMMANDS_H
#define GROUP_COMMANDS_H

#include <QString>

#include "model/unit_sizes.h"

// Command bodies of the Groups box. Rows are the 0-based current rows of the
// group and zone lists; a row outside the ten groups or sixteen zones (a list
// without a current row) gives an empty body, which is not sent.

inline bool isGroupRow(int row)
{
    return row >= 0 && row < groupCount;
}

// Z<z>G<g>A adds zone z to group g, Z<z>G<g>R removes it.
inline QString zoneMembershipBody(int groupRow, int zoneRow, char action)
{
    if (!isGroupRow(groupRow) || zoneRow < 0 || zoneRow >= zoneCount)
        return QString();
    return QLatin1Char('Z') + QString::number(zoneRow + 1) + QLatin1Char('G') + QString::number(groupRow + 1)
        + QLatin1Char(action);
}

#endif
