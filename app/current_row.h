#ifndef CURRENT_ROW_H
#define CURRENT_ROW_H

#include <QListView>

// The current row of a list; -1 when it has none or there is no list.
inline int currentRow(const QListView *list)
{
    return list ? list->currentIndex().row() : -1;
}

#endif
