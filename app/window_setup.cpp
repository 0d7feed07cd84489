// The constructor's steps, in the order it runs them: fills, defaults, owned
// objects and every connection of a control to its handler.
#include "app/kr40t_config.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSerialPort>
#include <QTcpSocket>

#include "app/blocked_write.h"
#include "editors/address_fields.h"
#include "editors/name_length_delegate.h"
#include "graph/filter_graph.h"
#include "link/console.h"
#include "link/serial_dialog.h"
#include "link/telnet_dialog.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"
#include "ui_kr40t_config.h"

namespace {
// A menu bar and a status bar are widgets too and match both rules. The second wins for them
// because it comes later, so the order of the two rules matters.
const char *const applicationStyleSheet = "QWidget {font: 8pt \"Arial\";} QMenuBar, QStatusBar {font: 9pt \"Arial\";}";

// Both ends are included: "Zone ", 1, 3 gives "Zone 1", "Zone 2", "Zone 3". An empty prefix gives
// bare numbers, and a last below first gives an empty list.
QStringList numberedNames(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// The overloads pick the change signal from the static type of the control; the pointer itself is
// not read. Using handler_wiring::control() with another class needs an overload here, or it does
// not compile.
const char *changeSignal(QSpinBox *)
{
    return SIGNAL(valueChanged(int));
}
const char *changeSignal(QSlider *)
{
    return SIGNAL(valueChanged(int));
}
// toggled() also follows setChecked() from code, unlike clicked(), which is why writes that must
// not run the handler go through setCheckedBlocked().
const char *changeSignal(QCheckBox *)
{
    return SIGNAL(toggled(bool));
}

// Gives a combo box a model and a start row.
void attachModel(QComboBox *combo, QStringListModel *model, int row)
{
    // The model has to come first, since the row is looked up in it. A row past the end of the
    // model leaves the combo box without a choice.
    combo->setModel(model);
    combo->setCurrentIndex(row);
}

// setModel() gives the view a new selection model, so this must run before wireSelection(). The
// model should already be filled, or there is no row 0 to make current.
void attachModel(QListView *view, QStringListModel *model)
{
    view->setModel(model);
    view->setCurrentIndex(model->index(0, 0));
}

// Listens to the selection model the view has now; a later setModel() on the view would leave this
// connection on the old one. The slot takes only the new row, as Qt lets a slot drop trailing
// arguments. Wired after attachModel(), it does not run for the start row.
void wireSelection(QListView *view, QObject *window, const char *slot)
{
    QObject::connect(view->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), window, slot);
}

// dataChanged() follows an edit in the list and also setData() from code, so code that writes a
// name without wanting the handler has to block the model. setStringList() resets the model
// instead and does not emit it.
void wireNameModel(QStringListModel *model, QObject *window, const char *slot)
{
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), window, slot);
}

// A family of numbered controls of one kind and the handler of their change.
struct numbered_handler {
    // "%1" stands for the control's number: "checkBoxOutput%1Mute" with 3 names
    // checkBoxOutput3Mute.
    const char *nameTemplate;
    // A SLOT() string, matched only at run time: a misspelled slot compiles and then stays
    // unconnected. Its argument must fit the signal, int for spin boxes and sliders, bool for
    // check boxes.
    const char *slot;
};

// Connects found controls to the window's handlers; a repeated control that
// the form lacks is skipped with all its steps.
struct handler_wiring {
    // Held by reference, so a wiring object is meant to live only inside the setup step that makes
    // it.
    const control_index &controls;
    QObject *window;

    template <class Control> void control(const QString &name, const char *slot) const
    {
        // A control that has the name but another class also comes back null and is skipped, so
        // the template argument must match the form.
        if (auto *found = controls.find<Control>(name))
            QObject::connect(found, changeSignal(found), window, slot);
    }

    // Member n of each family.
    template <class Control, std::size_t count>
    void numbered(const numbered_handler (&families)[count], int n) const
    {
        // The array length is deduced from the table, so a new family needs just a new table row.
        for (const numbered_handler &family : families)
            control<Control>(numberedName(family.nameTemplate, n), family.slot);
    }

    // Editing finished sends the name, an edit by the user sets its flag.
    void nameField(const QString &name, const char *changeSlot, const char *flagSlot, bool &flag) const
    {
        // Pairs the two signals of a name field: typing runs flagSlot, and leaving the field or
        // pressing Enter runs changeSlot.
        auto *field = controls.find<QLineEdit>(name);
        if (!field)
            return;
        QObject::connect(field, SIGNAL(editingFinished()), window, changeSlot);
        QObject::connect(field, SIGNAL(textEdited(QString)), window, flagSlot);
        // Reached only when the field exists; otherwise the flag keeps the false it was
        // initialised with.
        flag = false;
    }

    // A source or zone combo box gets its model and start row before its handler.
    void modelCombo(const QString &name, QStringListModel &model, int row, const char *slot) const
    {
        // Setting the model and the row can both emit currentIndexChanged(). Connecting last keeps
        // the start values from running the handler while the window is still being built.
        if (auto *combo = controls.find<QComboBox>(name)) {
            attachModel(combo, &model, row);
            QObject::connect(combo, SIGNAL(currentIndexChanged(int)), window, slot);
        }
    }
};
}

void kr40t_config::setUpStyleSheet()
{
    // Set before the form is built, so its widgets are styled once as they
    // are created; setting the same sheet again would restyle every widget of
    // the program.
    if (qApp->styleSheet() != QLatin1String(applicationStyleSheet))
        qApp->setStyleSheet(QString::fromLatin1(applicationStyleSheet));
}

// The pages follow toggled(), so they also react when the mode slots tick or untick the actions.
// The slots themselves hang on triggered(), which setChecked() does not emit, so they cannot call
// each other in a loop.
void kr40t_config::wireMenuAndMode()
{
    // Slots run in the order they were connected: quit() marks the event loops for leaving, and
    // enterEnding() sets the flag in the same turn, before any of them unwinds.
    connect(ui->actionExit, SIGNAL(triggered()), qApp, SLOT(quit()));
    connect(ui->actionExit, SIGNAL(triggered()), this, SLOT(enterEnding()));
    // Choosing Advanced unticks actionBasic, which emits toggled(false): the outputs, group
    // members and filters become enabled and the zone frame disabled. Choosing Basic does the
    // reverse.
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->frameOutputs, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->groupBoxGroupMember, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->groupBoxFilters, SLOT(setDisabled(bool)));
    connect(ui->actionBasic, SIGNAL(toggled(bool)), ui->frameZone, SLOT(setEnabled(bool)));
    connect(ui->actionBasic, SIGNAL(triggered(bool)), this, SLOT(actionBasicChange()));
    connect(ui->actionAdvanced, SIGNAL(triggered(bool)), this, SLOT(actionAdvancedChange()));
}

// Fills the two shared models before any later step attaches a combo box to them, because start
// rows are looked up at that moment.
void kr40t_config::setUpZoneLists()
{
    sourceModel.setStringList(numberedNames(QStringLiteral("Source "), 1, sourceCount));
    zoneModel.setStringList(numberedNames(QStringLiteral("Zone "), 1, zoneCount));
    attachModel(ui->listViewGroupZone, &zoneModel);
}

// Output n starts in zone n, which is row n - 1: comboBoxOutput3Zone gets row 2, "Zone 3".
void kr40t_config::wireOutputZones()
{
    const handler_wiring wiring{controls, this};
    for (int n = 1; n <= outputCount; ++n)
        wiring.modelCombo(numberedName("comboBoxOutput%1Zone", n), zoneModel, n - 1,
                          SLOT(comboBoxOutputZoneChange(int)));
}

// Output, zone, group member and scene row n, one n at a time.
void kr40t_config::wireNumberedRows()
{
    const handler_wiring wiring{controls, this};
    // Every family here must be a QSpinBox on the form, as the loop below looks them up by that
    // class. Sliders are connected separately.
    const numbered_handler spinBoxes[] = {
        {"spinBoxOutputBal_%1", SLOT(spinBoxOutputBalChange(int))},
        {"spinBoxOutputMaxVol_%1", SLOT(spinBoxOutputMaxVolChange(int))},
        {"spinBoxOutputPOVMin_%1", SLOT(spinBoxOutputPOVMinChange(int))},
        {"spinBoxOutputPOVMax_%1", SLOT(spinBoxOutputPOVMaxChange(int))},
        {"spinBoxOutputBass_%1", SLOT(spinBoxOutputBassChange(int))},
        {"spinBoxOutputTreb_%1", SLOT(spinBoxOutputTrebChange(int))},
        {"spinBoxOutputVol_%1", SLOT(spinBoxOutputVolChange(int))},
        {"spinBoxZoneMaxVol_%1", SLOT(spinBoxZoneMaxVolChange(int))},
        {"spinBoxZonePOVMin_%1", SLOT(spinBoxZonePOVMinChange(int))},
        {"spinBoxZonePOVMax_%1", SLOT(spinBoxZonePOVMaxChange(int))},
        {"spinBoxZoneBass_%1", SLOT(spinBoxZoneBassChange(int))},
        {"spinBoxZoneTreb_%1", SLOT(spinBoxZoneTrebChange(int))},
        {"spinBoxZoneVol_%1", SLOT(spinBoxZoneVolChange(int))},
        {"spinBoxSceneVol_%1", SLOT(spinBoxSceneVolChange(int))},
    };
    // Kept apart from the spin boxes because these slots take a bool and the lookup asks for
    // QCheckBox.
    const numbered_handler checkBoxes[] = {
        {"checkBoxOutput%1Stereo", SLOT(checkBoxOutputStereoChange(bool))},
        {"checkBoxOutput%1Loudness", SLOT(checkBoxOutputLoudnessChange(bool))},
        {"checkBoxOutput%1Mute", SLOT(checkBoxOutputMuteChange(bool))},
        {"checkBoxOutput%1Power", SLOT(checkBoxOutputPowerChange(bool))},
        {"checkBoxZone%1Loudness", SLOT(checkBoxZoneLoudnessChange(bool))},
        {"checkBoxZone%1Mute", SLOT(checkBoxZoneMuteChange(bool))},
        {"checkBoxGroupOutput%1", SLOT(checkBoxGroupOutputChange(bool))},
        {"checkBoxSceneBypass_%1", SLOT(checkBoxSceneBypassChange(bool))},
        {"checkBoxSceneMute_%1", SLOT(checkBoxSceneMuteChange(bool))},
        {"checkBoxScenePower_%1", SLOT(checkBoxScenePowerChange(bool))},
    };
    // Zone, group and scene controls are numbered by the same loop as the outputs. zoneNameEdited
    // is indexed here too, so zoneCount must not be smaller than outputCount.
    for (int n = 1; n <= outputCount; ++n) {
        wiring.numbered<QSpinBox>(spinBoxes, n);
        wiring.numbered<QCheckBox>(checkBoxes, n);
        wiring.nameField(numberedName("lineEditOutput%1Name", n), SLOT(lineEditOutputNameChange()),
                         SLOT(lineEditOutputNameChangeFlag()), outputNameEdited[n - 1]);
        wiring.nameField(numberedName("lineEditZone%1Name", n), SLOT(lineEditZoneNameChange()),
                         SLOT(lineEditZoneNameChangeFlag()), zoneNameEdited[n - 1]);
        // Output n starts on source n, and zone n below does the same.
        wiring.modelCombo(numberedName("comboBoxOutputInput_%1", n), sourceModel, n - 1,
                          SLOT(comboBoxOutputInputChange(int)));
        wiring.modelCombo(numberedName("comboBoxZoneInput_%1", n), sourceModel, n - 1, SLOT(comboBoxZoneInputChange(int)));
        // No start row is given, so the combo box keeps the one setModel() chooses, the first. The
        // connection again comes after the model.
        if (auto *sceneInput = controls.find<QComboBox>(numberedName("comboBoxSceneInput_%1", n))) {
            sceneInput->setModel(&sourceModel);
            connect(sceneInput, SIGNAL(currentIndexChanged(int)), this, SLOT(comboBoxSceneInputChange(int)));
        }
        wiring.control<QSlider>(numberedName("horizontalSliderSceneVol_%1", n), SLOT(sliderSceneVolChange(int)));
    }
}

void kr40t_config::wireSources()
{
    const handler_wiring wiring{controls, this};
    // Source numbers run to sourceCount, not outputCount, so these controls have a loop of their
    // own. Gain has a spin box and a slider for each source, each with its own handler.
    for (int n = 1; n <= sourceCount; ++n) {
        wiring.nameField(numberedName("lineEditInput%1Name", n), SLOT(lineEditInputNameChange()),
                         SLOT(lineEditInputNameChangeFlag()), inputNameEdited[n - 1]);
        wiring.control<QSpinBox>(numberedName("spinBoxInputGain_%1", n), SLOT(spinBoxInputGainChange(int)));
        wiring.control<QSlider>(numberedName("horizontalSliderInputGain_%1", n), SLOT(sliderInputGainChange(int)));
        wiring.control<QCheckBox>(numberedName("checkBoxInputStereo_%1", n), SLOT(checkBoxInputStereoChange(bool)));
    }
}

void kr40t_config::wireGroups()
{
    // The names go in before the list is attached, so that row 0 exists when attachModel() makes
    // it current.
    groupModel.setStringList(numberedNames(QStringLiteral("Group "), 1, groupCount));
    groupMasks.fill(0);
    attachModel(ui->listViewGroup, &groupModel);
    // The view does not take ownership of a delegate, so the delegate gets the view as its parent
    // and is deleted with it.
    ui->listViewGroup->setItemDelegate(new name_length_delegate(ui->listViewGroup));
    // Needs the selection model that attachModel() has just caused, so it cannot move above that
    // call.
    wireSelection(ui->listViewGroup, this, SLOT(listViewGroupChange(QModelIndex)));
    wireNameModel(&groupModel, this, SLOT(groupNamesModelChange(QModelIndex)));
}

// Connects only the controls whose slots have names of their own. The combo boxes of this page
// have on_... slots that Qt connects by name, so adding them here would run those handlers twice.
void kr40t_config::wireFrontPanel()
{
    connect(ui->checkBoxFrontPanelIR, SIGNAL(toggled(bool)), this, SLOT(checkBoxFrontPanelIRChange(bool)));
    connect(ui->checkBoxFrontPanelLock, SIGNAL(toggled(bool)), this, SLOT(checkBoxFrontPanelLockChange(bool)));
    connect(ui->horizontalSliderFrontPanelBrightness, SIGNAL(valueChanged(int)), this,
            SLOT(horizontalSliderFrontPanelBrightnessChange(int)));
    connect(ui->horizontalSliderFrontPanelSleep, SIGNAL(valueChanged(int)), this,
            SLOT(horizontalSliderFrontPanelSleepChange(int)));
    connect(ui->checkBoxSerial, SIGNAL(toggled(bool)), this, SLOT(checkBoxSerialChange(bool)));
}

void kr40t_config::wireUnitMenu()
{
    // All four actions share one slot, which tells them apart by object name. triggered() comes
    // only from the user's choice, so the ticks unitChange() sets do not bring it back.
    for (QAction *action : {ui->action1, ui->action2, ui->action3, ui->action4})
        connect(action, SIGNAL(triggered()), this, SLOT(unitChange()));
    // Has to be set before createStatusLabels() puts the number into the status bar.
    unit = 1;
    connect(ui->actionReceiveAll, SIGNAL(triggered()), this, SLOT(sendQueryAll()));
}

void kr40t_config::createLinks(const QStringList &serialPortNames)
{
    serialDialog = new serial_dialog(serialPortNames, this);
    connect(serialDialog, SIGNAL(portNameSelected(QString)), this, SLOT(openSerialPort(QString)));
    // exec() runs the dialog modally in an event loop of its own, so data arriving on the links is
    // still handled while it is open.
    connect(ui->actionSerial, SIGNAL(triggered()), serialDialog, SLOT(exec()));
    // Closing the dialog without a choice also reports back, through checkSerialPort().
    connect(serialDialog, SIGNAL(rejected()), this, SLOT(checkSerialPort()));

    serialPort = new QSerialPort(this);
    // 9600 baud, 8 data bits, no parity, one stop bit and no flow control. QSerialPort accepts
    // these while closed and applies them when the port is opened.
    serialPort->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    connect(serialPort, SIGNAL(readyRead()), this, SLOT(readSerialData()));
    connect(serialPort, SIGNAL(errorOccurred(QSerialPort::SerialPortError)), this,
        SLOT(serialPortError(QSerialPort::SerialPortError)));

    telnetDialog = new telnet_dialog(this);
    connect(ui->actionTelnet, SIGNAL(triggered(bool)), telnetDialog, SLOT(exec()));
    connect(telnetDialog, SIGNAL(portIPSelected(QString)), this, SLOT(openTelnetPort(QString)));
    connect(telnetDialog, SIGNAL(rejected()), this, SLOT(checkTelnetPort()));

    telnetSocket = new QTcpSocket(this);
    connect(telnetSocket, SIGNAL(readyRead()), this, SLOT(readTelnetData()));
    // QAbstractSocket also has a getter called error(). The SIGNAL() form looks among signals
    // only, so the shared name is not ambiguous here.
    connect(telnetSocket, SIGNAL(error(QAbstractSocket::SocketError)), this,
            SLOT(telnetSocketError(QAbstractSocket::SocketError)));
}

void kr40t_config::createStatusLabels()
{
    unitLabel = new QLabel(this);
    unitLabel->setText(tr("Unit ") + QString::number(unit));
    // Permanent widgets stay visible while the status bar shows a temporary message. They appear
    // in the order added, unit before connection.
    ui->statusBar->addPermanentWidget(unitLabel, 0);
    connectionLabel = new QLabel(this);
    connectionLabel->setText(tr("No Connection"));
    ui->statusBar->addPermanentWidget(connectionLabel, 0);
}

void kr40t_config::wireNetwork()
{
    connect(ui->checkBoxNetworkDHCP, SIGNAL(toggled(bool)), this, SLOT(checkBoxNetworkDHCPChange(bool)));
    connect(ui->checkBoxNetworkSDDP, SIGNAL(toggled(bool)), this, SLOT(checkBoxNetworkSDDPChange(bool)));
    // Each address field uses the same pair of signals as the name fields: typing sets the edited
    // flag and the end of editing runs the send step. The constructor clears the three flags after
    // all the wiring.
    connect(ui->lineEditNetworkIP, SIGNAL(editingFinished()), this, SLOT(lineEditNetworkIPChange()));
    connect(ui->lineEditNetworkIP, SIGNAL(textEdited(QString)), this, SLOT(lineEditNetworkIPChangeFlag()));
    connect(ui->lineEditNetworkGateway, SIGNAL(editingFinished()), this, SLOT(lineEditNetworkGatewayChange()));
    connect(ui->lineEditNetworkGateway, SIGNAL(textEdited(QString)), this, SLOT(lineEditNetworkGatewayChangeFlag()));
    connect(ui->lineEditNetworkMask, SIGNAL(editingFinished()), this, SLOT(lineEditNetworkMaskChange()));
    connect(ui->lineEditNetworkMask, SIGNAL(textEdited(QString)), this, SLOT(lineEditNetworkMaskChangeFlag()));
    // Ticking DHCP disables the whole group box. Since this hangs on the signal, code that ticks
    // the box with signals blocked must set the group box itself.
    connect(ui->checkBoxNetworkDHCP, SIGNAL(toggled(bool)), ui->groupBoxNetwork, SLOT(setDisabled(bool)));
    widenAddressFields({ ui->lineEditNetworkIP, ui->lineEditNetworkMask, ui->lineEditNetworkGateway });
}

void kr40t_config::wireScenes()
{
    // Resets each scene's entry for every output before the list can select a scene.
    for (auto &scene : sceneTable)
        scene.fill(scene_entry());
    sceneModel.setStringList(numberedNames(QStringLiteral("Scene "), 1, sceneCount));
    attachModel(ui->listViewScene, &sceneModel);
    ui->listViewScene->setItemDelegate(new name_length_delegate(ui->listViewScene));
    wireSelection(ui->listViewScene, this, SLOT(listViewSceneChange(QModelIndex)));
    wireNameModel(&sceneModel, this, SLOT(sceneNamesModelChange(QModelIndex)));
}

void kr40t_config::wireOverrides()
{
    const handler_wiring wiring{controls, this};
    for (auto &override : overrideTable)
        override.fill(override_entry());
    // Audio overrides come first, so they take rows 0 to audioOverrideCount - 1, and "Flexport
    // Override 1" is row audioOverrideCount. Code that turns a row into an override number depends
    // on this order.
    const QStringList overrideNames = numberedNames(QStringLiteral("Audio Override "), 1, audioOverrideCount)
        + numberedNames(QStringLiteral("Flexport Override "), 1, flexportOverrideCount);
    const QStringList priorities = numberedNames(QString(), 1, overrideCount);
    // Override n starts with priority n, so no two start alike. The items and the row are set
    // before the handler is connected, since both can change the index.
    for (int n = 1; n <= overrideCount; ++n) {
        if (auto *priority = controls.find<QComboBox>(numberedName("comboBoxOverridePriority_%1", n))) {
            priority->addItems(priorities);
            priority->setCurrentIndex(n - 1);
            connect(priority, SIGNAL(currentIndexChanged(int)), this, SLOT(comboBoxOverridePriorityChange(int)));
        }
    }
    overrideModel.setStringList(overrideNames);
    attachModel(ui->listViewOverride, &overrideModel);
    wireSelection(ui->listViewOverride, this, SLOT(listViewOverrideChange(QModelIndex)));
    // Odd numbers start at row 0, "Source 1", and even ones at row 2, "Source 3". Only audio
    // overrides have an input to choose.
    for (int n = 1; n <= audioOverrideCount; ++n)
        wiring.modelCombo(numberedName("comboBoxOverrideInput_%1", n), sourceModel, n % 2 == 1 ? 0 : 2,
                          SLOT(comboBoxOverrideInputChange(int)));
    for (int n = 1; n <= outputCount; ++n) {
        wiring.control<QCheckBox>(numberedName("checkBoxOverrideBypass_%1", n), SLOT(checkBoxOverrideBypassChange(bool)));
        wiring.control<QSpinBox>(numberedName("spinBoxOverrideVol_%1", n), SLOT(spinBoxOverrideVolChange(int)));
        wiring.control<QSlider>(numberedName("horizontalSliderOverrideVol_%1", n), SLOT(sliderOverrideVolChange(int)));
    }
}

// Their by-name handlers are already connected: the fill runs blocked.
void kr40t_config::fillContactClosures()
{
    const QStringList overrideNumbers = numberedNames(QString(), 1, audioOverrideCount);
    const QStringList sceneNumbers = numberedNames(QString(), 1, sceneCount);
    const QString noScene = QStringLiteral("0 - None");
    // Adding items to an empty combo box selects the first one, which emits currentIndexChanged();
    // unblocked, the fill would run the handler as if the user had chosen something.
    writeBlocked(ui->comboBoxFPCCAo_1, [&](QComboBox *c) { c->addItems(overrideNumbers); });
    writeBlocked(ui->comboBoxFPCCSceneClose_1, [&](QComboBox *c) { c->addItems(sceneNumbers); });
    // The extra first entry makes the row equal to the scene number: row 0 is none and row 3 is
    // scene 3. In the close list, which has no such entry, row 3 is scene 4.
    writeBlocked(ui->comboBoxFPCCSceneRelease_1, [&](QComboBox *c) {
        c->addItem(noScene);
        c->addItems(sceneNumbers);
    });
    // The second closure starts on override 2, row 1, while the first keeps row 0. The row is set
    // inside the same blocked write as the items.
    writeBlocked(ui->comboBoxFPCCAo_2, [&](QComboBox *c) {
        c->addItems(overrideNumbers);
        c->setCurrentIndex(1);
    });
    writeBlocked(ui->comboBoxFPCCSceneClose_2, [&](QComboBox *c) { c->addItems(sceneNumbers); });
    writeBlocked(ui->comboBoxFPCCSceneRelease_2, [&](QComboBox *c) {
        c->addItem(noScene);
        c->addItems(sceneNumbers);
    });
}

void kr40t_config::createFilterGraph()
{
    // Must exist before the event filter is installed, because eventFilter() uses graph on every
    // resize without checking it.
    graph = new filter_graph(ui->graphicsView);
    ui->graphicsView->installEventFilter(this);

    // Every output starts with the same default bands, so the table is complete before a reply or
    // a file changes part of it.
    for (auto &output : filterTable)
        for (int band = 0; band < bandCount; ++band)
            output[band] = defaultFilterBand(band);
    // Shows the bands of the first output, the same one wireFilterOutputs() makes current in its
    // list without running the selection handler.
    for (int band = 0; band < bandCount; ++band)
        graph->setFilter(band, filterTable[0][band]);
    // One update after all the bands are set draws the curve from the complete set.
    graph->updateResponse();
}

void kr40t_config::wireFilterBands()
{
    const handler_wiring wiring{controls, this};
    // The position in this list is the type number stored in a band, as the start row below is
    // taken straight from that number. A new type therefore goes at the end; inserted earlier, it
    // would shift the meaning of those after it.
    const QStringList filterTypes{QStringLiteral("Bypass"),     QStringLiteral("High Pass"),
                                  QStringLiteral("High Shelf"), QStringLiteral("Low Pass"),
                                  QStringLiteral("Low Shelf"),  QStringLiteral("Parametric")};
    for (int band = 1; band <= bandCount; ++band) {
        if (auto *type = controls.find<QComboBox>(numberedName("comboBoxDSPFilterType_%1", band))) {
            type->addItems(filterTypes);
            // Control names count bands from 1 and the model counts from 0, hence band - 1:
            // comboBoxDSPFilterType_1 shows the type of default band 0.
            type->setCurrentIndex(defaultFilterBand(band - 1).type);
            connect(type, SIGNAL(currentIndexChanged(int)), this, SLOT(comboBoxDSPFilterTypeChange(int)));
        }
        // Frequency and level each have a spin box and a slider, and all four controls of a band
        // report to separate handlers.
        wiring.control<QSpinBox>(numberedName("spinBoxDSPFilterFreq_%1", band), SLOT(spinBoxDSPFilterFreqChange(int)));
        wiring.control<QSpinBox>(numberedName("spinBoxDSPLevel_%1", band), SLOT(spinBoxDSPFilterLevelChange(int)));
        wiring.control<QSlider>(numberedName("horizontalSliderDSPFreq_%1", band), SLOT(sliderDSPFreqChange(int)));
        wiring.control<QSlider>(numberedName("horizontalSliderDSPLevel_%1", band), SLOT(sliderDSPLevelChange(int)));
    }
}

void kr40t_config::wireFilterOutputs()
{
    filterOutputModel.setStringList(numberedNames(QStringLiteral("Out "), 1, outputCount));
    attachModel(ui->listViewDSPOutput, &filterOutputModel);
    // Connected after row 0 became current, so the handler first runs when another output is
    // selected.
    wireSelection(ui->listViewDSPOutput, this, SLOT(listViewDSPOutputChange(QModelIndex)));
}

void kr40t_config::createConsole()
{
    consoleDialog = new console(this);
    // The console listens to the window's own signals and not to the links, so it shows what the
    // window reports as sent and received on either of them.
    connect(this, SIGNAL(sendReceivedData(QString)), consoleDialog, SLOT(inputReceiveData(QString)));
    connect(this, SIGNAL(sendSentData(QString)), consoleDialog, SLOT(inputSentData(QString)));
    // show() leaves the console open beside the window, unlike the link dialogs, whose exec()
    // holds the window until they close.
    connect(ui->actionConsole, SIGNAL(triggered()), consoleDialog, SLOT(show()));
}

void kr40t_config::wireTitleAndFiles()
{
    // QStringLiteral() needs KR40T_VERSION to be a quoted string literal when it is compiled; a
    // number or a variable does not work.
    setWindowTitle(tr("KR-40T Setup Utility - Version ") + QStringLiteral(KR40T_VERSION));
    connect(ui->actionLoad, SIGNAL(triggered()), this, SLOT(loadFile()));
    connect(ui->actionSendAll, SIGNAL(triggered()), this, SLOT(sendAll()));
    connect(ui->actionSave, SIGNAL(triggered()), this, SLOT(saveFile()));
}

void kr40t_config::wireZoneControl()
{
    // Uses the same zone and source models as the setup pages, so names changed there appear here
    // without any copying. Both lists get their start row before their handlers.
    attachModel(ui->listViewControlZone, &zoneModel);
    wireSelection(ui->listViewControlZone, this, SLOT(listViewControlZoneChange(QModelIndex)));
    attachModel(ui->listViewControlSource, &sourceModel);
    wireSelection(ui->listViewControlSource, this, SLOT(listViewControlSourceChange(QModelIndex)));
    // These controls exist once and not per zone, so they are connected directly instead of
    // through the numbered lookup.
    connect(ui->verticalSliderControlVol, SIGNAL(valueChanged(int)), this, SLOT(sliderControlVolChange(int)));
    connect(ui->verticalSliderControlBass, SIGNAL(valueChanged(int)), this, SLOT(sliderControlBassChange(int)));
    connect(ui->verticalSliderControlTreble, SIGNAL(valueChanged(int)), this, SLOT(sliderControlTrebleChange(int)));
    connect(ui->checkBoxControlMute, SIGNAL(toggled(bool)), this, SLOT(checkBoxControlMuteChange(bool)));
    connect(ui->checkBoxControlLoudness, SIGNAL(toggled(bool)), this, SLOT(checkBoxControlLoudnessChange(bool)));
}

void kr40t_config::wireEnableRules()
{
    // Finds the boxes and the controls they switch through the index; connect() then works from
    // the rules this has collected.
    enableRules.build(controls);
    // As the last step, this puts the rules behind the handlers connected earlier. When a box is
    // toggled, its change handler runs first and the controls it governs are switched afterwards.
    enableRules.connect();
}
