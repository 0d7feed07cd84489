#ifndef MAIN_FORM_H
#define MAIN_FORM_H

class QMainWindow;
class Ui_kr40t_config;

// Builds the main window form into `window`: its widgets, layouts and texts,
// and the by-name connections to the window's slots. uic's code for it is
// long and costly to compile, so it is compiled here once and everything
// else calls this.
void buildMainForm(Ui_kr40t_config &form, QMainWindow *window);

#endif
