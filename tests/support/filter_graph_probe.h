#ifndef FILTER_GRAPH_PROBE_H
#define FILTER_GRAPH_PROBE_H

#include "graph/filter_graph.h"

// Read access to the graph's private state for tests; a friend of the graph.
struct filter_graph_probe
{
    explicit filter_graph_probe(filter_graph &graph) : g(graph) {}

    QGraphicsScene &scene() const { return g.scene; }
    QGraphicsLineItem *segment(int i) const { return g.segment[i]; }
    double pxPerDb() const { return g.pxPerDb; }
    double logFreqMin() const { return g.logFreqMin; }
    double logFreqSpan() const { return g.logFreqSpan; }
    double xScale() const { return g.xScale; }
    // Writable so that a test can put in a response no design produces.
    double *coefficients(int band) const { return g.coefficients[band]; }

    filter_graph &g;
};

#endif
