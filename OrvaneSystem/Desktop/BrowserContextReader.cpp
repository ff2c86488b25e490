#include "OrvaneSystem/Desktop/BrowserContextReader.h"

namespace orvane {

std::future<std::optional<BrowserTab>> BrowserContextReader::frontTab(const std::string&) const {
    std::promise<std::optional<BrowserTab>> none;
    none.set_value(std::nullopt);
    return none.get_future();
}

} // namespace orvane
