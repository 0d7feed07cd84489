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

using reply_handler = std::function<void(reply_target &, const reply_fields &)>;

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
void outputName(reply_target &t, const reply_fields &f);
void outputZone(reply_target &t, const reply_fields &f);
void outputStereo(reply_target &t, const reply_fields &f);
reply_handler outputTone(const char *spinBoxTemplate, int bandIndex, quint8 shelfType);
void outputLoudness(reply_target &t, const reply_fields &f);
void outputSource(reply_target &t, const reply_fields &f);

// Source Setup
void sourceGain(reply_target &t, const reply_fields &f);
void sourceName(reply_target &t, const reply_fields &f);
void sourceStereo(reply_target &t, const reply_fields &f);

// Zone Setup, mirrored on the Zone Control page for its selected zone
reply_handler zoneValue(const char *nameTemplate, const char *remoteSlider, const char *remoteLabel);
reply_handler zoneCheckBox(const char *nameTemplate, const char *remoteBox);
void zoneName(reply_target &t, const reply_fields &f);
void zoneSource(reply_target &t, const reply_fields &f);

// Front panel and network
void panelDimming(reply_target &t, const reply_fields &f);
void panelSleep(reply_target &t, const reply_fields &f);
void panelInfrared(reply_target &t, const reply_fields &f);
void networkDhcp(reply_target &t, const reply_fields &f);

// Groups, scenes and overrides
void groupName(reply_target &t, const reply_fields &f);
void groupMemberAdd(reply_target &t, const reply_fields &f);
void groupMemberRemove(reply_target &t, const reply_fields &f);
void sceneName(reply_target &t, const reply_fields &f);
void sceneMemberAdd(reply_target &t, const reply_fields &f);
reply_handler sceneMemberFlag(bool scene_entry::*flag, const char *checkBoxTemplate);
void sceneMemberRemove(reply_target &t, const reply_fields &f);
void overrideSource(reply_target &t, const reply_fields &f);
void overridePriority(reply_target &t, const reply_fields &f);
void flexportPriority(reply_target &t, const reply_fields &f);
void overrideMemberAdd(reply_target &t, const reply_fields &f);
void flexportMemberAdd(reply_target &t, const reply_fields &f);
void overrideMemberRemove(reply_target &t, const reply_fields &f);
void flexportMemberRemove(reply_target &t, const reply_fields &f);

// Contact closures and filter bands
void closureMode(reply_target &t, const reply_fields &f);
void closureType(reply_target &t, const reply_fields &f);
// One band of one output, of the given type (filter_band::Type).
reply_handler filterBand(quint8 type);

#endif
