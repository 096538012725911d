#include "files/FileKeeper.h"

#include <unistd.h>

#include <utility>

#include "files/FileCalls.h"
#include "files/SafeFile.h"

FileKeeper::FileKeeper(std::string path, std::function<void()> failed)
    : path_(std::move(path)), failed_(std::move(failed)), thread_([this] { Work(); })
{
}

FileKeeper::~FileKeeper()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileKeeper::Write(std::string content)
{
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Write;
        content_ = std::move(content);
    }
    changed_.notify_all();
}

void FileKeeper::Remove()
{
    {
        std::lock_guard lock(mutex_);
        job_ = Job::Remove;
        content_.clear();
    }
    changed_.notify_all();
}

void FileKeeper::Finish()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return job_ == Job::None && !busy_; });
}

int FileKeeper::TakeFailure()
{
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, 0);
}

// A job is taken whole and done without the lock, so that the next one can be asked for
// meanwhile; the thread ends once nothing is left to do after the end was asked for.
void FileKeeper::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return job_ != Job::None || ending_; });
        if (job_ == Job::None) return;
        const Job job = std::exchange(job_, Job::None);
        const std::string content = std::move(content_);
        busy_ = true;
        lock.unlock();
        // A file that cannot be written is not worth stopping for: the owner hears of it
        // and decides.
        int failure = 0;
        if (job == Job::Write) {
            failure = WriteBytesSafely(path_, content, SystemFileCalls()).error;
        } else {
            unlink(path_.c_str());
        }
        lock.lock();
        if (failure != 0) failure_ = failure;
        busy_ = false;
        changed_.notify_all();
        if (failure != 0 && failed_) {
            lock.unlock();
            failed_();
            lock.lock();
        }
    }
}
