#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace orvane {

// A file database with one writer connection and up to `maximumReaderCount` read-only reader
// connections, in write-ahead-log mode with synchronous NORMAL, so reads never wait for the writer.
class DatabasePool final : public DatabaseWriter {
public:
    // Opens (creating when absent) the file at `path`. Throws DatabaseError when the file cannot be
    // opened or is not a database.
    static std::shared_ptr<DatabasePool> open(const std::filesystem::path& path,
                                              DatabaseConfiguration configuration = {});
    ~DatabasePool() override;

    const std::filesystem::path& path() const { return path_; }
    void close() override;

private:
    DatabasePool(std::filesystem::path path, DatabaseConfiguration configuration);

    void runRead(const Body& body) override;
    void runWrite(const Body& body) override;
    void runWriteWithoutTransaction(const Body& body) override;

    std::unique_ptr<Database> takeReader();
    void giveBack(std::unique_ptr<Database> reader);

    // The writer, for this thread: a thread whose writes never wait (WriterPatience) does not wait
    // behind a write of ours that waits for another process's hold either, which would refuse it too.
    std::unique_lock<std::mutex> lockWriter();

    std::filesystem::path path_;
    std::mutex writerMutex_;
    std::atomic<bool> writerWaits_{false};
    std::unique_ptr<Database> writer_;
    std::mutex readersMutex_;
    std::condition_variable readerReturned_;
    std::vector<std::unique_ptr<Database>> idleReaders_;
    int openReaders_ = 0;
    bool closed_ = false;
};

} // namespace orvane
