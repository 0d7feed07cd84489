// Handlers of the Front/Back Panel page: one handler per control, each
// sending the control's new value.
#include <QComboBox>
#include <QLabel>
#include <iterator>

#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "ui_kr40t_config.h"

namespace {
// The sleep slider's four positions: the label shown and the minutes sent.
struct sleep_step {
    const char *label;
    int minutes;
};
const sleep_step sleepSteps[] = {{"Off", 0}, {"1 Minute", 1}, {"2 Minutes", 2}, {"5 Minutes", 5}};

// One back-panel contact closure: its number in commands and the combo boxes
// its type switches between.
struct contact_closure {
    const char *number;
    QComboBox *Ui_kr40t_config::*audioOverride;
    QComboBox *Ui_kr40t_config::*sceneClose;
    QComboBox *Ui_kr40t_config::*sceneRelease;
};
const contact_closure contact1{"1", &Ui_kr40t_config::comboBoxFPCCAo_1, &Ui_kr40t_config::comboBoxFPCCSceneClose_1,
                               &Ui_kr40t_config::comboBoxFPCCSceneRelease_1};
const contact_closure contact2{"2", &Ui_kr40t_config::comboBoxFPCCAo_2, &Ui_kr40t_config::comboBoxFPCCSceneClose_2,
                               &Ui_kr40t_config::comboBoxFPCCSceneRelease_2};

// The commands below are empty when a combo box they read has no current
// item (index -1): it names no mode, type, override or scene.

QString modeBody(const contact_closure &closure, int mode)
{
    if (mode < 0)
        return QString();
    return QStringLiteral("CC%1M%2").arg(QLatin1String(closure.number)).arg(mode);
}

QString audioOverrideBody(const contact_closure &closure, int type, int overrideIndex)
{
    if (type < 0 || overrideIndex < 0)
        return QString();
    return QStringLiteral("CC%1T%2A%3B1").arg(QLatin1String(closure.number)).arg(type).arg(overrideIndex + 1);
}

// The release scene's first item is "0 - None", so its index is the scene.
QString scenePresetBody(const contact_closure &closure, int type, int closeIndex, int releaseIndex)
{
    if (type < 0 || closeIndex < 0 || releaseIndex < 0)
        return QString();
    return QStringLiteral("CC%1T%2A%3B%4")
        .arg(QLatin1String(closure.number))
        .arg(type)
        .arg(closeIndex + 1)
        .arg(releaseIndex);
}

QString sceneCloseBody(const Ui_kr40t_config &ui, const contact_closure &closure, int closeIndex)
{
    return scenePresetBody(closure, 1, closeIndex, (ui.*closure.sceneRelease)->currentIndex());
}

QString sceneReleaseBody(const Ui_kr40t_config &ui, const contact_closure &closure, int releaseIndex)
{
    return scenePresetBody(closure, 1, (ui.*closure.sceneClose)->currentIndex(), releaseIndex);
}

// Only the combo boxes of the chosen type can be changed; the others keep
// their items for a later switch back. Returns the command in the type's form.
QString switchType(const Ui_kr40t_config &ui, const contact_closure &closure, int type)
{
    if (type < 0)
        return QString();
    QComboBox *audioOverride = ui.*closure.audioOverride;
    QComboBox *sceneClose = ui.*closure.sceneClose;
    QComboBox *sceneRelease = ui.*closure.sceneRelease;
    const bool scenePreset = type != 0;
    audioOverride->setEnabled(!scenePreset);
    sceneClose->setEnabled(scenePreset);
    sceneRelease->setEnabled(scenePreset);
    if (scenePreset)
        return scenePresetBody(closure, type, sceneClose->currentIndex(), sceneRelease->currentIndex());
    return audioOverrideBody(closure, type, audioOverride->currentIndex());
}
}

void kr40t_config::horizontalSliderFrontPanelBrightnessChange(int value)
{
    ui->labelFrontPanelBrightnessPercent->setText(QString::number(25 * value + 25) + QLatin1Char('%'));
    // The unit takes a dimming level: 0 is the slider's brightest end.
    sendBody(QStringLiteral("DIM") + QString::number(3 - value));
}

void kr40t_config::horizontalSliderFrontPanelSleepChange(int value)
{
    if (value < 0 || value >= int(std::size(sleepSteps)))
        return;
    const sleep_step &step = sleepSteps[value];
    ui->labelFrontPanelSleepTime->setText(QString::fromLatin1(step.label));
    sendBody(QStringLiteral("SLEEP") + QString::number(step.minutes));
}

// The box names the disabled receiver, the unit the enabled one.
void kr40t_config::checkBoxFrontPanelIRChange(bool checked)
{
    sendBody(QLatin1String(checked ? "FPIR0" : "FPIR1"));
}

void kr40t_config::checkBoxFrontPanelLockChange(bool checked)
{
    sendBody(QLatin1String(checked ? "FPL1" : "FPL0"));
}

void kr40t_config::checkBoxSerialChange(bool checked)
{
    sendBody(QLatin1String(checked ? "SERIAL1" : "SERIAL0"));
}

void kr40t_config::on_comboBoxFrontPanelTrigger_currentIndexChanged(int index)
{
    if (index >= 0)
        sendBody(QStringLiteral("TRIG") + QString::number(index));
}

void kr40t_config::on_comboBoxFPCCMode_1_currentIndexChanged(int index)
{
    sendBody(modeBody(contact1, index));
}

void kr40t_config::on_comboBoxFPCCMode_2_currentIndexChanged(int index)
{
    sendBody(modeBody(contact2, index));
}

void kr40t_config::on_comboBoxFPCCType_1_currentIndexChanged(int index)
{
    sendBody(switchType(*ui, contact1, index));
}

void kr40t_config::on_comboBoxFPCCType_2_currentIndexChanged(int index)
{
    sendBody(switchType(*ui, contact2, index));
}

void kr40t_config::on_comboBoxFPCCAo_1_currentIndexChanged(int index)
{
    sendBody(audioOverrideBody(contact1, 0, index));
}

void kr40t_config::on_comboBoxFPCCAo_2_currentIndexChanged(int index)
{
    sendBody(audioOverrideBody(contact2, 0, index));
}

void kr40t_config::on_comboBoxFPCCSceneClose_1_currentIndexChanged(int index)
{
    sendBody(sceneCloseBody(*ui, contact1, index));
}

void kr40t_config::on_comboBoxFPCCSceneClose_2_currentIndexChanged(int index)
{
    sendBody(sceneCloseBody(*ui, contact2, index));
}

void kr40t_config::on_comboBoxFPCCSceneRelease_1_currentIndexChanged(int index)
{
    sendBody(sceneReleaseBody(*ui, contact1, index));
}

void kr40t_config::on_comboBoxFPCCSceneRelease_2_currentIndexChanged(int index)
{
    sendBody(sceneReleaseBody(*ui, contact2, index));
}
