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

// The blocked updates the handlers, loaders and replies make most: a value
// into a spin box or slider, a tick into a check box. A missing control is
// skipped.
template <class Control>
void setValueBlocked(Control *control, int value)
{
    writeBlocked(control, [value](Control *c) { c->setValue(value); });
}

template <class Box>
void setCheckedBlocked(Box *box, bool checked)
{
    writeBlocked(box, [checked](Box *b) { b->setChecked(checked); });
}

#endif
