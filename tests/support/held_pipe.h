#pragma once
// A named pipe that this process holds open at both ends, with bytes waiting
// in it. Code that wrongly opens it as a file does not wait for a writer (one
// is there) and reads those bytes, which a test sees. A read that would then
// wait for more is let go after a while (the writing end is closed, so the
// reader meets the end of the pipe): such a fault fails its test instead of
// hanging the run. Nothing is timed: correct code never touches the pipe.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

class HeldPipe {
public:
    HeldPipe(const std::filesystem::path& path, const std::vector<uint8_t>& waiting) {
        // A death test's child finds its parent's pipe already made.
        if (::mkfifo(path.c_str(), 0644) != 0 && errno != EEXIST) return;
        reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader_ < 0 || writer_ < 0) return;
        ok_ = waiting.empty() || ::write(writer_, waiting.data(), waiting.size()) == ssize_t(waiting.size());
        rescuer_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            ended_.wait_for(lock, kRescueAfter, [this] { return ending_; });
            ::close(writer_);
        });
    }
    ~HeldPipe() {
        if (rescuer_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ending_ = true;
            }
            ended_.notify_one();
            rescuer_.join();
        } else if (writer_ >= 0) {
            ::close(writer_);
        }
        if (reader_ >= 0) ::close(reader_);
    }
    HeldPipe(const HeldPipe&) = delete;
    HeldPipe& operator=(const HeldPipe&) = delete;

    bool ok() const { return ok_; }
    // How many of the waiting bytes nobody has read.
    int unread() const {
        int n = 0;
        return reader_ >= 0 && ::ioctl(reader_, FIONREAD, &n) == 0 ? n : -1;
    }

private:
    static constexpr std::chrono::seconds kRescueAfter{20};
    int reader_ = -1, writer_ = -1;
    bool ok_ = false;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread rescuer_;
};
