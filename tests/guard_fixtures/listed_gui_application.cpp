// A Qt Test program that starts a GUI application, as every test of a window
// does, and is linked as a program without a window: it must stop, naming
// itself, before its test runs.
#include <QtTest>

class listed_gui_application : public QObject
{
    Q_OBJECT

private slots:
    void runs() {}
};

QTEST_MAIN(listed_gui_application)
#include "listed_gui_application.moc"
