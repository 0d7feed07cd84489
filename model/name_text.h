#ifndef NAME_TEXT_H
#define NAME_TEXT_H

#include <QString>

// A name as it goes between the quotes of a command: without double quotes
// and square brackets, which would end the name or the frame early, and
// without control characters, which would split a saved configuration line.
QString commandName(const QString &name);

// An output's name as the caption of its group member box: a lone "&" would
// become a keyboard mnemonic and vanish from the caption.
QString memberCaption(const QString &name);

#endif
