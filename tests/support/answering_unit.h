#ifndef ANSWERING_UNIT_H
#define ANSWERING_UNIT_H

#include <QByteArray>
#include <atomic>
#include <thread>

// A unit on 127.0.0.1:23 that answers every command it reads before it reads
// on, with blocking writes from a thread of its own: once its answers back
// up, it stops reading. Both its socket buffers are `bufferBytes`. It takes
// one connection and serves it until the far end closes.
class answering_unit
{
public:
    answering_unit(const QByteArray &answer, int bufferBytes);
    ~answering_unit();

    bool isListening() const { return listener >= 0; }
    bool isFinished() const { return finished; }
    qint64 bytesReceived() const { return received; }

private:
    void serve(const QByteArray &answer);

    int listener = -1;
    std::atomic<qint64> received{0};
    std::atomic<bool> finished{false};
    std::thread server;
};

#endif
