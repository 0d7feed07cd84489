#include "protocol/save_target.h"

#include <QFileInfo>

save_target::save_target(const QString &name)
    : name(name)
    , replacement(name)
{
    replacement.setDirectWriteFallback(true);
}

bool save_target::open(QFile &stream)
{
    if (QFileInfo::exists(name) && !QFileInfo(name).isFile())
        return false;
    if (!replacement.open(QIODevice::WriteOnly))
        return false;
    // The stream writes through the replacement's descriptor, so everything
    // lands in the temporary file that commit() renames over the target, or
    // in the target itself where it is written in place.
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
    if (!flushed || stream.error() != QFileDevice::NoError) {
        // The temporary file goes with `replacement`; the target stays
        // untouched unless it is written in place.
        replacement.cancelWriting();
        return false;
    }
    return replacement.commit();
}
