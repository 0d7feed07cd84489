#ifndef BAND_RULES_H
#define BAND_RULES_H

#include <QtGlobal>

// Whether a band of this type uses its frequency and its level: bypass uses
// neither, high and low pass only the frequency.
bool bandUsesFrequency(quint8 type);
bool bandUsesLevel(quint8 type);

// The frequency sliders run on a logarithmic scale, position = 1000 log10 f.
// Shown values are rounded to the nearest position; a spin box placing its
// slider truncates, and the slider asks for the nearest whole frequency.
int roundedFrequencyPosition(int frequency);
int truncatedFrequencyPosition(int frequency);
int frequencyAtPosition(int position);

#endif
