#pragma once

#include <QString>

// Everything a simulated unit remembers, as it reports it. Numbers are kept as
// the unit reports them (flags as 0 or 1, sources and zones 1-based).
namespace sim {

constexpr int outputCount = 16;
constexpr int sourceCount = 20;
constexpr int zoneCount = 16;
constexpr int bandCount = 7;
constexpr int groupCount = 10;
constexpr int sceneCount = 10;
constexpr int audioOverrideCount = 10;
constexpr int flexportOverrideCount = 4;
constexpr int closureCount = 2;

// Filter band types in the order the unit numbers them.
enum band_type { bypass, high_pass, high_shelf, low_pass, low_shelf, parametric };

struct filter_band
{
    int type = bypass;
    int frequency = 1000;
    int level = 0;
};

struct output_state
{
    QString name;
    int zone = 1;
    int stereo = 0;
    int maxVolume = 0;
    int powerOnMax = 0;
    int powerOnMin = -80;
    int balance = 0;
    int bass = 0;
    int treble = 0;
    int loudness = 0;
    int volume = -40;
    int mute = 1;
    int power = 1;
    int source = 1;
    filter_band bands[bandCount];
};

struct source_state
{
    QString name;
    int gain = 0;
    int stereo = 0;
};

struct zone_state
{
    QString name;
    int source = 1;
    int volume = -40;
    int maxVolume = 0;
    int powerOnMax = 0;
    int powerOnMin = -80;
    int bass = 0;
    int treble = 0;
    int loudness = 0;
    int mute = 1;
};

struct group_state
{
    QString name;
    int members[outputCount] = {};
};

struct scene_member
{
    int member = 0;
    int source = 1;
    int volume = -40;
    int mute = 0;
    int power = 1;
};

struct scene_state
{
    QString name;
    scene_member outputs[outputCount];
};

struct override_member
{
    int member = 1;
    int volume = -40;
};

struct audio_override
{
    int source = 1;
    int priority = 1;
    override_member outputs[outputCount];
};

struct flexport_override
{
    int priority = 11;
    override_member outputs[outputCount];
};

struct contact_closure
{
    int mode = 0;
    int type = 0;
    int a = 1;
    int b = 1;
};

struct unit_state
{
    output_state outputs[outputCount];
    source_state sources[sourceCount];
    zone_state zones[zoneCount];
    int dim = 0;
    int sleep = 5;
    int infrared = 0;
    int lock = 0;
    int serial = 1;
    int dhcp = 1;
    QString gateway = QStringLiteral("192.168.0.3");
    QString address = QStringLiteral("192.168.0.13");
    QString mask = QStringLiteral("255.255.255.0");
    int sddp = 1;
    group_state groups[groupCount];
    scene_state scenes[sceneCount];
    audio_override audioOverrides[audioOverrideCount];
    flexport_override flexportOverrides[flexportOverrideCount];
    int trigger = 0;
    contact_closure closures[closureCount];
};

// The settings of a unit fresh from the factory: those the set-up utility
// itself shows before it has talked to a unit.
unit_state factoryState();

} // namespace sim
