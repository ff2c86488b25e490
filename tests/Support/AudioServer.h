#pragma once
// A PulseAudio server of the test run's own: a null sink whose sound comes back as a microphone
// ("mic", the default input), so a test can play into the one and record from the other. Qt
// Multimedia meets the first server a process talks to and keeps it, so every test of a process
// shares this one; it ends with the process.
#include "Support/ChildProcess.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orvane::testing {

// Qt 6.4's PulseAudio engine disconnects from the server in a static destructor without holding its
// main loop's lock, so a reply still on its way aborts the process after every test has passed. A
// test process that spoke to the sound server therefore leaves once the tests have been reported,
// with their result and without static destructors.
class LeaveWithoutStaticDestructors final : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        std::fflush(nullptr);
        std::_Exit(unit.Passed() ? 0 : 1);
    }
};

class AudioServer {
public:
    static AudioServer& shared() {
        static AudioServer server;
        return server;
    }

    bool ready() const { return ready_; }
    static constexpr const char* unavailable =
        "skipped: this sandbox cannot start a PulseAudio server of the test's own (pulseaudio -n with a null sink)";

    // pactl against this server; its exit status.
    int pactl(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"pactl", "--server=" + address_});
        int out = -1;
        ChildProcess child(arguments, std::nullopt, &out);
        char ignored[4096];
        while (::read(out, ignored, sizeof ignored) > 0) {}
        ::close(out);
        return child.wait();
    }

    // Plays a sound file into the sink until the returned process is ended. A null sink renders
    // at the latency its streams ask for, two seconds by default: played with that default, the
    // microphone (the sink's monitor) hears nothing for up to two seconds, far longer than any
    // real microphone keeps a recorder waiting.
    std::unique_ptr<ChildProcess> play(const std::string& file) const {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{"paplay", "--server=" + address_, "--latency-msec=20", file});
    }

private:
    AudioServer() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new LeaveWithoutStaticDestructors);
        const auto runtime = folder_ / "run";
        std::filesystem::create_directories(runtime);
        address_ = "unix:" + (runtime / "native").string();
        std::ofstream(folder_ / "default.pa")
            << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << (runtime / "native").string() << "\n"
            << "load-module module-null-sink sink_name=speaker rate=44100 channels=1\n"
            << "load-module module-remap-source source_name=mic master=speaker.monitor channels=1\n"
            << "set-default-sink speaker\nset-default-source mic\n";
        // Its state and cookie stay in the scratch folder, never in the user's home. The kernel ends
        // it when this process ends, however that happens: a daemon outliving a crashed test would
        // hold the test's output open and leave the runner waiting for it.
        daemon_ = std::make_unique<ChildProcess>(std::vector<std::string>{
            "setpriv", "--pdeathsig", "KILL", "env", "HOME=" + folder_.path().string(), "XDG_RUNTIME_DIR=" + runtime.string(),
            "XDG_CONFIG_HOME=" + (folder_ / "config").string(), "pulseaudio", "-n", "-F",
            (folder_ / "default.pa").string(), "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
            "--use-pid-file=no", "--log-target=stderr", "--log-level=error"});
        ::setenv("PULSE_SERVER", address_.c_str(), 1);
        ::setenv("PULSE_COOKIE", (folder_ / "cookie").c_str(), 1);
        for (int attempt = 0; attempt < 200 && !ready_; ++attempt) {
            ready_ = pactl({"info"}) == 0;
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }

    ScratchFolder folder_;
    std::string address_;
    std::unique_ptr<ChildProcess> daemon_;
    bool ready_ = false;
};

} // namespace orvane::testing
