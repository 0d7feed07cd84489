#ifndef WINDOW_FIXTURE_H
#define WINDOW_FIXTURE_H

#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "app/kr40t_config.h"
#include "support/window_probe.h"

// Builds one main window for a test and hands out its controls by object
// name; records every command the window sends.
class window_fixture
{
public:
    window_fixture();

    kr40t_config &window() { return *w; }
    window_probe probe() { return window_probe(*w); }

    template <class T>
    T *control(const QString &objectName) const { return w->findChild<T *>(objectName); }

    // Every command handed to the send routine since construction (or the
    // last clearSent()), in order.
    QStringList sent() const;
    void clearSent() { sentSpy->clear(); }
    // Send-all with a file open: no pauses, and sent() records the stream.
    void sendAllUnpaced();

private:
    std::unique_ptr<kr40t_config> w;
    std::unique_ptr<QSignalSpy> sentSpy;
};

#endif
