#ifndef SAVE_TARGET_H
#define SAVE_TARGET_H

#include <QSaveFile>
#include <QString>

class QFile;

// The file a configuration is saved into. A regular file, or a new one, is
// replaced only once the whole stream has been written: the stream goes into
// a temporary file beside it that is then renamed over it, so a failed save
// leaves the old file as it was. Where no temporary file can be made beside
// it (a folder the user may not write to), a writable file is written in
// place. A symbolic link is saved through to the file it names. Anything
// that is not a regular file (a device, a pipe, a socket) is refused: a pipe
// that nobody reads would block the opening for good.
class save_target
{
public:
    explicit save_target(const QString &name);

    // Opens `stream`, which must be closed, for writing in text mode onto the
    // target.
    bool open(QFile &stream);

    // Closes `stream` and puts the result in place; true only when every
    // byte reached the target.
    bool finish(QFile &stream);

private:
    QString name;
    QSaveFile replacement;
};

#endif
