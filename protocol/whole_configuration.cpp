// Receive-all and send-all: the whole configuration of the active unit.
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QSerialPort>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "ui_kr40t_config.h"

namespace {
// The unit takes one command at a time; saving into a file needs no pause.
const int linkPaceMs = 50;

// Each control's own change signal with its current value, emitted as a
// signal of the control: the control is the sender its handler reads the
// index from, and the enable connections of the signal run too.
void reemit(QLineEdit *field)
{
    emit field->editingFinished();
}
void reemit(QComboBox *combo)
{
    emit combo->currentIndexChanged(combo->currentIndex());
}
void reemit(QCheckBox *box)
{
    emit box->toggled(box->isChecked());
}
void reemit(QSpinBox *spinBox)
{
    emit spinBox->valueChanged(spinBox->value());
}
void reemit(QSlider *slider)
{
    emit slider->valueChanged(slider->value());
}

// Which members of a family a step sends. A control in a disabled frame or
// group box counts as disabled, so the mode decides between the zone and the
// output-level settings.
bool enabledOnly(const QWidget *control)
{
    return control->isEnabled();
}
bool all(const QWidget *)
{
    return true;
}
bool tickedOnly(const QCheckBox *box)
{
    return box->isChecked();
}

// Makes each row of the list current in turn (its selection handler loads the
// page's shared controls for it) and pressed, as a click would, sends the
// row, and makes the row that was current before current again. Once the
// program is `ending`, no further row is sent.
void walkRows(QListView *list, const bool &ending, const std::function<void(int row)> &sendRow)
{
    const QAbstractItemModel *model = list->model();
    const int noted = currentRow(list);
    for (int row = 0; row < model->rowCount() && !ending; ++row) {
        const QModelIndex index = model->index(row, 0);
        list->setCurrentIndex(index);
        emit list->pressed(index);
        sendRow(row);
    }
    list->setCurrentIndex(model->index(noted, 0));
}
}

// Events keep being handled during the pause, and the thread sleeps while
// there are none.
void kr40t_config::delay(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop pause;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &pause, &QEventLoop::quit);
    pause.exec();
}

void kr40t_config::sendQueryAll()
{
    // Serial responses may have been switched off; without them the unit
    // would not answer the query on this link.
    if (serialPort->isOpen())
        sendBody(QStringLiteral("SERIAL1"));
    sendBody(QStringLiteral("XQ"));
}

// Every control's handler sends its own command: the families go in a fixed
// order, each in the order the form created its members, which is the order
// of a saved configuration file. Every walk, a walk begun inside another's
// pause too, looks at the window's `ending` before each control: whatever a
// pause's end and the ending raced for, nothing goes out after it.
void kr40t_config::sendAll()
{
    const int pace = configFile.isOpen() ? 0 : linkPaceMs;
    const auto send = [this, pace](const auto &family, auto admits) {
        for (auto *control : family) {
            if (ending)
                return;
            if (admits(control)) {
                reemit(control);
                delay(pace);
            }
        }
    };

    outputNameEdited.fill(true);
    send(controls.family<QLineEdit>(QStringLiteral("lineEditOutput")), enabledOnly);
    send(controls.family<QComboBox>(QStringLiteral("comboBoxOutput")), enabledOnly);
    send(controls.family<QCheckBox>(QStringLiteral("checkBoxOutput")), enabledOnly);
    send(controls.family<QSpinBox>(QStringLiteral("spinBoxOutput")), enabledOnly);

    zoneNameEdited.fill(true);
    send(controls.family<QLineEdit>(QStringLiteral("lineEditZone")), enabledOnly);
    send(controls.family<QSpinBox>(QStringLiteral("spinBoxZone")), enabledOnly);
    send(controls.family<QComboBox>(QStringLiteral("comboBoxZone")), enabledOnly);
    send(controls.family<QCheckBox>(QStringLiteral("checkBoxZone")), enabledOnly);

    inputNameEdited.fill(true);
    send(controls.family<QLineEdit>(QStringLiteral("lineEditInput")), enabledOnly);
    send(controls.family<QSpinBox>(QStringLiteral("spinBoxInput")), enabledOnly);
    send(controls.family<QCheckBox>(QStringLiteral("checkBoxInput")), enabledOnly);

    // A bypassed scene row has its mute and power boxes disabled: it sends
    // only its remove command.
    const auto sceneRows = controls.family<QCheckBox>(QStringLiteral("checkBoxScene"));
    walkRows(ui->listViewScene, ending, [&](int row) {
        sceneNamesModelChange(sceneModel.index(row));
        send(sceneRows, enabledOnly);
    });

    send(controls.family<QComboBox>(QStringLiteral("comboBoxOverride")), all);
    // One command per output and override: the volume where the output takes
    // part, the remove command where it is bypassed.
    const auto overrideVolumes = controls.family<QSpinBox>(QStringLiteral("spinBoxOverride"));
    const auto overrideBypasses = controls.family<QCheckBox>(QStringLiteral("checkBoxOverride"));
    walkRows(ui->listViewOverride, ending, [&](int) {
        send(overrideVolumes, enabledOnly);
        send(overrideBypasses, tickedOnly);
    });

    send(controls.family<QSlider>(QStringLiteral("horizontalSliderFrontPanel")), all);
    send(controls.family<QCheckBox>(QStringLiteral("checkBoxFrontPanel")), all);
    send(QVector<QCheckBox *>{ui->checkBoxSerial}, all);
    // A contact closure's type handler sends its override or scenes with it.
    send(QVector<QComboBox *>{ui->comboBoxFrontPanelTrigger, ui->comboBoxFPCCMode_1, ui->comboBoxFPCCType_1,
                              ui->comboBoxFPCCMode_2, ui->comboBoxFPCCType_2},
         all);

    const auto groupMembers = controls.family<QCheckBox>(QStringLiteral("checkBoxGroup"));
    walkRows(ui->listViewGroup, ending, [&](int row) {
        groupNamesModelChange(groupModel.index(row));
        send(groupMembers, all);
    });

    send(controls.family<QCheckBox>(QStringLiteral("checkBoxNetwork")), all);
    // Their handlers send an address only when the user edited it.
    send(controls.family<QLineEdit>(QStringLiteral("lineEditNetwork")), enabledOnly);

    // A band's type handler sends the whole band.
    const auto filterTypes = controls.family<QComboBox>(QStringLiteral("comboBoxDSPFilterType"));
    walkRows(ui->listViewDSPOutput, ending, [&](int) { send(filterTypes, all); });
}
