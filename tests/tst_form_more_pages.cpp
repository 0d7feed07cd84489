/*
 * Tests six pages of the form against tables of expected values, then how some of the controls
 * behave in use. Each page's _data function adds rows through family() and single();
 * checkControlRow() takes one row, looks its controls up in the shared window and compares each
 * listed value through propertyMismatch(). Further tests compare families, child order, buddies
 * and edit triggers on that same window, so they must only read it. Tests that type, move or show
 * things make a window_fixture of their own, and those about the form alone use bare_form, whose
 * window just logs slot calls.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "support/combo_items.h"
#include "support/window_fixture.h"
#include "forms/main_form.h"
#include "ui_kr40t_config.h"

// The last six pages of the main window form: Scenes, Overrides,
// Front/Back Panel, Groups/Network, DSP and Zone Control.

namespace {

// A window with every slot the form connects by name, recording the calls;
// it lets the form be checked on its own, before any window code runs.
class by_name_recorder : public QMainWindow
{
    Q_OBJECT

public:
    // One entry per slot call, in the order of the calls, such as "comboBoxFPCCMode_1(1)" for a
    // combo box and "pushButtonDSPReset()" for a button.
    QStringList calls;

private slots:
    // Qt connects a slot by its name, on_<object>_<signal>, and its parameters, so these names and
    // the int must match the form exactly. A renamed control would leave its slot unconnected and
    // its log entry missing. Being private does not matter, since the call goes through the
    // meta-object.
    void on_comboBoxFPCCMode_1_currentIndexChanged(int i) { record("comboBoxFPCCMode_1", i); }
    void on_comboBoxFPCCMode_2_currentIndexChanged(int i) { record("comboBoxFPCCMode_2", i); }
    void on_comboBoxFPCCType_1_currentIndexChanged(int i) { record("comboBoxFPCCType_1", i); }
    void on_comboBoxFPCCType_2_currentIndexChanged(int i) { record("comboBoxFPCCType_2", i); }
    void on_comboBoxFPCCAo_1_currentIndexChanged(int i) { record("comboBoxFPCCAo_1", i); }
    void on_comboBoxFPCCAo_2_currentIndexChanged(int i) { record("comboBoxFPCCAo_2", i); }
    void on_comboBoxFPCCSceneClose_1_currentIndexChanged(int i) { record("comboBoxFPCCSceneClose_1", i); }
    void on_comboBoxFPCCSceneClose_2_currentIndexChanged(int i) { record("comboBoxFPCCSceneClose_2", i); }
    void on_comboBoxFPCCSceneRelease_1_currentIndexChanged(int i) { record("comboBoxFPCCSceneRelease_1", i); }
    void on_comboBoxFPCCSceneRelease_2_currentIndexChanged(int i) { record("comboBoxFPCCSceneRelease_2", i); }
    void on_comboBoxFrontPanelTrigger_currentIndexChanged(int i) { record("comboBoxFrontPanelTrigger", i); }
    void on_pushButtonDSPReset_clicked() { record("pushButtonDSPReset"); }
    void on_pushButtonNetworkCommit_clicked() { record("pushButtonNetworkCommit"); }
    void on_pushButtonGroupZoneAdd_clicked() { record("pushButtonGroupZoneAdd"); }
    void on_pushButtonGroupZoneRemove_clicked() { record("pushButtonGroupZoneRemove"); }

private:
    // The first arg() fills the lowest marker, %1, with the name and the second fills %2 with the
    // index. The texts expected in byNameSlotsAreConnected_data() follow this format to the
    // letter.
    void record(const char *object, int index) { calls << QStringLiteral("%1(%2)").arg(object).arg(index); }
    void record(const char *object) { calls << QStringLiteral("%1()").arg(object); }
};

// The form built on the recording window and nothing else, so what a test finds here was put there
// by buildMainForm().
struct bare_form
{
    // Both members exist by the time the body runs. The controls become children of the window,
    // which deletes them with itself, and ui only points at them.
    bare_form() { buildMainForm(ui, &window); }
    // Gives null when no child has both this name and this type. byNameSlotsAreConnected() relies
    // on that to tell a combo box from a button.
    template <class T>
    T *control(const QString &objectName) const { return window.findChild<T *>(objectName); }

    by_name_recorder window;
    Ui_kr40t_config ui;
};

// Both ends are included: range(11, 14) gives 11, 12, 13, 14. The list is empty when first is
// greater than last.
QList<int> range(int first, int last)
{
    QList<int> indices;
    for (int n = first; n <= last; ++n)
        indices << n;
    return indices;
}

// Fills one pattern with each index in turn: names("comboBoxFPCCAo_%1", {1, 2}) gives
// comboBoxFPCCAo_1 and comboBoxFPCCAo_2. Unlike rows(), it takes a single family, so there is
// nothing to interleave.
QStringList names(const QString &pattern, const QList<int> &indices)
{
    QStringList result;
    for (int n : indices)
        result << pattern.arg(n);
    return result;
}

// Interleaves per-row families: row 1 of every pattern, then row 2, ...
QStringList rows(const QStringList &patterns, const QList<int> &indices)
{
    // For the patterns a_%1 and b_%1 and the indices 1 and 2 the result is a_1, b_1, a_2, b_2. The
    // outer loop has to run over the indices; swapping the loops would list whole families one
    // after the other and no longer match the order of the children.
    QStringList result;
    for (int n : indices)
        for (const QString &p : patterns)
            result << p.arg(n);
    return result;
}

// The maximum Qt gives a widget that has no limit set. QSize(129, unbounded) therefore caps the
// width and leaves the height free.
const int unbounded = QWIDGETSIZE_MAX;

// Wraps the policy for the tables. The control type stays at its default, and it takes part in the
// comparison, so a widget whose policy carries another control type needs the full QSizePolicy
// constructor instead.
QVariant sizePolicy(QSizePolicy::Policy h, QSizePolicy::Policy v) { return QSizePolicy(h, v); }

// --- control tables -------------------------------------------------------
// Each row names a family (a "%1" pattern and its indices) or a single
// control (no indices), its class, the widget it sits in and the values the
// form gives it. String values containing "%1" take the row index. Keys are
// Qt property names, except "enabled" (the control's own state, whatever its
// container's), "items" (combo box texts) and "layout" (name of the layout
// set on the widget, empty for none). Status tips and tool tips not listed
// must be empty.

void controlColumns()
{
    // The columns must exist before the first row is added, so each page table calls this first.
    // Their order is the order in which family() and single() stream their values, and their names
    // are the ones checkControlRow() fetches; a change here touches all three.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QVariantMap>("expected");
}

// Adds one row that stands for several controls. The indices must not be empty, since the tag uses
// the first and the last of them, and an empty list would mark the row as a single control.
void family(const QString &name, const QList<int> &indices, const char *className, const QString &container,
            const QVariantMap &expected)
{
    // The tag names just the two ends, so {1, 3} reads "1..3" although 2 is not in the row. The
    // name is copied first because replace() changes the string it is called on.
    const QString tag = QStringLiteral("%1 %2..%3")
                            .arg(QString(name).replace(QLatin1String("%1"), QLatin1String("<n>")),
                                 QString::number(indices.first()), QString::number(indices.last()));
    QTest::newRow(qPrintable(tag))
        << name << indices << QString::fromLatin1(className) << container << expected;
}

// An empty index list tells checkControlRow() to take the name as it stands.
void single(const QString &name, const char *className, const QString &container, const QVariantMap &expected)
{
    QTest::newRow(qPrintable(name)) << name << QList<int>() << QString::fromLatin1(className) << container
                                    << expected;
}

// The alignment is stored as an int because propertyMismatch() turns flag properties into ints
// before it compares.
QVariantMap headLabel(const QString &text) { return {{"text", text}, {"alignment", int(Qt::AlignCenter)}}; }

// Left and vertically centred is what a QLabel has by default, so these rows also show that the
// form did not change it.
QVariantMap plainLabel(const QString &text) { return {{"text", text}, {"alignment", int(Qt::AlignLeft | Qt::AlignVCenter)}}; }

// Returns an empty string when the control has the expected value, otherwise a message with the
// object, the key and both values. The caller tests for emptiness, so each way to fail has to
// return some text.
QString propertyMismatch(QWidget *w, const QString &key, QVariant expected, int index)
{
    // Fills in the row's own number: "Output %1" becomes "Output 3" for index 3. Other strings
    // pass unchanged, and so does "100%", which has a percent sign but no "%1". The parameter is a
    // copy, so the table row keeps its marker for the next member.
    if (expected.type() == QVariant::String && expected.toString().contains(QLatin1String("%1")))
        expected = expected.toString().arg(index);

    QVariant actual;
    if (key == QLatin1String("enabled")) {
        // The plain enabled property is false for every child of a disabled box. Asking relative
        // to the parent leaves the box out: the checkBoxGroupOutput controls count as enabled
        // although groupBoxGroupMember around them is disabled.
        actual = w->isEnabledTo(w->parentWidget());
    } else if (key == QLatin1String("items")) {
        actual = comboItemTexts(qobject_cast<QComboBox *>(w));
    } else if (key == QLatin1String("layout")) {
        // A widget without a layout gives a null string, which compares equal to the "" written in
        // the tables.
        actual = w->layout() ? w->layout()->objectName() : QString();
    } else {
        // An unknown key yields an invalid variant. Reporting it at once shows a misspelt key in a
        // table as such and not as a wrong value.
        actual = w->property(qPrintable(key));
        if (!actual.isValid())
            return QStringLiteral("%1 has no property %2").arg(w->objectName(), key);
        // Enums and flags come back as their own types; the tables hold ints.
        const QMetaObject *meta = w->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(key)));
        if (property.isEnumType() || property.isFlagType())
            actual = actual.toInt();
    }
    // The variants are compared by value, so a table entry should have the property's own type,
    // such as QSize for maximumSize or QRect for geometry.
    if (actual == expected)
        return QString();
    QString shown;
    QDebug(&shown) << "expected" << expected << "got" << actual;
    return QStringLiteral("%1.%2: %3").arg(w->objectName(), key, shown);
}

// Works with a form that offers control<T>(name). A failed check returns from this function alone,
// not from the test that called it, so the page tests have nothing after the call.
template <class Form>
void checkControlRow(const Form &form)
{
    QFETCH(QString, name);
    QFETCH(QList<int>, indices);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QVariantMap, expected);

    // A single control runs through the same loop once, with 0 as a stand-by index. A "%1" in the
    // texts of such a row would turn into 0, so single rows must come with their numbers already
    // filled in.
    const QList<int> members = indices.isEmpty() ? QList<int>{0} : indices;
    for (int n : members) {
        const QString objectName = indices.isEmpty() ? name : name.arg(n);
        // The word template is needed because the type of form is a template parameter; without it
        // the compiler would read the < as a comparison.
        QWidget *w = form.template control<QWidget>(objectName);
        QVERIFY2(w, qPrintable(objectName + " missing"));
        // Compares the exact class, so a subclass of the expected one fails as well.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        // The direct parent counts: a control that moved into a nested box fails here even if it
        // looks the same on screen.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(objectName + " has a tool tip"));
        // A status tip nobody listed is an error, so a new tip in the form needs an entry in its
        // table row.
        if (!expected.contains("statusTip"))
            QVERIFY2(w->statusTip().isEmpty(), qPrintable(objectName + " has a status tip"));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString mismatch = propertyMismatch(w, it.key(), it.value(), n);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }
}

// Takes base by value, so the shared map of the caller stays as it was and can serve several rows.
// For a key found in both maps the value from more wins, because insert() replaces.
QVariantMap merged(QVariantMap base, const QVariantMap &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

// Qt Test runs each name_data() before its test and then calls the test once per row. The slots
// are declared in the order in which they run, but the tests do not depend on it: they share just
// the window made in initTestCase().
class tst_form_more_pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenesPage_data();
    void scenesPage();
    void overridesPage_data();
    void overridesPage();
    void frontPanelPage_data();
    void frontPanelPage();
    void networkPage_data();
    void networkPage();
    void dspPage_data();
    void dspPage();
    void zoneControlPage_data();
    void zoneControlPage();

    void familyMembers_data();
    void familyMembers();
    void creationOrder_data();
    void creationOrder();
    void buddies_data();
    void buddies();
    void listViewEditTriggers_data();
    void listViewEditTriggers();
    void graphicsViewIsBlackWithoutScrollBars();
    void addressFieldsTakeDigitsOnly_data();
    void addressFieldsTakeDigitsOnly();

    void controlLabelsShowSliderValues_data();
    void controlLabelsShowSliderValues();
    void controlLabelsWaitForRelease_data();
    void controlLabelsWaitForRelease();

    void formFillsNoListAndNoOpenCombo();
    void formCallsNoByNameSlotWhileBuilding();
    void byNameSlotsAreConnected_data();
    void byNameSlotsAreConnected();

private:
    // One window for the tests that only read what the form set up; tests
    // that change controls build their own.
    std::unique_ptr<window_fixture> built;
};

// Runs once before the other slots, when the application object needed for widgets already exists.
// The test object is created after the application and destroyed before it, so the window goes in
// time too.
void tst_form_more_pages::initTestCase()
{
    built = std::make_unique<window_fixture>();
}

// --- Scenes ------------------------------------------------------------------

void tst_form_more_pages::scenesPage_data()
{
    controlColumns();
    const QList<int> outputs = range(1, 16);
    const QString volTip = "Sets the volume level for the outputs when the scene is triggered.";

    // Qt gives the stacked widget inside a QTabWidget this name and makes it the parent of the
    // pages, so it is the container in each of the six tab rows.
    single("tabScenes", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "gridLayout_12"}});
    single("labelSceneName", "QLabel", "tabScenes", headLabel("Scene Name/Active"));
    single("listViewScene", "QListView", "tabScenes",
           {{"statusTip", "Edit scene names by double-clicking; also specify active scene to edit by single-click."},
            {"sizePolicy", sizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding)}});
    single("groupBox_2", "QGroupBox", "tabScenes", {{"title", "Output Membership"}, {"layout", "gridLayout_11"}});
    single("labelSceneMute_2", "QLabel", "groupBox_2", headLabel("Bypass"));
    single("labelSceneInput", "QLabel", "groupBox_2", headLabel("Source"));
    single("labelSceneVol", "QLabel", "groupBox_2", headLabel("Volume (dB)"));
    single("labelSceneMute", "QLabel", "groupBox_2", headLabel("Mute"));
    single("labelScenePower", "QLabel", "groupBox_2", headLabel("Power"));

    family("labelSceneOutput_%1", outputs, "QLabel", "groupBox_2", headLabel("Output %1"));
    // The rows start out bypassed, and the source, volume, mute and power controls beside each box
    // start disabled to go with that.
    family("checkBoxSceneBypass_%1", outputs, "QCheckBox", "groupBox_2",
           {{"statusTip", "Bypass causes the output to be ignored by the scene."}, {"text", ""},
            {"checked", true}, {"enabled", true}});
    family("comboBoxSceneInput_%1", outputs, "QComboBox", "groupBox_2",
           {{"statusTip", "Specify the input to switch to for outputs that are a member of this scene."},
            {"enabled", false}});
    // Slider and spin box share the range -80 to 0, the start value -40 and the tip. With tracking
    // off, the slider reports a new value when it is let go and not on each step of a drag.
    family("horizontalSliderSceneVol_%1", outputs, "QSlider", "groupBox_2",
           {{"statusTip", volTip}, {"enabled", false}, {"minimum", -80}, {"maximum", 0}, {"value", -40},
            {"singleStep", 1}, {"pageStep", 10}, {"tracking", false}, {"orientation", int(Qt::Horizontal)},
            {"tickPosition", int(QSlider::TicksBelow)}, {"tickInterval", 10}});
    family("spinBoxSceneVol_%1", outputs, "QSpinBox", "groupBox_2",
           {{"statusTip", volTip}, {"enabled", false}, {"minimum", -80}, {"maximum", 0}, {"value", -40},
            {"singleStep", 1}});
    family("checkBoxSceneMute_%1", outputs, "QCheckBox", "groupBox_2",
           {{"statusTip", "Mutes the outputs when the scene is triggered."}, {"text", ""}, {"checked", false},
            {"enabled", false}});
    family("checkBoxScenePower_%1", outputs, "QCheckBox", "groupBox_2",
           {{"statusTip", "Powers the outputs on or off when the scene is triggered."}, {"text", ""},
            {"checked", true}, {"enabled", false}});
}

void tst_form_more_pages::scenesPage()
{
    checkControlRow(*built);
}

// --- Overrides ---------------------------------------------------------------

void tst_form_more_pages::overridesPage_data()
{
    controlColumns();
    const QString priorityTip = "Specify the priority - low numbers are higher priority.";
    const QString volTip = "Specify the volume level for the output during the override.";
    const QList<int> outputs = range(1, 16);

    single("tabOverrides", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "gridLayout_10"}});
    single("groupBox_6", "QGroupBox", "tabOverrides",
           {{"title", "Audio Overrides"}, {"layout", "gridLayout_7"},
            {"statusTip", "Specify the priority and the input to select during an audio override."}});
    single("labelOverrideInput", "QLabel", "groupBox_6", headLabel("Source"));
    single("labelOverridePriority", "QLabel", "groupBox_6", headLabel("Priority"));
    family("labelOverrideAudio_%1", range(1, 10), "QLabel", "groupBox_6", plainLabel("Audio Override %1"));
    family("comboBoxOverrideInput_%1", range(1, 10), "QComboBox", "groupBox_6",
           {{"statusTip", "Specify the input to switch to for outputs that are a member of this override."},
            {"enabled", true}});
    // These boxes have a policy of the default control type, unlike the four flexport ones further
    // down, so the two groups cannot share one row even though tip and state agree.
    family("comboBoxOverridePriority_%1", range(1, 10), "QComboBox", "groupBox_6",
           {{"statusTip", priorityTip}, {"enabled", true},
            {"sizePolicy", sizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed)}});

    single("labelSceneName_3", "QLabel", "tabOverrides",
           merged(headLabel("Active Override"), {{"sizePolicy", sizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred)}}));
    // Only the width is capped, at 129; the expanding vertical policy lets the list grow with the
    // page.
    single("listViewOverride", "QListView", "tabOverrides",
           {{"statusTip", "Specify which override to display in the output settings edit group."},
            {"sizePolicy", sizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding)},
            {"maximumSize", QSize(129, unbounded)}});

    single("groupBox", "QGroupBox", "tabOverrides", {{"title", "Output Membership"}, {"layout", "gridLayout_9"}});
    single("labelOverrideBypass", "QLabel", "groupBox", headLabel("Bypass"));
    single("labelOverrideVol", "QLabel", "groupBox", headLabel("Volume (dB)"));
    family("labelOverrideOutput_%1", outputs, "QLabel", "groupBox", plainLabel("Output %1"));
    // The reverse of the scenes page: no output starts bypassed here, and the volume controls of
    // each row start enabled.
    family("checkBoxOverrideBypass_%1", outputs, "QCheckBox", "groupBox",
           {{"statusTip", "Specify if the output is ignored or adjusted by the override."}, {"text", ""},
            {"checked", false}, {"enabled", true}});
    family("horizontalSliderOverrideVol_%1", outputs, "QSlider", "groupBox",
           {{"statusTip", volTip}, {"enabled", true}, {"minimum", -80}, {"maximum", 0}, {"value", -40},
            {"singleStep", 1}, {"pageStep", 10}, {"tracking", false}, {"orientation", int(Qt::Horizontal)},
            {"tickPosition", int(QSlider::TicksBelow)}, {"tickInterval", 10}});
    family("spinBoxOverrideVol_%1", outputs, "QSpinBox", "groupBox",
           {{"statusTip", volTip}, {"enabled", true}, {"minimum", -80}, {"maximum", 0}, {"value", -40}});

    single("groupBox_7", "QGroupBox", "tabOverrides",
           {{"title", "Flexport Overrides"}, {"layout", "gridLayout_8"},
            {"statusTip", "Specify the priority for flexport overrides. Flexport overrides are trigger from remote "
                          "flexport modules."}});
    // Name and text carry different numbers, labelOverrideAudio_11 showing "Flexport Override 1",
    // up to 14 showing 4. family() would put the same index into both, so each label gets a row of
    // its own with n - 10 worked out beforehand.
    for (int n = 11; n <= 14; ++n)
        single(QStringLiteral("labelOverrideAudio_%1").arg(n), "QLabel", "groupBox_7",
               plainLabel(QStringLiteral("Flexport Override %1").arg(n - 10)));
    // The third argument matters: a policy with the ComboBox control type is not equal to one
    // without it, so sizePolicy() would not match here.
    family("comboBoxOverridePriority_%1", range(11, 14), "QComboBox", "groupBox_7",
           {{"statusTip", priorityTip}, {"enabled", true},
            {"sizePolicy", QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::ComboBox)}});
}

void tst_form_more_pages::overridesPage()
{
    checkControlRow(*built);
}

// --- Front/Back Panel --------------------------------------------------------

void tst_form_more_pages::frontPanelPage_data()
{
    controlColumns();
    const QList<int> contacts{1, 2};
    // What the two panel sliders have in common; their status tips are merged in below. They have
    // four positions, 0 to 3, and start at the top one. Tracking is on, unlike for the volume
    // sliders, so the value follows the handle during a drag.
    const QVariantMap panelSlider{{"minimum", 0}, {"maximum", 3}, {"singleStep", 1}, {"pageStep", 1},
                                  {"value", 3}, {"sliderPosition", 3}, {"tracking", true},
                                  {"orientation", int(Qt::Horizontal)}, {"tickPosition", int(QSlider::TicksBelow)},
                                  {"tickInterval", 0}};

    single("tabFrontPanel", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "gridLayout_6"}});
    single("groupBoxFrontPanelContactClosure", "QGroupBox", "tabFrontPanel",
           {{"title", "Contact Closure"}, {"layout", "gridLayout_5"}});
    single("labelFrontPanelTrigger_2", "QLabel", "groupBoxFrontPanelContactClosure", headLabel("Mode"));
    single("labelFrontPanelTrigger_3", "QLabel", "groupBoxFrontPanelContactClosure", headLabel("Type"));
    single("labelFPCCAudioOverride", "QLabel", "groupBoxFrontPanelContactClosure", headLabel("Audio Override"));
    single("labelFPCCSceneClose_1", "QLabel", "groupBoxFrontPanelContactClosure", headLabel("Scene on Close"));
    single("labelFPCCSceneRelease_1", "QLabel", "groupBoxFrontPanelContactClosure", headLabel("Scene on Release"));
    family("labelFPCC_%1", contacts, "QLabel", "groupBoxFrontPanelContactClosure",
           merged(plainLabel("Contact %1"), {{"sizePolicy", sizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred)}}));
    // The form itself fills this box, so its texts are part of the table. The boxes for overrides
    // and scenes below have no "items" entry, because the form leaves them empty.
    family("comboBoxFPCCMode_%1", contacts, "QComboBox", "groupBoxFrontPanelContactClosure",
           {{"statusTip", "Sets the back panel contact closure to trigger in momentary (must stay low or high) or "
                          "toggle mode."},
            {"enabled", true}, {"items", QStringList{"Momentary", "Toggle"}}, {"currentIndex", 0}});
    // Index 0, "Audio Override", goes with the states below: the override box of each contact
    // starts enabled and the two scene boxes start disabled.
    family("comboBoxFPCCType_%1", contacts, "QComboBox", "groupBoxFrontPanelContactClosure",
           {{"statusTip", "Sets the contact closure to trigger an audio override or scene preset change."},
            {"enabled", true}, {"items", QStringList{"Audio Override", "Scene Preset"}}, {"currentIndex", 0}});
    family("comboBoxFPCCAo_%1", contacts, "QComboBox", "groupBoxFrontPanelContactClosure",
           {{"statusTip", "Selects the audio override to trigger on contact closure."}, {"enabled", true}});
    family("comboBoxFPCCSceneClose_%1", contacts, "QComboBox", "groupBoxFrontPanelContactClosure",
           {{"statusTip", "Sets the scene to activate on contact closure."}, {"enabled", false}});
    family("comboBoxFPCCSceneRelease_%1", contacts, "QComboBox", "groupBoxFrontPanelContactClosure",
           {{"statusTip", "Sets the scene to activate on contact release."}, {"enabled", false}});

    single("groupBox_3", "QGroupBox", "tabFrontPanel", {{"title", "Front Panel Controls"}, {"layout", "verticalLayout_15"}});
    single("labelFrontPanelBrightness", "QLabel", "groupBox_3", plainLabel("Front Panel Brightness"));
    single("horizontalSliderFrontPanelBrightness", "QSlider", "groupBox_3",
           merged(panelSlider, {{"statusTip", "Sets the front panel brightness level."}}));
    // The text belongs to the start position 3 of the brightness slider, as "5 Minutes" below
    // belongs to that of the sleep slider. A changed start value needs a changed text.
    single("labelFrontPanelBrightnessPercent", "QLabel", "groupBox_3", plainLabel("100%"));
    single("labelFrontPanelSleep", "QLabel", "groupBox_3", plainLabel("Front Panel Sleep Time"));
    single("horizontalSliderFrontPanelSleep", "QSlider", "groupBox_3",
           merged(panelSlider,
                  {{"statusTip", "Sets the amount of time before inactivity turns off the front panel display."}}));
    single("labelFrontPanelSleepTime", "QLabel", "groupBox_3", plainLabel("5 Minutes"));
    single("checkBoxFrontPanelIR", "QCheckBox", "groupBox_3",
           {{"text", "Front Panel IR Disable"}, {"checked", true},
            {"statusTip", "Enables the front panel IR receiver. Leave disabled unless in use."}});
    single("checkBoxFrontPanelLock", "QCheckBox", "groupBox_3",
           {{"text", "Front Panel Lock"}, {"checked", false},
            {"statusTip", "Locks the front panel to prevent front panel tampering."}});

    single("groupBox_8", "QGroupBox", "tabFrontPanel", {{"title", "Output Trigger"}, {"layout", "formLayout_2"}});
    single("labelFrontPanelTrigger", "QLabel", "groupBox_8", plainLabel("System Trigger Mode"));
    single("comboBoxFrontPanelTrigger", "QComboBox", "groupBox_8",
           {{"statusTip", "Sets how the system powers off outputs - in banks of 8 using audio sense or via external "
                          "trigger."},
            {"items", QStringList{"Audio Sense", "Audio Sense + Trigger"}}, {"currentIndex", 0}});

    // This box has no layout, hence the empty name, and so nothing places its contents. That is
    // why the check box inside is listed with a fixed geometry and the box with a minimum height.
    single("groupBoxSerial", "QGroupBox", "tabFrontPanel",
           {{"title", "Serial Port"}, {"layout", ""}, {"minimumSize", QSize(0, 50)},
            {"sizePolicy", sizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed)}});
    single("checkBoxSerial", "QCheckBox", "groupBoxSerial",
           {{"text", "Serial Enable"}, {"checked", true}, {"geometry", QRect(10, 20, 381, 17)},
            {"statusTip", "Turns on or off serial port response. Disable to speed up network control methods."}});
}

void tst_form_more_pages::frontPanelPage()
{
    checkControlRow(*built);
}

// --- Groups/Network ----------------------------------------------------------

void tst_form_more_pages::networkPage_data()
{
    controlColumns();
    const QString mask = "900.900.900.900;_";

    single("tabNetwork", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "horizontalLayout_3"}});
    single("groupBox_12", "QGroupBox", "tabNetwork", {{"title", "Groups"}, {"layout", "horizontalLayout_2"}});
    single("labelGroupName", "QLabel", "groupBox_12", headLabel("Group Name/Active"));
    single("listViewGroup", "QListView", "groupBox_12",
           {{"statusTip", "Edit group names by double-clicking; also specify active group to edit by single-click."}});
    single("labelGroupZone", "QLabel", "groupBox_12", headLabel("Zone to Add or Remove"));
    single("listViewGroupZone", "QListView", "groupBox_12",
           {{"statusTip", "Select a zone to add or remove from group membership with single-click."}});
    single("pushButtonGroupZoneAdd", "QPushButton", "groupBox_12",
           {{"text", "Add Zone to Group"}, {"statusTip", "Click to add a zone to the group membership."}});
    single("pushButtonGroupZoneRemove", "QPushButton", "groupBox_12",
           {{"text", "Remove Zone\nfrom Group"}, {"statusTip", "Click to remove a zone from group membership."}});
    // The box is disabled as a whole, which keeps the user from changing the member boxes, while
    // each member is enabled in its own right. Both facts are checked, because only the state of
    // the box should decide.
    single("groupBoxGroupMember", "QGroupBox", "groupBox_12",
           {{"title", "Member Outputs"}, {"layout", "verticalLayout_10"}, {"enabled", false},
            {"statusTip", "Displays the group membership at the output level."}});
    family("checkBoxGroupOutput%1", range(1, 16), "QCheckBox", "groupBoxGroupMember",
           {{"text", "Output %1"}, {"checked", false}, {"enabled", true}});

    single("groupBox_11", "QGroupBox", "tabNetwork", {{"title", "Network"}, {"layout", "verticalLayout_14"}});
    single("groupBox_10", "QGroupBox", "groupBox_11",
           {{"title", "Internet Protocol (IP) Settings"}, {"layout", "verticalLayout_13"}});
    single("checkBoxNetworkDHCP", "QCheckBox", "groupBox_10",
           {{"text", "Use DHCP"}, {"checked", true},
            {"statusTip", "Enables DHCP (Dynamic Host Configuration Protocol) to automatically get IP address "
                          "settings."}});
    // Disabled to go with the checked DHCP box above: the static fields have no use while the
    // addresses come from DHCP.
    single("groupBoxNetwork", "QGroupBox", "groupBox_10",
           {{"title", "Static Settings"}, {"layout", "formLayout"}, {"enabled", false},
            {"statusTip", "Specifiy static IP address settings if not using DHCP."}});
    single("labelNetworkIP", "QLabel", "groupBoxNetwork", plainLabel("IP Address"));
    single("lineEditNetworkIP", "QLineEdit", "groupBoxNetwork",
           {{"inputMask", mask}, {"text", "192.168.0.13"}, {"clearButtonEnabled", true}});
    single("labelNetworkMask", "QLabel", "groupBoxNetwork", plainLabel("Network Mask"));
    single("lineEditNetworkMask", "QLineEdit", "groupBoxNetwork",
           {{"inputMask", mask}, {"text", "255.255.255.0"}, {"clearButtonEnabled", true}});
    single("labelNetworkGateway", "QLabel", "groupBoxNetwork", plainLabel("Gateway"));
    single("lineEditNetworkGateway", "QLineEdit", "groupBoxNetwork",
           {{"inputMask", mask}, {"text", "192.168.0.3"}, {"clearButtonEnabled", true}});
    single("pushButtonNetworkCommit", "QPushButton", "groupBox_10",
           {{"text", "Commit Changes"},
            {"statusTip", "Commits DHCP and IP address changes to the unit. This may cause disconnection of telnet "
                          "connections."}});
    single("groupBox_9", "QGroupBox", "groupBox_11", {{"title", "Device Discovery"}, {"layout", "verticalLayout_11"}});
    single("checkBoxNetworkSDDP", "QCheckBox", "groupBox_9",
           {{"text", "Use Simple Device Discovery\n Protocol (SDDP)"}, {"checked", true},
            {"statusTip", "Enables SDDP. This allows home-automation controllers to automatically discover units."}});
}

void tst_form_more_pages::networkPage()
{
    checkControlRow(*built);
}

// --- DSP ---------------------------------------------------------------------

void tst_form_more_pages::dspPage_data()
{
    controlColumns();
    const QList<int> bands = range(1, 7);
    // The slider works in thousandths of log10 of the frequency. Its ends match the spin box
    // below: 1000 * log10 30 = 1477 and 1000 * log10 20000 = 4301. A single step of 10 thus
    // multiplies the frequency by about 1.023 wherever the handle stands.
    const QVariantMap freqSlider{{"minimum", 1477}, {"maximum", 4301}, {"singleStep", 10}, {"pageStep", 50},
                                 {"tracking", false}, {"orientation", int(Qt::Horizontal)},
                                 {"tickPosition", int(QSlider::NoTicks)}, {"tickInterval", 0}};
    const QVariantMap freqSpin{{"minimum", 30}, {"maximum", 20000}, {"singleStep", 100}};

    single("tabDSP", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "gridLayout_3"}});
    single("labelDSPOutput", "QLabel", "tabDSP",
           merged(headLabel("Output Selection"), {{"maximumSize", QSize(101, unbounded)}}));
    // Minimum and maximum height are both 281, so the height is fixed, while the width may be
    // anything up to 101.
    single("listViewDSPOutput", "QListView", "tabDSP",
           {{"statusTip", "Specifies the active output to display/edit in the filter settings window."},
            {"sizePolicy", sizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
            {"minimumSize", QSize(0, 281)}, {"maximumSize", QSize(101, 281)}});
    single("pushButtonDSPReset", "QPushButton", "tabDSP",
           {{"text", "Reset Selected\n Output to\n Defaults"},
            {"sizePolicy", sizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
            {"maximumSize", QSize(101, unbounded)}});
    // The box starts disabled, but the "enabled" entries of the bands inside are about the
    // controls themselves, so bands 1 to 4 are still listed as enabled.
    single("groupBoxFilters", "QGroupBox", "tabDSP",
           {{"title", "Digital Filter Settings"}, {"layout", "gridLayout_2"}, {"enabled", false},
            {"statusTip", "Specifies the type, frequency, and level of the 7 digital filter bands per output."}});
    single("labelDSPFilterType", "QLabel", "groupBoxFilters", headLabel("Type"));
    single("labelDSPFilterFrequency", "QLabel", "groupBoxFilters", headLabel("Frequency (Hz)"));
    single("labelDSPFilterLevel", "QLabel", "groupBoxFilters", headLabel("Gain (dB)"));
    family("labelDSPFilter_%1", bands, "QLabel", "groupBoxFilters", plainLabel("Filter %1"));
    family("comboBoxDSPFilterType_%1", bands, "QComboBox", "groupBoxFilters", {{"statusTip", ""}, {"enabled", true}});

    // The default bands: 200 Hz (slider 1000 * log10 200 = 2301) for bands
    // 1 and 3, 3000 Hz (3477) for 2 and 4, bypassed 1000 Hz (3000) for 5 to 7.
    family("horizontalSliderDSPFreq_%1", {1, 3}, "QSlider", "groupBoxFilters",
           merged(freqSlider, {{"value", 2301}, {"enabled", true}}));
    family("horizontalSliderDSPFreq_%1", {2, 4}, "QSlider", "groupBoxFilters",
           merged(freqSlider, {{"value", 3477}, {"sliderPosition", 3477}, {"enabled", true}}));
    family("horizontalSliderDSPFreq_%1", {5, 6, 7}, "QSlider", "groupBoxFilters",
           merged(freqSlider, {{"value", 3000}, {"enabled", false}}));
    // The spin boxes hold the frequency in Hz and the sliders its logarithm, so a default has to
    // be changed in both rows: 200 here goes with 2301 there.
    family("spinBoxDSPFilterFreq_%1", {1, 3}, "QSpinBox", "groupBoxFilters",
           merged(freqSpin, {{"value", 200}, {"enabled", true}}));
    family("spinBoxDSPFilterFreq_%1", {2, 4}, "QSpinBox", "groupBoxFilters",
           merged(freqSpin, {{"value", 3000}, {"enabled", true}}));
    family("spinBoxDSPFilterFreq_%1", {5, 6, 7}, "QSpinBox", "groupBoxFilters",
           merged(freqSpin, {{"value", 1000}, {"enabled", false}}));

    const QVariantMap levelSlider{{"minimum", -15}, {"maximum", 15}, {"singleStep", 1}, {"pageStep", 5},
                                  {"value", 0}, {"tracking", false}, {"orientation", int(Qt::Horizontal)},
                                  {"tickPosition", int(QSlider::TicksBelow)}, {"tickInterval", 5}};
    const QVariantMap levelSpin{{"minimum", -15}, {"maximum", 15}, {"singleStep", 1}, {"value", 0}};
    // The split at band 4 follows the frequency controls: bands 5 to 7 are bypassed, so their gain
    // controls start disabled as well.
    family("horizontalSliderDSPLevel_%1", range(1, 4), "QSlider", "groupBoxFilters",
           merged(levelSlider, {{"enabled", true}}));
    family("horizontalSliderDSPLevel_%1", range(5, 7), "QSlider", "groupBoxFilters",
           merged(levelSlider, {{"enabled", false}}));
    family("spinBoxDSPLevel_%1", range(1, 4), "QSpinBox", "groupBoxFilters", merged(levelSpin, {{"enabled", true}}));
    family("spinBoxDSPLevel_%1", range(5, 7), "QSpinBox", "groupBoxFilters", merged(levelSpin, {{"enabled", false}}));

    single("graphicsView", "QGraphicsView", "tabDSP",
           {{"horizontalScrollBarPolicy", int(Qt::ScrollBarAlwaysOff)},
            {"verticalScrollBarPolicy", int(Qt::ScrollBarAlwaysOff)}});
}

void tst_form_more_pages::dspPage()
{
    checkControlRow(*built);
}

// --- Zone Control ------------------------------------------------------------

void tst_form_more_pages::zoneControlPage_data()
{
    controlColumns();
    // Shared by bass and treble. The ticks come at every step, not at every fifth one as on the
    // volume slider.
    const QVariantMap toneSlider{{"minimum", -15}, {"maximum", 15}, {"singleStep", 1}, {"pageStep", 5},
                                 {"value", 0}, {"tracking", false}, {"orientation", int(Qt::Vertical)},
                                 {"tickPosition", int(QSlider::TicksRight)}, {"tickInterval", 1}};
    // The box is both a row of its own and the container of all the rows after it, so its name is
    // kept in one place.
    const QString box = "groupBoxControlZone";

    single("tabControl", "QWidget", "qt_tabwidget_stackedwidget", {{"layout", "gridLayout_4"}});
    single(box, "QGroupBox", "tabControl", {{"title", "Zone Control"}, {"layout", "horizontalLayout"}});
    single("labelControlActiveZone", "QLabel", box, headLabel("Active Zone"));
    single("listViewControlZone", "QListView", box,
           {{"statusTip", "Select the zone to control here with a single-click."}});
    single("labelControlSource", "QLabel", box, headLabel("Source"));
    single("listViewControlSource", "QListView", box,
           {{"statusTip", "Specifies the source input to connect to the zone."}});
    // Separators are plain QFrame objects, so just their shape and shadow tell them from other
    // frames.
    for (const char *line : {"line_12", "line_13", "line_14"})
        single(line, "QFrame", box,
               {{"frameShape", int(QFrame::VLine)}, {"frameShadow", int(QFrame::Sunken)}});
    single("labelControlZoneVol", "QLabel", box, headLabel("Volume (dB)"));
    single("verticalSliderControlVol", "QSlider", box,
           {{"statusTip", "Sets the volume level of the output zone."}, {"minimum", -80}, {"maximum", 0},
            {"singleStep", 1}, {"pageStep", 5}, {"value", -40}, {"tracking", false},
            {"orientation", int(Qt::Vertical)}, {"tickPosition", int(QSlider::TicksRight)}, {"tickInterval", 5}});
    // The label repeats the slider's start value as text, -40 here and 0 for both tone sliders.
    // controlLabelsShowSliderValues() checks how the text changes afterwards.
    single("labelControlVol", "QLabel", box, headLabel("-40"));
    single("labelControlZoneBass", "QLabel", box, headLabel("Bass (dB)"));
    single("verticalSliderControlBass", "QSlider", box,
           merged(toneSlider, {{"statusTip", "Sets the bass tone control of the output zone."}}));
    single("labelControlBass", "QLabel", box, headLabel("0"));
    single("labelControlZoneTreb", "QLabel", box, headLabel("Treble (dB)"));
    single("verticalSliderControlTreble", "QSlider", box,
           merged(toneSlider, {{"statusTip", "Sets the treble tone control of the output zone."}}));
    single("labelControlTreble", "QLabel", box, headLabel("0"));
    single("checkBoxControlMute", "QCheckBox", box,
           {{"text", "Mute"}, {"checked", true}, {"statusTip", "Mutes or unmutes the output zone."}});
    single("checkBoxControlLoudness", "QCheckBox", box,
           {{"text", "Loudness"}, {"checked", false}, {"statusTip", "Toggles loudness on the output zone."}});
}

void tst_form_more_pages::zoneControlPage()
{
    checkControlRow(*built);
}

// --- families, order, buddies, views -----------------------------------------

void tst_form_more_pages::familyMembers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<int>>("indices");

    const QList<int> outputs = range(1, 16);
    for (const char *prefix : {"labelSceneOutput_", "checkBoxSceneBypass_", "comboBoxSceneInput_",
                               "horizontalSliderSceneVol_", "spinBoxSceneVol_", "checkBoxSceneMute_",
                               "checkBoxScenePower_", "labelOverrideOutput_", "checkBoxOverrideBypass_",
                               "horizontalSliderOverrideVol_", "spinBoxOverrideVol_", "checkBoxGroupOutput"})
        QTest::newRow(prefix) << prefix << outputs;
    QTest::newRow("comboBoxOverrideInput_") << "comboBoxOverrideInput_" << range(1, 10);
    QTest::newRow("comboBoxOverridePriority_") << "comboBoxOverridePriority_" << range(1, 14);
    // One family in two boxes: 1 to 10 sit in groupBox_6 and 11 to 14 in groupBox_7. The numbers
    // come out in order because the first box comes before the second on the page.
    QTest::newRow("labelOverrideAudio_") << "labelOverrideAudio_" << range(1, 14);
    for (const char *prefix : {"labelFPCC_", "comboBoxFPCCMode_", "comboBoxFPCCType_", "comboBoxFPCCAo_",
                               "comboBoxFPCCSceneClose_", "comboBoxFPCCSceneRelease_"})
        QTest::newRow(prefix) << prefix << QList<int>{1, 2};
    for (const char *prefix : {"labelDSPFilter_", "comboBoxDSPFilterType_", "horizontalSliderDSPFreq_",
                               "spinBoxDSPFilterFreq_", "horizontalSliderDSPLevel_", "spinBoxDSPLevel_"})
        QTest::newRow(prefix) << prefix << range(1, 7);
}

// The page tables look up the names they expect and would not notice an extra member. This test
// goes the other way, collecting whatever has the prefix and a number, so a missing, additional,
// doubled or misplaced member makes the lists differ.
void tst_form_more_pages::familyMembers()
{
    QFETCH(QString, prefix);
    QFETCH(QList<int>, indices);

    window_fixture &f = *built;
    // The anchors keep longer names out: "labelFPCC_" must be followed by digits up to the end, so
    // labelFPCC_2 yields 2 and labelFPCCSceneClose_1 does not match. escape() makes the prefix
    // count as plain text.
    const QRegularExpression pattern("^" + QRegularExpression::escape(prefix) + "([0-9]+)$");
    QList<int> found;
    for (QWidget *w : f.window().findChildren<QWidget *>(pattern))
        found << pattern.match(w->objectName()).captured(1).toInt();
    QCOMPARE(found, indices);
}

// Each row gives a starting widget, a pattern for the names and the names expected in order. An
// empty root means the whole window, and an empty pattern matches all names. Rows with an empty
// pattern look at direct children only, otherwise the inner parts of compound widgets would turn
// up in the list.
void tst_form_more_pages::creationOrder_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("directOnly");
    QTest::addColumn<QStringList>("expected");

    const QList<int> outputs = range(1, 16);
    const QList<int> bands = range(1, 7);

    // Code that walks the window with findChildren() meets the boxes row by row: bypass, mute and
    // power of output 1, then those of output 2.
    QTest::newRow("scene check boxes, as send-all meets them")
        << "" << "checkBoxScene" << false
        << rows({"checkBoxSceneBypass_%1", "checkBoxSceneMute_%1", "checkBoxScenePower_%1"}, outputs);
    QTest::newRow("scene membership table")
        << "groupBox_2" << "" << true
        << QStringList{"labelSceneMute_2", "labelSceneInput", "labelSceneVol", "labelSceneMute", "labelScenePower"}
               + rows({"labelSceneOutput_%1", "checkBoxSceneBypass_%1", "comboBoxSceneInput_%1",
                       "horizontalSliderSceneVol_%1", "spinBoxSceneVol_%1", "checkBoxSceneMute_%1",
                       "checkBoxScenePower_%1"},
                      outputs);
    QTest::newRow("scenes page")
        << "tabScenes" << "" << true << QStringList{"labelSceneName", "listViewScene", "groupBox_2"};

    // Names 11 to 14 have no source box, so after ten pairs the list ends with four priority boxes
    // alone.
    QTest::newRow("override combos, audio before flexport")
        << "" << "^comboBoxOverride" << false
        << rows({"comboBoxOverrideInput_%1", "comboBoxOverridePriority_%1"}, range(1, 10))
               + names("comboBoxOverridePriority_%1", range(11, 14));
    // The pattern is not anchored, so it matches names with "Override" anywhere in them, labels
    // and controls alike.
    QTest::newRow("override output rows")
        << "groupBox" << "Override" << true
        << QStringList{"labelOverrideBypass", "labelOverrideVol"}
               + rows({"labelOverrideOutput_%1", "checkBoxOverrideBypass_%1", "horizontalSliderOverrideVol_%1",
                       "spinBoxOverrideVol_%1"},
                      outputs);
    QTest::newRow("overrides page")
        << "tabOverrides" << "" << true
        << QStringList{"groupBox_6", "labelSceneName_3", "listViewOverride", "groupBox", "groupBox_7"};

    QTest::newRow("front panel page, contact closures first")
        << "tabFrontPanel" << "" << true
        << QStringList{"groupBoxFrontPanelContactClosure", "groupBox_3", "groupBox_8", "groupBoxSerial"};
    // Searches below the page's boxes too. The trigger box comes last because groupBox_8, which
    // holds it, follows the contact closure box.
    QTest::newRow("front panel combos")
        << "tabFrontPanel" << "^comboBox" << false
        << rows({"comboBoxFPCCMode_%1", "comboBoxFPCCType_%1", "comboBoxFPCCAo_%1", "comboBoxFPCCSceneClose_%1",
                 "comboBoxFPCCSceneRelease_%1"},
                {1, 2})
               + QStringList{"comboBoxFrontPanelTrigger"};
    QTest::newRow("contact closure table")
        << "groupBoxFrontPanelContactClosure" << "" << true
        << QStringList{"labelFrontPanelTrigger_2", "labelFrontPanelTrigger_3", "labelFPCCAudioOverride",
                       "labelFPCCSceneClose_1", "labelFPCCSceneRelease_1"}
               + rows({"labelFPCC_%1", "comboBoxFPCCMode_%1", "comboBoxFPCCType_%1", "comboBoxFPCCAo_%1",
                       "comboBoxFPCCSceneClose_%1", "comboBoxFPCCSceneRelease_%1"},
                      {1, 2});
    QTest::newRow("front panel controls")
        << "groupBox_3" << "" << true
        << QStringList{"labelFrontPanelBrightness", "horizontalSliderFrontPanelBrightness",
                       "labelFrontPanelBrightnessPercent", "labelFrontPanelSleep", "horizontalSliderFrontPanelSleep",
                       "labelFrontPanelSleepTime", "checkBoxFrontPanelIR", "checkBoxFrontPanelLock"};

    QTest::newRow("group member outputs")
        << "" << "checkBoxGroupOutput" << false << names("checkBoxGroupOutput%1", outputs);
    QTest::newRow("groups")
        << "groupBox_12" << "" << true
        << QStringList{"labelGroupName", "listViewGroup", "labelGroupZone", "listViewGroupZone",
                       "pushButtonGroupZoneAdd", "pushButtonGroupZoneRemove", "groupBoxGroupMember"};
    // A parent is met before its children, so groupBoxNetwork stands ahead of its three line edits
    // and the commit button follows them. The pattern leaves out the labels and the numbered
    // boxes.
    QTest::newRow("network settings")
        << "groupBox_11" << "^(checkBox|groupBox|lineEdit|pushButton)Network" << false
        << QStringList{"checkBoxNetworkDHCP", "groupBoxNetwork", "lineEditNetworkIP", "lineEditNetworkMask",
                       "lineEditNetworkGateway", "pushButtonNetworkCommit", "checkBoxNetworkSDDP"};
    QTest::newRow("network page") << "tabNetwork" << "" << true << QStringList{"groupBox_12", "groupBox_11"};

    QTest::newRow("dsp page")
        << "tabDSP" << "" << true
        << QStringList{"labelDSPOutput", "listViewDSPOutput", "pushButtonDSPReset", "groupBoxFilters", "graphicsView"};
    QTest::newRow("dsp bands")
        << "groupBoxFilters" << "" << true
        << QStringList{"labelDSPFilterType", "labelDSPFilterFrequency", "labelDSPFilterLevel"}
               + rows({"labelDSPFilter_%1", "comboBoxDSPFilterType_%1", "horizontalSliderDSPFreq_%1",
                       "spinBoxDSPFilterFreq_%1", "horizontalSliderDSPLevel_%1", "spinBoxDSPLevel_%1"},
                      bands);

    QTest::newRow("zone control")
        << "groupBoxControlZone" << "" << true
        << QStringList{"labelControlActiveZone", "listViewControlZone", "labelControlSource", "listViewControlSource",
                       "line_12", "labelControlZoneVol", "verticalSliderControlVol", "labelControlVol", "line_13",
                       "labelControlZoneBass", "verticalSliderControlBass", "labelControlBass",
                       "labelControlZoneTreb", "verticalSliderControlTreble", "labelControlTreble", "line_14",
                       "checkBoxControlMute", "checkBoxControlLoudness"};
}

// Relies on findChildren() returning children in the order in which they were added to their
// parent, with the descendants of a child directly after it. Rearranging the code that creates the
// controls can fail this test even when the layout on screen stays the same.
void tst_form_more_pages::creationOrder()
{
    QFETCH(QString, root);
    QFETCH(QString, pattern);
    QFETCH(bool, directOnly);
    QFETCH(QStringList, expected);

    window_fixture &f = *built;
    // The cast gives both branches of the conditional the common type QObject *. A root that is
    // not found is caught by the check below, before it is used.
    QObject *from = root.isEmpty() ? static_cast<QObject *>(&f.window()) : f.control<QWidget>(root);
    QVERIFY(from);
    const auto options = directOnly ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively;
    QStringList found;
    for (QWidget *w : from->findChildren<QWidget *>(QRegularExpression(pattern), options))
        found << w->objectName();
    QCOMPARE(found, expected);
}

void tst_form_more_pages::buddies_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("buddy");
    // Each slider has two labels, the caption and the value text, and both have to point at it.
    QTest::newRow("brightness") << "labelFrontPanelBrightness" << "horizontalSliderFrontPanelBrightness";
    QTest::newRow("brightness value") << "labelFrontPanelBrightnessPercent" << "horizontalSliderFrontPanelBrightness";
    QTest::newRow("sleep") << "labelFrontPanelSleep" << "horizontalSliderFrontPanelSleep";
    QTest::newRow("sleep value") << "labelFrontPanelSleepTime" << "horizontalSliderFrontPanelSleep";
}

void tst_form_more_pages::buddies()
{
    QFETCH(QString, label);
    QFETCH(QString, buddy);

    window_fixture &f = *built;
    auto *l = f.control<QLabel>(label);
    QVERIFY(l);
    // Needed before the comparison: if the label had no buddy and the named slider were missing as
    // well, two null pointers would compare equal.
    QVERIFY(l->buddy());
    QCOMPARE(l->buddy(), f.control<QWidget>(buddy));
}

void tst_form_more_pages::listViewEditTriggers_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("triggers");

    // The names of scenes and groups can be edited in place, by double-click or the edit key. The
    // five other lists only serve to choose an entry, so nothing may open an editor there.
    const int editable = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;
    QTest::newRow("listViewScene") << "listViewScene" << editable;
    QTest::newRow("listViewGroup") << "listViewGroup" << editable;
    for (const char *view : {"listViewOverride", "listViewGroupZone", "listViewDSPOutput", "listViewControlZone",
                             "listViewControlSource"})
        QTest::newRow(view) << view << int(QAbstractItemView::NoEditTriggers);
}

void tst_form_more_pages::listViewEditTriggers()
{
    QFETCH(QString, view);
    QFETCH(int, triggers);

    window_fixture &f = *built;
    auto *list = f.control<QListView>(view);
    QVERIFY(list);
    QCOMPARE(int(list->editTriggers()), triggers);
}

// Makes a window of its own because it resizes the view, sets its scene rectangle and shows the
// window, which the shared one must not go through.
void tst_form_more_pages::graphicsViewIsBlackWithoutScrollBars()
{
    window_fixture f;
    auto *view = f.control<QGraphicsView>("graphicsView");
    QVERIFY(view);
    // Both checks are needed: a QBrush that was never set is also black but has the style NoBrush
    // and paints nothing.
    QCOMPARE(view->backgroundBrush().style(), Qt::SolidPattern);
    QCOMPARE(view->backgroundBrush().color(), QColor(0, 0, 0, 255));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    view->resize(120, 80);
    // A scene of 4000 by 3000 is far larger than the view, so bars shown on demand would appear;
    // only the policy keeps them away.
    view->setSceneRect(0, 0, 4000, 3000);
    f.window().show();
    // The page of the view has to be current and the window exposed. On a hidden page isVisible()
    // is false for any scroll bar, and the two checks below would prove nothing.
    f.control<QTabWidget>("tabWidget")->setCurrentIndex(7);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
}

void tst_form_more_pages::addressFieldsTakeDigitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("ip") << "lineEditNetworkIP";
    QTest::newRow("mask") << "lineEditNetworkMask";
    QTest::newRow("gateway") << "lineEditNetworkGateway";
}

void tst_form_more_pages::addressFieldsTakeDigitsOnly()
{
    QFETCH(QString, field);

    window_fixture f;
    auto *edit = f.control<QLineEdit>(field);
    QVERIFY(edit);
    // The static settings start disabled, and a disabled line edit does not accept typed keys.
    f.control<QGroupBox>("groupBoxNetwork")->setEnabled(true);
    edit->clear();
    // Clearing removes the digits but not the mask: four parts of three empty places stay, with
    // the dots between them.
    QCOMPARE(edit->displayText(), QStringLiteral("___.___.___.___"));
    // The mask refuses x, puts 7 in the first place and refuses y. Only the 7 is left, and the
    // letters have not moved the position of anything.
    QTest::keyClicks(edit, "x7y");
    QCOMPARE(edit->displayText(), QStringLiteral("7__.___.___.___"));
}

// --- Zone Control value labels -----------------------------------------------

void tst_form_more_pages::controlLabelsShowSliderValues_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // Besides plain values the rows cover values outside the range, which QSlider clamps: -100
    // becomes -80 and 6 becomes 0 for the volume, -20 becomes -15 and 99 becomes 15 for the tone
    // sliders. The label has to show the clamped value, not the one asked for.
    QTest::newRow("volume") << "verticalSliderControlVol" << "labelControlVol" << "-40" << -25 << "-25";
    QTest::newRow("volume below range") << "verticalSliderControlVol" << "labelControlVol" << "-40" << -100 << "-80";
    QTest::newRow("volume above range") << "verticalSliderControlVol" << "labelControlVol" << "-40" << 6 << "0";
    QTest::newRow("bass") << "verticalSliderControlBass" << "labelControlBass" << "0" << 7 << "7";
    QTest::newRow("bass below range") << "verticalSliderControlBass" << "labelControlBass" << "0" << -20 << "-15";
    QTest::newRow("treble") << "verticalSliderControlTreble" << "labelControlTreble" << "0" << -3 << "-3";
    QTest::newRow("treble above range") << "verticalSliderControlTreble" << "labelControlTreble" << "0" << 99 << "15";
}

void tst_form_more_pages::controlLabelsShowSliderValues()
{
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(QString, startText);
    QFETCH(int, value);
    QFETCH(QString, shown);

    window_fixture f;
    auto *s = f.control<QSlider>(slider);
    auto *l = f.control<QLabel>(label);
    QVERIFY(s && l);
    // The text has to be right before the slider first moves, since no signal has set it yet in
    // this test.
    QCOMPARE(l->text(), startText);

    // Setting the value from code also reaches the label at once; tracking matters just while the
    // slider is held down.
    s->setValue(value);
    QCOMPARE(l->text(), shown);

    // A slider set with its signals blocked leaves its label alone.
    s->blockSignals(true);
    // One below the maximum is -1 for the volume and 14 for the tone sliders, which differs from
    // the text expected in each row. A label that did follow would therefore be noticed.
    // Unblocking does not deliver the signal later, so the old text stays.
    s->setValue(s->maximum() - 1);
    s->blockSignals(false);
    QCOMPARE(l->text(), shown);
}

void tst_form_more_pages::controlLabelsWaitForRelease_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("position");
    // The positions lie inside the range and differ from the start values, -40 for the volume and
    // 0 for the others; with equal values the test could not see a change.
    QTest::newRow("volume") << "verticalSliderControlVol" << "labelControlVol" << -25;
    QTest::newRow("bass") << "verticalSliderControlBass" << "labelControlBass" << 4;
    QTest::newRow("treble") << "verticalSliderControlTreble" << "labelControlTreble" << -9;
}

void tst_form_more_pages::controlLabelsWaitForRelease()
{
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(int, position);

    window_fixture f;
    auto *s = f.control<QSlider>(slider);
    auto *l = f.control<QLabel>(label);
    QVERIFY(s && l);
    const int start = s->value();
    const QString startText = l->text();

    // Stands for a drag: while the slider is held down and tracking is off, only the position of
    // the handle moves, and value and label keep their start state.
    s->setSliderDown(true);
    s->setSliderPosition(position);
    QCOMPARE(s->value(), start);
    QCOMPARE(l->text(), startText);

    // Letting go turns the position into the value, which sends valueChanged and so brings the
    // label up to date.
    s->setSliderDown(false);
    QCOMPARE(s->value(), position);
    QCOMPARE(l->text(), QString::number(position));
}

// --- the form on its own -----------------------------------------------------

void tst_form_more_pages::formFillsNoListAndNoOpenCombo()
{
    // Uses the bare form because entries found in a complete window could have come from the
    // window's code and not from the form.
    bare_form form;
    // 53 boxes whose entries are not fixed by the form. The mode, type and trigger boxes are left
    // out on purpose, since the form does fill those.
    QStringList openCombos = names("comboBoxSceneInput_%1", range(1, 16))
                             + names("comboBoxOverrideInput_%1", range(1, 10))
                             + names("comboBoxOverridePriority_%1", range(1, 14))
                             + names("comboBoxFPCCAo_%1", {1, 2}) + names("comboBoxFPCCSceneClose_%1", {1, 2})
                             + names("comboBoxFPCCSceneRelease_%1", {1, 2})
                             + names("comboBoxDSPFilterType_%1", range(1, 7));
    for (const QString &name : openCombos) {
        auto *combo = form.control<QComboBox>(name);
        QVERIFY2(combo, qPrintable(name));
        QVERIFY2(combo->count() == 0, qPrintable(name + " has items"));
    }
    for (const char *name : {"listViewScene", "listViewOverride", "listViewGroup", "listViewGroupZone",
                             "listViewDSPOutput", "listViewControlZone", "listViewControlSource"}) {
        auto *list = form.control<QListView>(name);
        QVERIFY2(list, name);
        // A view has no model until one is set, so null shows that the form left that to others.
        QVERIFY2(!list->model(), name);
    }
}

// The first item added to a combo box becomes current and sends currentIndexChanged. If the slots
// were connected before the boxes are filled, those signals would reach the window in the middle
// of buildMainForm() and show up in calls.
void tst_form_more_pages::formCallsNoByNameSlotWhileBuilding()
{
    bare_form form;
    QCOMPARE(form.window.calls, QStringList());
    // Three samples to show that the silence was not bought with empty boxes: the items are there
    // and the first one is current.
    QCOMPARE(form.ui.comboBoxFPCCMode_1->currentText(), QStringLiteral("Momentary"));
    QCOMPARE(form.ui.comboBoxFPCCType_2->currentText(), QStringLiteral("Audio Override"));
    QCOMPARE(form.ui.comboBoxFrontPanelTrigger->currentText(), QStringLiteral("Audio Sense"));
}

void tst_form_more_pages::byNameSlotsAreConnected_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("call");

    // These boxes already have their two items and stand at 0, so choosing index 1 is a change and
    // is logged as (1). Setting 0 again would send nothing.
    for (const char *combo : {"comboBoxFPCCMode_1", "comboBoxFPCCMode_2", "comboBoxFPCCType_1", "comboBoxFPCCType_2",
                              "comboBoxFrontPanelTrigger"})
        QTest::newRow(combo) << combo << QStringLiteral("%1(1)").arg(combo);
    // These start empty: their first item becomes current.
    for (const char *combo : {"comboBoxFPCCAo_1", "comboBoxFPCCAo_2", "comboBoxFPCCSceneClose_1",
                              "comboBoxFPCCSceneClose_2", "comboBoxFPCCSceneRelease_1", "comboBoxFPCCSceneRelease_2"})
        QTest::newRow(combo) << combo << QStringLiteral("%1(0)").arg(combo);
    for (const char *button : {"pushButtonDSPReset", "pushButtonNetworkCommit", "pushButtonGroupZoneAdd",
                               "pushButtonGroupZoneRemove"})
        QTest::newRow(button) << button << QStringLiteral("%1()").arg(button);
}

// Makes one change to the named control and expects exactly one entry in the log. No entry means
// the slot was not connected, and two would mean it was connected twice. Each row has a new form,
// so earlier calls cannot mix in.
void tst_form_more_pages::byNameSlotsAreConnected()
{
    QFETCH(QString, object);
    QFETCH(QString, call);

    bare_form form;
    // The lookup by type decides the branch: a name that belongs to a button gives null here and
    // goes on to the else part.
    if (auto *combo = form.control<QComboBox>(object)) {
        // An empty box stands at index -1, so its first item changes the index to 0 and triggers
        // the signal without a call to setCurrentIndex().
        if (combo->count() == 0)
            combo->addItem(QStringLiteral("first"));
        else
            combo->setCurrentIndex(1);
    } else {
        auto *button = form.control<QPushButton>(object);
        QVERIFY(button);
        // click() does nothing on a disabled button, so this also needs the button to start
        // enabled, as well as its parents.
        button->click();
    }
    QCOMPARE(form.window.calls, QStringList{call});
}

// Creates main() with the application object and runs the slots. The include after it brings in
// the meta-object code for the two Q_OBJECT classes, which is needed at this place because they
// are defined in this source and not in a header.
QTEST_MAIN(tst_form_more_pages)
#include "tst_form_more_pages.moc"
