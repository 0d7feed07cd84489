/*
 * Fills the main window through the setupUi of the generated form.
 */
#include "forms/main_form.h"

#include <QMainWindow>

#include "ui_kr40t_config.h"

void buildMainForm(Ui_kr40t_config &form, QMainWindow *window)
{
    form.setupUi(window);
}
