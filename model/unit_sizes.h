#ifndef UNIT_SIZES_H
#define UNIT_SIZES_H

// How many of each thing one unit has; numbers in commands and replies count
// from 1 up to these.
const int outputCount = 16;
const int zoneCount = 16;
const int sourceCount = 20;
const int sceneCount = 10;
const int groupCount = 10;
// The audio overrides come first in the override list, then the flexport ones.
const int audioOverrideCount = 10;
const int flexportOverrideCount = 4;
const int overrideCount = audioOverrideCount + flexportOverrideCount;
// Filter bands of each output.
const int bandCount = 7;
// The longest name a unit holds, in UTF-16 units.
const int nameFieldLength = 16;

#endif
