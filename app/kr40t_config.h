/*
 * Ties the controls of one main window to a device reached over a serial port or a telnet socket.
 * The constructor builds the form, indexes its controls and runs the private setup steps in a
 * fixed order; from then on control signals drive the private slots. Received and loaded lines
 * come back through parseReply(), which writes them into the same controls, tables and name lists.
 * The pages share that state, along with the active unit number, and the ending flag stops further
 * sending once the program is on its way out.
 */
#ifndef KR40T_CONFIG_H
#define KR40T_CONFIG_H

#include <QAbstractSocket>
#include <QFile>
#include <QModelIndex>
#include <QMainWindow>
#include <QSerialPort>
#include <QStringListModel>
#include <array>

#include "app/control_index.h"
#include "app/enable_rules.h"
#include "link/line_buffer.h"
#include "model/member_records.h"
#include "model/unit_sizes.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QRegularExpression;
class QTcpSocket;
class Ui_kr40t_config;
class console;
class filter_graph;
class serial_dialog;
class telnet_dialog;
struct sending_family;

// The raw pointers stay null until their setup step has run, and the slots use them without a
// check. unitChange() writes to unitLabel, for example, although its actions are connected in
// wireUnitMenu(), one step before createLinks() and two before createStatusLabels(). This holds
// because the constructor delivers no menu events between its steps; a step that ran an event loop
// would break it.
class kr40t_config : public QMainWindow
{
    Q_OBJECT

public:
    explicit kr40t_config(QWidget *parent = nullptr);
    ~kr40t_config() override;

    // A resize redraws the grid first and then the curve, and returns false so that the watched
    // object still handles the event itself. The test looks at the event type and not at the
    // object, so a filter installed on a second object would redraw the graph for its resizes too.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // Enters the ending state before it calls quit(), so that work resumed from a nested event
    // loop already finds the flag set.
    void closeEvent(QCloseEvent *event) override;

signals:
    // createConsole() connects both signals to the console dialog, so code that moves data needs
    // no pointer to the dialog.
    void sendReceivedData(QString data);
    void sendSentData(QString data);

private slots:
    // Mode and Unit menus, and the program's end (app/kr40t_config.cpp)
    void actionAdvancedChange();
    // The two mode slots set both actions each time, so choosing the mode that is already active
    // ticks it again instead of leaving neither ticked.
    void actionBasicChange();
    // Takes the unit from the digit in the sender's object name: "action3" makes it unit 3.
    // Without a sender, or with a name that does not match, the unit and the ticks stay as they
    // are.
    void unitChange();
    // Sets the flag and hides the windows but does not quit; both the Exit action and closeEvent()
    // call quit() themselves.
    void enterEnding();

    // Links (link/device_links.cpp)
    void checkSerialPort();
    void checkTelnetPort();
    void openSerialPort(QString name);
    void openTelnetPort(QString address);
    void readSerialData();
    void readTelnetData();
    void telnetSocketError(QAbstractSocket::SocketError error);
    void serialPortError(QSerialPort::SerialPortError error);

    // Configuration files (protocol/config_file.cpp)
    void loadFile();
    void saveFile();

    // Send-all and receive-all (protocol/whole_configuration.cpp)
    void sendAll();
    void sendQueryAll();

    // Source Setup (editors/source_setup.cpp)
    void lineEditInputNameChange();
    // The flag slots run on textEdited(), which typing emits and setText() does not, so a name
    // written by the program does not count as an edit.
    void lineEditInputNameChangeFlag();
    void spinBoxInputGainChange(int value);
    void sliderInputGainChange(int value);
    void checkBoxInputStereoChange(bool checked);

    // Output Setup (editors/output_setup.cpp)
    void lineEditOutputNameChange();
    void lineEditOutputNameChangeFlag();
    void comboBoxOutputZoneChange(int index);
    void comboBoxOutputInputChange(int index);
    void checkBoxOutputStereoChange(bool checked);
    void checkBoxOutputLoudnessChange(bool checked);
    void checkBoxOutputMuteChange(bool checked);
    void checkBoxOutputPowerChange(bool checked);
    void spinBoxOutputVolChange(int value);
    void spinBoxOutputMaxVolChange(int value);
    void spinBoxOutputPOVMinChange(int value);
    void spinBoxOutputPOVMaxChange(int value);
    void spinBoxOutputBassChange(int value);
    void spinBoxOutputTrebChange(int value);
    void spinBoxOutputBalChange(int value);

    // Zone Setup (editors/zone_setup.cpp)
    void lineEditZoneNameChange();
    void lineEditZoneNameChangeFlag();
    void comboBoxZoneInputChange(int index);
    void spinBoxZoneVolChange(int value);
    void spinBoxZoneMaxVolChange(int value);
    void spinBoxZonePOVMinChange(int value);
    void spinBoxZonePOVMaxChange(int value);
    void spinBoxZoneBassChange(int value);
    void spinBoxZoneTrebChange(int value);
    void checkBoxZoneLoudnessChange(bool checked);
    void checkBoxZoneMuteChange(bool checked);

    // Scenes (editors/scenes.cpp)
    void listViewSceneChange(QModelIndex current);
    void sceneNamesModelChange(QModelIndex topLeft);
    void checkBoxSceneBypassChange(bool checked);
    void checkBoxSceneMuteChange(bool checked);
    void checkBoxScenePowerChange(bool checked);
    void comboBoxSceneInputChange(int index);
    void spinBoxSceneVolChange(int value);
    void sliderSceneVolChange(int value);

    // Overrides (editors/overrides.cpp)
    void listViewOverrideChange(QModelIndex current);
    void checkBoxOverrideBypassChange(bool checked);
    void spinBoxOverrideVolChange(int value);
    void sliderOverrideVolChange(int value);
    void comboBoxOverrideInputChange(int index);
    void comboBoxOverridePriorityChange(int index);

    // Front/Back Panel (editors/front_panel.cpp)
    void horizontalSliderFrontPanelBrightnessChange(int value);
    void horizontalSliderFrontPanelSleepChange(int value);
    void checkBoxFrontPanelIRChange(bool checked);
    void checkBoxFrontPanelLockChange(bool checked);
    void checkBoxSerialChange(bool checked);
    // Slots named on_<object>_<signal> are connected by Qt from the name alone. Renaming the
    // widget or the slot still compiles but loses the connection, and an explicit connect() as
    // well would run the handler twice.
    void on_comboBoxFrontPanelTrigger_currentIndexChanged(int index);
    void on_comboBoxFPCCMode_1_currentIndexChanged(int index);
    void on_comboBoxFPCCMode_2_currentIndexChanged(int index);
    void on_comboBoxFPCCType_1_currentIndexChanged(int index);
    void on_comboBoxFPCCType_2_currentIndexChanged(int index);
    void on_comboBoxFPCCAo_1_currentIndexChanged(int index);
    void on_comboBoxFPCCAo_2_currentIndexChanged(int index);
    void on_comboBoxFPCCSceneClose_1_currentIndexChanged(int index);
    void on_comboBoxFPCCSceneClose_2_currentIndexChanged(int index);
    void on_comboBoxFPCCSceneRelease_1_currentIndexChanged(int index);
    void on_comboBoxFPCCSceneRelease_2_currentIndexChanged(int index);

    // Groups/Network (editors/groups_network.cpp)
    void listViewGroupChange(QModelIndex current);
    void groupNamesModelChange(QModelIndex topLeft);
    void checkBoxGroupOutputChange(bool checked);
    void on_pushButtonGroupZoneAdd_clicked();
    void on_pushButtonGroupZoneRemove_clicked();
    void checkBoxNetworkDHCPChange(bool checked);
    void checkBoxNetworkSDDPChange(bool checked);
    void lineEditNetworkIPChange();
    void lineEditNetworkIPChangeFlag();
    void lineEditNetworkGatewayChange();
    void lineEditNetworkGatewayChangeFlag();
    void lineEditNetworkMaskChange();
    void lineEditNetworkMaskChangeFlag();
    void on_pushButtonNetworkCommit_clicked();

    // DSP (editors/dsp.cpp)
    void listViewDSPOutputChange(QModelIndex current);
    void comboBoxDSPFilterTypeChange(int index);
    void spinBoxDSPFilterFreqChange(int value);
    void spinBoxDSPFilterLevelChange(int value);
    void sliderDSPFreqChange(int value);
    void sliderDSPLevelChange(int value);
    void on_pushButtonDSPReset_clicked();

    // Zone Control (editors/zone_control.cpp)
    void listViewControlZoneChange(QModelIndex current);
    void listViewControlSourceChange(QModelIndex current);
    void sliderControlVolChange(int value);
    void sliderControlBassChange(int value);
    void sliderControlTrebleChange(int value);
    void checkBoxControlMuteChange(bool checked);
    void checkBoxControlLoudnessChange(bool checked);

private:
    // Construction, in the order the steps run (app/window_setup.cpp).
    void setUpStyleSheet();
    void wireMenuAndMode();
    void setUpZoneLists();
    void wireOutputZones();
    void wireNumberedRows();
    void wireSources();
    void wireGroups();
    void wireFrontPanel();
    void wireUnitMenu();
    // Takes the port names ready made, because the scan for them runs beside the building of the
    // form and the constructor collects its result just before this step.
    void createLinks(const QStringList &serialPortNames);
    void createStatusLabels();
    void wireNetwork();
    void wireScenes();
    void wireOverrides();
    void fillContactClosures();
    void createFilterGraph();
    void wireFilterBands();
    void wireFilterOutputs();
    void createConsole();
    void wireTitleAndFiles();
    void wireZoneControl();
    void wireEnableRules();

    // The change-handler frame every editor builds on (editors/change_frame.cpp).
    QString senderIndex(const QRegularExpression &pattern) const;
    void sendBody(const QString &body);
    void sendValue(const sending_family &family, int value);
    void sendChecked(const sending_family &family, bool checked);
    void sendChoice(const sending_family &family, int index);
    void sendPairedValue(const sending_family &family, int value, const char *sliderTemplate);
    void moveFollowingSlider(const char *sliderTemplate, const QString &index, int position);
    void followSlider(const QRegularExpression &sliderPattern, const char *spinBoxTemplate, int value);
    void flagNameEdit(const QRegularExpression &pattern, bool *flags, int count);
    QString sendEditedName(const QRegularExpression &pattern, const char *letters, bool *flags, int count,
                           QStringListModel &model);

    // The address fields' shared send step (editors/groups_network.cpp).
    void sendEditedAddress(const QLineEdit *field, bool &edited, const char *letters);

    // The send routine, the receive path and the link state shown (link/device_links.cpp).
    void sendCommand(const QByteArray &command);
    void receiveLines(QIODevice *device, line_buffer &buffer, const QString &statusPrefix);
    void showLinkState(const QString &connection, bool serialOpen, bool telnetOpen);

    // The window's leaving the screen, with its menus and dialogs (app/kr40t_config.cpp).
    void leaveScreen();

    // The pace of send-all (protocol/whole_configuration.cpp).
    void delay(int milliseconds);

    // A received or loaded line applied to the controls (protocol/reply_parser.cpp);
    // true when it is a reply of the active unit and its handler set something
    // of the window (a control, a member table entry, a name list row).
    bool parseReply(const QByteArray &line);

    // Holds pointers to the widgets, which are themselves children of the window. The destructor
    // deletes it last.
    Ui_kr40t_config *ui;
    QLabel *connectionLabel = nullptr;
    QLabel *unitLabel = nullptr;
    QFile configFile;
    console *consoleDialog = nullptr;
    // Indexed by output and then band, both from 0, while control names count from 1: band 3 of
    // output 2 is filterTable[1][2].
    std::array<std::array<filter_band, bandCount>, outputCount> filterTable;
    filter_graph *graph = nullptr;
    std::array<quint32, groupCount> groupMasks{};
    // Indexed by override and then output, so one row holds what an override does to every output.
    // sceneTable is laid out the same way.
    std::array<std::array<override_entry, outputCount>, overrideCount> overrideTable;
    QSerialPort *serialPort = nullptr;
    serial_dialog *serialDialog = nullptr;
    std::array<std::array<scene_entry, outputCount>, sceneCount> sceneTable;
    QTcpSocket *telnetSocket = nullptr;
    telnet_dialog *telnetDialog = nullptr;
    QStringListModel groupModel;
    // One model serves every source list and combo box, so a renamed row shows in all of them at
    // once. setModel() takes no ownership; the models belong to the window. zoneModel is shared
    // likewise.
    QStringListModel sourceModel;
    QStringListModel filterOutputModel;
    QStringListModel overrideModel;
    QStringListModel sceneModel;
    QStringListModel zoneModel;
    // Element n - 1 belongs to the name field numbered n. editingFinished() also comes when a
    // field merely loses the focus, and the flag tells such a visit from a real edit.
    std::array<bool, sourceCount> inputNameEdited{};
    std::array<bool, zoneCount> zoneNameEdited{};
    std::array<bool, outputCount> outputNameEdited{};
    bool networkGatewayEdited = false;
    bool networkIPEdited = false;
    bool networkMaskEdited = false;
    // The menu offers units 1 to 4. wireUnitMenu() sets it to 1 before createStatusLabels() shows
    // it.
    qint32 unit = 1;
    // Set once by File > Exit or closing the window: from then on no walk
    // sends anything.
    bool ending = false;
    // Each link has a buffer of its own, so a line that has arrived in part on one link is not
    // mixed with data from the other.
    line_buffer serialReceiveBuffer;
    line_buffer telnetReceiveBuffer;
    // Must be built after the form and before the wiring steps, which find their numbered controls
    // through it.
    control_index controls;
    enable_rules enableRules;

    friend struct window_probe;
    friend class reply_target;
};

#endif
