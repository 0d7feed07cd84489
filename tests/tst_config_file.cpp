#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocalServer>
#include <QSerialPort>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "support/file_dialog_answer.h"
#include "support/full_filesystem.h"
#include "support/message_box_closer.h"
#include "support/serial_peer.h"
#include "support/reply_state.h"
#include "support/spy_strings.h"

// Saving the send-all stream into a file and loading it back through the
// reply parser, and what happens when the file system or the file is wrong.
class tst_config_file : public QObject
{
    Q_OBJECT

private slots:
    void dialogsOfferConfigurationFiles_data();
    void dialogsOfferConfigurationFiles();
    void saveWritesTheSendAllStream();
    void saveReplacesTheTarget_data();
    void saveReplacesTheTarget();
    void saveRightAfterStartWritesTheWholeBasicConfiguration();
    void saveSendsNothingOnAnOpenLink();
    void roundTripRestoresTheForm_data();
    void roundTripRestoresTheForm();
    void loadAppliesOnlyTheActiveUnit();
    void loadTakesCrLfAndBlankLines();
    void loadSaysWhetherItAppliedAnything_data();
    void loadSaysWhetherItAppliedAnything();
    void failedSaveKeepsTheOldFile();
    void saveThatCannotOpenSaysSo();
    void saveWritesInPlaceWhereNoTemporaryFileCanBeMade();
    void memberWithoutASourceSurvivesAFile();
    void loadThatCannotReadSaysSo();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void loadSkipsOverlongLines_data();
    void loadSkipsOverlongLines();
    void loadSkipsAHugeLineInBoundedMemory();
};

namespace {
QString statusText(window_fixture &f)
{
    return f.window().statusBar()->currentMessage();
}

// Chooses a File menu action and answers its file dialog with `path`.
void chooseFile(window_fixture &f, const QString &action, const QString &path)
{
    file_dialog_answer answer(path);
    f.control<QAction>(action)->trigger();
}

void save(window_fixture &f, const QString &path)
{
    chooseFile(f, QStringLiteral("actionSave"), path);
}

void load(window_fixture &f, const QString &path)
{
    chooseFile(f, QStringLiteral("actionLoad"), path);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList fileLines(const QString &path)
{
    QString text = QString::fromUtf8(contents(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void switchToAdvanced(window_fixture &f, bool advanced)
{
    if (advanced)
        f.control<QAction>("actionAdvanced")->trigger();
}

// The peak memory of this process since resetPeakMemory(), in KiB.
long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Brings the peak down to what the process holds now, so that a peak of an
// earlier test cannot hide the next one.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1 && clearRefs.flush();
}

// A node that is no regular file, of the kind a test row names: a pipe, held
// open by a reader so that opening it for writing cannot block; a socket;
// the endless zero device (a node of our own where we may make one); or a
// symbolic link to the pipe or the device.
class special_node
{
public:
    special_node(const QTemporaryDir &dir, const QString &kind)
    {
        const QString pipe = dir.filePath(QStringLiteral("pipe.KR4"));
        if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
            return;
        reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        QString device = dir.filePath(QStringLiteral("zero.KR4"));
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            device = QStringLiteral("/dev/zero");
        const bool toPipe = kind.contains(QLatin1String("pipe"));
        path = toPipe ? pipe : device;
        if (kind.startsWith(QLatin1String("link"))) {
            path = dir.filePath(QStringLiteral("link.KR4"));
            QFile::link(toPipe ? pipe : device, path);
        } else if (kind == QLatin1String("socket")) {
            path = dir.filePath(QStringLiteral("socket.KR4"));
            socket.listen(path);
        }
        type = typeOf(path);
    }
    ~special_node() { ::close(reader); }

    bool ready() const { return reader >= 0 && type != 0 && type != S_IFREG; }

    // Still of its kind, and nothing was written into the pipe.
    bool unchanged() const
    {
        char byte = 0;
        return typeOf(path) == type && ::read(reader, &byte, 1) <= 0;
    }

    QString path;

private:
    static mode_t typeOf(const QString &path)
    {
        struct stat info{};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }

    int reader = -1;
    mode_t type = 0;
    QLocalServer socket;
};

// Makes a folder read-only for its lifetime.
class read_only_folder
{
public:
    explicit read_only_folder(const QString &path) : path(QFile::encodeName(path))
    {
        chmod(this->path.constData(), 0555);
    }
    ~read_only_folder() { chmod(path.constData(), 0755); }

private:
    QByteArray path;
};

// While it lives, this thread's file accesses are those of an unprivileged
// user: root's take nobody's rights, anyone else's are bound already.
class unprivileged_files
{
public:
    unprivileged_files()
    {
        if (geteuid() != 0)
            return;
        dropped = true;
        setfsuid(nobody);
    }
    ~unprivileged_files()
    {
        if (dropped)
            setfsuid(0);
    }
    // An invalid id changes nothing and reports the current one.
    bool bound() const { return !dropped || setfsuid(uid_t(-1)) == int(nobody); }

private:
    static constexpr uid_t nobody = 65534;
    bool dropped = false;
};
}

void tst_config_file::dialogsOfferConfigurationFiles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("acceptMode");
    QTest::newRow("save") << "actionSave" << int(QFileDialog::AcceptSave);
    QTest::newRow("load") << "actionLoad" << int(QFileDialog::AcceptOpen);
}

// Cancelling either dialog changes nothing and shows nothing.
void tst_config_file::dialogsOfferConfigurationFiles()
{
    QFETCH(QString, action);
    QFETCH(int, acceptMode);
    window_fixture f;
    const QStringList before = reply_state::windowState(f);
    message_box_closer boxes;
    {
        file_dialog_answer cancel{QString()};
        f.control<QAction>(action)->trigger();
        QCOMPARE(cancel.seen.size(), 1);
        const file_dialog_answer::offer &offer = cancel.seen.first();
        QCOMPARE(offer.caption, QStringLiteral("Select Configuration File"));
        QCOMPARE(offer.directory, QStringLiteral("/"));
        QCOMPARE(offer.nameFilters, QStringList{"Config Files (*.KR4)"});
        QCOMPARE(int(offer.acceptMode), acceptMode);
        QCOMPARE(offer.options, QFileDialog::Options());
    }
    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(statusText(f), QString());
    QCOMPARE(boxes.seen, QStringList());
    QCOMPARE(reply_state::windowState(f), before);
}

// The file is the command stream, one command a line, each in the saving
// unit's frame; the console shows every command.
void tst_config_file::saveWritesTheSendAllStream()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("unit3.KR4");
    window_fixture f;
    f.control<QAction>("action3")->trigger();
    f.probe().parseReply("U3Z5V-12");
    f.probe().parseReply("U3Z8N\"Kitchen\"");
    save(f, path);

    const QStringList lines = fileLines(path);
    QCOMPARE(lines, f.sent());
    QVERIFY(lines.contains("[U3Z5V-12]"));
    QVERIFY(lines.contains("[U3Z8N\"Kitchen\"]"));
    for (const QString &line : lines)
        QVERIFY2(line.startsWith("[U3") && line.endsWith("]"), qPrintable(line));
    QCOMPARE(statusText(f), QStringLiteral("File saved successfully."));
}

// The new file takes the old one's place whole: its permissions stay, a
// symbolic link stays a link to the file it named, and no temporary file is
// left beside it.
void tst_config_file::saveReplacesTheTarget_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("file") << false;
    QTest::newRow("symbolic link") << true;
}

void tst_config_file::saveReplacesTheTarget()
{
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    const QString file = dir.filePath("config.KR4");
    const QString link = dir.filePath("link.KR4");
    QVERIFY(writeFile(file, "[U1Z3V-20]\n"));
    QCOMPARE(chmod(QFile::encodeName(file).constData(), 0640), 0);
    QVERIFY(QFile::link(file, link));

    window_fixture f;
    save(f, throughLink ? link : file);

    QCOMPARE(fileLines(file), f.sent());
    struct stat info{};
    QCOMPARE(stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0640));
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name),
             (QStringList{"config.KR4", "link.KR4"}));
}

// Waits for the handlers of every page: basic mode, no stereo pair, DHCP on,
// every scene row bypassed.
void tst_config_file::saveRightAfterStartWritesTheWholeBasicConfiguration()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("start.KR4");
    window_fixture f;
    save(f, path);

    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 962);
    QCOMPARE(lines.first(), QStringLiteral("[U1O1N\"Out 1\"]"));
    QCOMPARE(lines.last(), QStringLiteral("[U1O16B7BYPASS]"));
    const QRegularExpression outputLevel(QStringLiteral("^\\[U1O[0-9]+(V|MV|MNTO|MXTO|BASS|TREB|BAL|LD|M|P|I)-?[0-9]+\\]$"));
    for (const QString &line : lines)
        QVERIFY2(!outputLevel.match(line).hasMatch(), qPrintable(line));
    QVERIFY(!lines.filter(QRegularExpression("^\\[U1(IP|GW|NM)")).size());
    QCOMPARE(lines.filter(QRegularExpression("^\\[U1SP[0-9]+O[0-9]+R\\]$")).size(), 160);
}

// While saving, commands go to the file only; a command sent afterwards is
// the first thing the link carries.
void tst_config_file::saveSendsNothingOnAnOpenLink()
{
    SKIP_WITHOUT_SOCAT();
    serial_peer peer;
    QVERIFY(peer.ready());
    QSerialPort &device = peer.device;
    window_fixture f;
    peer.connect(f);
    QVERIFY(f.control<QAction>("actionSerial")->isChecked());

    QTemporaryDir dir;
    save(f, dir.filePath("linked.KR4"));
    QVERIFY(fileLines(dir.filePath("linked.KR4")).size() > 100);
    f.probe().sendCommand("[U1XQ]");

    QByteArray received;
    QTRY_VERIFY((received += device.readAll()).endsWith("[U1XQ]"));
    QCOMPARE(received, QByteArray("[U1XQ]"));
}

// Reply lines set one family in the saving window; the loading window, in
// the same mode, must end up in the same state. Rows other than the zone row
// wait for the handlers of their page.
void tst_config_file::roundTripRestoresTheForm_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QByteArrayList>("setup");
    QTest::newRow("zones") << false
                           << QByteArrayList{"U1Z3V-20", "U1Z5MV-3", "U1Z7MNTO-60", "U1Z7MXTO-10", "U1Z2BASS4",
                                             "U1Z2TREB-4", "U1Z9LD1", "U1Z4M1", "U1Z6I9", "U1Z8N\"Kitchen\""};
    QTest::newRow("output names, zones and pairs")
        << false << QByteArrayList{"U1O5N\"Patio\"", "U1O3Z7", "U1O1STEREO1", "U1O9STEREO1"};
    QTest::newRow("output levels") << true
                                   << QByteArrayList{"U1O3V-12", "U1O3MV-2", "U1O4MNTO-50", "U1O4MXTO-5", "U1O6BASS3",
                                                     "U1O6TREB-2", "U1O7BAL4", "U1O8LD1", "U1O9M1", "U1O10P0",
                                                     "U1O11I5", "U1O13STEREO1", "U1O14BAL-3"};
    QTest::newRow("sources") << false << QByteArrayList{"U1I12G-7", "U1I3N\"Tuner\"", "U1I5STEREO1"};
    QTest::newRow("scenes") << false
                            << QByteArrayList{"U1SP2N\"Dinner\"", "U1SP2O4I3V-12A", "U1SP2O4M1", "U1SP2O4P0",
                                              "U1SP1O1I2V-30A", "U1SP10O16I20V0A"};
    QTest::newRow("overrides") << false
                               << QByteArrayList{"U1AO2I5", "U1AO3P7", "U1FPO2P12", "U1AO1O3R", "U1AO1O4V-25A",
                                                 "U1FPO4O2R", "U1AO10O16V-5A"};
    QTest::newRow("front panel and trigger")
        << false << QByteArrayList{"U1DIM1", "U1SLEEP2", "U1FPIR1", "U1FPL1", "U1SERIAL0", "U1TRIG1"};
    QTest::newRow("contact closures") << false << QByteArrayList{"U1CC1M1", "U1CC1T0A7B1", "U1CC2M1", "U1CC2T1A3B10"};
    QTest::newRow("groups") << false << QByteArrayList{"U1G2N\"Upstairs\"", "U1G2O16A", "U1G1O1A", "U1G10O8A"};
    QTest::newRow("network switches") << false << QByteArrayList{"U1DHCP0", "U1SDDP0"};
    QTest::newRow("filters") << true << QByteArrayList{"U1O2B6P-9F1200", "U1O1B1HPF80", "U1O16B7LPF15000"};
}

void tst_config_file::roundTripRestoresTheForm()
{
    QFETCH(bool, advanced);
    QFETCH(QByteArrayList, setup);
    QTemporaryDir dir;
    const QString path = dir.filePath("round.KR4");

    window_fixture saving;
    switchToAdvanced(saving, advanced);
    reply_state::apply(saving, setup);
    save(saving, path);

    window_fixture loading;
    switchToAdvanced(loading, advanced);
    loading.clearSent();
    load(loading, path);

    const QStringList differences =
        reply_state::changes(reply_state::windowState(saving), reply_state::windowState(loading));
    QVERIFY2(differences.isEmpty(), qPrintable("not restored:\n    " + differences.join("\n    ")));
    QCOMPARE(loading.sent(), QStringList());
    QCOMPARE(statusText(loading), QStringLiteral("File loaded successfully."));
}

// Every line carries the saving unit: with another unit active nothing is
// applied, and the console shows every line as received.
void tst_config_file::loadAppliesOnlyTheActiveUnit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("unit1.KR4");
    window_fixture saving;
    reply_state::apply(saving, {"U1Z3V-20", "U1Z8N\"Kitchen\"", "U1Z4M1"});
    save(saving, path);

    window_fixture loading;
    loading.control<QAction>("action2")->trigger();
    const QStringList before = reply_state::windowState(loading);
    QSignalSpy received(&loading.window(), &kr40t_config::sendReceivedData);
    message_box_closer boxes;
    load(loading, path);

    QCOMPARE(reply_state::windowState(loading), before);
    QCOMPARE(boxes.seen, QStringList{"Load: No settings for unit 2 in file " + path + "."});
    QCOMPARE(statusText(loading), QString());
    QCOMPARE(firstArguments(received), fileLines(path));
}

// Carriage returns before the line ends are the platform's text line end;
// a blank line is ignored by the parser and shown as an empty line.
void tst_config_file::loadTakesCrLfAndBlankLines()
{
    QTemporaryDir dir;
    const QByteArray lf = "[U1Z3V-20]\n\n[U1Z8N\"Kitchen\"]\n[U1Z4M1]";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QVERIFY(writeFile(dir.filePath("lf.KR4"), lf));
    QVERIFY(writeFile(dir.filePath("crlf.KR4"), crlf));

    window_fixture fromLf;
    load(fromLf, dir.filePath("lf.KR4"));
    window_fixture fromCrLf;
    QSignalSpy received(&fromCrLf.window(), &kr40t_config::sendReceivedData);
    load(fromCrLf, dir.filePath("crlf.KR4"));

    QCOMPARE(fromCrLf.control<QSpinBox>("spinBoxZoneVol_3")->value(), -20);
    QCOMPARE(fromCrLf.control<QLineEdit>("lineEditZone8Name")->text(), QStringLiteral("Kitchen"));
    QVERIFY(fromCrLf.control<QCheckBox>("checkBoxZone4Mute")->isChecked());
    QCOMPARE(reply_state::windowState(fromCrLf), reply_state::windowState(fromLf));
    QCOMPARE(firstArguments(received), (QStringList{"[U1Z3V-20]", "", "[U1Z8N\"Kitchen\"]", "[U1Z4M1]"}));
}

// Success is claimed only when at least one line set something of the
// window, even to the value it showed; otherwise the user would send a
// configuration they never loaded. A line of the active unit whose numbers
// name no control, list row or table entry sets nothing.
void tst_config_file::loadSaysWhetherItAppliedAnything_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("changed");
    const QString none = QStringLiteral("Load: No settings for unit 1 in file %1.");
    const QString loaded = QStringLiteral("File loaded successfully.");
    const struct
    {
        const char *tag;
        QByteArray file;
    } nothingSet[] = {
        {"another unit only", "[U2Z3V-20]\n[U2Z4M1]\n"},
        {"text holding no setting", "Shopping list\n\nmilk [U1]\n"},
        {"empty file", {}},
        {"zone past the zones", "[U1Z99V-10]\n"},
        {"zone 0", "[U1Z0V-10]\n"},
        {"name of output 17", "[U1O17N\"X\"]\n"},
        {"name with a leading zero", "[U1Z09N\"X\"]\n"},
        {"output with a leading zero", "[U1O01V-20]\n"},
        {"scene past the scenes", "[U1SP11O1R]\n"},
    };
    for (const auto &row : nothingSet)
        QTest::newRow(row.tag) << row.file << none << QString() << QStringList();
    // A window starts with zone 4 muted and the scene members unmuted.
    QTest::newRow("one line of the unit among others")
        << QByteArray("notes\n[U2Z3V-20]\n[U1Z4M1]\n") << QString() << loaded << QStringList();
    QTest::newRow("what the window shows")
        << QByteArray("[U1Z4M1]\n[U1SP3O2M0]\n") << QString() << loaded << QStringList();
    QTest::newRow("member of a scene not on screen")
        << QByteArray("[U1SP3O2M1]\n") << QString() << loaded
        << QStringList{"sceneTable[2][1] = bypass 1, input 0, volume -40, mute 1, power 1"};
}

void tst_config_file::loadSaysWhetherItAppliedAnything()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, box);
    QFETCH(QString, status);
    QFETCH(QStringList, changed);
    QTemporaryDir dir;
    const QString path = dir.filePath("some.KR4");
    QVERIFY(writeFile(path, file));
    window_fixture f;
    const QStringList before = reply_state::windowState(f);
    message_box_closer boxes;
    load(f, path);

    QCOMPARE(boxes.seen, box.isEmpty() ? QStringList() : QStringList{box.arg(path)});
    QCOMPARE(statusText(f), status);
    QCOMPARE(reply_state::changes(before, reply_state::windowState(f)), changed);
}

// A full file system: the save says it failed, claims no success, and the
// old configuration is still there, with no temporary file left behind.
void tst_config_file::failedSaveKeepsTheOldFile()
{
    full_filesystem disk;
    QVERIFY2(disk.ready(), qPrintable(disk.errors()));
    const QByteArray old = "[U1Z3V-20]\n";
    const QString path = disk.path("config.KR4");
    QVERIFY(writeFile(path, old));
    QVERIFY(disk.fill());

    window_fixture f;
    message_box_closer boxes;
    save(f, path);

    QCOMPARE(boxes.seen, QStringList{"Error: Failed to write file " + path + "."});
    QCOMPARE(statusText(f), QString());
    QCOMPARE(contents(path), old);
    QCOMPARE(disk.entries(), QStringList{"config.KR4"});
}

void tst_config_file::saveThatCannotOpenSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/config.KR4");
    window_fixture f;
    message_box_closer boxes;
    save(f, path);

    QCOMPARE(boxes.seen, QStringList{"Error: Failed to open file " + path + "."});
    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(statusText(f), QString());
}

// A folder the user may not write to takes no temporary file: a writable
// file in it is written in place. Root is bound by no folder's permissions,
// so its file accesses take those of nobody on this thread for the save.
void tst_config_file::saveWritesInPlaceWhereNoTemporaryFileCanBeMade()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.KR4");
    QVERIFY(writeFile(path, "[U1Z3V-20]\n"));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
    window_fixture f;
    message_box_closer boxes;
    {
        read_only_folder folder(dir.path());
        unprivileged_files user;
        if (!user.bound())
            QSKIP("cannot take the file rights of an unprivileged user");
        save(f, path);
    }

    QCOMPARE(boxes.seen, QStringList());
    QCOMPARE(fileLines(path), f.sent());
    QCOMPARE(statusText(f), QStringLiteral("File saved successfully."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"config.KR4"});
}

// The unit reports a scene member without a source; saved and loaded back
// over a bypassed row, it is that member again, so a second save writes the
// same file.
void tst_config_file::memberWithoutASourceSurvivesAFile()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.KR4");
    const QString second = dir.filePath("second.KR4");
    window_fixture f;
    f.probe().parseReply("U1SP1O3I0V-20A");
    save(f, first);
    f.probe().parseReply("U1SP1O3R");
    load(f, first);
    save(f, second);

    QVERIFY(fileLines(first).contains("[U1SP1O3I0V-20A]"));
    QCOMPARE(contents(second), contents(first));
}

// A regular file whose reading fails (here its first read) is not loaded:
// the box says so and no success is claimed.
void tst_config_file::loadThatCannotReadSaysSo()
{
    const QString path = QStringLiteral("/proc/self/mem");
    window_fixture f;
    const QStringList before = reply_state::windowState(f);
    message_box_closer boxes;
    load(f, path);

    QCOMPARE(boxes.seen, QStringList{"Error: Failed to read file " + path + "."});
    QCOMPARE(statusText(f), QString());
    QCOMPARE(reply_state::windowState(f), before);
}

// Something that is not a regular file could never end (a device), could
// not be replaced by a new file, or would block the opening for good (a pipe
// that nobody reads or writes): saving and loading refuse it, also through a
// link, like a file that cannot be opened, and it stays what it was.
void tst_config_file::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("kind");
    for (const char *action : {"actionSave", "actionLoad"})
        for (const char *kind : {"pipe", "link to a pipe", "socket", "device", "link to a device"})
            QTest::addRow("%s, %s", action, kind) << QString::fromLatin1(action) << QString::fromLatin1(kind);
}

void tst_config_file::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, action);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    special_node node(dir, kind);
    QVERIFY(node.ready());
    window_fixture f;
    const QStringList before = reply_state::windowState(f);
    message_box_closer boxes;
    chooseFile(f, action, node.path);

    QCOMPARE(boxes.seen, QStringList{"Error: Failed to open file " + node.path + "."});
    QCOMPARE(f.sent(), QStringList());
    QCOMPARE(statusText(f), QString());
    QCOMPARE(reply_state::windowState(f), before);
    QVERIFY(node.unchanged());
}

// A line is kept up to 4096 bytes before its line end; a longer one is
// skipped and the lines after it still load.
void tst_config_file::loadSkipsOverlongLines_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("applied");
    QTest::newRow("4096 bytes") << 4096 << QByteArray("\n") << true;
    QTest::newRow("4097 bytes") << 4097 << QByteArray("\n") << false;
    QTest::newRow("4096 bytes, crlf") << 4096 << QByteArray("\r\n") << true;
    QTest::newRow("4097 bytes, crlf") << 4097 << QByteArray("\r\n") << false;
    QTest::newRow("4096 bytes, last line") << 4096 << QByteArray() << true;
    QTest::newRow("4097 bytes, last line") << 4097 << QByteArray() << false;
}

void tst_config_file::loadSkipsOverlongLines()
{
    QFETCH(int, length);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, applied);
    const QByteArray command = "[U1Z3V-20]";
    QByteArray file = "[U1Z4V-30]\n" + QByteArray(length - command.size(), 'x') + command + lineEnd;
    if (!lineEnd.isEmpty())
        file += "[U1Z5V-10]\n";
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("long.KR4"), file));

    window_fixture f;
    QSignalSpy received(&f.window(), &kr40t_config::sendReceivedData);
    load(f, dir.filePath("long.KR4"));

    QCOMPARE(f.control<QSpinBox>("spinBoxZoneVol_4")->value(), -30);
    QCOMPARE(f.control<QSpinBox>("spinBoxZoneVol_3")->value() == -20, applied);
    if (!lineEnd.isEmpty())
        QCOMPARE(f.control<QSpinBox>("spinBoxZoneVol_5")->value(), -10);
    QCOMPARE(received.size(), (applied ? 2 : 1) + (lineEnd.isEmpty() ? 0 : 1));
    QCOMPARE(statusText(f), QStringLiteral("File loaded successfully."));
}

// 64 MiB without a line end must not be read into memory in one piece.
void tst_config_file::loadSkipsAHugeLineInBoundedMemory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.KR4");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[U1Z4V-30]\n");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            QCOMPARE(file.write(block), qint64(block.size()));
        file.write("\n[U1Z5V-10]\n");
    }
    window_fixture f;
    QVERIFY(resetPeakMemory());
    const long before = peakMemoryKiB();
    load(f, path);

    QCOMPARE(f.control<QSpinBox>("spinBoxZoneVol_4")->value(), -30);
    QCOMPARE(f.control<QSpinBox>("spinBoxZoneVol_5")->value(), -10);
    QVERIFY2(peakMemoryKiB() - before < 16 * 1024, qPrintable(QString::number(peakMemoryKiB() - before)));
}

QTEST_MAIN(tst_config_file)
#include "tst_config_file.moc"
