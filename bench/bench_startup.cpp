#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/kr40t_config.h"
#include KR40T_FORM_HEADER

// Time from nothing to the first paint of the main window, against the same
// for the bare form on a plain QMainWindow (what the window cannot do without),
// and their ratio. The two are built in turn after one warm-up of each, so
// both pay the same one-time costs; the medians are printed.

namespace {
const char *const applicationStyleSheet =
    "QWidget {font: 8pt \"Arial\";} QMenuBar, QStatusBar {font: 9pt \"Arial\";}";

class paint_watch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from the start of `build` until the built window has painted.
double timeToFirstPaint(const std::function<std::unique_ptr<QMainWindow>()> &build)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window = build();
    paint_watch watch;
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    window.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

// The form alone: the application style sheet is in force while it is built,
// as it is for every window after the first.
class bare_form : public QMainWindow
{
public:
    bare_form() { form.setupUi(this); }

private:
    Ui_kr40t_config form;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto buildWindow = [] { return std::unique_ptr<QMainWindow>(new kr40t_config); };
    const auto buildForm = [] {
        qApp->setStyleSheet(QString::fromLatin1(applicationStyleSheet));
        return std::unique_ptr<QMainWindow>(new bare_form);
    };
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    timeToFirstPaint(buildForm);
    timeToFirstPaint(buildWindow);
    std::vector<double> window;
    std::vector<double> form;
    for (int run = 0; run < runs; ++run) {
        // The window finds the sheet already set after the first; clear it so
        // every run pays for the sheet as the program's only window does.
        qApp->setStyleSheet(QString());
        window.push_back(timeToFirstPaint(buildWindow));
        qApp->setStyleSheet(QString());
        form.push_back(timeToFirstPaint(buildForm));
    }
    const double w = median(window);
    const double f = median(form);
    printf("first paint, median of %d: window %.1f ms, form alone %.1f ms, ratio %.2f\n", runs, w, f, w / f);
    return 0;
}
