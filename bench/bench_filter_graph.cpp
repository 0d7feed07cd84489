#include <QGraphicsView>
#include <QtTest>

#include "graph/filter_graph.h"

// Cost of redrawing the DSP page's response plot at a typical view size.
class bench_filter_graph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updateResponse();
    void drawGridAndUpdateResponse();

private:
    QGraphicsView *view = nullptr;
    filter_graph *graph = nullptr;
};

void bench_filter_graph::init()
{
    view = new QGraphicsView;
    view->resize(640, 300);
    graph = new filter_graph(view);
    // A shaped curve, so that every band contributes and some segments fall outside the plot.
    const filter_band bands[7] = {{filter_band::HighPass, 40, 0},        {filter_band::LowShelf, 200, 6},
                                  {filter_band::Parametric, 1000, -15},  {filter_band::HighShelf, 3000, 4},
                                  {filter_band::Parametric, 6000, 3},    {filter_band::LowPass, 18000, 0},
                                  {filter_band::Bypass, 1000, 0}};
    for (int band = 0; band < 7; ++band)
        graph->setFilter(band, bands[band]);
    graph->updateResponse();
}

void bench_filter_graph::cleanup()
{
    delete graph;
    delete view;
}

// Each pass returns to the event loop, as the window does between redraws: the scene's deferred
// work is counted and its posted events do not pile up.
void bench_filter_graph::updateResponse()
{
    QBENCHMARK {
        graph->updateResponse();
        QCoreApplication::processEvents();
    }
}

void bench_filter_graph::drawGridAndUpdateResponse()
{
    QBENCHMARK {
        graph->drawGrid(view);
        graph->updateResponse();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(bench_filter_graph)
#include "bench_filter_graph.moc"
