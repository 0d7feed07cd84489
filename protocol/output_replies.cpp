#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>

#include "model/name_text.h"
#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
// The tone controls share their levels with the output's first four filter
// bands; the DSP page shows them at once when the output is on screen there.
void showToneBands(reply_target &t, int output, std::initializer_list<int> bands)
{
    if (t.selectedDspOutputRow() != output - 1)
        return;
    t.redrawBands(output - 1, bands);
    for (int band : bands) {
        const QString number = QString::number(band + 1);
        const int level = t.filterTable()[output - 1][band].level;
        t.writeValue<QSpinBox>(QStringLiteral("spinBoxDSPLevel_") + number, level);
        t.writeValue<QSlider>(QStringLiteral("horizontalSliderDSPLevel_") + number, level);
    }
}

bool hasFilterBands(int output)
{
    return output >= 1 && output <= outputCount;
}
}

bool outputName(reply_target &t, const reply_fields &f)
{
    const QString n = f.text(1);
    const QString name = receivedName(f.text(2));
    if (!t.writeText(numberedName("lineEditOutput%1Name", n), name))
        return false;
    QStringListModel &model = t.filterOutputModel();
    model.setData(model.index(f.number(1) - 1), name);
    if (auto *memberBox = t.control<QCheckBox>(numberedName("checkBoxGroupOutput%1", n)))
        memberBox->setText(memberCaption(name));
    return true;
}

bool outputZone(reply_target &t, const reply_fields &f)
{
    return t.writeIndex(numberedName("comboBoxOutput%1Zone", f.text(1)), f.number(2) - 1);
}

bool outputStereo(reply_target &t, const reply_fields &f)
{
    const bool stereo = f.on(2);
    const bool ticked = t.writeCheckedWithRule(numberedName("checkBoxOutput%1Stereo", f.text(1)), stereo);
    // The pair's balance lives in both boxes, as when the user ticks the
    // stereo box; send-all sends only enabled balances.
    return t.setEnabled(numberedName("spinBoxOutputBal_%1", f.text(1)), stereo) || ticked;
}

// Bass and treble also carry the level of band 1 or 2 while that band is the
// shelf the tone control stands for.
reply_handler outputTone(const char *spinBoxTemplate, int bandIndex, quint8 shelfType)
{
    return [=](reply_target &t, const reply_fields &f) {
        const int level = f.number(2);
        const bool shown = t.writeValue<QSpinBox>(numberedName(spinBoxTemplate, f.text(1)), level);
        const int output = f.number(1);
        if (!hasFilterBands(output))
            return shown;
        filter_band &band = t.filterTable()[output - 1][bandIndex];
        if (band.type != shelfType)
            return shown;
        band.level = qint8(level);
        showToneBands(t, output, {bandIndex});
        return true;
    };
}

bool outputLoudness(reply_target &t, const reply_fields &f)
{
    const bool loudness = f.on(2);
    const bool shown = t.writeChecked(numberedName("checkBoxOutput%1Loudness", f.text(1)), loudness);
    const int output = f.number(1);
    if (!hasFilterBands(output))
        return shown;
    auto &bands = t.filterTable()[output - 1];
    if (bands[3].type != filter_band::HighShelf || bands[2].type != filter_band::LowShelf)
        return shown;
    const qint8 level = loudness ? 5 : 0;
    bands[2].level = level;
    bands[3].level = level;
    showToneBands(t, output, {3, 2});
    return true;
}

bool outputSource(reply_target &t, const reply_fields &f)
{
    return t.writeIndex(numberedName("comboBoxOutputInput_%1", f.text(1)), sourceIndex(f.number(2)));
}
