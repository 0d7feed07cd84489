/*
 * Checks, reply by reply, which widgets, model rows and filter bands a received line changes. Each
 * data slot fills a table and the slot of the matching name runs checkRow on every row. Besides
 * the line and the expected changes, a row can name list rows to select, which decides whether the
 * shared DSP or remote controls follow, and replies to apply beforehand, so that the tested one
 * meets a known state. Expectations list just the changes, so a control missing from a row must
 * keep its value.
 */
#include <QtTest>

#include "support/reply_state.h"

using reply_state::addRow;

// Output, source, zone, front panel and network replies: what each leaves in
// the controls, models and filter table, and nothing else.
class tst_reply_setup : public QObject
{
    Q_OBJECT

private slots:
    void outputs_data();
    void outputs() { reply_state::checkRow(); }
    void outputTones_data();
    void outputTones() { reply_state::checkRow(); }
    void sources_data();
    void sources() { reply_state::checkRow(); }
    void zones_data();
    void zones() { reply_state::checkRow(); }
    void panel_data();
    void panel() { reply_state::checkRow(); }
    void network_data();
    void network() { reply_state::checkRow(); }
};

// The partner's controls that a stereo pair switches, in the state `enabled`.
static QStringList outputPartner(int n, bool enabled)
{
    // Fills the number into each pattern, so n = 4 gives "lineEditOutput4Name.enabled = false" and
    // eleven more. The balance box is left out because it switches the opposite way: it is enabled
    // while these are disabled.
    QStringList lines;
    for (const char *name : {"lineEditOutput%1Name", "comboBoxOutput%1Zone", "spinBoxOutputVol_%1", "checkBoxOutput%1Mute",
                             "checkBoxOutput%1Power", "comboBoxOutputInput_%1", "checkBoxOutput%1Loudness",
                             "spinBoxOutputBass_%1", "spinBoxOutputTreb_%1", "spinBoxOutputMaxVol_%1",
                             "spinBoxOutputPOVMin_%1", "spinBoxOutputPOVMax_%1"})
        lines << QString(name).arg(n) + ".enabled = " + (enabled ? "true" : "false");
    return lines;
}

void tst_reply_setup::outputs_data()
{
    reply_state::addColumns();
    // Combo box entries count from 0, so zone 5 is index 4. Numbers outside 1 to 16, such as 0 and
    // 17 below, clear the selection with index -1.
    addRow("zone", {"[U1O2Z5]"}, {"comboBoxOutput2Zone.index = 4"});
    addRow("zone 1", {"[U1O2Z1]"}, {"comboBoxOutput2Zone.index = 0"});
    addRow("zone 0", {"[U1O2Z0]"}, {"comboBoxOutput2Zone.index = -1"});
    addRow("zone 17", {"[U1O2Z17]"}, {"comboBoxOutput2Zone.index = -1"});

    // Output 3 leads the pair 3 and 4. Stereo makes both balance boxes usable and disables the
    // other controls of output 4, which then follows output 3.
    addRow("stereo on", {"[U1O3STEREO1]"},
           QStringList{"checkBoxOutput3Stereo.checked = true", "spinBoxOutputBal_3.enabled = true",
                       "spinBoxOutputBal_4.enabled = true"} + outputPartner(4, false));
    // The pair is put into stereo first, so that switching it off has something to change back.
    addRow("stereo off", {"[U1O3STEREO0]"},
           QStringList{"checkBoxOutput3Stereo.checked = false", "spinBoxOutputBal_3.enabled = false",
                       "spinBoxOutputBal_4.enabled = false"} + outputPartner(4, true),
           {}, {"[U1O3STEREO1]"});
    addRow("stereo of the last pair", {"[U1O15STEREO1]"},
           QStringList{"checkBoxOutput15Stereo.checked = true", "spinBoxOutputBal_15.enabled = true",
                       "spinBoxOutputBal_16.enabled = true"} + outputPartner(16, false));
    // Pairs begin at odd outputs. An even one has no stereo check box and no partner to switch, so
    // just its own balance box reacts.
    addRow("stereo of an even output", {"[U1O4STEREO1]"}, {"spinBoxOutputBal_4.enabled = true"});
    addRow("stereo with leading zero changes nothing", {"[U1O03STEREO1]"}, {});
    addRow("stereo of output 17", {"[U1O17STEREO1]"}, {});

    addRow("maximum volume", {"[U1O5MV-12]"}, {"spinBoxOutputMaxVol_5.value = -12"});
    addRow("power-on maximum", {"[U1O5MXTO-7]"}, {"spinBoxOutputPOVMax_5.value = -7"});
    addRow("power-on minimum", {"[U1O5MNTO-60]"}, {"spinBoxOutputPOVMin_5.value = -60"});
    addRow("balance", {"[U1O6BAL-10]"}, {"spinBoxOutputBal_6.value = -10"});
    // The box limits the value, here from -50 to -40.
    addRow("balance clamped", {"[U1O6BAL-50]"}, {"spinBoxOutputBal_6.value = -40"});
    addRow("volume", {"[U1O16V-5]"}, {"spinBoxOutputVol_16.value = -5"});
    addRow("mute off", {"[U1O4M0]"}, {"checkBoxOutput4Mute.checked = false"});
    addRow("power off", {"[U1O4P0]"}, {"checkBoxOutput4Power.checked = false"});
    // Power is switched off first, so that the reply has to check the box again.
    addRow("power on again", {"[U1O4P1]"}, {"checkBoxOutput4Power.checked = true"}, {}, {"[U1O4P0]"});

    // Single sources 1 to 20 map to index number - 1, so 5 gives 4 and 20 gives 19.
    addRow("source", {"[U1O7I5]"}, {"comboBoxOutputInput_7.index = 4"});
    addRow("source 20", {"[U1O7I20]"}, {"comboBoxOutputInput_7.index = 19"});
    // Numbers 21 to 30 are stereo pairs and select the first source of the pair: index (number -
    // 21) * 2, so 23 gives 4 and 30 gives 18. Source 5 and pair 23 therefore land on the same
    // entry.
    addRow("first stereo pair", {"[U1O7I21]"}, {"comboBoxOutputInput_7.index = 0"});
    addRow("third stereo pair", {"[U1O7I23]"}, {"comboBoxOutputInput_7.index = 4"});
    addRow("last stereo pair", {"[U1O7I30]"}, {"comboBoxOutputInput_7.index = 18"});
    // Numbers outside 1 to 30 clear the selection.
    addRow("source 0", {"[U1O7I0]"}, {"comboBoxOutputInput_7.index = -1"});
    addRow("source 31", {"[U1O7I31]"}, {"comboBoxOutputInput_7.index = -1"});
}

void tst_reply_setup::outputTones_data()
{
    reply_state::addColumns();
    // List rows count from 0, so row 1 shows output 2. A row of -1 shows no output.
    const QVariantMap output2{{"listViewDSPOutput", 1}};
    const QVariantMap noOutput{{"listViewDSPOutput", -1}};

    // Bass is kept twice, in the output's own box and as band 1 in the filter table, at [output -
    // 1][band - 1]. The DSP level box and slider are shared by all outputs, so they follow only
    // while this output is selected.
    addRow("bass, output shown", {"[U1O2BASS6]"},
           {"spinBoxOutputBass_2.value = 6", "filterTable[1][0] = type 4, 200 Hz, 6 dB", "spinBoxDSPLevel_1.value = 6",
            "horizontalSliderDSPLevel_1.value = 6"},
           output2);
    addRow("bass, other output shown", {"[U1O2BASS6]"},
           {"spinBoxOutputBass_2.value = 6", "filterTable[1][0] = type 4, 200 Hz, 6 dB"});
    addRow("bass, no output shown", {"[U1O2BASS6]"},
           {"spinBoxOutputBass_2.value = 6", "filterTable[1][0] = type 4, 200 Hz, 6 dB"}, noOutput);
    // Band 1 has been given another filter kind first. Bass must not overwrite such a band, so
    // just the output's box takes the value.
    addRow("bass while band 1 is parametric", {"[U1O2BASS6]"}, {"spinBoxOutputBass_2.value = 6"}, output2,
           {"[U1O2B1P3F100]"});
    // The controls stop at -15, but the filter table keeps the received -20.
    addRow("bass beyond the controls is stored as received", {"[U1O2BASS-20]"},
           {"spinBoxOutputBass_2.value = -15", "filterTable[1][0] = type 4, 200 Hz, -20 dB",
            "spinBoxDSPLevel_1.value = -15", "horizontalSliderDSPLevel_1.value = -15"},
           output2);
    // The table row is computed from the number, 02 - 1 = 1, while the box is looked up by the
    // digits "02" and not found. The DSP controls are named by band, so they still follow.
    addRow("bass with leading zero writes the band only", {"[U1O02BASS6]"},
           {"filterTable[1][0] = type 4, 200 Hz, 6 dB", "spinBoxDSPLevel_1.value = 6",
            "horizontalSliderDSPLevel_1.value = 6"},
           output2);
    addRow("bass of output 17", {"[U1O17BASS6]"}, {});

    // Treble works like bass, but on band 2, which is column 1 of the table.
    addRow("treble, output shown", {"[U1O2TREB-4]"},
           {"spinBoxOutputTreb_2.value = -4", "filterTable[1][1] = type 2, 3000 Hz, -4 dB",
            "spinBoxDSPLevel_2.value = -4", "horizontalSliderDSPLevel_2.value = -4"},
           output2);
    addRow("treble while band 2 is a low pass", {"[U1O2TREB-4]"}, {"spinBoxOutputTreb_2.value = -4"}, output2,
           {"[U1O2B2LPF5000]"});

    // Loudness uses bands 3 and 4 together: on stores 5 dB in both and off stores 0 dB.
    addRow("loudness on, output shown", {"[U1O2LD1]"},
           {"checkBoxOutput2Loudness.checked = true", "filterTable[1][2] = type 4, 200 Hz, 5 dB",
            "filterTable[1][3] = type 2, 3000 Hz, 5 dB", "spinBoxDSPLevel_3.value = 5",
            "horizontalSliderDSPLevel_3.value = 5", "spinBoxDSPLevel_4.value = 5", "horizontalSliderDSPLevel_4.value = 5"},
           output2);
    addRow("loudness on, other output shown", {"[U1O2LD1]"},
           {"checkBoxOutput2Loudness.checked = true", "filterTable[1][2] = type 4, 200 Hz, 5 dB",
            "filterTable[1][3] = type 2, 3000 Hz, 5 dB"});
    // Loudness is switched on first, so that both bands have to fall from 5 to 0 dB.
    addRow("loudness off", {"[U1O2LD0]"},
           {"checkBoxOutput2Loudness.checked = false", "filterTable[1][2] = type 4, 200 Hz, 0 dB",
            "filterTable[1][3] = type 2, 3000 Hz, 0 dB"},
           {}, {"[U1O2LD1]"});
    // One band of another filter kind holds back both: band 3 stays unwritten too, and only the
    // check box changes. The next row shows the same with band 3 as the obstacle.
    addRow("loudness while band 4 is parametric", {"[U1O2LD1]"}, {"checkBoxOutput2Loudness.checked = true"}, output2,
           {"[U1O2B4P2F5000]"});
    addRow("loudness while band 3 is a high shelf", {"[U1O2LD1]"}, {"checkBoxOutput2Loudness.checked = true"}, {},
           {"[U1O2B3HS2F5000]"});
}

void tst_reply_setup::sources_data()
{
    reply_state::addColumns();
    // Spin box and slider have to show the same gain, also when the value is limited, as -15 to
    // -10 in the next row.
    addRow("gain", {"[U1I4G-7]"}, {"spinBoxInputGain_4.value = -7", "horizontalSliderInputGain_4.value = -7"});
    addRow("gain clamped", {"[U1I4G-15]"}, {"spinBoxInputGain_4.value = -10", "horizontalSliderInputGain_4.value = -10"});
    addRow("gain of source 20", {"[U1I20G10]"}, {"spinBoxInputGain_20.value = 10", "horizontalSliderInputGain_20.value = 10"});
    addRow("gain of source 21", {"[U1I21G5]"}, {});
    // Neither control is found under the digits "04", so nothing changes.
    addRow("gain with leading zero", {"[U1I04G5]"}, {});
    addRow("name of source 21", {R"([U1I21N"Tuner"])"}, {});

    // Source 4 is the partner of source 3, and stereo disables its name and gain controls.
    const QStringList partner4{"lineEditInput4Name.enabled = false", "horizontalSliderInputGain_4.enabled = false",
                               "spinBoxInputGain_4.enabled = false"};
    addRow("stereo on", {"[U1I3STEREO1]"}, QStringList{"checkBoxInputStereo_3.checked = true"} + partner4);
    // Stereo is switched on first, so that the partner's controls have to be enabled again.
    addRow("stereo off", {"[U1I3STEREO0]"},
           {"checkBoxInputStereo_3.checked = false", "lineEditInput4Name.enabled = true",
            "horizontalSliderInputGain_4.enabled = true", "spinBoxInputGain_4.enabled = true"},
           {}, {"[U1I3STEREO1]"});
    addRow("stereo of the last pair", {"[U1I19STEREO1]"},
           {"checkBoxInputStereo_19.checked = true", "lineEditInput20Name.enabled = false",
            "horizontalSliderInputGain_20.enabled = false", "spinBoxInputGain_20.enabled = false"});
    // Unlike an even output, which enables its balance box, an even source changes nothing.
    addRow("stereo of an even source", {"[U1I4STEREO1]"}, {});
    // Source 10, the partner of 9, has to stay enabled as well.
    addRow("stereo with leading zero changes nothing", {"[U1I09STEREO1]"}, {});
}

void tst_reply_setup::zones_data()
{
    reply_state::addColumns();
    // Row 1 of the remote's list is zone 2; with row -1 the remote shows no zone.
    const QVariantMap zone2{{"listViewControlZone", 1}};
    const QVariantMap noZone{{"listViewControlZone", -1}};

    addRow("bass", {"[U1Z2BASS-4]"}, {"spinBoxZoneBass_2.value = -4"});
    // A zone value goes to the zone's own box, and to the remote's slider and label only while the
    // remote shows that zone.
    addRow("bass of the remote's zone", {"[U1Z2BASS-4]"},
           {"spinBoxZoneBass_2.value = -4", "verticalSliderControlBass.value = -4", "labelControlBass.text = -4"}, zone2);
    // The label takes the received text, "05", while box and slider take the number 5.
    addRow("bass label shows the digits as received", {"[U1Z2BASS05]"},
           {"spinBoxZoneBass_2.value = 5", "verticalSliderControlBass.value = 5", "labelControlBass.text = 05"}, zone2);
    // Box and slider stop at -15, while the label still shows the received -20.
    addRow("bass beyond the sliders", {"[U1Z2BASS-20]"},
           {"spinBoxZoneBass_2.value = -15", "verticalSliderControlBass.value = -15", "labelControlBass.text = -20"}, zone2);
    addRow("treble of the remote's zone", {"[U1Z2TREB3]"},
           {"spinBoxZoneTreb_2.value = 3", "verticalSliderControlTreble.value = 3", "labelControlTreble.text = 3"}, zone2);
    addRow("volume", {"[U1Z2V-25]"}, {"spinBoxZoneVol_2.value = -25"});
    addRow("volume of the remote's zone", {"[U1Z2V-25]"},
           {"spinBoxZoneVol_2.value = -25", "verticalSliderControlVol.value = -25", "labelControlVol.text = -25"}, zone2);
    // No selection is passed, because the remote's list already stands on zone 1 at start.
    addRow("volume of zone 1, shown at start", {"[U1Z1V-30]"},
           {"spinBoxZoneVol_1.value = -30", "verticalSliderControlVol.value = -30", "labelControlVol.text = -30"});
    addRow("volume with no zone shown", {"[U1Z1V-30]"}, {"spinBoxZoneVol_1.value = -30"}, noZone);
    addRow("volume below the range", {"[U1Z2V-99]"},
           {"spinBoxZoneVol_2.value = -80", "verticalSliderControlVol.value = -80", "labelControlVol.text = -99"}, zone2);
    addRow("volume of zone 17", {"[U1Z17V-25]"}, {});

    addRow("loudness", {"[U1Z2LD1]"}, {"checkBoxZone2Loudness.checked = true"});
    addRow("loudness of the remote's zone", {"[U1Z2LD1]"},
           {"checkBoxZone2Loudness.checked = true", "checkBoxControlLoudness.checked = true"}, zone2);
    addRow("mute off", {"[U1Z2M0]"}, {"checkBoxZone2Mute.checked = false"});
    addRow("mute off of the remote's zone", {"[U1Z2M0]"},
           {"checkBoxZone2Mute.checked = false", "checkBoxControlMute.checked = false"}, zone2);

    addRow("source", {"[U1Z2I5]"}, {"comboBoxZoneInput_2.index = 4"});
    // Zone sources use the same mapping as outputs: pair 22 gives (22 - 21) * 2 = 2, both in the
    // combo box and in the remote's source list.
    addRow("stereo source of the remote's zone", {"[U1Z2I22]"},
           {"comboBoxZoneInput_2.index = 2", "listViewControlSource.row = 2"}, zone2);
    addRow("source 31", {"[U1Z2I31]"}, {"comboBoxZoneInput_2.index = -1"});
    // The zone's combo box is not found under "02", and then the remote's list must not move
    // either, although zone 2 is selected there.
    addRow("source with leading zero changes nothing, the remote's neither", {"[U1Z02I5]"}, {}, zone2);

    addRow("maximum volume", {"[U1Z2MV-10]"}, {"spinBoxZoneMaxVol_2.value = -10"});
    addRow("power-on maximum", {"[U1Z2MXTO-5]"}, {"spinBoxZonePOVMax_2.value = -5"});
    addRow("power-on minimum", {"[U1Z2MNTO-70]"}, {"spinBoxZonePOVMin_2.value = -70"});
}

void tst_reply_setup::panel_data()
{
    reply_state::addColumns();
    // The slider runs against the dimming number: position 3 - n and 100 - 25 * n percent, so
    // dimming 1 gives 2 and 75%.
    auto brightness = [](int slider, const char *label) {
        return QStringList{QString("horizontalSliderFrontPanelBrightness.value = %1").arg(slider),
                           QString("labelFrontPanelBrightnessPercent.text = ") + label};
    };
    addRow("dimming 1", {"[U1DIM1]"}, brightness(2, "75%"));
    addRow("dimming 2", {"[U1DIM2]"}, brightness(1, "50%"));
    addRow("dimming 3", {"[U1DIM3]"}, brightness(0, "25%"));
    // Dimming 3 comes first, so that the slider has to travel from 0 to 3.
    addRow("dimming 0", {"[U1DIM0]"}, brightness(3, "100%"), {}, {"[U1DIM3]"});
    addRow("dimming 4", {"[U1DIM4]"}, {});

    // Slider position and label are set separately, which matters for the replies 4 and 5 below.
    auto sleep = [](int slider, const char *label) {
        return QStringList{QString("horizontalSliderFrontPanelSleep.value = %1").arg(slider),
                           QString("labelFrontPanelSleepTime.text = ") + label};
    };
    addRow("sleep 0", {"[U1SLEEP0]"}, sleep(0, "Off"));
    addRow("sleep 1", {"[U1SLEEP1]"}, sleep(1, "1 Minute"));
    addRow("sleep 2", {"[U1SLEEP2]"}, sleep(2, "2 Minutes"));
    addRow("sleep 3", {"[U1SLEEP3]"}, sleep(3, "5 Minutes"), {}, {"[U1SLEEP0]"});
    // Reply 5 is shown like reply 3, at position 3 with "5 Minutes".
    addRow("sleep 5", {"[U1SLEEP5]"}, sleep(3, "5 Minutes"), {}, {"[U1SLEEP0]"});
    // The slider ends at position 3, but the label keeps "1 Minute" from the reply before.
    addRow("sleep 4 keeps the label", {"[U1SLEEP4]"}, {"horizontalSliderFrontPanelSleep.value = 3"}, {},
           {"[U1SLEEP1]"});
    addRow("sleep 6", {"[U1SLEEP6]"}, {});

    // The check box is inverted: a receiver that is on leaves it unchecked. Any digit other than 0
    // and 1 is ignored, as the row with 2 shows.
    addRow("receiver on", {"[U1FPIR1]"}, {"checkBoxFrontPanelIR.checked = false"});
    addRow("receiver off", {"[U1FPIR0]"}, {"checkBoxFrontPanelIR.checked = true"}, {}, {"[U1FPIR1]"});
    addRow("receiver 2", {"[U1FPIR2]"}, {});
    addRow("lock", {"[U1FPL1]"}, {"checkBoxFrontPanelLock.checked = true"});
    addRow("serial off", {"[U1SERIAL0]"}, {"checkBoxSerial.checked = false"});
    // The digit is the index itself here, without subtracting one.
    addRow("trigger", {"[U1TRIG1]"}, {"comboBoxFrontPanelTrigger.index = 1"});
}

void tst_reply_setup::network_data()
{
    reply_state::addColumns();
    // The address group is enabled exactly when DHCP is off, so one reply switches both controls
    // in opposite directions.
    addRow("DHCP off", {"[U1DHCP0]"}, {"checkBoxNetworkDHCP.checked = false", "groupBoxNetwork.enabled = true"});
    addRow("DHCP on", {"[U1DHCP1]"}, {"checkBoxNetworkDHCP.checked = true", "groupBoxNetwork.enabled = false"}, {},
           {"[U1DHCP0]"});
    addRow("gateway", {"[U1GW10.0.0.1]"}, {"lineEditNetworkGateway.text = 10.0.0.1"});
    addRow("address", {"[U1IP192.168.100.200]"}, {"lineEditNetworkIP.text = 192.168.100.200"});
    // Only the form of an address is checked: a group may have up to three digits, and its value
    // is not compared with 255.
    addRow("address with a group above 255", {"[U1IP300.1.2.3]"}, {"lineEditNetworkIP.text = 300.1.2.3"});
    // A group of four digits fails the pattern, and the address is not shortened to fit.
    addRow("address with a four-digit group", {"[U1IP1234.1.2.3]"}, {});
    addRow("mask", {"[U1NM255.255.0.0]"}, {"lineEditNetworkMask.text = 255.255.0.0"});
    addRow("SDDP off", {"[U1SDDP0]"}, {"checkBoxNetworkSDDP.checked = false"});
}

QTEST_MAIN(tst_reply_setup)
#include "tst_reply_setup.moc"
