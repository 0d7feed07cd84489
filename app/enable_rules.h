#ifndef ENABLE_RULES_H
#define ENABLE_RULES_H

#include <QHash>
#include <QString>
#include <QVector>

class QCheckBox;
class QWidget;
class control_index;

// Which controls a check box switches: stereo partners, balance boxes, scene
// and override row bypasses. Each rule is written here once; the window
// connects its box's toggled() to the controls, and replies and editors that
// set the box with signals blocked apply the same rule themselves.
class enable_rules {
public:
    void build(const control_index &controls);

    // The direct toggled() connections, box by box in the order they were built.
    void connect() const;

    // Sets the enabled states the named box gives while ticked or not; a box
    // without a rule changes nothing.
    void apply(const QString &boxName, bool ticked) const;

private:
    struct rule {
        QCheckBox *box = nullptr;
        QVector<QWidget *> offWhileTicked;
        QVector<QWidget *> onWhileTicked;
    };
    rule &ruleOf(QCheckBox *box);

    QVector<rule> rules;
    QHash<QString, int> byBox;
};

#endif
