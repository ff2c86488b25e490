/*
 * Keeps the user's answer per browser and reads the front page only where the answer was yes. A
 * browser sits in one of two sets or in neither, which means not yet asked. The mutex guards just
 * these sets: it is released before the change handler or the page source runs, so a slow page
 * does not hold up a permission query.
 */
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include "OrvaneCore/Assistant/BrowserTable.h"

namespace orvane {

BrowserContextReader::BrowserContextReader(PageSource source, std::set<std::string> denied, std::set<std::string> allowed,
                                           ChangeHandler onChange)
    : source_(std::move(source)), onChange_(std::move(onChange)), denied_(std::move(denied)), allowed_(std::move(allowed)) {
    // One answer per browser: a refusal outweighs an allowance kept beside it.
    for (const std::string& browser : denied_) allowed_.erase(browser);
}

BrowserContextReader::Permission BrowserContextReader::permission(const std::string& browser) const {
    std::lock_guard guard(lock_);
    if (denied_.contains(browser)) return Permission::denied;
    if (allowed_.contains(browser)) return Permission::granted;
    return Permission::undetermined;
}

void BrowserContextReader::setPermission(const std::string& browser, std::optional<bool> allowed) {
    std::set<std::string> denied, granted;
    {
        std::lock_guard guard(lock_);
        // Compared as a whole afterwards, so repeating an answer, or forgetting one never given,
        // does not call the handler.
        const auto before = std::pair(denied_, allowed_);
        denied_.erase(browser);
        allowed_.erase(browser);
        // Without an answer the browser stays out of both sets and is undetermined again.
        if (allowed) (*allowed ? allowed_ : denied_).insert(browser);
        if (std::pair(denied_, allowed_) == before) return;
        denied = denied_;
        granted = allowed_;
    }
    // Outside the lock: the handler may ask the reader again.
    if (onChange_) onChange_(denied, granted);
}

std::set<std::string> BrowserContextReader::denied() const {
    std::lock_guard guard(lock_);
    return denied_;
}

std::set<std::string> BrowserContextReader::allowed() const {
    std::lock_guard guard(lock_);
    return allowed_;
}

std::optional<BrowserTab> BrowserContextReader::frontTab(const std::string& browser, pid_t process) const {
    // Checked before the source is called, because that call may block and must not touch a
    // browser the user has not allowed.
    if (!BrowserTable::dialect(browser) || permission(browser) != Permission::granted || !source_) return std::nullopt;
    const auto page = source_(process);
    if (!page) return std::nullopt;
    // The page reads as the browser's own answer would: the address, a line feed, the title.
    const auto tab = BrowserTable::parseAnswer(page->first + "\n" + page->second);
    if (!tab) return std::nullopt;
    return BrowserTab{tab->first, tab->second};
}

} // namespace orvane
