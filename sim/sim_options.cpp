/*
 * Turns the command line into checked options. Parsing comes first, then help and version, then
 * the values one by one, and the first mistake ends the reading with its message in error. By then
 * some fields may already be set, so the options are meant for use only after a return of true.
 */
#include "sim/sim_options.h"

#include <QCommandLineParser>

namespace sim {

bool readOptions(const QStringList &arguments, sim_options &options, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated KR-40T amplifier unit.\n"
        "\n"
        "It takes commands framed [U<unit><body>], one after the other with nothing\n"
        "between them: for example [U1Z3V-20] sets zone 3 of unit 1 to -20 dB and\n"
        "[U1XQ] asks unit 1 for every setting. It answers a query with one line\n"
        "U<unit><body> per setting, each ended by CR LF. Names hold at most 16\n"
        "characters. Every frame is logged on stderr, with the reason when it is\n"
        "ignored: another unit, an unknown command or a value out of range."));
    parser.addHelpOption();
    parser.addVersionOption();
    // value() returns the default given here when the option is absent, so it passes the same
    // checks as a typed value, and it replaces the field's initial value in sim_options.
    const QCommandLineOption unit(QStringLiteral("unit"), QStringLiteral("Unit number, 1 to 4 (default 1)."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Address to listen on for TCP (default 127.0.0.1)."),
                                     QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default 23; 0 picks a free port)."),
                                  QStringLiteral("PORT"), QStringLiteral("23"));
    // Without a value name the option is a plain flag, read with isSet().
    const QCommandLineOption serial(QStringLiteral("serial"),
                                    QStringLiteral("Also offer a serial end (a pseudo-terminal)."));
    const QCommandLineOption sddp(QStringLiteral("sddp"),
                                  QStringLiteral("Answer SDDP searches (only inside a private network namespace)."));
    const QCommandLineOption announce(QStringLiteral("announce"),
                                      QStringLiteral("With --sddp: announce the unit once at start."));
    parser.addOptions({unit, address, port, serial, sddp, announce});
    // parse() reports a mistake to the caller, where process() would end the program itself.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // showHelp() and showVersion() do not return. Standing before the value checks, they work even
    // beside a bad value such as --unit 9.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // In "--serial 2" the 2 is a positional argument, as the flag takes no value; without this
    // test it would be silently ignored.
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return false;
    }

    bool ok = false;
    options.unit = parser.value(unit).toInt(&ok);
    if (!ok || options.unit < 1 || options.unit > 4) {
        error = QStringLiteral("--unit takes a number from 1 to 4");
        return false;
    }
    // Only a literal address is parsed, with no name lookup: "::1" passes, "localhost" does not.
    if (!options.address.setAddress(parser.value(address))) {
        error = QStringLiteral("--address takes an IP address");
        return false;
    }
    // toUShort also fails on numbers beyond 16 bits, such as 65536, so no range test is needed.
    options.port = parser.value(port).toUShort(&ok);
    if (!ok) {
        error = QStringLiteral("--port takes a number from 0 to 65535");
        return false;
    }
    options.serial = parser.isSet(serial);
    options.sddp = parser.isSet(sddp);
    options.announce = parser.isSet(announce);
    // Without --sddp the responder is not started, and an announcement would leave by an interface
    // of the system's choosing.
    if (options.announce && !options.sddp) {
        error = QStringLiteral("--announce needs --sddp");
        return false;
    }
    return true;
}

} // namespace sim
