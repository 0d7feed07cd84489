/*
 * Builds handlers that each write one reply field into one control. The numbered ones take the
 * control's number from field 1 and the value from field 2; the single ones have a fixed control
 * and take the value from field 1.
 */
#include <QSpinBox>

#include "protocol/reply_handlers.h"
#include "protocol/reply_target.h"

reply_handler numberedSpinBox(const char *nameTemplate)
{
    // Only the pointer is captured: the template must outlive the handler.
    return [nameTemplate](reply_target &t, const reply_fields &f) {
        return t.writeValue<QSpinBox>(numberedName(nameTemplate, f.text(1)), f.number(2));
    };
}

reply_handler numberedCheckBox(const char *nameTemplate)
{
    return [nameTemplate](reply_target &t, const reply_fields &f) {
        return t.writeChecked(numberedName(nameTemplate, f.text(1)), f.on(2));
    };
}

reply_handler singleCheckBox(const char *name)
{
    return [name](reply_target &t, const reply_fields &f) {
        return t.writeChecked(QString::fromLatin1(name), f.on(1));
    };
}

reply_handler singleLineEdit(const char *name)
{
    return [name](reply_target &t, const reply_fields &f) {
        return t.writeText(QString::fromLatin1(name), f.text(1));
    };
}

reply_handler singleComboBox(const char *name)
{
    return [name](reply_target &t, const reply_fields &f) {
        return t.writeIndex(QString::fromLatin1(name), f.number(1));
    };
}
