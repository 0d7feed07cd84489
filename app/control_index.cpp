#include "app/control_index.h"

void control_index::build(QObject *root)
{
    ordered.clear();
    byName.clear();
    // findChildren walks the tree depth first in child order, which is the
    // order the form creates its widgets in.
    for (QObject *object : root->findChildren<QObject *>()) {
        const QString name = object->objectName();
        if (name.isEmpty())
            continue;
        ordered << object;
        // Toolkit-internal names repeat (every spin box has a "qt_spinbox_lineedit");
        // the first one wins, as with a tree search.
        if (!byName.contains(name))
            byName.insert(name, object);
    }
}
