#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace sim {

class sim_unit;
class unit_session;

// The unit's serial end: a pseudo-terminal in raw mode whose other side
// (path()) a client opens as its serial port. It answers only while the
// unit's serial responses are on.
class serial_end : public QObject
{
    Q_OBJECT

public:
    explicit serial_end(sim_unit &unit, QObject *parent = nullptr);
    ~serial_end() override;

    bool open();
    QString errorString() const;
    QString path() const;

private:
    bool fail(const char *step);
    void readClient();
    void serve();
    // Writes what the pseudo-terminal takes; false when it took nothing.
    bool writePending();

    std::unique_ptr<unit_session> session;
    int master = -1;
    // Held open so that the pseudo-terminal stays usable while no client has it open.
    int slave = -1;
    QSocketNotifier *reader = nullptr;
    QSocketNotifier *writer = nullptr;
    QByteArray pending;
    bool stopped = false; // reading failed for good
    QString slavePath;
    QString error;
};

} // namespace sim
