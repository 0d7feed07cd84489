#ifndef REPLY_HANDLERS_H
#define REPLY_HANDLERS_H

#include <QRegularExpressionMatch>
#include <functional>

#include "model/member_records.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"

class reply_target;

// The fields of one matched reply, that is the captures after the unit digit.
class reply_fields
{
public:
    explicit reply_fields(const QRegularExpressionMatch &match) : m(match) {}

    // Field 1 is the first capture after the unit digit, as it stands in the line.
    QString text(int field) const { return m.captured(field + 1); }
    int number(int field) const { return text(field).toInt(); }
    bool on(int field) const { return number(field) == 1; }

private:
    const QRegularExpressionMatch &m;
};

// A handler returns whether the reply set anything of the window: a control,
// a member table entry or a name list row. A reply that names none of them
// (a number out of range or with a leading zero) returns false.
using reply_handler = std::function<bool(reply_target &, const reply_fields &)>;

// Item index of the source combo boxes for a reply's source number: a number
// past the sources names a stereo pair, shown as the pair's odd source.
inline int sourceIndex(int sourceNumber)
{
    return sourceNumber <= sourceCount ? sourceNumber - 1 : 2 * (sourceNumber - sourceCount - 1);
}

// Handlers that only write one control. `nameTemplate` holds %1 where field 1's
// digits go; the value is the next field.
reply_handler numberedSpinBox(const char *nameTemplate);
reply_handler numberedCheckBox(const char *nameTemplate);
// Handlers for single controls; the value is field 1.
reply_handler singleCheckBox(const char *name);
reply_handler singleLineEdit(const char *name);
reply_handler singleComboBox(const char *name);

// Output Setup
bool outputName(reply_target &t, const reply_fields &f);
bool outputZone(reply_target &t, const reply_fields &f);
bool outputStereo(reply_target &t, const reply_fields &f);
reply_handler outputTone(const char *spinBoxTemplate, int bandIndex, quint8 shelfType);
bool outputLoudness(reply_target &t, const reply_fields &f);
bool outputSource(reply_target &t, const reply_fields &f);

// Source Setup
bool sourceGain(reply_target &t, const reply_fields &f);
bool sourceName(reply_target &t, const reply_fields &f);
bool sourceStereo(reply_target &t, const reply_fields &f);

// Zone Setup, mirrored on the Zone Control page for its selected zone
reply_handler zoneValue(const char *nameTemplate, const char *remoteSlider, const char *remoteLabel);
reply_handler zoneCheckBox(const char *nameTemplate, const char *remoteBox);
bool zoneName(reply_target &t, const reply_fields &f);
bool zoneSource(reply_target &t, const reply_fields &f);

// Front panel and network
bool panelDimming(reply_target &t, const reply_fields &f);
bool panelSleep(reply_target &t, const reply_fields &f);
bool panelInfrared(reply_target &t, const reply_fields &f);
bool networkDhcp(reply_target &t, const reply_fields &f);

// Groups, scenes and overrides
bool groupName(reply_target &t, const reply_fields &f);
bool groupMemberAdd(reply_target &t, const reply_fields &f);
bool groupMemberRemove(reply_target &t, const reply_fields &f);
bool sceneName(reply_target &t, const reply_fields &f);
bool sceneMemberAdd(reply_target &t, const reply_fields &f);
reply_handler sceneMemberFlag(bool scene_entry::*flag, const char *checkBoxTemplate);
bool sceneMemberRemove(reply_target &t, const reply_fields &f);
bool overrideSource(reply_target &t, const reply_fields &f);
bool overridePriority(reply_target &t, const reply_fields &f);
bool flexportPriority(reply_target &t, const reply_fields &f);
bool overrideMemberAdd(reply_target &t, const reply_fields &f);
bool flexportMemberAdd(reply_target &t, const reply_fields &f);
bool overrideMemberRemove(reply_target &t, const reply_fields &f);
bool flexportMemberRemove(reply_target &t, const reply_fields &f);

// Contact closures and filter bands
bool closureMode(reply_target &t, const reply_fields &f);
bool closureType(reply_target &t, const reply_fields &f);
// One band of one output, of the given type (filter_band::Type).
reply_handler filterBand(quint8 type);

#endif
