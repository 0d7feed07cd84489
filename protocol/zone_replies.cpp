#include <QListView>
#include <QSlider>
#include <QSpinBox>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

namespace {
bool isRemoteZone(const reply_target &t, const reply_fields &f)
{
    return t.selectedControlZoneRow() == f.number(1) - 1;
}
}

reply_handler zoneValue(const char *nameTemplate, const char *remoteSlider, const char *remoteLabel)
{
    return [=](reply_target &t, const reply_fields &f) {
        const int value = f.number(2);
        const bool shown = t.writeValue<QSpinBox>(numberedName(nameTemplate, f.text(1)), value);
        if (!isRemoteZone(t, f))
            return shown;
        const bool slid = t.writeValue<QSlider>(QString::fromLatin1(remoteSlider), value);
        return t.writeLabel(QString::fromLatin1(remoteLabel), f.text(2)) || slid || shown;
    };
}

reply_handler zoneCheckBox(const char *nameTemplate, const char *remoteBox)
{
    return [=](reply_target &t, const reply_fields &f) {
        const bool shown = t.writeChecked(numberedName(nameTemplate, f.text(1)), f.on(2));
        return (isRemoteZone(t, f) && t.writeChecked(QString::fromLatin1(remoteBox), f.on(2))) || shown;
    };
}

bool zoneName(reply_target &t, const reply_fields &f)
{
    const QString name = receivedName(f.text(2));
    if (!t.writeText(numberedName("lineEditZone%1Name", f.text(1)), name))
        return false;
    QStringListModel &model = t.zoneModel();
    model.setData(model.index(f.number(1) - 1), name);
    return true;
}

bool zoneSource(reply_target &t, const reply_fields &f)
{
    const int index = sourceIndex(f.number(2));
    // The remote's source list passes its new row on to the zone's own combo
    // box with signals open (its selection model is not blocked), so it may
    // follow only a reply that set that combo: with a leading zero it would
    // set the zone's source and send it.
    if (!t.writeIndex(numberedName("comboBoxZoneInput_%1", f.text(1)), index))
        return false;
    auto *sources = isRemoteZone(t, f) ? t.control<QListView>(QStringLiteral("listViewControlSource")) : nullptr;
    if (sources && sources->model())
        writeBlocked(sources, [index](QListView *view) { view->setCurrentIndex(view->model()->index(index, 0)); });
    return true;
}
