// A test whose by-signature connection names a slot that does not exist, as a
// typo would. The warning must end the run there, failing this test by the
// slot's name: its check after the connection and the test after it never run.
#include <QtTest>

class mistyped_connection : public QObject
{
    Q_OBJECT

signals:
    void poked();

public slots:
    void onPoked() { pokedSeen = true; }

private slots:
    void connectsToAMistypedSlot()
    {
        connect(this, SIGNAL(poked()), this, SLOT(onPokd()));
        emit poked();
        QVERIFY(pokedSeen);
    }
    void runsAfterwards() {}

private:
    bool pokedSeen = false;
};

QTEST_GUILESS_MAIN(mistyped_connection)
#include "mistyped_connection.moc"
