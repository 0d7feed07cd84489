/*
 * Tests how a byte stream is cut into bracketed frames and how a frame is split into unit number
 * and body. Reads go through a frame_cutter, and cut() turns the resulting pieces into tagged
 * strings, so a data row can state the whole expected sequence. The rows cover frames split over
 * reads, stray bytes and the bound of 4096 bytes, brackets included. readUnitFrame() is tested
 * apart from the cutter, on complete frames.
 */
#include <QtTest>

#include "sim/frame_cutter.h"

using sim::frame_cutter;

// A cut piece as text: "F:<frame>", "G:<garbage>", or "O:<size>" for a dropped overlong frame.
static QStringList cut(const QList<QByteArray> &reads)
{
    // One cutter serves all reads, so a frame left open by one read goes on in the next.
    frame_cutter cutter;
    QStringList pieces;
    for (const QByteArray &read : reads) {
        for (const frame_cutter::piece &piece : cutter.feed(read)) {
            switch (piece.what) {
            case frame_cutter::piece::frame:
                pieces << QStringLiteral("F:") + QString::fromUtf8(piece.bytes);
                break;
            case frame_cutter::piece::garbage:
                pieces << QStringLiteral("G:") + QString::fromUtf8(piece.bytes);
                break;
            case frame_cutter::piece::overlong:
                pieces << QStringLiteral("O:%1").arg(piece.size);
                break;
            }
        }
    }
    return pieces;
}

class tst_sim_frames : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data();
    void cutting();
    void overlongFrameIsDroppedAndNotKept();
    void unitFrames_data();
    void unitFrames();
};

void tst_sim_frames::cutting_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("several frames in one read")
        << QList<QByteArray>{"[U1Z3V-20][U1Z3M1][U1XQ]"}
        << QStringList{"F:[U1Z3V-20]", "F:[U1Z3M1]", "F:[U1XQ]"};
    QTest::newRow("one frame in pieces")
        << QList<QByteArray>{"[U1", "Z3V", "-", "20]"} << QStringList{"F:[U1Z3V-20]"};
    QTest::newRow("frame end and next frame in one read")
        << QList<QByteArray>{"[U1Z3", "V-20][U1Z", "3M1]"} << QStringList{"F:[U1Z3V-20]", "F:[U1Z3M1]"};
    QTest::newRow("garbage before, between and after frames")
        << QList<QByteArray>{"ab[U1XQ]\r\n[U1EC]zz"}
        << QStringList{"G:ab", "F:[U1XQ]", "G:\r\n", "F:[U1EC]", "G:zz"};
    // An opening bracket starts a new frame even inside an open one, whose bytes then become
    // garbage, bracket included.
    QTest::newRow("frame that never closes before the next one")
        << QList<QByteArray>{"[U1Z3V[U1Z4V-1]"} << QStringList{"G:[U1Z3V", "F:[U1Z4V-1]"};
    QTest::newRow("closing bracket outside a frame")
        << QList<QByteArray>{"]][U1XQ]"} << QStringList{"G:]]", "F:[U1XQ]"};
    // The first literal ends after \xbc for a second reason: a c straight behind it would be read
    // as another hex digit.
    QTest::newRow("names keep every byte between the brackets")
        << QList<QByteArray>{"[U1I3N\"K\xc3\xbc", "che & co\"]"} << QStringList{"F:[U1I3N\"Küche & co\"]"};
    // 4094 letters and two brackets make 4096 bytes, the longest frame still delivered.
    QTest::newRow("frame of exactly the bound")
        << QList<QByteArray>{"[" + QByteArray(4094, 'a') + "]"}
        << QStringList{"F:[" + QString(4094, 'a') + "]"};
    // The bracket and 4096 letters are 4097 bytes, one too many, so the frame is dropped before it
    // closes. What follows is garbage up to the next opening bracket.
    QTest::newRow("frame beyond the bound")
        << QList<QByteArray>{"[" + QByteArray(4096, 'a'), "bc][U1XQ]"}
        << QStringList{"O:4097", "G:bc]", "F:[U1XQ]"};
    // Here the closing bracket is byte 4097 and goes with the dropped frame, so no garbage is left
    // over.
    QTest::newRow("frame whose closing bracket passes the bound")
        << QList<QByteArray>{"[" + QByteArray(4095, 'a') + "][U1XQ]"}
        << QStringList{"O:4097", "F:[U1XQ]"};
}

void tst_sim_frames::cutting()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, pieces);
    QCOMPARE(cut(reads), pieces);
}

// A client that never closes its frame must not make the unit buffer it all.
void tst_sim_frames::overlongFrameIsDroppedAndNotKept()
{
    frame_cutter cutter;
    cutter.feed("[U1I1N\"");
    int overlong = 0;
    int garbageBytes = 0;
    for (int i = 0; i < 1000; ++i) {
        for (const frame_cutter::piece &piece : cutter.feed(QByteArray(1000, 'x'))) {
            overlong += piece.what == frame_cutter::piece::overlong;
            if (piece.what == frame_cutter::piece::garbage)
                garbageBytes += piece.size;
        }
    }
    QCOMPARE(overlong, 1);
    // Seven bytes open the frame and a million follow. The fifth round passes the bound: 4097
    // bytes are dropped as one overlong frame, and the other 995910 come back as garbage.
    QCOMPARE(garbageBytes, 7 + 1000 * 1000 - (frame_cutter::maximumFrame + 1));
    QCOMPARE(cut({"[U1XQ]"}), QStringList{"F:[U1XQ]"});
}

void tst_sim_frames::unitFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("command") << QByteArray("[U1Z3V-20]") << true << 1 << QByteArray("Z3V-20");
    QTest::newRow("unit 4") << QByteArray("[U4XQ]") << true << 4 << QByteArray("XQ");
    // At least one byte has to follow the unit digit. In the refused rows unit and body are only
    // placeholders, which the test does not compare.
    QTest::newRow("no body") << QByteArray("[U1]") << false << 0 << QByteArray();
    QTest::newRow("no unit digit") << QByteArray("[UXQ]") << false << 0 << QByteArray();
    QTest::newRow("no U") << QByteArray("[1XQ]") << false << 0 << QByteArray();
    QTest::newRow("empty") << QByteArray("[]") << false << 0 << QByteArray();
}

void tst_sim_frames::unitFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, read);
    sim::unit_frame parts;
    QCOMPARE(sim::readUnitFrame(frame, parts), read);
    if (read) {
        QTEST(parts.unit, "unit");
        QTEST(parts.body, "body");
    }
}

QTEST_GUILESS_MAIN(tst_sim_frames)
#include "tst_sim_frames.moc"
