/*
 * Shows replies about an input's gain, name and stereo setting in the controls of that input.
 */
#include <QSlider>
#include <QSpinBox>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

void sourceGain(reply_target &t, const reply_fields &f)
{
    const int gain = f.number(2);
    t.writeValue<QSpinBox>(numberedName("spinBoxInputGain_%1", f.text(1)), gain);
    t.writeValue<QSlider>(numberedName("horizontalSliderInputGain_%1", f.text(1)), gain);
}

void sourceName(reply_target &t, const reply_fields &f)
{
    const QString name = receivedName(f.text(2));
    // A number without a name field ends the handler here, so the source list changes only
    // together with a field.
    if (!t.writeText(numberedName("lineEditInput%1Name", f.text(1)), name))
        return;
    QStringListModel &model = t.sourceModel();
    model.setData(model.index(f.number(1) - 1), name);
}

void sourceStereo(reply_target &t, const reply_fields &f)
{
    t.writeCheckedWithRule(numberedName("checkBoxInputStereo_%1", f.text(1)), f.on(2));
}
