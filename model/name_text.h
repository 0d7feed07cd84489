#ifndef NAME_TEXT_H
#define NAME_TEXT_H

#include <QString>

// A name as it goes between the quotes of a command: without double quotes
// and square brackets, which would end the name or the frame early, and
// without control characters, which would split a saved configuration line.
QString commandName(const QString &name);

// The command body that names item `number` of a family:
// <letters><number>N"<name>" ("G", "3", "Lounge" -> G3N"Lounge").
QString nameCommand(const char *letters, const QString &number, const QString &name);

// An output's name as the caption of its group member box: a lone "&" would
// become a keyboard mnemonic and vanish from the caption.
QString memberCaption(const QString &name);

#endif
