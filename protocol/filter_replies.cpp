/*
 * Builds handlers that store a reply's filter band in the filter table and redraw it if its output
 * is selected on the DSP page.
 */
#include "app/band_row.h"
#include "model/band_rules.h"
#include "model/unit_sizes.h"
#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

// Fields: output, band, then the level if the type has one, then the
// frequency if it has one.
reply_handler filterBand(quint8 type)
{
    return [type](reply_target &t, const reply_fields &f) {
        const bool levelUsed = bandUsesLevel(type);
        const bool frequencyUsed = bandUsesFrequency(type);
        const int output = f.number(1);
        const int band = f.number(2) - 1;
        const int level = levelUsed ? f.number(3) : 0;
        // Without a level the frequency moves up to field 3. An unused value gets a default that
        // passes the range check below.
        const int frequency = frequencyUsed ? f.number(levelUsed ? 4 : 3) : 1000;
        if (output < 1 || output > outputCount || frequency < 2 || frequency > 20000 || level < -15 || level > 15)
            return false;

        // Values the type doesn't use stay as they were in the record: a bypass reply changes only
        // the type.
        filter_band &record = t.filterTable()[output - 1][band];
        record.type = type;
        if (frequencyUsed)
            record.frequency = quint16(frequency);
        if (levelUsed)
            record.level = qint8(level);

        if (t.selectedDspOutputRow() != output - 1)
            return true;
        t.redrawBands(output - 1, {band});
        showBandRow([&t](const QString &name) { return t.control<QObject>(name); }, band + 1, record);
        return true;
    };
}
