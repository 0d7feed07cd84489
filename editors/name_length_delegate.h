#ifndef NAME_LENGTH_DELEGATE_H
#define NAME_LENGTH_DELEGATE_H

#include <QStyledItemDelegate>

// The in-place editor of a name list (scenes, groups): a name takes at most
// 16 characters, as every name field does, since replies and configuration
// files carry no longer name back.
class name_length_delegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif
