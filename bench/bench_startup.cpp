#include <QtTest>

#include "app/kr40t_config.h"

// What building and showing the main window costs at start-up.
class bench_startup : public QObject
{
    Q_OBJECT

private slots:
    void buildAndShowWindow()
    {
        QBENCHMARK {
            kr40t_config window;
            window.show();
            QCoreApplication::processEvents();
        }
    }
};

QTEST_MAIN(bench_startup)
#include "bench_startup.moc"
