// Handlers of the Output Setup page.
#include "app/kr40t_config.h"

#include "editors/change_frame.h"

void kr40t_config::lineEditOutputNameChange()
{
}

void kr40t_config::lineEditOutputNameChangeFlag()
{
}

void kr40t_config::comboBoxOutputZoneChange(int)
{
}

void kr40t_config::comboBoxOutputInputChange(int)
{
}

void kr40t_config::checkBoxOutputStereoChange(bool)
{
}

void kr40t_config::checkBoxOutputLoudnessChange(bool)
{
}

void kr40t_config::checkBoxOutputMuteChange(bool)
{
}

void kr40t_config::checkBoxOutputPowerChange(bool)
{
}

void kr40t_config::spinBoxOutputVolChange(int)
{
}

void kr40t_config::spinBoxOutputMaxVolChange(int)
{
}

void kr40t_config::spinBoxOutputPOVMinChange(int)
{
}

void kr40t_config::spinBoxOutputPOVMaxChange(int)
{
}

void kr40t_config::spinBoxOutputBassChange(int)
{
}

void kr40t_config::spinBoxOutputTrebChange(int)
{
}

void kr40t_config::spinBoxOutputBalChange(int)
{
}
