/*
 * Builds a table that ties a switching check box to the widgets it turns off or on while ticked.
 * build() finds the widgets through the control index and files them under their box's rule;
 * connect() then wires the rules to toggled(), and apply() sets the same states directly for a box
 * named by the caller. build() has to run before the other two. Neither build() nor connect()
 * changes an enabled state by itself.
 */
#include "app/enable_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>

#include "app/control_index.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"

namespace {
// Ticking an odd output's stereo box hands the pair to it: the even partner's
// own settings are switched off, and the pair's balance is switched on in both.
const char *const outputPartnerNames[] = {"lineEditOutput%1Name", "comboBoxOutput%1Zone"};
const char *const outputPartnerInput = "comboBoxOutputInput_%1";
const char *const sourcePartnerNames[] = {"lineEditInput%1Name", "horizontalSliderInputGain_%1", "spinBoxInputGain_%1"};
// A bypassed scene row keeps only its bypass box; a bypassed override row its box.
const char *const sceneRowNames[] = {"comboBoxSceneInput_%1", "horizontalSliderSceneVol_%1", "spinBoxSceneVol_%1",
                                     "checkBoxSceneMute_%1", "checkBoxScenePower_%1"};
const char *const overrideRowNames[] = {"horizontalSliderOverrideVol_%1", "spinBoxOverrideVol_%1"};

// Keeps nulls out of the lists, because connect() and apply() use their targets without checking
// them.
void addExisting(QVector<QWidget *> &targets, QWidget *widget)
{
    if (widget)
        targets << widget;
}

// The members of a family whose names match the partner's pattern, as the
// toolkit's pattern search finds them, in creation order.
template <class Control>
void addMatching(QVector<QWidget *> &targets, const QVector<Control *> &family, const QRegularExpression &pattern,
                 const char *exceptFamily = nullptr)
{
    for (Control *control : family)
        if (pattern.match(control->objectName()).hasMatch()
            && !(exceptFamily && control->objectName().contains(QLatin1String(exceptFamily))))
            targets << control;
}
}

// Returns the box's rule, adding an empty one on first use. The reference points into rules, and
// the next append may move that storage, so callers finish with it before asking for another box.
// An output's stereo box comes here from both the partner loop and the balance loop and keeps a
// single rule.
enable_rules::rule &enable_rules::ruleOf(QCheckBox *box)
{
    const auto found = byBox.constFind(box->objectName());
    if (found != byBox.constEnd())
        return rules[*found];
    // The size before the append is the index the new rule is about to get: 0 for the first box.
    byBox.insert(box->objectName(), rules.size());
    rules.append(rule{box, {}, {}});
    return rules.last();
}

void enable_rules::build(const control_index &controls)
{
    // The stored indexes are only valid for the present rules, so both containers are emptied
    // together.
    rules.clear();
    byBox.clear();
    const QVector<QSpinBox *> outputSpinBoxes = controls.family<QSpinBox>(QStringLiteral("spinBoxOutput"));
    const QVector<QCheckBox *> outputBoxes = controls.family<QCheckBox>(QStringLiteral("checkBoxOutput"));
    // Odd outputs lead a pair: 1 goes with 2, 3 with 4. Stopping below outputCount keeps the
    // partner within range.
    for (int n = 1; n < outputCount; n += 2) {
        auto *stereo = controls.find<QCheckBox>(numberedName("checkBoxOutput%1Stereo", n));
        if (!stereo)
            continue;
        rule &r = ruleOf(stereo);
        const int partner = n + 1;
        for (const char *name : outputPartnerNames)
            if (auto *widget = controls.find<QWidget>(numberedName(name, partner)))
                r.offWhileTicked << widget;
        // \D+ stops at the first digit, so partner 2 matches spinBoxOutputVol_2 but not
        // spinBoxOutputVol_12. The balance boxes are excepted because the same tick has to switch
        // them on.
        addMatching(r.offWhileTicked, outputSpinBoxes,
                    QRegularExpression(QStringLiteral("spinBoxOutput\\D+") + QString::number(partner)),
                    "spinBoxOutputBal");
        addExisting(r.offWhileTicked, controls.find<QComboBox>(numberedName(outputPartnerInput, partner)));
        addMatching(r.offWhileTicked, outputBoxes,
                    QRegularExpression(QStringLiteral("checkBoxOutput") + QString::number(partner)));
    }
    for (int n = 1; n <= outputCount; ++n) {
        // Both outputs of a pair follow the odd one's box: 3 and 4 both give 3.
        const int odd = n % 2 == 1 ? n : n - 1;
        auto *stereo = controls.find<QCheckBox>(numberedName("checkBoxOutput%1Stereo", odd));
        auto *balance = controls.find<QSpinBox>(numberedName("spinBoxOutputBal_%1", n));
        if (stereo && balance)
            ruleOf(stereo).onWhileTicked << balance;
    }
    for (int n = 1; n < sourceCount; n += 2) {
        auto *stereo = controls.find<QCheckBox>(numberedName("checkBoxInputStereo_%1", n));
        if (!stereo)
            continue;
        rule &r = ruleOf(stereo);
        for (const char *name : sourcePartnerNames)
            addExisting(r.offWhileTicked, controls.find<QWidget>(numberedName(name, n + 1)));
    }
    for (int n = 1; n <= outputCount; ++n) {
        auto *bypass = controls.find<QCheckBox>(numberedName("checkBoxSceneBypass_%1", n));
        if (!bypass)
            continue;
        rule &r = ruleOf(bypass);
        for (const char *name : sceneRowNames)
            addExisting(r.offWhileTicked, controls.find<QWidget>(numberedName(name, n)));
    }
    for (int n = 1; n <= outputCount; ++n) {
        auto *bypass = controls.find<QCheckBox>(numberedName("checkBoxOverrideBypass_%1", n));
        QVector<QWidget *> row;
        for (const char *name : overrideRowNames)
            addExisting(row, controls.find<QWidget>(numberedName(name, n)));
        // The row is switched only when it is whole.
        if (bypass && row.size() == 2)
            ruleOf(bypass).offWhileTicked << row;
    }
}

void enable_rules::connect() const
{
    for (const rule &r : rules) {
        for (QWidget *target : r.offWhileTicked)
            QObject::connect(r.box, SIGNAL(toggled(bool)), target, SLOT(setDisabled(bool)));
        for (QWidget *target : r.onWhileTicked)
            QObject::connect(r.box, SIGNAL(toggled(bool)), target, SLOT(setEnabled(bool)));
    }
}

void enable_rules::apply(const QString &boxName, bool ticked) const
{
    const auto found = byBox.constFind(boxName);
    if (found == byBox.constEnd())
        return;
    // One rule can fill both lists: unticking a stereo box enables the partner's controls and
    // disables the balance boxes.
    const rule &r = rules[*found];
    for (QWidget *target : r.offWhileTicked)
        target->setEnabled(!ticked);
    for (QWidget *target : r.onWhileTicked)
        target->setEnabled(ticked);
}
