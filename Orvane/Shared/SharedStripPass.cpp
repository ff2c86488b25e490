/*
 * Runs one sync pass over the shared strips, with a ledger for each strip as its memory of what
 * was already exchanged. The ledgers are loaded first, then shares whose strips are stale are
 * ended, each shared strip is synced, and the ledgers are saved. For a strip, the pass pulls and
 * hangs the others' captures before it uploads its own and withdraws removed ones. All this is
 * noted on a working copy of the ledger, which goes back to the feature at the end or through
 * applyErrorRule() when a step throws.
 */
#include "Orvane/Shared/SharedStripPass.h"

#include "Orvane/Shared/SharedStripsFeature.h"
#include "OrvaneCore/Shared/SharedStripLedgerFile.h"
#include "OrvaneCore/Shared/SharedStripPlan.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "cloud/Shared/SharedStripService.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Only pictures and recordings hang from a shared strip: a peer names the kind and the file, and
// anything else (a script, a desktop entry) would run when it is opened.
bool mayHang(const SharedCapture& capture) {
    // The kind a peer claims must agree with the kind its file name gives: a capture called a
    // picture under a name of another kind, or of no known kind, is refused.
    const auto byName = lanternKindOfFile(capture.fileName);
    return capture.kind != LanternKind::file && byName && *byName == capture.kind;
}

} // namespace

void SharedStripPass::loadLedgers(SharedStripsFeature& feature, const fs::path& file) {
    // The feature decides here whether loading is due, so run() can call this on every pass.
    if (!feature.beginLoading()) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // A missing or unreadable file is as good as an empty one, and the next save replaces it.
    feature.mergeLoaded(in ? SharedStripLedgerFile::decode(text.str()) : std::map<std::string, SharedStripLedger>{});
}

void SharedStripPass::saveLedgers(const SharedStripsFeature& feature, const fs::path& file) {
    try {
        writeFileAtomically(file, SharedStripLedgerFile::encode(feature.ledgers()));
    } catch (const std::exception&) {
        // The old file stays; the ledgers in memory are written again by the next save.
    }
}

std::int64_t SharedStripPass::sharedFileSize(const fs::path& file) {
    // stat follows symbolic links, so a link to a regular file gives the target's size; folders,
    // devices and missing files give -1.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return std::int64_t(info.st_size);
}

bool SharedStripPass::run(const std::vector<Strip>& strips) {
    loadLedgers(*c_.feature, c_.ledgerFile);
    endStaleShares();
    bool changed = false;
    for (const Strip& strip : strips) {
        // A strip without a share id, or with one that yields no key, is passed over without a
        // ledger being made for it.
        if (!strip.shareID) continue;
        const auto key = SharedStripKey::fromShareID(*strip.shareID);
        if (key && syncSharedStrip(strip, *key)) changed = true;
    }
    // The file is written once, after the last strip; a pass cut short before this leaves the
    // previous file in place.
    saveLedgers(*c_.feature, c_.ledgerFile);
    return changed;
}

void SharedStripPass::endStaleShares() {
    SharedStripsFeature& feature = *c_.feature;
    if (!feature.hasLedgers()) return;
    std::vector<Strip> strips;
    try {
        strips = c_.loadStrips();
    } catch (const std::exception&) {
        // Without a list of strips there is no telling which shares are stale, so none is ended in
        // this pass.
        return;
    }
    // The plan works on this copy, so removing ledgers from the feature in the loop below does not
    // disturb it.
    std::map<StripID, SharedStripLedger> byStrip;
    for (auto& [id, ledger] : feature.ledgers()) byStrip.emplace(StripID(id), ledger);
    for (const StripID& id : SharedStripPlan::staleStrips(byStrip, strips)) {
        const auto ledger = feature.ledger(id.rawValue);
        if (!ledger) continue;
        try {
            if (ledger->key.isOwner) c_.service->stopSharing(ledger->key);
            else c_.service->leave(ledger->key);
            // The ledger goes only after the service has accepted the end. On a failure other than
            // an already ended share it stays, so a later pass can try again.
            feature.removeLedger(id.rawValue);
        } catch (const SharedStripError& error) {
            if (error.kind() == SharedStripError::Kind::shareEnded) feature.removeLedger(id.rawValue);
            else if (c_.logError) c_.logError(std::string("Could not end a share: ") + error.what());
        } catch (const std::exception& error) {
            if (c_.logError) c_.logError(std::string("Could not end a share: ") + error.what());
        }
    }
}

// Sorts a failure by rethrowing it, so `error` must not be null. An ended share is ended locally
// and its ledger is not stored; after other failures the ledger is stored as far as the pass came.
// If two uploads succeeded and the third threw, the first two remain noted. A missing account is
// reported instead of logged.
void SharedStripPass::applyErrorRule(std::exception_ptr error, const Strip& strip, const SharedStripKey& key,
                                     const SharedStripLedger& ledger) {
    try {
        std::rethrow_exception(error);
    } catch (const SharedStripError& failure) {
        if (failure.kind() == SharedStripError::Kind::shareEnded) {
            c_.endShareLocally(strip, key.isOwner, true);
            return;
        }
        c_.feature->setLedger(strip.id.rawValue, ledger);
        if (failure.kind() == SharedStripError::Kind::noAccount) {
            c_.reportNoAccount();
            return;
        }
        if (c_.logError) c_.logError(std::string("Shared strip sync failed: ") + failure.what());
    } catch (const std::exception& failure) {
        c_.feature->setLedger(strip.id.rawValue, ledger);
        if (c_.logError) c_.logError(std::string("Shared strip sync failed: ") + failure.what());
    }
}

bool SharedStripPass::syncSharedStrip(const Strip& strip, const SharedStripKey& key) {
    SharedStripsFeature& feature = *c_.feature;
    SharedStripService& service = *c_.service;
    const auto stored = feature.ledger(strip.id.rawValue);
    // A strip shared anew, or joined through another share, starts over.
    SharedStripLedger ledger = stored && stored->key == key ? *stored : SharedStripLedger(key);

    try {
        feature.setParticipants(strip.id, service.participants(key));
    } catch (const SharedStripError& error) {
        if (error.kind() == SharedStripError::Kind::shareEnded) {
            // A participant follows the common rule. An owner also stops the share at the service,
            // and a failure there is ignored because the local end follows either way.
            if (!key.isOwner) {
                applyErrorRule(std::current_exception(), strip, key, ledger);
                return false;
            }
            try {
                service.stopSharing(key);
            } catch (const std::exception&) {
            }
            c_.endShareLocally(strip, true, false);
            return false;
        }
    } catch (const std::exception&) {
        // The names of an earlier pass serve.
    }
    const auto participants = feature.participants(strip.id);

    bool changed = false;
    try {
        // Must be read before the token is replaced further down; without a token the plan is told
        // that this is the strip's first fetch.
        const bool firstFetch = !ledger.changeToken;
        const SharedZoneChanges pulled = service.changes(key, ledger.changeToken);
        std::vector<SharedCapture> wanted;
        for (const SharedCapture& capture : SharedStripPlan::downloads(pulled.captures, ledger, feature.deviceID, firstFetch))
            if (mayHang(capture)) wanted.push_back(capture);
        std::vector<std::string> names;
        for (const SharedCapture& capture : wanted) names.push_back(capture.recordName);
        const auto files = service.download(names, key, c_.downloadFolder);
        // The ledger and `changed` are passed by reference, so what was hung before a later step
        // throws is still noted when the catch block stores the ledger.
        hang(strip, wanted, files, ledger, changed);
        // Whatever the plan passed over (beyond the first fetch's newest, or not a picture) never comes later.
        for (const SharedCapture& capture : pulled.captures) ledger.markSeen(capture.recordName, std::nullopt);
        // The token moves on only after the pulled captures are hung and noted. If the download
        // throws, the old token is kept and the next pass asks for the same changes again.
        ledger.changeToken = pulled.token;

        // Uploads and withdrawals are both planned from this list, so a private lantern is not
        // offered for upload. It is read after hanging and thus includes what was just pulled.
        std::vector<Lantern> visible;
        for (const Lantern& lantern : c_.store->lanterns(strip.id))
            if (!lantern.isPrivate()) visible.push_back(lantern);
        uploadSharedCaptures(SharedStripPlan::uploads(visible, ledger), key, ledger, SharedStripPlan::ownName(participants));
        const auto withdrawn = SharedStripPlan::remoteDeletions(visible, ledger);
        if (!withdrawn.empty()) {
            // Names are forgotten only once the service has deleted them; if the call throws, they
            // stay in the ledger for the next pass to plan again.
            service.deleteCapture(withdrawn, key);
            for (const std::string& name : withdrawn) ledger.forget(name);
        }
        ledger.prune(c_.store->allIDs());
    } catch (...) {
        applyErrorRule(std::current_exception(), strip, key, ledger);
        return false;
    }
    feature.setLedger(strip.id.rawValue, ledger);
    return changed;
}

void SharedStripPass::hang(const Strip& strip, const std::vector<SharedCapture>& captures,
                           const std::map<std::string, fs::path>& files, SharedStripLedger& ledger, bool& changed) {
    SharedStripsFeature& feature = *c_.feature;
    const auto participants = feature.participants(strip.id);
    for (const SharedCapture& capture : captures) {
        const auto file = files.find(capture.recordName);
        // A capture that came without a file is noted as seen with no lantern, and the others go
        // on.
        if (file == files.end()) {
            ledger.markSeen(capture.recordName, std::nullopt);
            continue;
        }
        const auto sender = SharedStripPlan::senderName(capture, participants);
        const fs::path url = file->second.lexically_normal();
        // Noted before the ingest, so that the path is already known as incoming if the hub hears
        // of the lantern during that call. The same normalised path is used for noting, ingesting
        // and letting go, so the three match.
        feature.addIncoming(url);
        std::optional<LanternID> hung;
        try {
            if (const auto lantern = c_.store->ingest(capture.captureEvent(url), c_.capacity, strip.id, false)) {
                // An empty sender marks a capture from somebody nobody could name.
                c_.store->setSharedBy(sender.value_or(""), lantern->id);
                hung = lantern->id;
            }
        } catch (const std::exception& error) {
            if (c_.logError) c_.logError(std::string("Could not hang a shared capture: ") + error.what());
        }
        // Only a lantern lit on the strip in view is announced to the hub, which then lets go of
        // the file itself; any other is let go here.
        bool announced = false;
        try {
            announced = hung && c_.store->currentStrip() == strip.id;
        } catch (const std::exception&) {
        }
        if (!announced) feature.takeIncoming(url);
        // Reached after a failed ingest too: the capture is noted with no lantern, and the loop
        // goes on to the next one.
        ledger.markSeen(capture.recordName, hung);
        if (hung) changed = true;
    }
}

void SharedStripPass::uploadSharedCaptures(const std::vector<Lantern>& lanterns, const SharedStripKey& key,
                                           SharedStripLedger& ledger, const std::optional<std::string>& senderName) {
    for (const Lantern& lantern : lanterns) {
        // A file still noted as incoming came from a peer and must not be sent back.
        if (c_.feature->isIncoming(lantern.fileURL)) continue;
        // Not noted when it cannot leave clean, so the next pass looks at it again.
        const auto file = c_.outgoingFile ? c_.outgoingFile(lantern) : std::optional(lantern.fileURL);
        if (!file) continue;
        // The clean copy is the cloud's once it is posted, or of no use when it is not.
        struct Copy {
            // Empty when the lantern's own file goes out, so the destructor never touches the
            // stored lantern's folder. Otherwise the whole folder goes, even when post() throws,
            // so `outgoingFile` must give each copy a folder of its own.
            fs::path folder;
            ~Copy() {
                std::error_code ignored;
                if (!folder.empty()) fs::remove_all(folder, ignored);
            }
        } copy{*file != lantern.fileURL ? file->parent_path() : fs::path()};
        const std::int64_t size = sharedFileSize(*file);
        // A file of exactly `uploadLimit` bytes still goes out. Skipped files are not noted, so a
        // later pass looks at them again.
        if (size < 0 || size > uploadLimit) continue;
        c_.service->post(SharedCapture(lantern, senderName, c_.feature->deviceID), *file, key);
        // Noted only after post() returns; if it throws, the loop ends there, with the earlier
        // lanterns noted and this one still to send.
        ledger.markUploaded(lantern.id);
    }
}

} // namespace orvane
