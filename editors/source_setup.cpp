// Handlers of the Source Setup page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::lineEditInputNameChange()
{
}

void kr40t_config::lineEditInputNameChangeFlag()
{
}

void kr40t_config::spinBoxInputGainChange(int)
{
}

void kr40t_config::sliderInputGainChange(int)
{
}

void kr40t_config::checkBoxInputStereoChange(bool)
{
}
