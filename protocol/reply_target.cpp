/*
 * Writes the values that replies carry into the window's controls, looked up by object name. Each
 * control write reports whether the control exists, which lets a handler return that result as its
 * own. Values go in with signals blocked, label texts and enabled states with signals open. Name
 * models and the filter graph are updated here too.
 */
#include "protocol/reply_target.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/current_row.h"
#include "graph/filter_graph.h"
#include "model/unit_sizes.h"
#include "model/whole_characters.h"
#include "ui_kr40t_config.h"

bool reply_target::writeChecked(const QString &name, bool checked) const
{
    auto *box = control<QCheckBox>(name);
    setCheckedBlocked(box, checked);
    return box;
}

bool reply_target::writeIndex(const QString &name, int index) const
{
    auto *combo = control<QComboBox>(name);
    writeBlocked(combo, [index](QComboBox *c) { c->setCurrentIndex(index); });
    return combo;
}

// True means the field exists, even when the text had to be cut.
bool reply_target::writeText(const QString &name, const QString &text) const
{
    auto *edit = control<QLineEdit>(name);
    // The field would cut the text at its limit itself, but by UTF-16 units.
    writeBlocked(edit, [&text](QLineEdit *e) { e->setText(leftWholeCharacters(text, e->maxLength())); });
    return edit;
}

bool reply_target::writeLabel(const QString &name, const QString &text) const
{
    auto *label = control<QLabel>(name);
    if (label)
        label->setText(text);
    return label;
}

bool reply_target::setEnabled(const QString &name, bool enabled) const
{
    auto *widget = control<QWidget>(name);
    if (widget)
        widget->setEnabled(enabled);
    return widget;
}

// The caller must pass an output and bands that the filter table has, since neither is checked
// here.
void reply_target::redrawBands(int output, std::initializer_list<int> bands)
{
    if (!w.graph)
        return;
    for (int band : bands)
        w.graph->setFilter(band, w.filterTable[output][band]);
    w.graph->updateResponse();
}

int reply_target::selectedDspOutputRow() const { return currentRow(w.ui->listViewDSPOutput); }
int reply_target::selectedControlZoneRow() const { return currentRow(w.ui->listViewControlZone); }
int reply_target::selectedSceneRow() const { return currentRow(w.ui->listViewScene); }
int reply_target::selectedOverrideRow() const { return currentRow(w.ui->listViewOverride); }
int reply_target::selectedGroupRow() const { return currentRow(w.ui->listViewGroup); }

bool writeNameBlocked(QStringListModel &model, int row, const QString &name)
{
    // A row of -1, or one at or past the row count, gives an invalid index: a name numbered 0
    // arrives as -1 and stops here.
    const QModelIndex index = model.index(row);
    if (!index.isValid())
        return false;
    writeBlocked(&model, [&](QStringListModel *m) { m->setData(index, name); });
    return true;
}

QString receivedName(const QString &name)
{
    return leftWholeCharacters(name, nameFieldLength);
}
