#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <memory>
#include <mutex>

namespace orvane {

// One connection that serves reads and writes one at a time. Used for in-memory databases, which a
// second connection could not see.
class DatabaseQueue final : public DatabaseWriter {
public:
    // A new, empty database that lives as long as the queue.
    static std::shared_ptr<DatabaseQueue> inMemory(DatabaseConfiguration configuration = {});
    ~DatabaseQueue() override;
    void close() override;

private:
    explicit DatabaseQueue(DatabaseConfiguration configuration);

    void runRead(const Body& body) override;
    void runWrite(const Body& body) override;
    void runWriteWithoutTransaction(const Body& body) override;

    std::mutex mutex_;
    std::unique_ptr<Database> connection_;
};

} // namespace orvane
