#ifndef SERIAL_PEER_H
#define SERIAL_PEER_H

#include <QSerialPort>

#include "support/pty_pair.h"
#include "support/window_fixture.h"

// The far end of a null-modem pair, opened like the unit's serial port.
struct serial_peer
{
    serial_peer()
    {
        device.setPortName(pty.deviceEnd());
        if (pty.ready())
            device.open(QIODevice::ReadWrite);
    }
    bool ready() const { return device.isOpen(); }

    // Opens the window's serial link on the other end, as the serial dialog does.
    void connect(window_fixture &f) const
    {
        QMetaObject::invokeMethod(&f.window(), "openSerialPort", Q_ARG(QString, pty.programEnd()));
    }

    pty_pair pty;
    QSerialPort device;
};

#endif
