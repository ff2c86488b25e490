#pragma once

namespace orvane {

// Where taken-down lanterns go.
enum class RemovalDisposition {
    basket, // put out into the basket
    trash,  // the file goes to the system trash and the record is deleted
    forget, // the record is deleted and the file stays
};

} // namespace orvane
