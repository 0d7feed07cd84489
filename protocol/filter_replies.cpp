#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
bool hasFrequency(quint8 type)
{
    return type != filter_band::Bypass;
}

bool hasLevel(quint8 type)
{
    return type == filter_band::HighShelf || type == filter_band::LowShelf || type == filter_band::Parametric;
}

// The band's row on the DSP page; a bypassed band shows the defaults of an
// unused row and a pass filter a flat level, while the table keeps the values.
void showBand(reply_target &t, int band, const filter_band &record)
{
    const QString n = QString::number(band + 1);
    const bool frequencyUsed = hasFrequency(record.type);
    const bool levelUsed = hasLevel(record.type);
    const int frequency = frequencyUsed ? record.frequency : 1000;
    const int level = levelUsed ? record.level : 0;

    t.writeIndex(numberedName("comboBoxDSPFilterType_%1", n), record.type);
    t.writeValue<QSpinBox>(numberedName("spinBoxDSPFilterFreq_%1", n), frequency);
    t.writeValue<QSlider>(numberedName("horizontalSliderDSPFreq_%1", n), qRound(1000 * std::log10(frequency)));
    t.setEnabled(numberedName("spinBoxDSPFilterFreq_%1", n), frequencyUsed);
    t.setEnabled(numberedName("horizontalSliderDSPFreq_%1", n), frequencyUsed);
    t.writeValue<QSpinBox>(numberedName("spinBoxDSPLevel_%1", n), level);
    t.writeValue<QSlider>(numberedName("horizontalSliderDSPLevel_%1", n), level);
    t.setEnabled(numberedName("spinBoxDSPLevel_%1", n), levelUsed);
    t.setEnabled(numberedName("horizontalSliderDSPLevel_%1", n), levelUsed);
}
}

// Fields: output, band, then the level if the type has one, then the
// frequency if it has one.
reply_handler filterBand(quint8 type)
{
    return [type](reply_target &t, const reply_fields &f) {
        const int output = f.number(1);
        const int band = f.number(2) - 1;
        const int level = hasLevel(type) ? f.number(3) : 0;
        const int frequency = hasFrequency(type) ? f.number(hasLevel(type) ? 4 : 3) : 1000;
        if (output < 1 || output > 16 || frequency < 2 || frequency > 20000 || level < -15 || level > 15)
            return;

        filter_band &record = t.filterTable()[output - 1][band];
        record.type = type;
        if (hasFrequency(type))
            record.frequency = quint16(frequency);
        if (hasLevel(type))
            record.level = qint8(level);

        if (t.selectedDspOutputRow() != output - 1)
            return;
        t.redrawBands(output - 1, {band});
        showBand(t, band, record);
    };
}
