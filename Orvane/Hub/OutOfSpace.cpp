#include "Orvane/Hub/OutOfSpace.h"

#include "OrvaneCore/Database/DatabaseError.h"

#include <cerrno>
#include <system_error>

namespace orvane {

bool isOutOfSpace(const std::exception& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error))
        return database->isFull();
    // A file system error carries errno in the generic or the system category.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return system->code() == std::errc::no_space_on_device ||
               (system->code().category() == std::system_category() && system->code().value() == EDQUOT) ||
               (system->code().category() == std::generic_category() && system->code().value() == EDQUOT);
    return false;
}

} // namespace orvane
