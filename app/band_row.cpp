/*
 * Fills one band's row from its record: the type combo box first, then a small table of name
 * template, used flag and value, which one loop turns into enabled states and blocked writes.
 */
#include "app/band_row.h"

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "model/band_rules.h"
#include "model/numbered_name.h"

namespace {
void writeNumberBlocked(QObject *control, int value)
{
    // setValue() is not a QWidget member, so the class is tested here; a control of another class
    // is left alone.
    if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        setValueBlocked(spinBox, value);
    else if (auto *slider = qobject_cast<QSlider *>(control))
        setValueBlocked(slider, value);
}

struct shown_number {
    const char *nameTemplate;
    bool used;
    int value;
};
}

void showBandRow(const control_lookup &find, int band, const filter_band &record)
{
    writeBlocked(qobject_cast<QComboBox *>(find(numberedName("comboBoxDSPFilterType_%1", band))),
                 [&record](QComboBox *c) { c->setCurrentIndex(record.type); });

    const bool frequencyUsed = bandUsesFrequency(record.type);
    const bool levelUsed = bandUsesLevel(record.type);
    // The substitute is chosen before the table is built, so the slider position is worked out
    // from the same frequency the spin box shows: an unused 80 becomes 1000 for both.
    const int frequency = frequencyUsed ? record.frequency : 1000;
    const int level = levelUsed ? record.level : 0;
    const shown_number numbers[] = {
        {"spinBoxDSPFilterFreq_%1", frequencyUsed, frequency},
        {"horizontalSliderDSPFreq_%1", frequencyUsed, roundedFrequencyPosition(frequency)},
        {"spinBoxDSPLevel_%1", levelUsed, level},
        {"horizontalSliderDSPLevel_%1", levelUsed, level},
    };
    for (const shown_number &number : numbers) {
        auto *control = qobject_cast<QWidget *>(find(numberedName(number.nameTemplate, band)));
        if (!control)
            continue;
        control->setEnabled(number.used);
        writeNumberBlocked(control, number.value);
    }
}
