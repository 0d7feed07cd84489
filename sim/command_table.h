#pragma once

#include <QVector>

#include "sim/form_template.h"
#include "sim/unit_state.h"

namespace sim {

// Where one value of a body lives in the unit's state.
struct value_ref
{
    value_ref(int *n) : number(n) {}
    value_ref(QString *t) : text(t) {}
    int *number = nullptr;
    QString *text = nullptr;
};

// The state a body is about. The selector, when there is one, is the setting
// that picks which of several forms describes the item (a filter band's type,
// membership of a scene, group or override).
struct bound_setting
{
    int *selector = nullptr;
    QVector<value_ref> values;
};

// positions: the items the body names, 0-based, in placeholder order.
using binder = bound_setting (*)(unit_state &unit, const int *positions);

enum class selector_rule {
    none,      // the form does not look at the selector
    sets,      // reading sets the selector; the reply shows the form when it holds the value
    shown_when // reading leaves the selector alone; the reply shows the form when it holds the value
};

struct command_form
{
    form_template form;
    binder bind;
    selector_rule rule;
    int selectorValue;
};

// Every setting a unit holds, one form per setting body: the unit reads its
// commands with it and writes its replies with it.
const QVector<command_form> &commandTable();

} // namespace sim
