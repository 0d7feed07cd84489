/*
 * Ties each command body of the simulated unit to the place in its state where the values live. An
 * entry pairs a text pattern with a binder, which turns the 0-based positions of the items named
 * into pointers into the given unit. The pointers are listed in the order in which the pattern
 * names the values, as nothing else links a number in the text to its setting. Entries that bind
 * the same selector are alternative forms for one item, told apart by the selector value stored
 * with them. The table is built once and then shared.
 */
#include "sim/command_table.h"

namespace sim {

namespace {

// These helpers index without a check of their own: the positions must already be in range and
// 0-based, so output 16 has to arrive as 15. They return references because the binders take
// addresses from them; a copy would leave the pointers aimed at a temporary.
output_state &output(unit_state &u, const int *p) { return u.outputs[p[0]]; }
zone_state &zone(unit_state &u, const int *p) { return u.zones[p[0]]; }
source_state &source(unit_state &u, const int *p) { return u.sources[p[0]]; }
// The first placeholder gives the output and the second the band: O3B2BYPASS reaches band 1 of
// output 2, counted from 0.
filter_band &band(unit_state &u, const int *p) { return u.outputs[p[0]].bands[p[1]]; }
scene_member &sceneMember(unit_state &u, const int *p) { return u.scenes[p[0]].outputs[p[1]]; }
override_member &audioMember(unit_state &u, const int *p) { return u.audioOverrides[p[0]].outputs[p[1]]; }
override_member &flexportMember(unit_state &u, const int *p) { return u.flexportOverrides[p[0]].outputs[p[1]]; }

// A form without a selector. The value 0 only fills the last member, since the rule says that the
// selector is not looked at.
command_form plain(const char *pattern, binder bind)
{
    return {form_template(QString::fromLatin1(pattern)), bind, selector_rule::none, 0};
}

// A form tied to one selector value. By default, reading it also stores that value: G2O5A puts 1
// into members[4] of groups[1] and G2O5R puts 0 there, though neither body carries a number to
// store.
command_form selecting(const char *pattern, binder bind, int value, selector_rule rule = selector_rule::sets)
{
    return {form_template(QString::fromLatin1(pattern)), bind, rule, value};
}

using B = bound_setting;
using U = unit_state;

// In the order in which the set-up utility tries its reply patterns, so that
// the tone replies come before the filter bands they would otherwise overwrite.
QVector<command_form> buildTable()
{
    // The lambdas must capture nothing, because a binder is a plain function pointer: whatever a
    // binder needs has to come from the unit and the positions.
    return {
        plain(R"(O{output}N"{name}")", [](U &u, const int *p) { return B{nullptr, {&output(u, p).name}}; }),
        plain("O{output}Z{1..16}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).zone}}; }),
        plain("O{odd-output}STEREO{0..1}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).stereo}}; }),
        plain("O{output}MV{-80..0}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).maxVolume}}; }),
        plain("O{output}MXTO{-80..0}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).powerOnMax}}; }),
        plain("O{output}MNTO{-80..0}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).powerOnMin}}; }),
        plain("O{output}BAL{-40..0}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).balance}}; }),
        plain("O{output}BASS{-15..15}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).bass}}; }),
        plain("O{output}TREB{-15..15}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).treble}}; }),
        plain("O{output}LD{0..1}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).loudness}}; }),
        plain("O{output}V{-80..0}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).volume}}; }),
        plain("O{output}M{0..1}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).mute}}; }),
        plain("O{output}P{0..1}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).power}}; }),
        plain("O{output}I{1..20}", [](U &u, const int *p) { return B{nullptr, {&output(u, p).source}}; }),

        plain("I{source}G{-10..10}", [](U &u, const int *p) { return B{nullptr, {&source(u, p).gain}}; }),
        plain(R"(I{source}N"{name}")", [](U &u, const int *p) { return B{nullptr, {&source(u, p).name}}; }),
        plain("I{odd-source}STEREO{0..1}", [](U &u, const int *p) { return B{nullptr, {&source(u, p).stereo}}; }),

        plain("Z{zone}BASS{-15..15}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).bass}}; }),
        plain("Z{zone}LD{0..1}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).loudness}}; }),
        plain("Z{zone}M{0..1}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).mute}}; }),
        plain(R"(Z{zone}N"{name}")", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).name}}; }),
        plain("Z{zone}I{1..20}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).source}}; }),
        plain("Z{zone}TREB{-15..15}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).treble}}; }),
        plain("Z{zone}V{-80..0}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).volume}}; }),
        plain("Z{zone}MV{-80..0}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).maxVolume}}; }),
        plain("Z{zone}MXTO{-80..0}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).powerOnMax}}; }),
        plain("Z{zone}MNTO{-80..0}", [](U &u, const int *p) { return B{nullptr, {&zone(u, p).powerOnMin}}; }),

        plain("DIM{0..3}", [](U &u, const int *) { return B{nullptr, {&u.dim}}; }),
        plain("SLEEP{0..5}", [](U &u, const int *) { return B{nullptr, {&u.sleep}}; }),
        plain("FPIR{0..1}", [](U &u, const int *) { return B{nullptr, {&u.infrared}}; }),
        plain("FPL{0..1}", [](U &u, const int *) { return B{nullptr, {&u.lock}}; }),
        plain("SERIAL{0..1}", [](U &u, const int *) { return B{nullptr, {&u.serial}}; }),
        plain("DHCP{0..1}", [](U &u, const int *) { return B{nullptr, {&u.dhcp}}; }),
        plain("GW{address}", [](U &u, const int *) { return B{nullptr, {&u.gateway}}; }),
        plain("IP{address}", [](U &u, const int *) { return B{nullptr, {&u.address}}; }),
        plain("NM{address}", [](U &u, const int *) { return B{nullptr, {&u.mask}}; }),
        plain("SDDP{0..1}", [](U &u, const int *) { return B{nullptr, {&u.sddp}}; }),

        plain(R"(G{group}N"{name}")", [](U &u, const int *p) { return B{nullptr, {&u.groups[p[0]].name}}; }),
        selecting("G{group}O{output}A", [](U &u, const int *p) { return B{&u.groups[p[0]].members[p[1]], {}}; }, 1),
        selecting("G{group}O{output}R", [](U &u, const int *p) { return B{&u.groups[p[0]].members[p[1]], {}}; }, 0),

        plain(R"(SP{scene}N"{name}")", [](U &u, const int *p) { return B{nullptr, {&u.scenes[p[0]].name}}; }),
        selecting("SP{scene}O{output}I{1..20}V{-80..0}A", [](U &u, const int *p) {
            // SP2O3I5V-20A stores source 5 and volume -20 and makes output 3 a member of scene 2,
            // all from one body.
            scene_member &m = sceneMember(u, p);
            return B{&m.member, {&m.source, &m.volume}};
        }, 1),
        selecting("SP{scene}O{output}M{0..1}", [](U &u, const int *p) {
            // Muting an output that is not in the scene stores the mute without adding the output.
            // The member setting is bound only so that a reply can leave the mute out while it is
            // not 1.
            scene_member &m = sceneMember(u, p);
            return B{&m.member, {&m.mute}};
        }, 1, selector_rule::shown_when),
        selecting("SP{scene}O{output}P{0..1}", [](U &u, const int *p) {
            // Power follows the mute's rule: the remove form does not clear it, so it is shown
            // again with its old value once the output is added back.
            scene_member &m = sceneMember(u, p);
            return B{&m.member, {&m.power}};
        }, 1, selector_rule::shown_when),
        selecting("SP{scene}O{output}R", [](U &u, const int *p) { return B{&sceneMember(u, p).member, {}}; }, 0),

        plain("AO{audio-override}I{1..20}", [](U &u, const int *p) { return B{nullptr, {&u.audioOverrides[p[0]].source}}; }),
        plain("AO{audio-override}P{1..14}", [](U &u, const int *p) { return B{nullptr, {&u.audioOverrides[p[0]].priority}}; }),
        plain("FPO{flexport}P{1..14}", [](U &u, const int *p) { return B{nullptr, {&u.flexportOverrides[p[0]].priority}}; }),
        selecting("AO{audio-override}O{output}V{-80..0}A", [](U &u, const int *p) {
            // Volume is the one value held per output here; source and priority belong to the
            // override as a whole and have their own forms.
            override_member &m = audioMember(u, p);
            return B{&m.member, {&m.volume}};
        }, 1),
        selecting("FPO{flexport}O{output}V{-80..0}A", [](U &u, const int *p) {
            // Flexport overrides are held apart from the audio ones, so FPO1 and AO1 never share a
            // member or volume.
            override_member &m = flexportMember(u, p);
            return B{&m.member, {&m.volume}};
        }, 1),
        selecting("AO{audio-override}O{output}R", [](U &u, const int *p) { return B{&audioMember(u, p).member, {}}; }, 0),
        selecting("FPO{flexport}O{output}R", [](U &u, const int *p) { return B{&flexportMember(u, p).member, {}}; }, 0),

        plain("TRIG{0..1}", [](U &u, const int *) { return B{nullptr, {&u.trigger}}; }),
        plain("CC{closure}M{0..1}", [](U &u, const int *p) { return B{nullptr, {&u.closures[p[0]].mode}}; }),
        plain("CC{closure}T{0..1}A{1..10}B{0..10}", [](U &u, const int *p) {
            // The three values are stored from one body, in the order of this list: CC2T1A3B0 puts
            // 1, 3 and 0 into closures[1].
            contact_closure &c = u.closures[p[0]];
            return B{nullptr, {&c.type, &c.a, &c.b}};
        }),

        selecting("O{output}B{band}BYPASS", [](U &u, const int *p) { return B{&band(u, p).type, {}}; }, bypass),
        selecting("O{output}B{band}HPF{2..20000}", [](U &u, const int *p) {
            // This form carries no level, so reading it sets type and frequency and leaves the
            // band's level as it was.
            filter_band &b = band(u, p);
            return B{&b.type, {&b.frequency}};
        }, high_pass),
        selecting("O{output}B{band}HS{-15..15}F{2..20000}", [](U &u, const int *p) {
            // Level comes before frequency, as in the text: O1B2HS-6F8000 gives -6 and 8000.
            // Swapped pointers would store 8000 as the level.
            filter_band &b = band(u, p);
            return B{&b.type, {&b.level, &b.frequency}};
        }, high_shelf),
        selecting("O{output}B{band}LPF{2..20000}", [](U &u, const int *p) {
            // As with the high-pass form, the stored level is not touched.
            filter_band &b = band(u, p);
            return B{&b.type, {&b.frequency}};
        }, low_pass),
        selecting("O{output}B{band}LS{-15..15}F{2..20000}", [](U &u, const int *p) {
            filter_band &b = band(u, p);
            return B{&b.type, {&b.level, &b.frequency}};
        }, low_shelf),
        selecting("O{output}B{band}P{-15..15}F{2..20000}", [](U &u, const int *p) {
            // The band number keeps this apart from the output's power form: O1B2P3F1000 is a
            // parametric band with level 3 at 1000, while O1P1 switches output 1 on.
            filter_band &b = band(u, p);
            return B{&b.type, {&b.level, &b.frequency}};
        }, parametric),
    };
}

} // namespace

const QVector<command_form> &commandTable()
{
    // Built on the first call. Later calls return the same vector, so references to its entries
    // stay good while the program runs.
    static const QVector<command_form> table = buildTable();
    return table;
}

} // namespace sim
