// Handlers of the DSP page: the seven band rows of the output selected in
// listViewDSPOutput, its reset button and the response graph that follows them.
#include <QComboBox>
#include <QListView>
#include <iterator>

#include "app/band_row.h"
#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "graph/filter_graph.h"
#include "model/band_rules.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"
#include "ui_kr40t_config.h"

namespace {
const QRegularExpression typePattern(QStringLiteral("comboBoxDSPFilterType_([0-9]{1,2})"));
const QRegularExpression frequencyPattern(QStringLiteral("spinBoxDSPFilterFreq_([0-9]{1,2})"));
const QRegularExpression levelPattern(QStringLiteral("spinBoxDSPLevel_([0-9]{1,2})"));
const QRegularExpression frequencySliderPattern(QStringLiteral("horizontalSliderDSPFreq_([0-9]{1,2})"));
const QRegularExpression levelSliderPattern(QStringLiteral("horizontalSliderDSPLevel_([0-9]{1,2})"));

// Command letters by band type; the level and then "F" and the frequency
// follow where the type uses them.
const char *const typeLetters[] = {"BYPASS", "HP", "HS", "LP", "LS", "P"};

// The bands in the order a reset sends them (0-based).
const int resetOrder[] = {0, 2, 1, 3, 4, 5, 6};

using output_bands = std::array<filter_band, bandCount>;

// O<output>B<band><letters>[<level>][F<frequency>]
QString bandCommand(int output, const QString &band, const filter_band &record)
{
    QString body = QLatin1Char('O') + QString::number(output) + QLatin1Char('B') + band
        + QLatin1String(typeLetters[record.type]);
    if (bandUsesLevel(record.type))
        body += QString::number(record.level);
    if (bandUsesFrequency(record.type))
        body += QLatin1Char('F') + QString::number(record.frequency);
    return body;
}

// The record a band's controls edit: the band of the selected output; null
// when no output row is current.
filter_band *editedBand(std::array<output_bands, outputCount> &table, int row, const QString &band)
{
    const int b = band.toInt();
    if (row < 0 || row >= int(table.size()) || b < 1 || b > bandCount)
        return nullptr;
    return &table[row][b - 1];
}

void redrawBand(filter_graph *graph, const QString &band, const filter_band &record)
{
    graph->setFilter(band.toInt() - 1, record);
    graph->updateResponse();
}

control_lookup lookupIn(const control_index &controls)
{
    return [&controls](const QString &name) { return controls.find<QObject>(name); };
}

void showBandRows(const control_index &controls, const output_bands &bands)
{
    const control_lookup find = lookupIn(controls);
    for (int b = 0; b < bandCount; ++b)
        showBandRow(find, b + 1, bands[b]);
}
}

// Every new current row hands its bands to the graph: a change of row is the
// only way the graph comes to show another output.
void kr40t_config::listViewDSPOutputChange(QModelIndex current)
{
    const int row = current.row();
    if (row < 0 || row >= int(filterTable.size()))
        return;
    showBandRows(controls, filterTable[row]);
    for (int b = 0; b < bandCount; ++b)
        graph->setFilter(b, filterTable[row][b]);
    graph->updateResponse();
}

// A type change also changes which controls of the row are in use, so the
// rows are reloaded; the graph already holds the change.
void kr40t_config::comboBoxDSPFilterTypeChange(int index)
{
    // No current item (-1) names no type.
    if (index < 0 || index >= int(std::size(typeLetters)))
        return;
    const QString band = senderIndex(typePattern);
    const int row = currentRow(ui->listViewDSPOutput);
    filter_band *record = editedBand(filterTable, row, band);
    if (!record)
        return;
    record->type = quint8(index);
    sendBody(bandCommand(row + 1, band, *record));
    redrawBand(graph, band, *record);
    showBandRows(controls, filterTable[row]);
}

void kr40t_config::spinBoxDSPFilterFreqChange(int value)
{
    const QString band = senderIndex(frequencyPattern);
    const int row = currentRow(ui->listViewDSPOutput);
    filter_band *record = editedBand(filterTable, row, band);
    if (!record)
        return;
    record->frequency = quint16(value);
    sendBody(bandCommand(row + 1, band, *record));
    moveFollowingSlider("horizontalSliderDSPFreq_%1", band, truncatedFrequencyPosition(value));
    redrawBand(graph, band, *record);
}

void kr40t_config::spinBoxDSPFilterLevelChange(int value)
{
    const QString band = senderIndex(levelPattern);
    const int row = currentRow(ui->listViewDSPOutput);
    filter_band *record = editedBand(filterTable, row, band);
    if (!record)
        return;
    record->level = qint8(value);
    sendBody(bandCommand(row + 1, band, *record));
    moveFollowingSlider("horizontalSliderDSPLevel_%1", band, value);
    redrawBand(graph, band, *record);
}

void kr40t_config::sliderDSPFreqChange(int value)
{
    followSlider(frequencySliderPattern, "spinBoxDSPFilterFreq_%1", frequencyAtPosition(value));
}

void kr40t_config::sliderDSPLevelChange(int value)
{
    followSlider(levelSliderPattern, "spinBoxDSPLevel_%1", value);
}

// Each band goes out through its type combo's own signal, so the type
// handler sends it even when the band already holds its defaults.
void kr40t_config::on_pushButtonDSPReset_clicked()
{
    for (const int b : resetOrder) {
        const int row = currentRow(ui->listViewDSPOutput);
        if (row < 0 || row >= int(filterTable.size()))
            return;
        filter_band &record = filterTable[row][b];
        record = defaultFilterBand(b);
        graph->setFilter(b, record);
        showBandRow(lookupIn(controls), b + 1, record);
        if (auto *type = controls.find<QComboBox>(numberedName("comboBoxDSPFilterType_%1", b + 1)))
            emit type->currentIndexChanged(int(record.type));
    }
    graph->updateResponse();
}
