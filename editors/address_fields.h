#ifndef ADDRESS_FIELDS_H
#define ADDRESS_FIELDS_H

#include <initializer_list>

class QLineEdit;

// Gives each masked address field the width of a whole dotted address in its
// own font, so no part of an address is scrolled out of view.
void widenAddressFields(std::initializer_list<QLineEdit *> fields);

#endif
