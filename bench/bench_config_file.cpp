#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "support/file_dialog_answer.h"
#include "support/window_fixture.h"

// What saving the configuration of a window right after start-up and loading
// it back into such a window cost. Each operation runs as the user starts
// it, from its menu item, and is timed from its first line in the console
// (the first command saved, the first line loaded) to its end: the file
// dialog before it costs more than the operation itself here and is left out.
class bench_config_file : public QObject
{
    Q_OBJECT

private slots:
    void operation_data();
    void operation();
};

namespace {
const int runs = 31;

double runAction(const char *action, const QString &path)
{
    window_fixture f;
    QElapsedTimer clock;
    const auto start = [&clock] {
        if (!clock.isValid())
            clock.start();
    };
    QObject::connect(&f.window(), &kr40t_config::sendSentData, start);
    QObject::connect(&f.window(), &kr40t_config::sendReceivedData, start);
    file_dialog_answer dialog(path);
    f.control<QAction>(action)->trigger();
    return clock.nsecsElapsed() / 1e6;
}

int lineCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}
}

void bench_config_file::operation_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "actionSave";
    QTest::newRow("load") << "actionLoad";
}

void bench_config_file::operation()
{
    QFETCH(QString, action);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.KR4");
    runAction("actionSave", path);

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(runAction(action.toLatin1().constData(), path));
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    QTest::setBenchmarkResult(ms[runs / 2], QTest::WalltimeMilliseconds);
    qInfo("%d lines, median of %d runs: %.1f ms", lineCount(path), runs, ms[runs / 2]);
}

QTEST_MAIN(bench_config_file)
#include "bench_config_file.moc"
