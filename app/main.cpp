/*
 * Starts the application, shows the window and runs the event loop.
 */
#include <QApplication>

#include "app/kr40t_config.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    kr40t_config window;
    window.show();
    return application.exec();
}
