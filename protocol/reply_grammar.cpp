/*
 * Finds the reply in a line of text by trying a fixed table of regular expressions, each paired
 * with the handler that applies it. The table is compiled once, on first use, and a literal key is
 * drawn from each expression's own text. findReply notes where the unit prefixes stand, lets the
 * keys rule out patterns cheaply, and runs the regular expressions that remain. It looks for name
 * replies first, and for other replies only when the line begins no name.
 */
#include "protocol/reply_grammar.h"

namespace {
// Both pieces are compared with the table's patterns as plain text, so a pattern must spell them
// exactly like this to get a full key.
const QString unitField = QStringLiteral("U([0-9])");
const QString numberField = QStringLiteral("([0-9]{1,2})");

// The literal run at `from` in a pattern's text, up to its next group.
QString literalAt(const QString &pattern, int from)
{
    const int group = pattern.indexOf(QLatin1Char('('), from);
    // A length of -1 takes the rest of the pattern, for a literal that no group follows.
    return pattern.mid(from, group < 0 ? -1 : group - from);
}

// The scene pattern that starts with SP, a number and O gets head "SP" and tail "O"; DIM, whose
// digit is not a numberField, gets a head and no tail.
reply_key keyOf(const QString &pattern)
{
    reply_key key;
    // An empty key rules nothing out, so such a pattern would still be tried on a line with a unit
    // prefix.
    if (!pattern.startsWith(unitField))
        return key;
    key.head = literalAt(pattern, unitField.size());
    const int number = unitField.size() + key.head.size();
    if (pattern.midRef(number).startsWith(numberField))
        key.tail = literalAt(pattern, number + numberField.size());
    return key;
}

bool holdsAt(const QString &text, int at, const QString &literal)
{
    // A position at the end of the text leaves nothing to compare, so a literal that is not empty
    // fails there.
    return text.midRef(at).startsWith(literal);
}

bool isDigitAt(const QString &text, int at)
{
    // QChar::isDigit() also accepts digits of other scripts, which [0-9] in the patterns does not;
    // the last test keeps the two in step.
    return at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 0x80;
}

// Where the text after each "U<digit>" of a line begins.
QVector<int> unitStarts(const QString &text)
{
    QVector<int> starts;
    // The expressions are not anchored, so a reply may begin at a later U: "xU1O2" gives the
    // single start 3.
    for (int at = text.indexOf(QLatin1Char('U')); at >= 0; at = text.indexOf(QLatin1Char('U'), at + 1))
        if (isDigitAt(text, at + 1))
            starts << at + 2;
    return starts;
}

// A true result only means that the expression is worth running. A false one must be certain,
// since findReply then skips the pattern without a search.
bool mayMatch(const QString &text, const QVector<int> &starts, const reply_key &key)
{
    for (int start : starts) {
        // Another unit prefix further on may still fit.
        if (!holdsAt(text, start, key.head))
            continue;
        if (key.tail.isEmpty())
            return true;
        const int number = start + key.head.size();
        // The number may have one digit or two, so the tail is tried after both. In U1O12MXTO-5
        // the number starts at 3: "MXTO" is not at 4, but it is at 5.
        for (int digits = 1; digits <= 2 && isDigitAt(text, number + digits - 1); ++digits)
            if (holdsAt(text, number + digits, key.tail))
                return true;
    }
    return false;
}
}

// findReply hands out pointers into this vector, which stay valid because it is never changed
// after it is built.
const std::vector<reply_pattern> &replyPatterns()
{
    static const std::vector<reply_pattern> patterns = [] {
        // Among the patterns without a name the order decides which reply wins in a line that
        // holds several. The captures after the unit digit must come in the order in which the
        // handler numbers its fields.
        const struct
        {
            const char *expression;
            // True puts the pattern in findReply's first pass, ahead of all those marked false,
            // wherever it stands in the table.
            bool holdsName;
            reply_handler handler;
        } table[] = {
            {R"re(U([0-9])O([0-9]{1,2})N"(.{0,16})")re", true, outputName},
            {R"re(U([0-9])O([0-9]{1,2})Z([0-9]{1,2}))re", false, outputZone},
            {R"re(U([0-9])O([0-9]{1,2})STEREO([0-1]))re", false, outputStereo},
            {R"re(U([0-9])O([0-9]{1,2})MV(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxOutputMaxVol_%1")},
            {R"re(U([0-9])O([0-9]{1,2})MXTO(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxOutputPOVMax_%1")},
            {R"re(U([0-9])O([0-9]{1,2})MNTO(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxOutputPOVMin_%1")},
            {R"re(U([0-9])O([0-9]{1,2})BAL(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxOutputBal_%1")},
            {R"re(U([0-9])O([0-9]{1,2})BASS(-?[0-9]{1,2}))re", false,
             outputTone("spinBoxOutputBass_%1", 0, filter_band::LowShelf)},
            {R"re(U([0-9])O([0-9]{1,2})TREB(-?[0-9]{1,2}))re", false,
             outputTone("spinBoxOutputTreb_%1", 1, filter_band::HighShelf)},
            {R"re(U([0-9])O([0-9]{1,2})LD([0-1]))re", false, outputLoudness},
            {R"re(U([0-9])O([0-9]{1,2})V(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxOutputVol_%1")},
            {R"re(U([0-9])O([0-9]{1,2})M([0-1]))re", false, numberedCheckBox("checkBoxOutput%1Mute")},
            {R"re(U([0-9])O([0-9]{1,2})P([0-1]))re", false, numberedCheckBox("checkBoxOutput%1Power")},
            {R"re(U([0-9])O([0-9]{1,2})I([0-9]{1,2}))re", false, outputSource},
            {R"re(U([0-9])I([0-9]{1,2})G(-?[0-9]{1,2}))re", false, sourceGain},
            {R"re(U([0-9])I([0-9]{1,2})N"(.{0,16})")re", true, sourceName},
            {R"re(U([0-9])I([0-9]{1,2})STEREO([0-1]))re", false, sourceStereo},
            {R"re(U([0-9])Z([0-9]{1,2})BASS(-?[0-9]{1,2}))re", false,
             zoneValue("spinBoxZoneBass_%1", "verticalSliderControlBass", "labelControlBass")},
            {R"re(U([0-9])Z([0-9]{1,2})LD([0-1]))re", false,
             zoneCheckBox("checkBoxZone%1Loudness", "checkBoxControlLoudness")},
            {R"re(U([0-9])Z([0-9]{1,2})M([0-1]))re", false, zoneCheckBox("checkBoxZone%1Mute", "checkBoxControlMute")},
            {R"re(U([0-9])Z([0-9]{1,2})N"(.{0,16})")re", true, zoneName},
            {R"re(U([0-9])Z([0-9]{1,2})I([0-9]{1,2}))re", false, zoneSource},
            {R"re(U([0-9])Z([0-9]{1,2})TREB(-?[0-9]{1,2}))re", false,
             zoneValue("spinBoxZoneTreb_%1", "verticalSliderControlTreble", "labelControlTreble")},
            {R"re(U([0-9])Z([0-9]{1,2})V(-?[0-9]{1,2}))re", false,
             zoneValue("spinBoxZoneVol_%1", "verticalSliderControlVol", "labelControlVol")},
            {R"re(U([0-9])Z([0-9]{1,2})MV(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxZoneMaxVol_%1")},
            {R"re(U([0-9])Z([0-9]{1,2})MXTO(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxZonePOVMax_%1")},
            {R"re(U([0-9])Z([0-9]{1,2})MNTO(-?[0-9]{1,2}))re", false, numberedSpinBox("spinBoxZonePOVMin_%1")},
            {R"re(U([0-9])DIM([0-3]))re", false, panelDimming},
            {R"re(U([0-9])SLEEP([0-5]))re", false, panelSleep},
            {R"re(U([0-9])FPIR([0-1]))re", false, panelInfrared},
            {R"re(U([0-9])FPL([0-1]))re", false, singleCheckBox("checkBoxFrontPanelLock")},
            {R"re(U([0-9])SERIAL([0-1]))re", false, singleCheckBox("checkBoxSerial")},
            {R"re(U([0-9])DHCP([0-1]))re", false, networkDhcp},
            {R"re(U([0-9])GW([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re", false,
             singleLineEdit("lineEditNetworkGateway")},
            {R"re(U([0-9])IP([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re", false,
             singleLineEdit("lineEditNetworkIP")},
            {R"re(U([0-9])NM([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))re", false,
             singleLineEdit("lineEditNetworkMask")},
            {R"re(U([0-9])SDDP([0-1]))re", false, singleCheckBox("checkBoxNetworkSDDP")},
            {R"re(U([0-9])G([0-9]{1,2})N"(.{0,16})")re", true, groupName},
            {R"re(U([0-9])G([0-9]{1,2})O([0-9]{1,2})A)re", false, groupMemberAdd},
            {R"re(U([0-9])G([0-9]{1,2})O([0-9]{1,2})R)re", false, groupMemberRemove},
            {R"re(U([0-9])SP([0-9]{1,2})N"(.{0,16})")re", true, sceneName},
            {R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})I([0-9]{1,2})V(-?[0-9]{1,2})A)re", false, sceneMemberAdd},
            {R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})M([0-1]))re", false,
             sceneMemberFlag(&scene_entry::mute, "checkBoxSceneMute_%1")},
            {R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})P([0-1]))re", false,
             sceneMemberFlag(&scene_entry::power, "checkBoxScenePower_%1")},
            {R"re(U([0-9])SP([0-9]{1,2})O([0-9]{1,2})R)re", false, sceneMemberRemove},
            {R"re(U([0-9])AO([0-9]{1,2})I([0-9]{1,2}))re", false, overrideSource},
            {R"re(U([0-9])AO([0-9]{1,2})P([0-9]{1,2}))re", false, overridePriority},
            {R"re(U([0-9])FPO([0-9]{1,2})P([0-9]{1,2}))re", false, flexportPriority},
            {R"re(U([0-9])AO([0-9]{1,2})O([0-9]{1,2})V(-?[0-9]{1,2})A)re", false, overrideMemberAdd},
            {R"re(U([0-9])FPO([0-9]{1,2})O([0-9]{1,2})V(-?[0-9]{1,2})A)re", false, flexportMemberAdd},
            {R"re(U([0-9])AO([0-9]{1,2})O([0-9]{1,2})R)re", false, overrideMemberRemove},
            {R"re(U([0-9])FPO([0-9]{1,2})O([0-9]{1,2})R)re", false, flexportMemberRemove},
            {R"re(U([0-9])TRIG([0-1]))re", false, singleComboBox("comboBoxFrontPanelTrigger")},
            {R"re(U([0-9])CC([1-2])M([0-1]))re", false, closureMode},
            {R"re(U([0-9])CC([1-2])T([0-1])A([0-9]{1,2})B([0-9]{1,2}))re", false, closureType},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])BYPASS)re", false, filterBand(filter_band::Bypass)},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])HPF([0-9]{1,5}))re", false, filterBand(filter_band::HighPass)},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])HS(-?[0-9]{1,2})F([0-9]{1,5}))re", false,
             filterBand(filter_band::HighShelf)},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])LPF([0-9]{1,5}))re", false, filterBand(filter_band::LowPass)},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])LS(-?[0-9]{1,2})F([0-9]{1,5}))re", false,
             filterBand(filter_band::LowShelf)},
            {R"re(U([0-9])O([0-9]{1,2})B([1-7])P(-?[0-9]{1,2})F([0-9]{1,5}))re", false,
             filterBand(filter_band::Parametric)},
        };
        std::vector<reply_pattern> compiled;
        for (const auto &entry : table) {
            const QString text = QString::fromLatin1(entry.expression);
            QRegularExpression expression(text);
            // Compiles the expression now, so that the first line searched does not bear the cost.
            expression.optimize();
            // The key comes from the same text as the expression, so editing a pattern updates
            // both.
            compiled.push_back({expression, entry.holdsName, entry.handler, keyOf(text)});
        }
        return compiled;
    }();
    return patterns;
}

namespace {
// Where a name reply begins. A name may hold any text, so in a line that
// holds such a beginning but no name reply (a name too long, or cut by a zero
// byte before its closing quote) nothing can be told apart from the name.
bool holdsNameStart(const QString &text)
{
    static const QRegularExpression nameStart = [] {
        // Takes numbers of more than two digits too, which the name patterns refuse, so those
        // lines are also dropped. A new kind of name reply needs its letters added here.
        QRegularExpression expression(QStringLiteral(R"re(U[0-9](?:O|I|Z|G|SP)[0-9]+N")re"));
        expression.optimize();
        return expression;
    }();
    return nameStart.match(text).hasMatch();
}
}

// `match` belongs to the returned pattern; after a null result it may hold a failed attempt and
// must not be read.
const reply_pattern *findReply(const QString &text, QRegularExpressionMatch &match)
{
    const QVector<int> starts = unitStarts(text);
    // All patterns begin with U and a digit, so a line without that pair needs no search.
    if (starts.isEmpty())
        return nullptr;
    const reply_pattern *found = nullptr;
    for (const reply_pattern &pattern : replyPatterns()) {
        if (!pattern.holdsName || !mayMatch(text, starts, pattern.key))
            continue;
        QRegularExpressionMatch candidate = pattern.expression.match(text);
        // The leftmost name wins, not the first in the table: a zone name at 0 replaces an output
        // name already found at 8. On equal starts the earlier entry stays.
        if (candidate.hasMatch() && (!found || candidate.capturedStart() < match.capturedStart())) {
            found = &pattern;
            match = candidate;
        }
    }
    if (found)
        return found;
    // In U1O2N"U1O3V5 the closing quote is missing. Without this test the next pass would take the
    // name's text for a volume reply of output 3.
    if (holdsNameStart(text))
        return nullptr;
    // Here the first pattern in table order wins, even if another would match further left.
    for (const reply_pattern &pattern : replyPatterns()) {
        if (pattern.holdsName || !mayMatch(text, starts, pattern.key))
            continue;
        match = pattern.expression.match(text);
        if (match.hasMatch())
            return &pattern;
    }
    return nullptr;
}
