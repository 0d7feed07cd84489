// Handlers of the Groups/Network page.
#include <QCheckBox>
#include <QListView>

#include "app/blocked_write.h"
#include "app/control_names.h"
#include "app/kr40t_config.h"
#include "editors/change_frame.h"
#include "editors/group_commands.h"
#include "ui_kr40t_config.h"

void kr40t_config::listViewGroupChange(QModelIndex current)
{
    const int group = current.row();
    if (!isGroupRow(group))
        return;
    for (int n = 1; n <= 16; ++n) {
        const bool member = groupMasks[group] & (1u << (n - 1));
        writeBlocked(controls.find<QCheckBox>(controlName("checkBoxGroupOutput", n)),
            [member](QCheckBox* box) { box->setChecked(member); });
    }
}

void kr40t_config::groupNamesModelChange(QModelIndex topLeft)
{
    const int group = topLeft.row();
    if (isGroupRow(group))
        sendBody(QLatin1Char('G') + QString::number(group + 1) + QLatin1String("N\"")
            + commandName(topLeft.data(Qt::DisplayRole).toString()) + QLatin1Char('"'));
}

void kr40t_config::checkBoxGroupOutputChange(bool checked)
{
    static const QRegularExpression memberPattern(QStringLiteral("checkBoxGroupOutput([0-9]{1,2})"));
    const QString output = senderIndex(memberPattern);
    const int n = output.toInt();
    const int group = currentRow(ui->listViewGroup);
    if (n < 1 || n > 16 || !isGroupRow(group))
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
    const QString body = zoneMembershipBody(currentRow(ui->listViewGroup), currentRow(ui->listViewGroupZone), 'A');
    if (!body.isEmpty())
        sendBody(body);
}

void kr40t_config::on_pushButtonGroupZoneRemove_clicked()
{
    const QString body = zoneMembershipBody(currentRow(ui->listViewGroup), currentRow(ui->listViewGroupZone), 'R');
    if (!body.isEmpty())
        sendBody(body);
}

void kr40t_config::checkBoxNetworkDHCPChange(bool)
{
}

void kr40t_config::checkBoxNetworkSDDPChange(bool)
{
}

void kr40t_config::lineEditNetworkIPChange()
{
}

void kr40t_config::lineEditNetworkIPChangeFlag()
{
}

void kr40t_config::lineEditNetworkGatewayChange()
{
}

void kr40t_config::lineEditNetworkGatewayChangeFlag()
{
}

void kr40t_config::lineEditNetworkMaskChange()
{
}

void kr40t_config::lineEditNetworkMaskChangeFlag()
{
}

void kr40t_config::on_pushButtonNetworkCommit_clicked()
{
}
