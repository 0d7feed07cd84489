// Handlers of the Groups/Network page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::listViewGroupChange(QModelIndex)
{
}

void kr40t_config::groupNamesModelChange(QModelIndex)
{
}

void kr40t_config::checkBoxGroupOutputChange(bool)
{
}

void kr40t_config::on_pushButtonGroupZoneAdd_clicked()
{
}

void kr40t_config::on_pushButtonGroupZoneRemove_clicked()
{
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
