// A file kept up to date from a thread of its own, so that the program never waits for the
// disk: the newest content handed over is written safely (SafeFile.h, with the system's
// own calls), and content still waiting when newer comes is dropped; or the file is
// removed. Whatever was asked last is what the file ends as.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FileKeeper {
public:
    explicit FileKeeper(std::string path);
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

private:
    enum class Job { None, Write, Remove };

    void Work();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job job_ = Job::None;
    std::string content_;
    bool busy_ = false;
    bool ending_ = false;
    std::thread thread_;
};
