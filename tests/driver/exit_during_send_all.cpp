// Plays the user of the program for tst_program_exit. The toolkit loads this
// library into the program when QT_LOAD_TESTABILITY is set and calls
// qt_testability_init() while the application is being made. Once the window
// is shown it opens the serial link on KR40T_DRIVER_PORT, as the serial
// dialog does, chooses Connection > Send All, and in the pause after the
// KR40T_DRIVER_EXIT_AFTER-th command chooses File > Exit, or closes the window
// when KR40T_DRIVER_ENDING is "close". It prints every command the window
// sends, one a line, and "exit" where it ended the program.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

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
    exit_driver(QWidget *window, int exitAfter) : QObject(window), window(window), exitAfter(exitAfter) {}

    void start()
    {
        connect(window, SIGNAL(sendSentData(QString)), this, SLOT(commandSent(QString)));
        QMetaObject::invokeMethod(window, "openSerialPort", Q_ARG(QString, qEnvironmentVariable("KR40T_DRIVER_PORT")));
        window->findChild<QAction *>(QStringLiteral("actionSendAll"))->trigger();
    }

private slots:
    void commandSent(const QString &command)
    {
        print(command);
        if (++sent == exitAfter)
            QTimer::singleShot(0, this, &exit_driver::chooseExit);
    }

    void chooseExit()
    {
        print(QStringLiteral("exit"));
        if (qEnvironmentVariable("KR40T_DRIVER_ENDING") == QLatin1String("close"))
            window->close();
        else
            window->findChild<QAction *>(QStringLiteral("actionExit"))->trigger();
    }

private:
    QWidget *window;
    int exitAfter;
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
        auto *driver =
            new exit_driver(static_cast<QWidget *>(watched), qEnvironmentVariableIntValue("KR40T_DRIVER_EXIT_AFTER"));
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
