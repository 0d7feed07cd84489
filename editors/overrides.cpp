// Handlers of the Overrides page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::listViewOverrideChange(QModelIndex)
{
}

void kr40t_config::checkBoxOverrideBypassChange(bool)
{
}

void kr40t_config::spinBoxOverrideVolChange(int)
{
}

void kr40t_config::sliderOverrideVolChange(int)
{
}

void kr40t_config::comboBoxOverrideInputChange(int)
{
}

void kr40t_config::comboBoxOverridePriorityChange(int)
{
}
