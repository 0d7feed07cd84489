// Handlers of the Front/Back Panel page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::horizontalSliderFrontPanelBrightnessChange(int)
{
}

void kr40t_config::horizontalSliderFrontPanelSleepChange(int)
{
}

void kr40t_config::checkBoxFrontPanelIRChange(bool)
{
}

void kr40t_config::checkBoxFrontPanelLockChange(bool)
{
}

void kr40t_config::checkBoxSerialChange(bool)
{
}

void kr40t_config::on_comboBoxFrontPanelTrigger_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCMode_1_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCMode_2_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCType_1_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCType_2_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCAo_1_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCAo_2_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCSceneClose_1_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCSceneClose_2_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCSceneRelease_1_currentIndexChanged(int)
{
}

void kr40t_config::on_comboBoxFPCCSceneRelease_2_currentIndexChanged(int)
{
}
