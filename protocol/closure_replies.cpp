#include <QComboBox>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

bool closureMode(reply_target &t, const reply_fields &f)
{
    return t.writeIndex(numberedName("comboBoxFPCCMode_%1", f.text(1)), f.number(2));
}

bool closureType(reply_target &t, const reply_fields &f)
{
    const QString c = f.text(1);
    const bool scenePreset = f.on(2);
    const QString a = f.text(3);
    const QString aCombo = numberedName(scenePreset ? "comboBoxFPCCSceneClose_%1" : "comboBoxFPCCAo_%1", c);

    // Our own commands write override or scene 10 with two digits; any other
    // two-digit value is not one the combo can show, and the line is dropped.
    if (a.size() == 2) {
        auto *combo = t.control<QComboBox>(aCombo);
        if (a.startsWith(QLatin1Char('0')) || !combo || f.number(3) > combo->count())
            return false;
    }

    // Closures 1 and 2, the only ones the pattern takes, have all of these boxes.
    t.writeIndex(numberedName("comboBoxFPCCType_%1", c), scenePreset ? 1 : 0);
    t.writeIndex(aCombo, f.number(3) - 1);
    if (scenePreset)
        t.writeIndex(numberedName("comboBoxFPCCSceneRelease_%1", c), f.number(4));
    t.setEnabled(numberedName("comboBoxFPCCAo_%1", c), !scenePreset);
    t.setEnabled(numberedName("comboBoxFPCCSceneClose_%1", c), scenePreset);
    t.setEnabled(numberedName("comboBoxFPCCSceneRelease_%1", c), scenePreset);
    return true;
}
