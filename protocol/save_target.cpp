#include "protocol/save_target.h"

#include <QFileInfo>

save_target::save_target(const QString &name)
    : name(name)
    , direct(QFileInfo::exists(name) && !QFileInfo(name).isFile())
    , replacement(name)
{
}

bool save_target::open(QFile &stream)
{
    if (direct) {
        stream.setFileName(name);
        return stream.open(QIODevice::WriteOnly | QIODevice::Text);
    }
    if (!replacement.open(QIODevice::WriteOnly))
        return false;
    // The stream writes through the replacement's descriptor, so everything
    // lands in the temporary file that commit() renames over the target.
    if (stream.open(replacement.handle(), QIODevice::WriteOnly | QIODevice::Text, QFileDevice::DontCloseHandle))
        return true;
    replacement.cancelWriting();
    return false;
}

bool save_target::finish(QFile &stream)
{
    // The last buffered bytes are written here and checked: close() would
    // drop a failure silently, and commit() would then install an empty or
    // truncated file on a full disk. close() reports its own failure.
    const bool flushed = stream.flush();
    stream.close();
    const bool written = flushed && stream.error() == QFileDevice::NoError;
    if (direct)
        return written;
    if (!written) {
        // The temporary file goes with `replacement`; the target stays untouched.
        replacement.cancelWriting();
        return false;
    }
    return replacement.commit();
}
