#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
struct sleep_step
{
    int slider;
    const char *label;  // null: the label keeps its text
};

// By the unit's sleep code 0 to 5: the slider has four positions and the
// unit's 5 minutes sit on the last.
const sleep_step sleepSteps[] = {
    {0, "Off"}, {1, "1 Minute"}, {2, "2 Minutes"}, {3, "5 Minutes"}, {4, nullptr}, {3, "5 Minutes"},
};
}

bool panelDimming(reply_target &t, const reply_fields &f)
{
    const int step = f.number(1);
    if (!t.writeValue<QSlider>(QStringLiteral("horizontalSliderFrontPanelBrightness"), 3 - step))
        return false;
    const QString percent = QString::number((4 - step) * 25) + QLatin1Char('%');
    t.writeLabel(QStringLiteral("labelFrontPanelBrightnessPercent"), percent);
    return true;
}

bool panelSleep(reply_target &t, const reply_fields &f)
{
    const sleep_step &step = sleepSteps[f.number(1)];
    if (!t.writeValue<QSlider>(QStringLiteral("horizontalSliderFrontPanelSleep"), step.slider))
        return false;
    if (step.label)
        t.writeLabel(QStringLiteral("labelFrontPanelSleepTime"), QString::fromLatin1(step.label));
    return true;
}

bool panelInfrared(reply_target &t, const reply_fields &f)
{
    // The box names the disabled receiver, the unit reports it enabled.
    return t.writeChecked(QStringLiteral("checkBoxFrontPanelIR"), !f.on(1));
}

bool networkDhcp(reply_target &t, const reply_fields &f)
{
    const bool dhcp = f.on(1);
    if (!t.writeChecked(QStringLiteral("checkBoxNetworkDHCP"), dhcp))
        return false;
    t.setEnabled(QStringLiteral("groupBoxNetwork"), !dhcp);
    return true;
}
