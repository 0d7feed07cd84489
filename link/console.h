#ifndef CONSOLE_H
#define CONSOLE_H

#include <QDialog>

class Ui_console;

// Shows every line received or loaded and every command sent or written.
class console : public QDialog
{
    Q_OBJECT

public:
    explicit console(QWidget *parent = nullptr);
    ~console() override;

public slots:
    void inputReceiveData(QString data);
    void inputSentData(QString data);

private:
    Ui_console *ui;
};

#endif
