#ifndef ENABLE_WIRING_H
#define ENABLE_WIRING_H

class QWidget;

// Connects the check boxes that switch other controls on and off: stereo
// partners, balance boxes, scene and override row bypasses.
void wireEnableDependencies(QWidget *window);

#endif
