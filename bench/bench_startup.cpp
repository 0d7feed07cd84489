#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringListModel>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/kr40t_config.h"
#include "support/combo_items.h"
#include "forms/main_form.h"
#include "ui_kr40t_config.h"

// Time from nothing to the first paint of the main window, against the same
// for the bare form on a plain QMainWindow (what the window cannot do without),
// and their ratio. They are built in turn after one warm-up of each, so all
// pay the same one-time costs; the medians are printed.
//
// A third figure is the bare form whose combo boxes hold the items the
// window's hold: measuring those item texts for the size hints is part of
// showing them, so it is the floor under the window's own figure.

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
    bare_form() { buildMainForm(form, this); }

private:
    Ui_kr40t_config form;
};

// Item texts of each combo box of a built window that has any, by object name.
using combo_items = std::map<QString, QStringList>;

combo_items comboItemsOf(const QMainWindow &window)
{
    combo_items items;
    for (const QComboBox *combo : window.findChildren<QComboBox *>())
        if (combo->count() > 0)
            items[combo->objectName()] = comboItemTexts(combo);
    return items;
}

// The bare form with those items where its own differ, one shared model per
// distinct list, as the window shares its source and zone lists.
class form_with_items : public bare_form
{
public:
    explicit form_with_items(const combo_items &items)
    {
        std::map<QStringList, QStringListModel *> models;
        for (const auto &[name, texts] : items) {
            auto *combo = findChild<QComboBox *>(name);
            if (!combo || comboItemTexts(combo) == texts)
                continue;
            QStringListModel *&model = models[texts];
            if (!model)
                model = new QStringListModel(texts, this);
            combo->setModel(model);
        }
    }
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
    const combo_items items = comboItemsOf(kr40t_config());
    const auto buildFormWithItems = [&items] {
        qApp->setStyleSheet(QString::fromLatin1(applicationStyleSheet));
        return std::unique_ptr<QMainWindow>(new form_with_items(items));
    };
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    timeToFirstPaint(buildForm);
    timeToFirstPaint(buildWindow);
    timeToFirstPaint(buildFormWithItems);
    std::vector<double> window;
    std::vector<double> form;
    std::vector<double> formWithItems;
    for (int run = 0; run < runs; ++run) {
        // The window finds the sheet already set after the first; clear it so
        // every run pays for the sheet as the program's only window does.
        qApp->setStyleSheet(QString());
        window.push_back(timeToFirstPaint(buildWindow));
        qApp->setStyleSheet(QString());
        form.push_back(timeToFirstPaint(buildForm));
        qApp->setStyleSheet(QString());
        formWithItems.push_back(timeToFirstPaint(buildFormWithItems));
    }
    // The machine's speed drifts between runs; a ratio taken within one run,
    // of windows built back to back, drifts far less than a ratio of medians.
    std::vector<double> windowRatio;
    std::vector<double> itemsRatio;
    for (size_t run = 0; run < form.size(); ++run) {
        windowRatio.push_back(window[run] / form[run]);
        itemsRatio.push_back(formWithItems[run] / form[run]);
    }
    printf("first paint, median of %d: window %.1f ms, form alone %.1f ms, form with the window's combo box items "
           "%.1f ms\n",
           runs, median(window), median(form), median(formWithItems));
    printf("median ratio to the form within a run: window %.2f, form with the items %.2f\n", median(windowRatio),
           median(itemsRatio));
    return 0;
}
