/*
 * Shows an input's gain, name and stereo setting in the controls carrying its number; a name also
 * goes into the source list.
 */
#include <QSlider>
#include <QSpinBox>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

bool sourceGain(reply_target &t, const reply_fields &f)
{
    const int gain = f.number(2);
    const bool shown = t.writeValue<QSpinBox>(numberedName("spinBoxInputGain_%1", f.text(1)), gain);
    // The slider write stands left of ||, or finding the spin box would skip it.
    return t.writeValue<QSlider>(numberedName("horizontalSliderInputGain_%1", f.text(1)), gain) || shown;
}

bool sourceName(reply_target &t, const reply_fields &f)
{
    const QString name = receivedName(f.text(2));
    // Without a name field for this number the source list stays unchanged.
    if (!t.writeText(numberedName("lineEditInput%1Name", f.text(1)), name))
        return false;
    QStringListModel &model = t.sourceModel();
    model.setData(model.index(f.number(1) - 1), name);
    return true;
}

bool sourceStereo(reply_target &t, const reply_fields &f)
{
    return t.writeCheckedWithRule(numberedName("checkBoxInputStereo_%1", f.text(1)), f.on(2));
}
