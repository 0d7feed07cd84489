// Plays the user of the program for tst_program_exit. The toolkit loads this
// library into the program when QT_LOAD_TESTABILITY is set and calls
// qt_testability_init() while the application is being made. Once the window
// is shown it opens the serial link on KR40T_DRIVER_PORT, as the serial
// dialog does, and chooses Connection > Send All. After the
// KR40T_DRIVER_NESTED_AFTER-th command, when set, it chooses Send All again,
// inside the running walk. In the pause after the KR40T_DRIVER_EXIT_AFTER-th
// command it chooses File > Exit, or closes the window when
// KR40T_DRIVER_ENDING is "close". With KR40T_DRIVER_RACE set it does so in
// the turn in which that pause runs out: the thread is held busy across the
// pause's end, so the ending and the pause's timer are handled together. It
// prints every command the window sends, one a line, and "exit" where it
// ended the program.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "../support/walk_pace.h"

namespace {
void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class exit_driver : public QObject
{
    Q_OBJECT

public:
    explicit exit_driver(QWidget *window) : QObject(window), window(window) {}

    void start()
    {
        connect(window, SIGNAL(sendSentData(QString)), this, SLOT(commandSent(QString)));
        QMetaObject::invokeMethod(window, "openSerialPort", Q_ARG(QString, qEnvironmentVariable("KR40T_DRIVER_PORT")));
        chooseSendAll();
    }

private slots:
    void commandSent(const QString &command)
    {
        print(command);
        ++sent;
        if (sent == nestedAfter)
            QTimer::singleShot(0, this, &exit_driver::chooseSendAll);
        if (sent != exitAfter)
            return;
        if (!race) {
            QTimer::singleShot(0, this, &exit_driver::chooseEnding);
            return;
        }
        // Both timers are due before the pause's, and the first keeps the
        // thread until after it: the ending and the pause's end come in one
        // turn, the ending first.
        pauseStarted.start();
        QTimer::singleShot(walkPaceMs - 10, Qt::PreciseTimer, this, [this] {
            while (pauseStarted.elapsed() < walkPaceMs + 15) {
            }
        });
        QTimer::singleShot(walkPaceMs - 5, Qt::PreciseTimer, this, &exit_driver::chooseEnding);
    }

    void chooseSendAll() { window->findChild<QAction *>(QStringLiteral("actionSendAll"))->trigger(); }

    void chooseEnding()
    {
        print(QStringLiteral("exit"));
        if (qEnvironmentVariable("KR40T_DRIVER_ENDING") == QLatin1String("close"))
            window->close();
        else
            window->findChild<QAction *>(QStringLiteral("actionExit"))->trigger();
    }

private:
    QWidget *window;
    const int exitAfter = qEnvironmentVariableIntValue("KR40T_DRIVER_EXIT_AFTER");
    const int nestedAfter = qEnvironmentVariableIntValue("KR40T_DRIVER_NESTED_AFTER");
    const bool race = qEnvironmentVariableIsSet("KR40T_DRIVER_RACE");
    QElapsedTimer pauseStarted;
    int sent = 0;
};

// Waits for the main window to be shown, then starts the driver once the
// event loop runs.
class window_watch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->inherits("kr40t_config"))
            return false;
        auto *driver = new exit_driver(static_cast<QWidget *>(watched));
        QTimer::singleShot(0, driver, &exit_driver::start);
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }
};
}

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    qApp->installEventFilter(new window_watch);
}

#include "exit_during_send_all.moc"
