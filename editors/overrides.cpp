// Handlers of the Overrides page: the source and priority of each override,
// and one shared editor of 16 output rows for the override selected in the list.
#include <QCheckBox>
#include <QListView>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "editors/member_entry.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"
#include "ui_kr40t_config.h"

namespace {
const QRegularExpression overrideBypassPattern(QStringLiteral("checkBoxOverrideBypass_([0-9]{1,2})"));
const QRegularExpression overrideVolumePattern(QStringLiteral("spinBoxOverrideVol_([0-9]{1,2})"));
const QRegularExpression overrideSliderPattern(QStringLiteral("horizontalSliderOverrideVol_([0-9]{1,2})"));
const QRegularExpression overridePriorityPattern(QStringLiteral("comboBoxOverridePriority_([0-9]{1,2})"));
const sending_family overrideInput = sendingFamily("comboBoxOverrideInput_([0-9]{1,2})", "AO%1I");

// How the override of list row r is named in commands: the audio overrides
// come first, then the flexport overrides, each counted from 1. Empty for a
// row that is neither.
QString overrideName(int row)
{
    if (row >= 0 && row < audioOverrideCount)
        return QLatin1String("AO") + QString::number(row + 1);
    if (row >= audioOverrideCount && row < overrideCount)
        return QLatin1String("FPO") + QString::number(row - audioOverrideCount + 1);
    return QString();
}

// The command that lets override row r adjust output n to its volume.
QString adjustCommand(int row, const QString &output, int volume)
{
    return overrideName(row) + QLatin1Char('O') + output + QLatin1Char('V') + QString::number(volume)
        + QLatin1Char('A');
}
}

void kr40t_config::listViewOverrideChange(QModelIndex current)
{
    const int row = current.row();
    if (row < 0 || row >= int(overrideTable.size()))
        return;
    for (int n = 1; n <= outputCount; ++n) {
        const QString bypassName = numberedName("checkBoxOverrideBypass_%1", n);
        auto *bypass = controls.find<QCheckBox>(bypassName);
        if (!bypass)
            continue;
        const override_entry &entry = overrideTable[row][n - 1];
        setCheckedBlocked(bypass, entry.bypass);
        setValueBlocked(controls.find<QSpinBox>(numberedName("spinBoxOverrideVol_%1", n)), entry.volume);
        setValueBlocked(controls.find<QSlider>(numberedName("horizontalSliderOverrideVol_%1", n)), entry.volume);
        // The blocked bypass box ran no enable wiring: the row follows it here.
        enableRules.apply(bypassName, entry.bypass);
    }
}

void kr40t_config::checkBoxOverrideBypassChange(bool checked)
{
    const QString output = senderIndex(overrideBypassPattern);
    const int row = currentRow(ui->listViewOverride);
    override_entry *entry = memberEntry(overrideTable, row, output);
    if (!entry)
        return;
    entry->bypass = checked;
    sendBody(checked ? overrideName(row) + QLatin1Char('O') + output + QLatin1Char('R')
                     : adjustCommand(row, output, entry->volume));
}

void kr40t_config::spinBoxOverrideVolChange(int value)
{
    const QString output = senderIndex(overrideVolumePattern);
    const int row = currentRow(ui->listViewOverride);
    override_entry *entry = memberEntry(overrideTable, row, output);
    if (!entry)
        return;
    entry->volume = value;
    sendBody(adjustCommand(row, output, value));
    moveFollowingSlider("horizontalSliderOverrideVol_%1", output, value);
}

void kr40t_config::sliderOverrideVolChange(int value)
{
    followSlider(overrideSliderPattern, "spinBoxOverrideVol_%1", value);
}

void kr40t_config::comboBoxOverrideInputChange(int index)
{
    sendChoice(overrideInput, index);
}

// Priority box k belongs to override k of the list: 1 to 10 audio, 11 to 14 flexport.
void kr40t_config::comboBoxOverridePriorityChange(int index)
{
    const QString name = overrideName(senderIndex(overridePriorityPattern).toInt() - 1);
    if (!name.isEmpty() && index >= 0)
        sendBody(name + QLatin1Char('P') + QString::number(index + 1));
}
