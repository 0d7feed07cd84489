#ifndef COMBO_ITEMS_H
#define COMBO_ITEMS_H

#include <QComboBox>
#include <QStringList>

// The texts of a combo box's items, in order; none for a missing box.
inline QStringList comboItemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int row = 0; combo && row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

#endif
