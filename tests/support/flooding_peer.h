#ifndef FLOODING_PEER_H
#define FLOODING_PEER_H

#include <QByteArray>
#include <atomic>
#include <thread>

// A peer on another host: writes to a connected socket from a thread of its
// own, blocking, so that the window's reads meet as much as the system holds.
// Writes `chunk` `chunks` times, or for `floodMs` when that is not 0.
class flooding_peer
{
public:
    flooding_peer(int socket, const QByteArray &chunk, int chunks, int floodMs);
    ~flooding_peer() { writer.join(); }

    bool isFinished() const { return finished; }
    int chunksWritten() const { return written; }

private:
    std::atomic<int> written{0};
    std::atomic<bool> finished{false};
    std::thread writer;
};

#endif
