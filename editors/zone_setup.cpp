// Handlers of the Zone Setup page.
#include <QListView>

#include "app/kr40t_config.h"
#include "editors/change_frame.h"

namespace {
// Capture 1 is the zone number, as in lineEditZone2Name.
const QRegularExpression zoneNamePattern(QStringLiteral("lineEditZone([0-9]{1,2})Name"));
// The Zone Control page finds the input, volume, bass, treble, loudness and mute controls by these
// same object names, so a renamed control has to change there as well as here.
const sending_family zoneInput = sendingFamily("comboBoxZoneInput_([0-9]{1,2})", "Z%1I");
const sending_family zoneVolume = sendingFamily("spinBoxZoneVol_([0-9]{1,2})", "Z%1V");
const sending_family zoneMaxVolume = sendingFamily("spinBoxZoneMaxVol_([0-9]{1,2})", "Z%1MV");
const sending_family zonePowerOnMax = sendingFamily("spinBoxZonePOVMax_([0-9]{1,2})", "Z%1MXTO");
const sending_family zonePowerOnMin = sendingFamily("spinBoxZonePOVMin_([0-9]{1,2})", "Z%1MNTO");
const sending_family zoneBass = sendingFamily("spinBoxZoneBass_([0-9]{1,2})", "Z%1BASS");
const sending_family zoneTreble = sendingFamily("spinBoxZoneTreb_([0-9]{1,2})", "Z%1TREB");
const sending_family zoneLoudness = sendingFamily("checkBoxZone([0-9]{1,2})Loudness", "Z%1LD");
const sending_family zoneMute = sendingFamily("checkBoxZone([0-9]{1,2})Mute", "Z%1M");
}

// Marks the edit in zoneNameEdited; lineEditZoneNameChange passes the same array on, so both must
// keep the same pattern.
void kr40t_config::lineEditZoneNameChangeFlag()
{
    flagNameEdit(zoneNamePattern, zoneNameEdited.data(), int(zoneNameEdited.size()));
}

void kr40t_config::lineEditZoneNameChange()
{
    sendEditedName(zoneNamePattern, "Z", zoneNameEdited.data(), int(zoneNameEdited.size()), zoneModel);
}

// Also runs when a source is picked on the Zone Control page, which sets this combo box with its
// signals open.
void kr40t_config::comboBoxZoneInputChange(int index)
{
    sendChoice(zoneInput, index);
}

// The volume slider of the Zone Control page sends through this handler too; blocking the spin box
// there would silence it.
void kr40t_config::spinBoxZoneVolChange(int value)
{
    sendValue(zoneVolume, value);
}

void kr40t_config::spinBoxZoneMaxVolChange(int value)
{
    sendValue(zoneMaxVolume, value);
}

void kr40t_config::spinBoxZonePOVMinChange(int value)
{
    sendValue(zonePowerOnMin, value);
}

void kr40t_config::spinBoxZonePOVMaxChange(int value)
{
    sendValue(zonePowerOnMax, value);
}

void kr40t_config::spinBoxZoneBassChange(int value)
{
    sendValue(zoneBass, value);
}

void kr40t_config::spinBoxZoneTrebChange(int value)
{
    sendValue(zoneTreble, value);
}

void kr40t_config::checkBoxZoneLoudnessChange(bool checked)
{
    sendChecked(zoneLoudness, checked);
}

// Reached from this page's box and from the Zone Control mute box alike.
void kr40t_config::checkBoxZoneMuteChange(bool checked)
{
    sendChecked(zoneMute, checked);
}
