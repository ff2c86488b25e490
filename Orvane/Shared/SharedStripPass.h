#pragma once
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Shared/SharedCapture.h"
#include "OrvaneCore/Shared/SharedStripKey.h"
#include "OrvaneCore/Shared/SharedStripLedger.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class SharedStripService;
class SharedStripsFeature;

// One sync pass over the shared strips, run whole on the cloud worker: the ledgers read once a
// run, the shares whose strips are gone ended, every shared strip pulled, hung, posted and tidied,
// the ledgers written. What the user sees (alerts, strips that go, the strip choices) is handed to
// the main thread, which owns it.
class SharedStripPass {
public:
    struct Context {
        SharedStripsFeature* feature = nullptr;
        std::shared_ptr<SharedStripService> service;
        std::shared_ptr<LanternStore> store;
        // The strip repository's list; may throw.
        std::function<std::vector<Strip>()> loadStrips;
        std::filesystem::path downloadFolder;
        std::filesystem::path ledgerFile;
        std::int64_t capacity = 0;
        std::function<void(const std::string&)> logError;
        // The file a capture leaves as: its own, or a copy without its location and camera details
        // when scrubbing applies; none when no clean copy could be made. On the worker.
        std::function<std::optional<std::filesystem::path>(const Lantern&)> outgoingFile;
        // On the main thread, once it gets to them.
        std::function<void(const Strip&, bool wasOwner, bool announce)> endShareLocally;
        std::function<void()> reportNoAccount;
    };

    // Bytes, decimal: a larger file is never posted.
    static constexpr std::int64_t uploadLimit = 100'000'000;

    explicit SharedStripPass(Context context) : c_(std::move(context)) {}

    // Whether a capture was hung on any strip.
    bool run(const std::vector<Strip>& strips);

    static void loadLedgers(SharedStripsFeature& feature, const std::filesystem::path& file);
    static void saveLedgers(const SharedStripsFeature& feature, const std::filesystem::path& file);
    void endStaleShares();
    bool syncSharedStrip(const Strip& strip, const SharedStripKey& key);
    // Posts one by one, each as the file it leaves as; the first failure stops and is thrown, the
    // posts before it noted in the ledger.
    void uploadSharedCaptures(const std::vector<Lantern>& lanterns, const SharedStripKey& key, SharedStripLedger& ledger,
                              const std::optional<std::string>& senderName);
    // The file's size, or -1 when it cannot be read.
    static std::int64_t sharedFileSize(const std::filesystem::path& file);

private:
    // What an error of a strip's sync leaves: the share ended here, the ledger kept with the
    // account's alert, or the ledger kept with a log line.
    void applyErrorRule(std::exception_ptr error, const Strip& strip, const SharedStripKey& key,
                        const SharedStripLedger& ledger);
    void hang(const Strip& strip, const std::vector<SharedCapture>& captures,
              const std::map<std::string, std::filesystem::path>& files, SharedStripLedger& ledger, bool& changed);

    Context c_;
};

} // namespace orvane
