// Handlers of the Scenes page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::listViewSceneChange(QModelIndex)
{
}

void kr40t_config::sceneNamesModelChange(QModelIndex)
{
}

void kr40t_config::checkBoxSceneBypassChange(bool)
{
}

void kr40t_config::checkBoxSceneMuteChange(bool)
{
}

void kr40t_config::checkBoxScenePowerChange(bool)
{
}

void kr40t_config::comboBoxSceneInputChange(int)
{
}

void kr40t_config::spinBoxSceneVolChange(int)
{
}

void kr40t_config::sliderSceneVolChange(int)
{
}
