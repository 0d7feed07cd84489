// Handlers of the Groups/Network page.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>

#include "app/blocked_write.h"
#include "app/current_row.h"
#include "app/kr40t_config.h"
#include "editors/address_fields.h"
#include "editors/change_frame.h"
#include "editors/group_commands.h"
#include "model/name_text.h"
#include "model/numbered_name.h"
#include "model/unit_sizes.h"
#include "ui_kr40t_config.h"

void kr40t_config::listViewGroupChange(QModelIndex current)
{
    const int group = current.row();
    if (!isGroupRow(group))
        return;
    for (int n = 1; n <= outputCount; ++n) {
        const bool member = groupMasks[group] & (1u << (n - 1));
        setCheckedBlocked(controls.find<QCheckBox>(numberedName("checkBoxGroupOutput%1", n)), member);
    }
}

void kr40t_config::groupNamesModelChange(QModelIndex topLeft)
{
    const int group = topLeft.row();
    if (isGroupRow(group))
        sendBody(nameCommand("G", QString::number(group + 1), topLeft.data(Qt::DisplayRole).toString()));
}

void kr40t_config::checkBoxGroupOutputChange(bool checked)
{
    static const QRegularExpression memberPattern(QStringLiteral("checkBoxGroupOutput([0-9]{1,2})"));
    const QString output = senderIndex(memberPattern);
    const int n = output.toInt();
    const int group = currentRow(ui->listViewGroup);
    if (n < 1 || n > outputCount || !isGroupRow(group))
        return;
    const quint32 bit = 1u << (n - 1);
    groupMasks[group] = checked ? groupMasks[group] | bit : groupMasks[group] & ~bit;
    sendBody(QLatin1Char('G') + QString::number(group + 1) + QLatin1Char('O') + output
             + QLatin1Char(checked ? 'A' : 'R'));
}

// The zone buttons send only: the member boxes and masks follow the unit's
// membership replies.
void kr40t_config::on_pushButtonGroupZoneAdd_clicked()
{
    sendBody(zoneMembershipBody(currentRow(ui->listViewGroup), currentRow(ui->listViewGroupZone), 'A'));
}

void kr40t_config::on_pushButtonGroupZoneRemove_clicked()
{
    sendBody(zoneMembershipBody(currentRow(ui->listViewGroup), currentRow(ui->listViewGroupZone), 'R'));
}

void kr40t_config::checkBoxNetworkDHCPChange(bool checked)
{
    sendBody(QLatin1String(checked ? "DHCP1" : "DHCP0"));
}

void kr40t_config::checkBoxNetworkSDDPChange(bool checked)
{
    sendBody(QLatin1String(checked ? "SDDP1" : "SDDP0"));
}

void kr40t_config::lineEditNetworkIPChange()
{
    sendEditedAddress(ui->lineEditNetworkIP, networkIPEdited, "IP");
}

void kr40t_config::lineEditNetworkIPChangeFlag()
{
    networkIPEdited = true;
}

void kr40t_config::lineEditNetworkGatewayChange()
{
    sendEditedAddress(ui->lineEditNetworkGateway, networkGatewayEdited, "GW");
}

void kr40t_config::lineEditNetworkGatewayChangeFlag()
{
    networkGatewayEdited = true;
}

void kr40t_config::lineEditNetworkMaskChange()
{
    sendEditedAddress(ui->lineEditNetworkMask, networkMaskEdited, "NM");
}

void kr40t_config::lineEditNetworkMaskChangeFlag()
{
    networkMaskEdited = true;
}

// An address goes out whole or not at all: send-all emits editingFinished()
// itself, past the mask that otherwise holds it back, and an incomplete
// address committed to the unit could leave it unreachable. The flag stays
// set until the address goes.
void kr40t_config::sendEditedAddress(const QLineEdit *field, bool &edited, const char *letters)
{
    if (!edited || !field->hasAcceptableInput())
        return;
    sendBody(QLatin1String(letters) + field->text());
    edited = false;
}

void kr40t_config::on_pushButtonNetworkCommit_clicked()
{
    sendBody(QStringLiteral("EC"));
}

void widenAddressFields(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields) {
        // The font comes from the application style sheet, applied on polish.
        field->ensurePolished();
        const QFontMetrics metrics(field->font());
        // The size hint is the room for 17 "x" plus the frame, the inner
        // margins and the clear button; keep those, room for the address.
        const int chrome = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        const int cursor = 1;
        field->setMinimumWidth(chrome + metrics.horizontalAdvance(QStringLiteral("255.255.255.255")) + cursor);
    }
}
