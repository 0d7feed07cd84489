/*
 * Connects check boxes straight to the enabled state of the controls that depend on them, looking
 * the controls up by name in the window's object tree. wireEnableDependencies() goes through the
 * numbered rows, one helper per kind of row, and the helpers make their connections through
 * disableWith() and enableWith(). The connections act when a box toggles; wiring alone leaves the
 * present states as they are.
 */
#include "app/enable_wiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

#include "app/control_names.h"

namespace {
// Either end may be null, so callers can pass findChild() results unchecked. setDisabled() takes
// the ticked state as it is: ticked disables, unticked enables.
void disableWith(QCheckBox *box, QWidget *target)
{
    if (box && target)
        QObject::connect(box, SIGNAL(toggled(bool)), target, SLOT(setDisabled(bool)));
}

void enableWith(QCheckBox *box, QWidget *target)
{
    if (box && target)
        QObject::connect(box, SIGNAL(toggled(bool)), target, SLOT(setEnabled(bool)));
}

// Ticking an odd output's stereo box hands the pair to it: the even partner's
// own settings are switched off.
void wireStereoOutput(QWidget *window, int n)
{
    auto *stereo = window->findChild<QCheckBox *>(controlName("checkBoxOutput", n, "Stereo"));
    if (!stereo)
        return;
    const int partner = n + 1;
    disableWith(stereo, window->findChild<QLineEdit *>(controlName("lineEditOutput", partner, "Name")));
    disableWith(stereo, window->findChild<QComboBox *>(controlName("comboBoxOutput", partner, "Zone")));
    // Non-digits must reach right up to the partner's number: for partner 4, spinBoxOutputBass_4
    // matches and spinBoxOutputBass_14 does not.
    const QRegularExpression partnerSpinBoxes(QStringLiteral("spinBoxOutput\\D+") + QString::number(partner));
    // wireBalance() enables the balance boxes from the same stereo box; connected here as well,
    // they would get two opposite states from one toggle.
    for (QSpinBox *spinBox : window->findChildren<QSpinBox *>(partnerSpinBoxes))
        if (!spinBox->objectName().contains(QLatin1String("spinBoxOutputBal")))
            disableWith(stereo, spinBox);
    disableWith(stereo, window->findChild<QComboBox *>(controlName("comboBoxOutputInput_", partner)));
    // Here the number follows the prefix directly and any text may come after it, so partner 2
    // finds checkBoxOutput2Mute and checkBoxOutput2Power alike.
    const QRegularExpression partnerBoxes(QStringLiteral("checkBoxOutput") + QString::number(partner));
    for (QCheckBox *box : window->findChildren<QCheckBox *>(partnerBoxes))
        disableWith(stereo, box);
}

void wireBalance(QWidget *window, int n)
{
    // An even output uses its odd neighbour's box: 8 gives 7, and 7 stays 7.
    const int odd = n % 2 == 1 ? n : n - 1;
    enableWith(window->findChild<QCheckBox *>(controlName("checkBoxOutput", odd, "Stereo")),
               window->findChild<QSpinBox *>(controlName("spinBoxOutputBal_", n)));
}

void wireStereoSource(QWidget *window, int n)
{
    auto *stereo = window->findChild<QCheckBox *>(controlName("checkBoxInputStereo_", n));
    const int partner = n + 1;
    disableWith(stereo, window->findChild<QLineEdit *>(controlName("lineEditInput", partner, "Name")));
    disableWith(stereo, window->findChild<QSlider *>(controlName("horizontalSliderInputGain_", partner)));
    disableWith(stereo, window->findChild<QSpinBox *>(controlName("spinBoxInputGain_", partner)));
}

// A bypassed scene row only keeps its bypass box.
void wireSceneRow(QWidget *window, int n)
{
    auto *bypass = window->findChild<QCheckBox *>(controlName("checkBoxSceneBypass_", n));
    disableWith(bypass, window->findChild<QComboBox *>(controlName("comboBoxSceneInput_", n)));
    disableWith(bypass, window->findChild<QSlider *>(controlName("horizontalSliderSceneVol_", n)));
    disableWith(bypass, window->findChild<QSpinBox *>(controlName("spinBoxSceneVol_", n)));
    disableWith(bypass, window->findChild<QCheckBox *>(controlName("checkBoxSceneMute_", n)));
    disableWith(bypass, window->findChild<QCheckBox *>(controlName("checkBoxScenePower_", n)));
}

void wireOverrideRow(QWidget *window, int n)
{
    auto *bypass = window->findChild<QCheckBox *>(controlName("checkBoxOverrideBypass_", n));
    auto *slider = window->findChild<QSlider *>(controlName("horizontalSliderOverrideVol_", n));
    auto *spinBox = window->findChild<QSpinBox *>(controlName("spinBoxOverrideVol_", n));
    // With one of the three missing, nothing in the row is connected.
    if (!bypass || !slider || !spinBox)
        return;
    disableWith(bypass, slider);
    disableWith(bypass, spinBox);
}
}

void wireEnableDependencies(QWidget *window)
{
    // Only odd numbers start a pair; the last one, 15, has 16 as its partner.
    for (int n = 1; n <= 15; n += 2)
        wireStereoOutput(window, n);
    for (int n = 1; n <= 16; ++n)
        wireBalance(window, n);
    for (int n = 1; n <= 19; n += 2)
        wireStereoSource(window, n);
    for (int n = 1; n <= 16; ++n)
        wireSceneRow(window, n);
    for (int n = 1; n <= 16; ++n)
        wireOverrideRow(window, n);
}
