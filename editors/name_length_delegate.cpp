/*
 * Caps the names typed into a list by adjusting the editor that the base delegate creates.
 */
#include "editors/name_length_delegate.h"

#include <QLineEdit>

#include "model/unit_sizes.h"

QWidget *name_length_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors other than a line edit pass through unchanged.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setMaxLength(nameFieldLength);
    return editor;
}
