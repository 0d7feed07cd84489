#include "app/band_row.h"

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "model/band_rules.h"
#include "app/control_names.h"

namespace {
void writeNumberBlocked(QObject *control, int value)
{
    if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        setValueBlocked(spinBox, value);
    else if (auto *slider = qobject_cast<QSlider *>(control))
        setValueBlocked(slider, value);
}

struct shown_number {
    const char *prefix;
    bool used;
    int value;
};
}

void showBandRow(const control_lookup &find, int band, const filter_band &record)
{
    writeBlocked(qobject_cast<QComboBox *>(find(controlName("comboBoxDSPFilterType_", band))),
                 [&record](QComboBox *c) { c->setCurrentIndex(record.type); });

    const bool frequencyUsed = bandUsesFrequency(record.type);
    const bool levelUsed = bandUsesLevel(record.type);
    const int frequency = frequencyUsed ? record.frequency : 1000;
    const int level = levelUsed ? record.level : 0;
    const shown_number numbers[] = {
        {"spinBoxDSPFilterFreq_", frequencyUsed, frequency},
        {"horizontalSliderDSPFreq_", frequencyUsed, roundedFrequencyPosition(frequency)},
        {"spinBoxDSPLevel_", levelUsed, level},
        {"horizontalSliderDSPLevel_", levelUsed, level},
    };
    for (const shown_number &number : numbers) {
        auto *control = qobject_cast<QWidget *>(find(controlName(number.prefix, band)));
        if (!control)
            continue;
        control->setEnabled(number.used);
        writeNumberBlocked(control, number.value);
    }
}
