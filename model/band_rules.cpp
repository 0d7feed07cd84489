/*
 * Tells which settings a filter type uses and converts between frequencies and slider positions.
 */
#include "model/band_rules.h"

#include <cmath>

#include "model/member_records.h"

bool bandUsesFrequency(quint8 type)
{
    return type != filter_band::Bypass;
}

bool bandUsesLevel(quint8 type)
{
    return type == filter_band::HighShelf || type == filter_band::LowShelf || type == filter_band::Parametric;
}

int roundedFrequencyPosition(int frequency)
{
    // The frequency must be above 0, as the logarithm of 0 has no int value.
    return int(std::lround(1000 * std::log10(frequency)));
}

int truncatedFrequencyPosition(int frequency)
{
    // 50 Hz gives 1698.97, so 1698 here but 1699 when rounded; frequencyAtPosition() turns both
    // back into 50.
    return int(1000 * std::log10(frequency));
}

int frequencyAtPosition(int position)
{
    return int(std::lround(std::pow(10.0, position / 1000.0)));
}
