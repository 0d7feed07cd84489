/*
 * Builds the starting state from the member defaults, then overwrites what depends on an item's
 * number. The loops count from 1 as the unit does, so each index is the number less one.
 */
#include "sim/unit_state.h"

namespace sim {

static void setDefaultBands(filter_band (&bands)[bandCount])
{
    // Only the first four of the seven bands are set, low and high shelf in turn; bands 4 to 6
    // keep the default bypass.
    const filter_band shelves[] = {{low_shelf, 200, 0}, {high_shelf, 3000, 0}};
    for (int b = 0; b < 4; ++b)
        bands[b] = shelves[b % 2];
}

unit_state factoryState()
{
    unit_state unit;
    for (int n = 1; n <= outputCount; ++n) {
        output_state &output = unit.outputs[n - 1];
        output.name = QStringLiteral("Out %1").arg(n);
        output.zone = n;
        output.source = n;
        setDefaultBands(output.bands);
    }
    for (int n = 1; n <= sourceCount; ++n)
        unit.sources[n - 1].name = QStringLiteral("Source %1").arg(n);
    for (int n = 1; n <= zoneCount; ++n) {
        unit.zones[n - 1].name = QStringLiteral("Zone %1").arg(n);
        unit.zones[n - 1].source = n;
    }
    for (int g = 1; g <= groupCount; ++g)
        unit.groups[g - 1].name = QStringLiteral("Group %1").arg(g);
    for (int s = 1; s <= sceneCount; ++s)
        unit.scenes[s - 1].name = QStringLiteral("Scene %1").arg(s);
    for (int k = 1; k <= audioOverrideCount; ++k) {
        // Odd overrides take source 1, even ones source 3.
        unit.audioOverrides[k - 1].source = k % 2 ? 1 : 3;
        unit.audioOverrides[k - 1].priority = k;
    }
    // These priorities continue after the audio overrides: 11 to 14.
    for (int k = 1; k <= flexportOverrideCount; ++k)
        unit.flexportOverrides[k - 1].priority = audioOverrideCount + k;
    unit.closures[1].a = 2;
    return unit;
}

} // namespace sim
