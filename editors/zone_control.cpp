// Handlers of the Zone Control page: a remote for the Zone Setup controls of
// the zone selected here. It sets them with signals open, so their own
// handlers send; it builds no command itself.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "model/numbered_name.h"
#include "ui_kr40t_config.h"

namespace {
// The Zone Setup spin box a remote slider drives, and the slider's label.
struct remote_slider {
    // Object name with %1 in place of the zone number, which counts from 1.
    const char *spinBoxTemplate;
    // A pointer to member names the widget without needing a form object, so the table can be
    // constant; ui->*slider picks the real widget at run time.
    QSlider *Ui_kr40t_config::*slider;
    QLabel *Ui_kr40t_config::*label;
};
// A further slider needs a row here to be refreshed on a zone change, and a handler below to drive
// its spin box.
const remote_slider remoteSliders[] = {
    {"spinBoxZoneVol_%1", &Ui_kr40t_config::verticalSliderControlVol, &Ui_kr40t_config::labelControlVol},
    {"spinBoxZoneBass_%1", &Ui_kr40t_config::verticalSliderControlBass, &Ui_kr40t_config::labelControlBass},
    {"spinBoxZoneTreb_%1", &Ui_kr40t_config::verticalSliderControlTreble, &Ui_kr40t_config::labelControlTreble},
};

// The control of the zone selected on this page; null when there is none.
template <class Control>
Control *selectedZoneControl(const control_index &controls, const QListView *zones, const char *nameTemplate)
{
    // List rows count from 0 and object names from 1: row 2 with spinBoxZoneVol_%1 looks for
    // spinBoxZoneVol_3.
    return controls.find<Control>(numberedName(nameTemplate, currentRow(zones) + 1));
}

struct remote_box {
    const char *boxTemplate;
    QCheckBox *Ui_kr40t_config::*box;
};
const remote_box remoteBoxes[] = {
    {"checkBoxZone%1Loudness", &Ui_kr40t_config::checkBoxControlLoudness},
    {"checkBoxZone%1Mute", &Ui_kr40t_config::checkBoxControlMute},
};
}

// Copies the Zone Setup values of the newly selected zone to this page, the opposite direction to
// the handlers below. An invalid index has row -1 and gives n = 0; each lookup is tested before
// its result is used.
void kr40t_config::listViewControlZoneChange(QModelIndex current)
{
    const int n = current.row() + 1;
    if (auto *input = controls.find<QComboBox>(numberedName("comboBoxZoneInput_%1", n))) {
        const int source = input->currentIndex();
        // Written blocked, since showing a zone's source must not count as the user choosing one.
        writeBlocked(ui->listViewControlSource,
                     [&](QListView *list) { list->setCurrentIndex(sourceModel.index(source, 0)); });
    }
    for (const remote_slider &remote : remoteSliders) {
        auto *spinBox = controls.find<QSpinBox>(numberedName(remote.spinBoxTemplate, n));
        if (!spinBox)
            continue;
        const int value = spinBox->value();
        // A blocked slider emits no valueChanged, so the label is written here as well.
        setValueBlocked(ui->*remote.slider, value);
        (ui->*remote.label)->setText(QString::number(value));
    }
    for (const remote_box &remote : remoteBoxes) {
        auto *box = controls.find<QCheckBox>(numberedName(remote.boxTemplate, n));
        if (!box)
            continue;
        const bool checked = box->isChecked();
        // Blocked for the same reason as the sliders: otherwise showing the state would run the
        // page's own check box handlers.
        setCheckedBlocked(ui->*remote.box, checked);
    }
}

void kr40t_config::listViewControlSourceChange(QModelIndex current)
{
    // The row serves directly as the combo box index, so both must list the sources in the same
    // order. An invalid index has row -1, which leaves the combo box with no choice.
    if (auto *input = selectedZoneControl<QComboBox>(controls, ui->listViewControlZone, "comboBoxZoneInput_%1"))
        input->setCurrentIndex(current.row());
}

void kr40t_config::sliderControlVolChange(int value)
{
    // The spin box emits valueChanged only when its value really changes, so a slider value it
    // already holds causes no second command. Its own range also limits what the slider can set.
    if (auto *spinBox = selectedZoneControl<QSpinBox>(controls, ui->listViewControlZone, "spinBoxZoneVol_%1"))
        spinBox->setValue(value);
}

void kr40t_config::sliderControlBassChange(int value)
{
    if (auto *spinBox = selectedZoneControl<QSpinBox>(controls, ui->listViewControlZone, "spinBoxZoneBass_%1"))
        spinBox->setValue(value);
}

void kr40t_config::sliderControlTrebleChange(int value)
{
    if (auto *spinBox = selectedZoneControl<QSpinBox>(controls, ui->listViewControlZone, "spinBoxZoneTreb_%1"))
        spinBox->setValue(value);
}

void kr40t_config::checkBoxControlMuteChange(bool checked)
{
    // As with the spin boxes, setting the state the box already has emits no toggled signal.
    if (auto *box = selectedZoneControl<QCheckBox>(controls, ui->listViewControlZone, "checkBoxZone%1Mute"))
        box->setChecked(checked);
}

void kr40t_config::checkBoxControlLoudnessChange(bool checked)
{
    if (auto *box = selectedZoneControl<QCheckBox>(controls, ui->listViewControlZone, "checkBoxZone%1Loudness"))
        box->setChecked(checked);
}
