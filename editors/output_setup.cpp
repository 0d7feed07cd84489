// Handlers of the Output Setup page.
#include <QCheckBox>

#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "model/name_text.h"

namespace {
// Capture 1 is the output number inside the object name: lineEditOutput7Name gives 7.
const QRegularExpression outputNamePattern(QStringLiteral("lineEditOutput([0-9]{1,2})Name"));
// Each family pairs the object names of one kind of control with its command, %1 standing for the
// output number: checkBoxOutput3Stereo goes with O3STEREO. A control renamed in the form must be
// renamed in its pattern too.
const sending_family outputStereo = sendingFamily("checkBoxOutput([0-9]{1,2})Stereo", "O%1STEREO");
const sending_family outputZone = sendingFamily("comboBoxOutput([0-9]{1,2})Zone", "O%1Z");
const sending_family outputInput = sendingFamily("comboBoxOutputInput_([0-9]{1,2})", "O%1I");
const sending_family outputVolume = sendingFamily("spinBoxOutputVol_([0-9]{1,2})", "O%1V");
const sending_family outputMaxVolume = sendingFamily("spinBoxOutputMaxVol_([0-9]{1,2})", "O%1MV");
const sending_family outputPowerOnMin = sendingFamily("spinBoxOutputPOVMin_([0-9]{1,2})", "O%1MNTO");
const sending_family outputPowerOnMax = sendingFamily("spinBoxOutputPOVMax_([0-9]{1,2})", "O%1MXTO");
const sending_family outputBass = sendingFamily("spinBoxOutputBass_([0-9]{1,2})", "O%1BASS");
const sending_family outputTreble = sendingFamily("spinBoxOutputTreb_([0-9]{1,2})", "O%1TREB");
const sending_family outputBalance = sendingFamily("spinBoxOutputBal_([0-9]{1,2})", "O%1BAL");
const sending_family outputLoudness = sendingFamily("checkBoxOutput([0-9]{1,2})Loudness", "O%1LD");
// O%1M is also the start of the MV, MNTO and MXTO commands above, so the letters after the number
// alone tell them apart.
const sending_family outputMute = sendingFamily("checkBoxOutput([0-9]{1,2})Mute", "O%1M");
const sending_family outputPower = sendingFamily("checkBoxOutput([0-9]{1,2})Power", "O%1P");
}

// The new name also captions the output's member box on the Groups page.
void kr40t_config::lineEditOutputNameChange()
{
    // Uses the edit marks in outputNameEdited that lineEditOutputNameChangeFlag passes to
    // flagNameEdit. The index that comes back is the output number as text, and an empty one ends
    // the handler with the caption untouched.
    const QString index = sendEditedName(outputNamePattern, "O", outputNameEdited.data(), int(outputNameEdited.size()),
                                         filterOutputModel);
    if (index.isEmpty())
        return;
    // Names count outputs from 1 and model rows from 0, so index 3 captions checkBoxGroupOutput3
    // from row 2. The text is read from the model, not from the line edit, so this has to follow
    // the sendEditedName call that was given the model.
    if (auto *memberBox = controls.find<QCheckBox>(QStringLiteral("checkBoxGroupOutput") + index))
        memberBox->setText(memberCaption(filterOutputModel.index(index.toInt() - 1).data().toString()));
}

// Has to use the same pattern and mark array as lineEditOutputNameChange, or an edit would be
// marked in one place and looked for in another.
void kr40t_config::lineEditOutputNameChangeFlag()
{
    flagNameEdit(outputNamePattern, outputNameEdited.data(), int(outputNameEdited.size()));
}

// The argument is the position in the combo box, not the output: this slot has no output
// parameter, and the family's name pattern is what ties a box to its number.
void kr40t_config::comboBoxOutputZoneChange(int index)
{
    sendChoice(outputZone, index);
}

void kr40t_config::comboBoxOutputInputChange(int index)
{
    sendChoice(outputInput, index);
}

void kr40t_config::checkBoxOutputStereoChange(bool checked)
{
    sendChecked(outputStereo, checked);
}

void kr40t_config::checkBoxOutputLoudnessChange(bool checked)
{
    sendChecked(outputLoudness, checked);
}

void kr40t_config::checkBoxOutputMuteChange(bool checked)
{
    sendChecked(outputMute, checked);
}

void kr40t_config::checkBoxOutputPowerChange(bool checked)
{
    sendChecked(outputPower, checked);
}

void kr40t_config::spinBoxOutputVolChange(int value)
{
    sendValue(outputVolume, value);
}

void kr40t_config::spinBoxOutputMaxVolChange(int value)
{
    sendValue(outputMaxVolume, value);
}

void kr40t_config::spinBoxOutputPOVMinChange(int value)
{
    sendValue(outputPowerOnMin, value);
}

void kr40t_config::spinBoxOutputPOVMaxChange(int value)
{
    sendValue(outputPowerOnMax, value);
}

void kr40t_config::spinBoxOutputBassChange(int value)
{
    sendValue(outputBass, value);
}

void kr40t_config::spinBoxOutputTrebChange(int value)
{
    sendValue(outputTreble, value);
}

void kr40t_config::spinBoxOutputBalChange(int value)
{
    sendValue(outputBalance, value);
}
