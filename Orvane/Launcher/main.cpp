#include "Orvane/App/InstanceHandOff.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/Launcher/CommandLine.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

// The program started for Orvane. It links only Qt Core, so handing a link to the copy that runs
// takes milliseconds; the application itself replaces this process when no copy runs.
int main(int argc, char** argv) {
    // A copy started again after a quit must not hand its arguments to the copy that is quitting:
    // the application waits for that one to end itself.
    const bool restart = argc > 1 && std::strcmp(argv[1], orvane::Relaunch::afterQuitFlag) == 0;
    if (!restart) {
        // Help, the version and a mistyped option are answered here, with no display and whether or
        // not a copy runs: none of them is handed over as a file to open.
        const auto parsed = orvane::CommandLine::parse(argc, argv);
        if (parsed.request != orvane::CommandLine::Request::run)
            return orvane::CommandLine::answer(parsed, ORVANE_VERSION, ORVANE_BUILD);
        QStringList arguments;
        for (const auto& operand : parsed.operands) arguments << QString::fromLocal8Bit(operand.c_str());
        if (orvane::InstanceHandOff::handOff(orvane::InstanceHandOff::defaultFolder(), arguments)) return 0;
    }
    std::error_code error;
    const auto self = orvane::OrvanePrograms::running(error);
    if (error) {
        std::fprintf(stderr, "orvane: cannot tell where this program is: %s\n", error.message().c_str());
        return 127;
    }
    // The same arguments, the first one included, so the application's windows keep the class the
    // desktop knows Orvane by.
    const auto application = orvane::OrvanePrograms::application(self);
    ::execv(application.c_str(), argv);
    std::fprintf(stderr, "orvane: cannot start %s: %s\n", application.c_str(), std::strerror(errno));
    return 127;
}
