/*
 * Generates a fixed, complete answer of 1479 lines: outputs, sources, zones, unit-wide settings,
 * groups, scenes, overrides, then trigger and closures. Many values are computed from the item's
 * number, so that a value stored under the wrong item can be noticed.
 */
#include "support/receive_all_answer.h"

#include <QString>

QByteArrayList receiveAllAnswer(int unit)
{
    QByteArrayList lines;
    const QString frame = "[U" + QString::number(unit);
    // Frames one body: for unit 1, DIM1 becomes [U1DIM1].
    auto add = [&](const QString &body) { lines << (frame + body + "]").toUtf8(); };
    for (int n = 1; n <= 16; ++n) {
        const QString o = "O" + QString::number(n);
        // Fourteen settings for each output; output 3, for instance, gets O3Z3, O3STEREO1 and
        // O3I3.
        for (const QString &body : {o + "N\"Output " + QString::number(n) + "\"", o + "Z" + QString::number(n),
                                    o + "STEREO" + QString::number(n % 2), o + "MV-5", o + "MXTO-10", o + "MNTO-70",
                                    o + "BAL-3", o + "BASS2", o + "TREB-2", o + "LD1", o + "V-30", o + "M0", o + "P1",
                                    o + "I" + QString::number(n)})
            add(body);
        for (const char *band :
             {"B1LS2F200", "B2HS-2F3000", "B3LS5F200", "B4HS5F3000", "B5P-6F1000", "B6HPF40", "B7LPF18000"})
            add(o + band);
    }
    for (int n = 1; n <= 20; ++n) {
        const QString i = "I" + QString::number(n);
        // The remainder keeps the gain between 0 and 9, so sources 10 and 20 both get 0.
        add(i + "G" + QString::number(n % 10));
        add(i + "N\"Source " + QString::number(n) + "\"");
        add(i + "STEREO0");
    }
    for (int n = 1; n <= 16; ++n) {
        const QString z = "Z" + QString::number(n);
        for (const QString &body : {z + "BASS1", z + "LD0", z + "M0", z + "N\"Zone " + QString::number(n) + "\"",
                                    z + "I" + QString::number(n), z + "TREB-1", z + "V-25", z + "MV-3", z + "MXTO-20",
                                    z + "MNTO-60"})
            add(body);
    }
    for (const char *body : {"DIM1", "SLEEP2", "FPIR1", "FPL0", "SERIAL1", "DHCP0", "GW192.168.0.1", "IP192.168.0.20",
                             "NM255.255.255.0", "SDDP1"})
        add(body);
    for (int g = 1; g <= 10; ++g) {
        // Membership forms a chequerboard: group 1 gets R for output 1 and A for output 2, and
        // group 2 the reverse.
        add(QString("G%1N\"Group %1\"").arg(g));
        for (int n = 1; n <= 16; ++n)
            add(QString("G%1O%2%3").arg(g).arg(n).arg((g + n) % 2 ? "A" : "R"));
    }
    for (int s = 1; s <= 10; ++s) {
        add(QString("SP%1N\"Scene %1\"").arg(s));
        for (int n = 1; n <= 16; ++n) {
            // An odd sum gives a full entry, an even one only R: scene 1 has SP1O1R and
            // SP1O2I2V-35A. The M and P lines follow in both cases.
            add((s + n) % 2 ? QString("SP%1O%2I%3V-35A").arg(s).arg(n).arg(n) : QString("SP%1O%2R").arg(s).arg(n));
            add(QString("SP%1O%2M%3").arg(s).arg(n).arg(n % 2));
            add(QString("SP%1O%2P1").arg(s).arg(n));
        }
    }
    for (int k = 1; k <= 10; ++k) {
        add(QString("AO%1I%2").arg(k).arg(k));
        add(QString("AO%1P%2").arg(k).arg(k));
        // Every third output gets R, the others a volume of -20.
        for (int n = 1; n <= 16; ++n)
            add(n % 3 ? QString("AO%1O%2V-20A").arg(k).arg(n) : QString("AO%1O%2R").arg(k).arg(n));
    }
    for (int k = 1; k <= 4; ++k) {
        // Priorities 11 to 14, so that none repeats the 1 to 10 of the AO lines.
        add(QString("FPO%1P%2").arg(k).arg(k + 10));
        for (int n = 1; n <= 16; ++n)
            add(n % 2 ? QString("FPO%1O%2V-15A").arg(k).arg(n) : QString("FPO%1O%2R").arg(k).arg(n));
    }
    for (const char *body : {"TRIG1", "CC1M0", "CC2M1", "CC1T0A10B1", "CC2T1A3B10"})
        add(body);
    return lines;
}

QByteArray joinedLines(const QByteArrayList &lines)
{
    // The last line gets its line end too; an empty list gives empty text.
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\n";
    return text;
}
