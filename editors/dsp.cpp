// Handlers of the DSP page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::listViewDSPOutputChange(QModelIndex)
{
}

void kr40t_config::comboBoxDSPFilterTypeChange(int)
{
}

void kr40t_config::spinBoxDSPFilterFreqChange(int)
{
}

void kr40t_config::spinBoxDSPFilterLevelChange(int)
{
}

void kr40t_config::sliderDSPFreqChange(int)
{
}

void kr40t_config::sliderDSPLevelChange(int)
{
}

void kr40t_config::on_pushButtonDSPReset_clicked()
{
}
