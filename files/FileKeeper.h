// A file kept up to date from a thread of its own, so that the program never waits for the
// disk: the newest content handed over is written safely (SafeFile.h, with the system's
// own calls), and content still waiting when newer comes is dropped; or the file is
// removed. Whatever was asked last is what the file ends as. A write that fails is noted
// for the owner to take (TakeFailure), and the keeper goes on.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class FileKeeper {
public:
    // `failed` is called from the keeper's own thread after each write that fails (to wake
    // the owner, which then takes the failure).
    explicit FileKeeper(std::string path, std::function<void()> failed = {});
    // Finishes what was asked, then ends the thread.
    ~FileKeeper();
    FileKeeper(const FileKeeper&) = delete;
    FileKeeper& operator=(const FileKeeper&) = delete;

    const std::string& Path() const { return path_; }

    // Both return at once; the thread does the work.
    void Write(std::string content);
    void Remove();
    // Waits until everything asked so far is done.
    void Finish();
    // Why the last write that failed did (an errno value or kNotARegularFile, as
    // files/RegularFile.h gives the text), once; 0 when none failed since the last call.
    int TakeFailure();

private:
    enum class Job { None, Write, Remove };

    void Work();

    const std::string path_;
    const std::function<void()> failed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job job_ = Job::None;
    std::string content_;
    bool busy_ = false;
    bool ending_ = false;
    int failure_ = 0;
    std::thread thread_;
};
