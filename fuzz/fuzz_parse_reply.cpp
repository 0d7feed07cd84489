// The whole reply parser on one main window, line by line as the receive path
// hands them over: each input is split at newlines and every line applied.
// The window lives for the whole run, so what one input leaves behind is the
// state the next one meets, as on a real link.
#include <QApplication>
#include <cstdlib>

#include "app/kr40t_config.h"
#include "support/window_probe.h"

namespace {
kr40t_config *window = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Neither the application nor the window is ever destroyed. A static
    // application, destroyed at exit, leaves the toolkit's font cache behind
    // where the leak check finds it lost.
    new QApplication(*argc, *argv);
    window = new kr40t_config;
    // Applying a reply must never send: every control is written with its signals blocked.
    QObject::connect(window, &kr40t_config::sendSentData, [] { std::abort(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const window_probe probe(*window);
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &line : input.split('\n'))
        probe.parseReply(line.trimmed());
    return 0;
}
