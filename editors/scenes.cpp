// Handlers of the Scenes page: one shared editor of 16 output rows for the
// scene selected in the list.
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "editors/member_entry.h"
#include "model/name_text.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"
#include "ui_kr40t_config.h"

namespace {
const QRegularExpression sceneBypassPattern(QStringLiteral("checkBoxSceneBypass_([0-9]{1,2})"));
const QRegularExpression sceneMutePattern(QStringLiteral("checkBoxSceneMute_([0-9]{1,2})"));
const QRegularExpression scenePowerPattern(QStringLiteral("checkBoxScenePower_([0-9]{1,2})"));
const QRegularExpression sceneInputPattern(QStringLiteral("comboBoxSceneInput_([0-9]{1,2})"));
const QRegularExpression sceneVolumePattern(QStringLiteral("spinBoxSceneVol_([0-9]{1,2})"));
const QRegularExpression sceneSliderPattern(QStringLiteral("horizontalSliderSceneVol_([0-9]{1,2})"));

// "SP<s>O<n>", the start of every command of output n in scene row s.
QString sceneOutput(int scene, const QString &output)
{
    return QLatin1String("SP") + QString::number(scene + 1) + QLatin1Char('O') + output;
}

QString flag(char letter, bool on)
{
    return QString(QLatin1Char(letter)) + QLatin1Char(on ? '1' : '0');
}

// The add command names the entry's source and volume. A member without a
// source (the unit reports source 0) goes back as I0, as the unit stores it.
QString sceneAdd(int scene, const QString &output, const scene_entry &entry)
{
    return sceneOutput(scene, output) + QLatin1Char('I') + QString::number(entry.input + 1) + QLatin1Char('V')
        + QString::number(entry.volume) + QLatin1Char('A');
}
}

void kr40t_config::listViewSceneChange(QModelIndex current)
{
    const int scene = current.row();
    if (scene < 0 || scene >= int(sceneTable.size()))
        return;
    for (int n = 1; n <= outputCount; ++n) {
        const scene_entry &entry = sceneTable[scene][n - 1];
        const QString bypassName = numberedName("checkBoxSceneBypass_%1", n);
        setCheckedBlocked(controls.find<QCheckBox>(bypassName), entry.bypass);
        setCheckedBlocked(controls.find<QCheckBox>(numberedName("checkBoxSceneMute_%1", n)), entry.mute);
        setCheckedBlocked(controls.find<QCheckBox>(numberedName("checkBoxScenePower_%1", n)), entry.power);
        setValueBlocked(controls.find<QSpinBox>(numberedName("spinBoxSceneVol_%1", n)), entry.volume);
        setValueBlocked(controls.find<QSlider>(numberedName("horizontalSliderSceneVol_%1", n)), entry.volume);
        writeBlocked(controls.find<QComboBox>(numberedName("comboBoxSceneInput_%1", n)),
                     [&](QComboBox *combo) { combo->setCurrentIndex(entry.input); });
        // The blocked bypass box ran no enable wiring: the row follows it here.
        enableRules.apply(bypassName, entry.bypass);
    }
}

void kr40t_config::sceneNamesModelChange(QModelIndex topLeft)
{
    const int scene = topLeft.row();
    if (scene < 0 || scene >= int(sceneTable.size()))
        return;
    sendBody(nameCommand("SP", QString::number(scene + 1), topLeft.data(Qt::DisplayRole).toString()));
}

void kr40t_config::checkBoxSceneBypassChange(bool checked)
{
    const QString output = senderIndex(sceneBypassPattern);
    const int scene = currentRow(ui->listViewScene);
    scene_entry *entry = memberEntry(sceneTable, scene, output);
    if (!entry)
        return;
    // Only the user's unticking makes a bypassed output join; send-all
    // re-emits the box of an entry that is already a member, whose stored
    // mute and power must go out unchanged after it.
    const bool joins = entry->bypass && !checked;
    entry->bypass = checked;
    if (checked) {
        sendBody(sceneOutput(scene, output) + QLatin1Char('R'));
        return;
    }
    const QString add = sceneAdd(scene, output, *entry);
    if (joins) {
        entry->mute = false;
        entry->power = true;
        // Open updates: the boxes' own handlers send a change before the add.
        if (auto *mute = controls.find<QCheckBox>(QLatin1String("checkBoxSceneMute_") + output))
            mute->setChecked(false);
        if (auto *power = controls.find<QCheckBox>(QLatin1String("checkBoxScenePower_") + output))
            power->setChecked(true);
    }
    sendBody(add);
}

void kr40t_config::checkBoxSceneMuteChange(bool checked)
{
    const QString output = senderIndex(sceneMutePattern);
    const int scene = currentRow(ui->listViewScene);
    if (scene_entry *entry = memberEntry(sceneTable, scene, output)) {
        entry->mute = checked;
        sendBody(sceneOutput(scene, output) + flag('M', checked));
    }
}

void kr40t_config::checkBoxScenePowerChange(bool checked)
{
    const QString output = senderIndex(scenePowerPattern);
    const int scene = currentRow(ui->listViewScene);
    if (scene_entry *entry = memberEntry(sceneTable, scene, output)) {
        entry->power = checked;
        sendBody(sceneOutput(scene, output) + flag('P', checked));
    }
}

void kr40t_config::comboBoxSceneInputChange(int index)
{
    const QString output = senderIndex(sceneInputPattern);
    const int scene = currentRow(ui->listViewScene);
    scene_entry *entry = memberEntry(sceneTable, scene, output);
    if (!entry)
        return;
    entry->input = index;
    sendBody(sceneAdd(scene, output, *entry));
}

void kr40t_config::spinBoxSceneVolChange(int value)
{
    const QString output = senderIndex(sceneVolumePattern);
    const int scene = currentRow(ui->listViewScene);
    scene_entry *entry = memberEntry(sceneTable, scene, output);
    if (!entry)
        return;
    entry->volume = value;
    const QString add = sceneAdd(scene, output, *entry);
    sendBody(add);
    moveFollowingSlider("horizontalSliderSceneVol_%1", output, value);
}

void kr40t_config::sliderSceneVolChange(int value)
{
    followSlider(sceneSliderPattern, "spinBoxSceneVol_%1", value);
}
