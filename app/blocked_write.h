#ifndef BLOCKED_WRITE_H
#define BLOCKED_WRITE_H

#include <QObject>

// Writes into a control without running its change handlers: block, write,
// unblock. The control's signals are open afterwards, whatever they were.
template <class Object, class Write>
void writeBlocked(Object *object, Write write)
{
    if (!object)
        return;
    object->blockSignals(true);
    write(object);
    object->blockSignals(false);
}

#endif
