/*
 * Compares snapshots of the window around the lines under test. A test declares its data with
 * addColumns() and addRow(), and checkRow() then runs one row: it selects list rows, applies the
 * setup lines, takes windowState(), applies the tested lines and takes windowState() again. What
 * changes() finds between the two must equal the row's expected lines exactly, so both an
 * unexpected change and a missing one fail.
 */
#ifndef REPLY_STATE_H
#define REPLY_STATE_H

// Shared by the reply tests: the window's whole state as "key = value" lines,
// so that a test states exactly what a reply changes and proves that nothing
// else moved.

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QSpinBox>
#include <QtTest>

#include "support/window_fixture.h"

namespace reply_state {

inline void addModel(QStringList &state, const char *name, const QStringListModel &model)
{
    const QStringList rows = model.stringList();
    // The row's text is filled in last, so a "%1" inside a name is not taken for a place marker.
    for (int row = 0; row < rows.size(); ++row)
        state << QStringLiteral("%1[%2] = %3").arg(QLatin1String(name)).arg(row).arg(rows[row]);
}

// Every named widget gives an "enabled" line, and the classes told apart below add their setting.
// A combo box or list with nothing current reports -1.
inline void addWidgets(QStringList &state, kr40t_config &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Names starting with "qt_" belong to parts the toolkit builds inside its own widgets,
        // such as a spin box's line edit.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        auto add = [&](const char *property, const QVariant &value) {
            state << QStringLiteral("%1.%2 = %3").arg(name, QLatin1String(property), value.toString());
        };
        // The widget's own setting, whatever its parents' state.
        add("enabled", !widget->testAttribute(Qt::WA_ForceDisabled));
        if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
            add("value", slider->value());
        else if (auto *spinBox = qobject_cast<QSpinBox *>(widget))
            add("value", spinBox->value());
        else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            add("checked", box->isChecked());
            add("text", box->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget))
            add("index", combo->currentIndex());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add("text", edit->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            add("text", label->text());
        else if (auto *list = qobject_cast<QListView *>(widget))
            add("row", list->currentIndex().row());
    }
}

inline void addTables(QStringList &state, const window_probe &probe)
{
    for (int o = 0; o < 16; ++o)
        for (int b = 0; b < 7; ++b) {
            const filter_band &band = probe.filterTable()[o][b];
            state << QStringLiteral("filterTable[%1][%2] = type %3, %4 Hz, %5 dB")
                         .arg(o).arg(b).arg(band.type).arg(band.frequency).arg(band.level);
        }
    for (int s = 0; s < 10; ++s)
        for (int n = 0; n < 16; ++n) {
            const scene_entry &e = probe.sceneTable()[s][n];
            state << QStringLiteral("sceneTable[%1][%2] = bypass %3, input %4, volume %5, mute %6, power %7")
                         .arg(s).arg(n).arg(e.bypass).arg(e.input).arg(e.volume).arg(e.mute).arg(e.power);
        }
    for (int r = 0; r < 14; ++r)
        for (int n = 0; n < 16; ++n) {
            const override_entry &e = probe.overrideTable()[r][n];
            state << QStringLiteral("overrideTable[%1][%2] = bypass %3, volume %4").arg(r).arg(n).arg(e.bypass).arg(e.volume);
        }
    // Masks are written in hexadecimal: one with bits 0 and 4 set reads 0x11.
    for (int g = 0; g < 10; ++g)
        state << QStringLiteral("groupMasks[%1] = 0x%2").arg(g).arg(probe.groupMasks()[g], 0, 16);
}

inline QStringList windowState(window_fixture &f)
{
    QStringList state;
    addWidgets(state, f.window());
    const window_probe probe = f.probe();
    addModel(state, "sourceModel", probe.sourceModel());
    addModel(state, "zoneModel", probe.zoneModel());
    addModel(state, "filterOutputModel", probe.filterOutputModel());
    addModel(state, "groupModel", probe.groupModel());
    addModel(state, "sceneModel", probe.sceneModel());
    addModel(state, "overrideModel", probe.overrideModel());
    addTables(state, probe);
    return state;
}

// Returns the lines of `after` that `before` does not hold. A value going from 3 to 5 gives the
// one line with 5; a line found only in `before` is not reported. The result is sorted, so an
// expected list has to be sorted too before it is compared.
inline QStringList changes(const QStringList &before, const QStringList &after)
{
    const QSet<QString> unchanged(before.cbegin(), before.cend());
    QStringList changed;
    for (const QString &line : after)
        if (!unchanged.contains(line))
            changed << line;
    changed.sort();
    return changed;
}

// Keys are the lists' object names and values are 0-based rows. The map iterates in key order, so
// lists are selected by name order, not in the order a test wrote them.
inline void select(window_fixture &f, const QVariantMap &selections)
{
    for (auto it = selections.cbegin(); it != selections.cend(); ++it) {
        auto *list = f.control<QListView>(it.key());
        QVERIFY2(list && list->model(), qPrintable(it.key()));
        list->setCurrentIndex(list->model()->index(it.value().toInt(), 0));
    }
}

// Whether any of the lines said it set something.
inline bool apply(window_fixture &f, const QByteArrayList &lines)
{
    bool applied = false;
    // parseReply() stands to the left of ||, so each line is parsed even after an earlier one has
    // returned true; the other way round, the first success would skip the rest.
    for (const QByteArray &line : lines)
        applied = f.probe().parseReply(line) || applied;
    return applied;
}

template <std::size_t N>
bool anySet(const std::array<bool, N> &flags)
{
    return std::find(flags.cbegin(), flags.cend(), true) != flags.cend();
}

// Columns: list rows made current, lines applied next (the state before the
// test), the lines under test, and every state line they change.
inline void addColumns()
{
    // checkRow() fetches these columns by name, with the same types; a change here has to be made
    // there as well.
    QTest::addColumn<QVariantMap>("selections");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("changed");
}

inline void addRow(const char *tag, const QByteArrayList &lines, const QStringList &changed,
                   const QVariantMap &selections = {}, const QByteArrayList &setup = {})
{
    // The values go in by position, so they follow the order of addColumns() and not that of the
    // parameters.
    QTest::newRow(tag) << selections << setup << lines << changed;
}

inline void checkRow()
{
    QFETCH(QVariantMap, selections);
    QFETCH(QByteArrayList, setup);
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, changed);

    // Each row gets a fixture of its own, so no row depends on what an earlier one changed.
    window_fixture f;
    select(f, selections);
    apply(f, setup);
    // Clearing comes after the selections and the setup, so the check of f.sent() below sees only
    // what the tested lines made the window send.
    f.clearSent();
    const QStringList before = windowState(f);
    const bool applied = apply(f, lines);

    changed.sort();
    const QStringList actual = changes(before, windowState(f));
    QVERIFY2(actual == changed, qPrintable("\n   changed:  " + actual.join("\n             ")
                                           + "\n   expected: " + changed.join("\n             ")));
    // A load counts the lines that set something: one that changed the window must say so.
    QVERIFY2(applied || actual.isEmpty(), "the window changed, yet no line said it set anything");
    // Taking over a reply must neither send a command back nor mark a name or network field as
    // edited.
    QCOMPARE(f.sent(), QStringList());
    const window_probe probe = f.probe();
    QVERIFY(!anySet(probe.inputNameEdited()));
    QVERIFY(!anySet(probe.outputNameEdited()));
    QVERIFY(!anySet(probe.zoneNameEdited()));
    QVERIFY(!probe.networkGatewayEdited() && !probe.networkIPEdited() && !probe.networkMaskEdited());
}

}

#endif
