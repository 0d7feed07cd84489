/*
 * Forwards to the private members of one window held by reference, so the probe is cheap to create
 * but must not outlive that window. Most accessors expose live state, while parseReply,
 * sendCommand and the config file pair act on the window.
 */
#ifndef WINDOW_PROBE_H
#define WINDOW_PROBE_H

#include "app/kr40t_config.h"

// Read access to the window's private state for tests; a friend of the window.
struct window_probe
{
    explicit window_probe(kr40t_config &window) : w(window) {}

    qint32 unit() const { return w.unit; }
    bool parseReply(const QByteArray &line) const { return w.parseReply(line); }
    // The table accessors return references, so a test comparing before and after must copy the
    // table first.
    const auto &filterTable() const { return w.filterTable; }
    filter_graph *graph() const { return w.graph; }
    const auto &sceneTable() const { return w.sceneTable; }
    const auto &overrideTable() const { return w.overrideTable; }
    const auto &groupMasks() const { return w.groupMasks; }
    const auto &inputNameEdited() const { return w.inputNameEdited; }
    const auto &zoneNameEdited() const { return w.zoneNameEdited; }
    const auto &outputNameEdited() const { return w.outputNameEdited; }
    bool networkGatewayEdited() const { return w.networkGatewayEdited; }
    bool networkIPEdited() const { return w.networkIPEdited; }
    bool networkMaskEdited() const { return w.networkMaskEdited; }
    // Const covers only the probe's own reference, so the models come back writable.
    QStringListModel &groupModel() const { return w.groupModel; }
    QStringListModel &sourceModel() const { return w.sourceModel; }
    QStringListModel &filterOutputModel() const { return w.filterOutputModel; }
    QStringListModel &overrideModel() const { return w.overrideModel; }
    QStringListModel &sceneModel() const { return w.sceneModel; }
    QStringListModel &zoneModel() const { return w.zoneModel; }

    void sendCommand(const QByteArray &command) const { w.sendCommand(command); }
    QSerialPort *serialPort() const { return w.serialPort; }
    QTcpSocket *telnetSocket() const { return w.telnetSocket; }
    // Opens the window's own configFile, which stays open until closeConfigFile(); WriteOnly
    // empties an existing file, and false means the opening failed.
    bool openConfigFile(const QString &path) const
    {
        w.configFile.setFileName(path);
        return w.configFile.open(QIODevice::WriteOnly | QIODevice::Text);
    }
    void closeConfigFile() const { w.configFile.close(); }

    kr40t_config &w;
};

#endif
