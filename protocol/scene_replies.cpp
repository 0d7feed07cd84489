/*
 * Applies scene replies to the scene table and to the shared row controls. sceneMember checks the
 * numbers and finds the entry; a member handler changes that entry first, then the controls if the
 * scene is the one on screen. A reply for another scene therefore still succeeds, but changes the
 * table alone.
 */
#include <QSlider>
#include <QSpinBox>

#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
// The scene entry a member reply addresses, or null when its scene or output
// number is out of range. `row` is set to the output's row controls' number
// when the scene is the one on screen, else left empty.
scene_entry *sceneMember(reply_target &t, const reply_fields &f, QString &row)
{
    const int scene = f.number(1);
    const int output = f.number(2);
    if (scene < 1 || scene > sceneCount || output < 1 || output > outputCount)
        return nullptr;
    // With no scene selected the current row is -1, which cannot match, as scene is at least 1
    // here.
    if (t.selectedSceneRow() == scene - 1)
        row = QString::number(output);
    // Scene 2, output 3 is entry [1][2], while the row controls' number stays 3.
    return &t.sceneTable()[scene - 1][output - 1];
}

void showBypass(reply_target &t, const QString &row, bool bypass)
{
    t.writeCheckedWithRule(numberedName("checkBoxSceneBypass_%1", row), bypass);
}
}

bool sceneName(reply_target &t, const reply_fields &f)
{
    return writeNameBlocked(t.sceneModel(), f.number(1) - 1, f.text(2));
}

bool sceneMemberAdd(reply_target &t, const reply_fields &f)
{
    // Checked before the entry is looked up, so a refused source number changes nothing; 30 itself
    // passes.
    if (f.number(3) > 30)
        return false;
    QString row;
    scene_entry *entry = sceneMember(t, f, row);
    if (!entry)
        return false;
    entry->bypass = false;
    entry->input = sourceIndex(f.number(3));
    entry->volume = f.number(4);
    if (row.isEmpty())
        return true;
    showBypass(t, row, false);
    t.writeIndex(numberedName("comboBoxSceneInput_%1", row), entry->input);
    t.writeValue<QSpinBox>(numberedName("spinBoxSceneVol_%1", row), entry->volume);
    t.writeValue<QSlider>(numberedName("horizontalSliderSceneVol_%1", row), entry->volume);
    return true;
}

reply_handler sceneMemberFlag(bool scene_entry::*flag, const char *checkBoxTemplate)
{
    // The template is captured as a pointer, not as text, so the string must outlive the handler.
    return [=](reply_target &t, const reply_fields &f) {
        QString row;
        scene_entry *entry = sceneMember(t, f, row);
        if (!entry)
            return false;
        entry->*flag = f.on(3);
        if (!row.isEmpty())
            t.writeChecked(numberedName(checkBoxTemplate, row), entry->*flag);
        return true;
    };
}

bool sceneMemberRemove(reply_target &t, const reply_fields &f)
{
    QString row;
    scene_entry *entry = sceneMember(t, f, row);
    if (!entry)
        return false;
    // Only the bypass flag changes; the entry keeps its input and volume.
    entry->bypass = true;
    if (!row.isEmpty())
        showBypass(t, row, true);
    return true;
}
