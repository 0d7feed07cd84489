#ifndef BAND_ROW_H
#define BAND_ROW_H

#include <QString>
#include <functional>

#include "model/member_records.h"

class QObject;

// The window's control of that object name, or null.
using control_lookup = std::function<QObject *(const QString &name)>;

// Shows one band (1 to 7) in its row of the DSP page with every control's
// signals blocked: the type, and the frequency and level controls enabled as
// the type uses them. Unused values show as an unused row does (1000 Hz,
// 0 dB); the record keeps its own. A missing control is skipped.
void showBandRow(const control_lookup &find, int band, const filter_band &record);

#endif
