#ifndef STATUS_LABELS_H
#define STATUS_LABELS_H

#include <QLabel>
#include <QStatusBar>

#include "support/window_fixture.h"

// The window's permanent status-bar labels, in the order they were added:
// the unit label, then the connection label.
inline QLabel *permanentLabel(window_fixture &f, int index)
{
    return f.window().statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(index);
}

inline QLabel *connectionLabel(window_fixture &f)
{
    return permanentLabel(f, 1);
}

#endif
