// The parts every change handler shares: the index from the sender's name,
// the command frame, slider and spin-box pairs and the name-edited protocol.
#include "editors/change_frame.h"

#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "app/blocked_write.h"
#include "app/kr40t_config.h"
#include "model/name_text.h"
#include "model/numbered_name.h"

sending_family sendingFamily(const char *pattern, const char *body)
{
    QRegularExpression expression(QString::fromLatin1(pattern));
    expression.optimize();
    return {expression, body};
}

namespace {
// The family's command body for the item of that index text, ending in the value.
QString valueBody(const sending_family &family, const QString &index, int value)
{
    return QString::fromLatin1(family.body).arg(index) + QString::number(value);
}
}

QString kr40t_config::senderIndex(const QRegularExpression &pattern) const
{
    const QObject *source = sender();
    if (!source)
        return QString();
    return pattern.match(source->objectName()).captured(1);
}

// An empty body is a handler's way of saying there is nothing to send (a
// combo without an item): "[U1]" is no command.
void kr40t_config::sendBody(const QString &body)
{
    if (body.isEmpty())
        return;
    sendCommand((QLatin1String("[U") + QString::number(unit) + body + QLatin1Char(']')).toUtf8());
}

void kr40t_config::sendValue(const sending_family &family, int value)
{
    const QString index = senderIndex(family.pattern);
    if (!index.isEmpty())
        sendBody(valueBody(family, index, value));
}

void kr40t_config::sendChecked(const sending_family &family, bool checked)
{
    sendValue(family, checked ? 1 : 0);
}

// A combo box left without a current item (index -1) names no choice: an
// index + 1 of 0 would be an invalid command.
void kr40t_config::sendChoice(const sending_family &family, int index)
{
    if (index >= 0)
        sendValue(family, index + 1);
}

// The spin box of a pair sends; its slider follows without sending.
void kr40t_config::sendPairedValue(const sending_family &family, int value, const char *sliderTemplate)
{
    const QString index = senderIndex(family.pattern);
    if (index.isEmpty())
        return;
    sendBody(valueBody(family, index, value));
    moveFollowingSlider(sliderTemplate, index, value);
}

// The slider that follows a spin box moves with its signals blocked, so its
// own handler does not send the value again.
void kr40t_config::moveFollowingSlider(const char *sliderTemplate, const QString &index, int position)
{
    setValueBlocked(controls.find<QSlider>(numberedName(sliderTemplate, index)), position);
}

// A slider moves its spin box with signals open, so the spin box's handler
// sends (only when the value really changes).
void kr40t_config::followSlider(const QRegularExpression &sliderPattern, const char *spinBoxTemplate, int value)
{
    const QString index = senderIndex(sliderPattern);
    if (index.isEmpty())
        return;
    if (auto *spinBox = controls.find<QSpinBox>(numberedName(spinBoxTemplate, index)))
        spinBox->setValue(value);
}

void kr40t_config::flagNameEdit(const QRegularExpression &pattern, bool *flags, int count)
{
    const int n = senderIndex(pattern).toInt();
    if (n >= 1 && n <= count)
        flags[n - 1] = true;
}

// Sends an edited name as <letters><n>N"<name>" and writes it into the
// family's model; returns the index text when it was sent. The flag is
// cleared whether the field was found or not.
QString kr40t_config::sendEditedName(const QRegularExpression &pattern, const char *letters, bool *flags, int count,
                                     QStringListModel &model)
{
    const QString index = senderIndex(pattern);
    const int n = index.toInt();
    if (n < 1 || n > count || !flags[n - 1])
        return QString();
    QString sent;
    if (auto *field = controls.find<QLineEdit>(sender()->objectName())) {
        const QString text = field->text();
        sendBody(nameCommand(letters, index, text));
        model.setData(model.index(n - 1), text);
        sent = index;
    }
    flags[n - 1] = false;
    return sent;
}
