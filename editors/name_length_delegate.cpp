#include "editors/name_length_delegate.h"

#include <QLineEdit>

namespace {
const int maximumNameLength = 16;
}

QWidget *name_length_delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setMaxLength(maximumNameLength);
    return editor;
}
