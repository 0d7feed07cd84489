// Receive-all, send-all and configuration files.
#include "app/kr40t_config.h"

void kr40t_config::loadFile()
{
}

void kr40t_config::saveFile()
{
}

void kr40t_config::sendAll()
{
}

void kr40t_config::sendQueryAll()
{
}
