#ifndef MEMBER_ENTRY_H
#define MEMBER_ENTRY_H

#include <QString>

// The entry of one output in the row of a member table that a page's list
// shows. `output` is the index text taken from the control's name. Null when
// the list has no current row or either number lies outside the table, so a
// handler never writes outside it.
template <class Table> auto memberEntry(Table &table, int row, const QString &output) -> decltype(&table[0][0])
{
    const int n = output.toInt();
    if (row < 0 || row >= int(table.size()) || n < 1 || n > int(table[0].size()))
        return nullptr;
    return &table[row][n - 1];
}

#endif
