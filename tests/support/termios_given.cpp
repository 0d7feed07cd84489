/*
 * Records the settings of each tcsetattr() call on a character device under its device number,
 * then forwards the call; one lock guards the record, which the other two functions clear or copy
 * out.
 */
#include "support/termios_given.h"

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace {
std::mutex recordLock;
std::map<dev_t, std::vector<termios>> &given()
{
    static std::map<dev_t, std::vector<termios>> calls;
    return calls;
}
}

// Defined in the test program, this one is called in place of the C
// library's, also from the toolkit's serial port.
extern "C" int tcsetattr(int descriptor, int when, const termios *settings) noexcept
{
    using tcsetattr_function = int (*)(int, int, const termios *);
    // RTLD_NEXT finds the definition after this one; calling tcsetattr() by name would recurse.
    static const auto system = reinterpret_cast<tcsetattr_function>(dlsym(RTLD_NEXT, "tcsetattr"));
    struct stat status{};
    if (fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode)) {
        const std::lock_guard<std::mutex> lock(recordLock);
        // Recorded before the system sees it, so a call that fails is listed too.
        given()[status.st_rdev].push_back(*settings);
    }
    return system(descriptor, when, settings);
}

void forgetTermiosGiven()
{
    const std::lock_guard<std::mutex> lock(recordLock);
    given().clear();
}

std::vector<termios> termiosGiven(dev_t device)
{
    const std::lock_guard<std::mutex> lock(recordLock);
    const auto found = given().find(device);
    return found == given().end() ? std::vector<termios>() : found->second;
}
