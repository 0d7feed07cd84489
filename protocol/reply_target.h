#ifndef REPLY_TARGET_H
#define REPLY_TARGET_H

#include <QString>
#include <initializer_list>

#include "app/blocked_write.h"
#include "app/kr40t_config.h"

// What a reply handler may reach of the main window: its controls by object
// name, its member tables, its name models, the filter graph and the rows
// selected in the lists that pick the item the shared row controls show.
// Every control write goes through here so that values are always written
// with the control's signals blocked and enabled states with them open.
class reply_target
{
public:
    explicit reply_target(kr40t_config &window) : w(window) {}

    template <class Control>
    Control *control(const QString &name) const { return w.controls.find<Control>(name); }

    // Value of a spin box or slider, blocked. False when there is no such control.
    template <class Control>
    bool writeValue(const QString &name, int value) const
    {
        Control *c = control<Control>(name);
        setValueBlocked(c, value);
        return c;
    }
    bool writeChecked(const QString &name, bool checked) const;
    bool writeIndex(const QString &name, int index) const;
    // Cut to the field's limit at a character boundary.
    bool writeText(const QString &name, const QString &text) const;
    bool writeLabel(const QString &name, const QString &text) const;
    bool setEnabled(const QString &name, bool enabled) const;
    // Ticks or clears the named box and then, only when there is such a box,
    // gives the controls it governs the enabled states it gives them when the
    // user ticks it: they never disagree with the box.
    bool writeCheckedWithRule(const QString &boxName, bool ticked) const
    {
        if (!writeChecked(boxName, ticked))
            return false;
        w.enableRules.apply(boxName, ticked);
        return true;
    }

    auto &filterTable() { return w.filterTable; }
    auto &sceneTable() { return w.sceneTable; }
    auto &overrideTable() { return w.overrideTable; }
    auto &groupMasks() { return w.groupMasks; }
    QStringListModel &sourceModel() { return w.sourceModel; }
    QStringListModel &zoneModel() { return w.zoneModel; }
    QStringListModel &filterOutputModel() { return w.filterOutputModel; }
    QStringListModel &groupModel() { return w.groupModel; }
    QStringListModel &sceneModel() { return w.sceneModel; }
    // Hands the given bands (0-based) of an output (0-based) to the filter
    // graph and redraws its curve.
    void redrawBands(int output, std::initializer_list<int> bands);

    // Current rows of the selecting lists; -1 when a list has none.
    int selectedDspOutputRow() const;
    int selectedControlZoneRow() const;
    int selectedSceneRow() const;
    int selectedOverrideRow() const;
    int selectedGroupRow() const;

private:
    kr40t_config &w;
};

// Sets a name list row with the model's signals blocked, so that the name
// handlers listening to the model do not send it back. A row the model
// lacks is left alone, and false is returned.
bool writeNameBlocked(QStringListModel &model, int row, const QString &name);

// A received or loaded name as the name fields hold it: cut to their length
// once, at a character boundary, so that the field and every list or caption
// showing the name hold the same text.
QString receivedName(const QString &name);

#endif
