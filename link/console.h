#ifndef CONSOLE_H
#define CONSOLE_H

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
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
    // Lines waiting for their pane. A pane lays out every line appended to it
    // on its own, which costs more than everything else a received line does;
    // the lines that arrive together go into their pane in one append, as soon
    // as the event loop runs again.
    struct pending_lines
    {
        QPlainTextEdit *pane = nullptr;
        QStringList lines;
    };
    void queue(pending_lines &pending, const QString &line);
    void flush(pending_lines &pending);

    Ui_console *ui;
    pending_lines received;
    pending_lines sent;
};

#endif
