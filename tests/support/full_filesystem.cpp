/*
 * Starts a helper that mounts the tmpfs, waits for its word that the mount is there, and only then
 * sets `root`, on which ready(), path(), fill() and entries() depend. On failure `root` stays
 * empty and `failure` says why.
 */
#include "support/full_filesystem.h"

#include <QDir>
#include <QFile>

namespace {
const char *const fillerName = "filler";

// Mounts the tmpfs, says so, and keeps the namespace alive until its input closes.
const char *const holderScript = "mount -t tmpfs -o size=64k,mode=0755 kr40t-full \"$0\" && echo mounted && exec cat";
}

full_filesystem::full_filesystem()
{
    if (!mountPoint.isValid()) {
        failure = QStringLiteral("no temporary directory");
        return;
    }
    // The argument after the script becomes its $0, so the path needs no quoting inside the script
    // text.
    holder.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                            QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                            QString::fromLatin1(holderScript), mountPoint.path()});
    if (!holder.waitForStarted(5000) || !holder.waitForReadyRead(5000)
        || holder.readLine().trimmed() != "mounted") {
        failure = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(holder.readAllStandardError());
        return;
    }
    // unshare, sh and cat replace one another by exec, so the process id stays that of the
    // namespace's holder.
    root = QStringLiteral("/proc/%1/root%2").arg(holder.processId()).arg(mountPoint.path());
}

full_filesystem::~full_filesystem()
{
    // End of input ends cat, and the mount with it; kill() is for a helper that hangs.
    holder.closeWriteChannel();
    if (!holder.waitForFinished(5000))
        holder.kill();
    holder.waitForFinished(5000);
}

bool full_filesystem::fill()
{
    QFile filler(path(QString::fromLatin1(fillerName)));
    // Unbuffered, so that a full disk shows in write() itself and not at a later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) > 0)
        ;
    return filler.error() == QFileDevice::ResourceError;
}

QStringList full_filesystem::entries() const
{
    QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    names.removeAll(QString::fromLatin1(fillerName));
    return names;
}
