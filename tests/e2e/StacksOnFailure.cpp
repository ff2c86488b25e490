// When an end-to-end case fails, the last lines of each orvane process's own log and the stacks of its
// threads go to the case's output, so a failure seen once (in CI, on a loaded machine) shows what the
// application last did and where it was waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProcessEntry {
    pid_t pid = 0;
    pid_t parent = 0;
    std::string command;
};

// /proc/<pid>/stat: "pid (comm) state ppid ..."; comm may hold spaces and parentheses.
std::vector<ProcessEntry> processTable() {
    std::vector<ProcessEntry> table;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        ProcessEntry process;
        rest >> state >> process.parent;
        process.pid = static_cast<pid_t>(std::stol(name));
        process.command = stat.substr(open + 1, close - open - 1);
        table.push_back(process);
    }
    return table;
}

bool descendsFrom(const std::vector<ProcessEntry>& table, pid_t pid, pid_t ancestor) {
    for (int depth = 0; depth < 16 && pid > 1; ++depth) {
        if (pid == ancestor) return true;
        pid_t parent = 0;
        for (const auto& process : table)
            if (process.pid == pid) parent = process.parent;
        pid = parent;
    }
    return false;
}

// The log lives under the process's own XDG_STATE_HOME, which each case points at a folder of its own.
void printLogTail(pid_t pid, std::size_t count = 60) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    std::string state;
    for (std::string variable; std::getline(in, variable, '\0');)
        if (variable.rfind("XDG_STATE_HOME=", 0) == 0) state = variable.substr(15);
    if (state.empty()) return;
    std::ifstream log(fs::path(state) / "Orvane" / "Orvane.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    std::fprintf(stderr, "---- last lines of the log of orvane %d ----\n", static_cast<int>(pid));
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "%s\n", lines[i].c_str());
}

void printStacks(pid_t pid) {
    // gdb only reads: it attaches, prints every thread's stack and detaches. A minute bounds a
    // process that cannot be attached.
    const std::string command = "timeout 60 gdb -p " + std::to_string(pid) +
                                " -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 30' 2>&1";
    std::fprintf(stderr, "---- stacks of orvane %d ----\n", static_cast<int>(pid));
    if (FILE* gdb = ::popen(command.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, gdb)) std::fputs(line, stderr);
        ::pclose(gdb);
    }
    std::fprintf(stderr, "---- end of stacks of orvane %d ----\n", static_cast<int>(pid));
}

class StacksOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { printed_ = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || printed_) return;
        printed_ = true;
        const auto table = processTable();
        for (const auto& process : table)
            // The launcher becomes orvane-app in place; one that has not yet is still "orvane".
            if ((process.command == "orvane" || process.command == "orvane-app") &&
                descendsFrom(table, process.pid, ::getpid())) {
                printLogTail(process.pid);
                printStacks(process.pid);
            }
    }
    bool printed_ = false;
};

const bool stacksOnFailureInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StacksOnFailure);
    return true;
}();

} // namespace
