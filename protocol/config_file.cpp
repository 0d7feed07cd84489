// Configuration files: the send-all stream saved one command a line, and read
// back line by line through the reply parser.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include "app/kr40t_config.h"
#include "model/utf8_text.h"
#include "protocol/line_reader.h"
#include "protocol/save_target.h"

namespace {
// "<what> <name>." in the critical box every failure shows.
void showFileFailure(QWidget *window, const QString &what, const QString &name)
{
    QMessageBox::critical(window, kr40t_config::tr("Error"), what + QLatin1Char(' ') + name + QLatin1Char('.'),
                          QMessageBox::Ok);
}
}

void kr40t_config::saveFile()
{
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Select Configuration File"), QStringLiteral("/"), tr("Config Files (*.KR4)"));
    if (name.isEmpty())
        return;
    save_target target(name);
    if (!target.open(configFile)) {
        showFileFailure(this, tr("Failed to open file"), name);
        return;
    }
    sendAll();
    if (!target.finish(configFile)) {
        showFileFailure(this, tr("Failed to write file"), name);
        return;
    }
    statusBar()->showMessage(tr("File saved successfully."));
}

void kr40t_config::loadFile()
{
    const QString name = QFileDialog::getOpenFileName(
        this, tr("Select Configuration File"), QStringLiteral("/"), tr("Config Files (*.KR4)"));
    if (name.isEmpty())
        return;
    // A device or a pipe may never end, or block the opening itself.
    QFile file(name);
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showFileFailure(this, tr("Failed to open file"), name);
        return;
    }
    line_reader lines(file);
    QByteArray line;
    bool applied = false;
    while (lines.next(&line)) {
        applied |= parseReply(line);
        emit sendReceivedData(utf8UpToZero(line.trimmed()));
    }
    const bool failed = lines.failed();
    file.close();
    // The lines read before the failure stay applied, as a unit's replies would.
    if (failed) {
        showFileFailure(this, tr("Failed to read file"), name);
        return;
    }
    // A file saved for another unit, or no configuration at all, would
    // otherwise look loaded while the window kept what it showed.
    if (!applied) {
        QMessageBox::information(this, tr("Load"),
                                 tr("No settings for unit %1 in file %2.").arg(unit).arg(name), QMessageBox::Ok);
        return;
    }
    statusBar()->showMessage(tr("File loaded successfully."));
}
