#ifndef FILTER_GRAPH_H
#define FILTER_GRAPH_H

#include <QGraphicsScene>
#include <QVector>

#include "model/member_records.h"
#include "model/unit_sizes.h"

class QGraphicsLineItem;
class QGraphicsView;

// The DSP page's response plot: the grid and the magnitude response of one
// output's seven filter bands, drawn in a scene shown by the given view.
class filter_graph
{
public:
    explicit filter_graph(QGraphicsView *view);
    ~filter_graph();

    filter_graph(const filter_graph &) = delete;
    filter_graph &operator=(const filter_graph &) = delete;

    // Recomputes band `band` (0 to 6) from `f`; draws nothing.
    void setFilter(int band, filter_band f);
    // Clears the scene and draws the grid for the view's current size.
    void drawGrid(QGraphicsView *view);
    // Replaces the curve from the bands' current coefficients.
    void updateResponse();
    // n values from a to b, evenly spaced on a logarithmic scale.
    QVector<double> logSpace(double a, double b, int n);

private:
    void highPass(quint16 frequency, int band);
    void lowPass(quint16 frequency, int band);
    void highShelf(qint8 level, quint16 frequency, int band);
    void lowShelf(qint8 level, quint16 frequency, int band);
    void peaking(qint8 level, quint16 frequency, int band);

    QGraphicsScene scene;
    QGraphicsLineItem *segment[64] = {};
    double pxPerDb = 0;
    double logFreqMin = 0;
    double logFreqSpan = 0;
    double xScale = 0;
    double coefficients[bandCount][6] = {};

    friend struct filter_graph_probe;
};

#endif
