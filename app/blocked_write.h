#ifndef BLOCKED_WRITE_H
#define BLOCKED_WRITE_H

#include <QSignalBlocker>

// Writes into a control without running its change handlers. The control's
// signals are as they were before afterwards, so that a write inside another
// blocked write does not open them early.
template <class Object, class Write>
void writeBlocked(Object *object, Write write)
{
    if (!object)
        return;
    const QSignalBlocker blocker(object);
    write(object);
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
