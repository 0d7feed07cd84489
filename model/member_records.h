#ifndef MEMBER_RECORDS_H
#define MEMBER_RECORDS_H

#include <QtGlobal>

// One band of an output's 7-band filter. The type equals the item index of
// the band's type combo box.
struct filter_band
{
    enum Type : quint8 { Bypass = 0, HighPass = 1, HighShelf = 2, LowPass = 3, LowShelf = 4, Parametric = 5 };

    quint8 type = Bypass;
    quint16 frequency = 1000;
    qint8 level = 0;
};

// The filter every output starts with and returns to on reset: bands 1 and 3
// low shelves at 200 Hz, bands 2 and 4 high shelves at 3000 Hz, the rest
// bypassed, all flat. `band` is 0-based.
inline filter_band defaultFilterBand(int band)
{
    switch (band) {
    case 0:
    case 2:
        return {filter_band::LowShelf, 200, 0};
    case 1:
    case 3:
        return {filter_band::HighShelf, 3000, 0};
    default:
        return {filter_band::Bypass, 1000, 0};
    }
}

// What one scene does to one output.
struct scene_entry
{
    bool bypass = true;   // the output is not a member of the scene
    qint32 input = 0;     // 0-based row of the source model
    qint32 volume = -40;  // dB
    bool mute = false;
    bool power = true;
};

// What one override does to one output.
struct override_entry
{
    bool bypass = false;  // the override ignores the output
    qint32 volume = -40;  // dB
};

#endif
