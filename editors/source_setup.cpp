// Handlers of the Source Setup page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

namespace {
// Capture 1 is the source number, as in lineEditInput4Name.
const QRegularExpression sourceNamePattern(QStringLiteral("lineEditInput([0-9]{1,2})Name"));
const QRegularExpression sourceGainSliderPattern(QStringLiteral("horizontalSliderInputGain_([0-9]{1,2})"));
const sending_family sourceGain = sendingFamily("spinBoxInputGain_([0-9]{1,2})", "I%1G");
const sending_family sourceStereo = sendingFamily("checkBoxInputStereo_([0-9]{1,2})", "I%1STEREO");
}

// The new name reaches every source combo box and list through sourceModel.
void kr40t_config::lineEditInputNameChange()
{
    sendEditedName(sourceNamePattern, "I", inputNameEdited.data(), int(inputNameEdited.size()), sourceModel);
}

// Marks the edit in the array that lineEditInputNameChange later hands to sendEditedName.
void kr40t_config::lineEditInputNameChangeFlag()
{
    flagNameEdit(sourceNamePattern, inputNameEdited.data(), int(inputNameEdited.size()));
}

// Gain has a spin box and a slider for each source. The command belongs to the spin box, and the
// slider's name template goes along so that the pair can be kept together.
void kr40t_config::spinBoxInputGainChange(int value)
{
    sendPairedValue(sourceGain, value, "horizontalSliderInputGain_%1");
}

// The slider has no command family of its own: it works through the spin box.
void kr40t_config::sliderInputGainChange(int value)
{
    followSlider(sourceGainSliderPattern, "spinBoxInputGain_%1", value);
}

void kr40t_config::checkBoxInputStereoChange(bool checked)
{
    sendChecked(sourceStereo, checked);
}
