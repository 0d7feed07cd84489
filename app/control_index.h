#ifndef CONTROL_INDEX_H
#define CONTROL_INDEX_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

// Every named object of the window by its object name, and in creation order.
// Built once after the form; the form's objects live as long as the window,
// so a lookup is a hash probe instead of a walk through a thousand widgets.
class control_index {
public:
    void build(QObject *root);

    // The object of class Control with exactly this name; null when missing.
    template <class Control> Control *find(const QString &name) const
    {
        return qobject_cast<Control *>(byName.value(name));
    }

    // Every object of class Control whose name contains `text` (an unanchored
    // match), in creation order.
    template <class Control> QVector<Control *> family(const QString &text) const
    {
        QVector<Control *> members;
        for (QObject *object : ordered)
            if (auto *control = qobject_cast<Control *>(object); control && object->objectName().contains(text))
                members << control;
        return members;
    }

private:
    QVector<QObject *> ordered;
    QHash<QString, QObject *> byName;
};

#endif
