#ifndef FULL_FILESYSTEM_H
#define FULL_FILESYSTEM_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A tiny tmpfs that can be filled up, to make writes really fail. It is
// mounted in a mount namespace of its own, held by a helper process, so
// nothing changes for the rest of the machine and the mount goes away with
// the helper; the test reaches it through the helper's root in /proc.
// Needs unshare(1) and mount(8) with the right to mount: root, or the user
// namespace of scripts/private-net.
class full_filesystem
{
public:
    full_filesystem();
    ~full_filesystem();

    bool ready() const { return !root.isEmpty(); }
    QString errors() const { return failure; }

    // A path inside the file system.
    QString path(const QString &name) const { return root + QLatin1Char('/') + name; }

    // Takes up every free block with a filler file; true once a write failed
    // for want of space.
    bool fill();

    // Every name in the file system but the filler's.
    QStringList entries() const;

private:
    QTemporaryDir mountPoint;
    QProcess holder;
    QString root;
    QString failure;
};

#endif
