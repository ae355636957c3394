#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace glimora::bench {

// The resident memory of this process, read from /proc/self/statm on a
// thread of its own every `period` while it lives: the peak of a moment that
// VmHWM would merge with every earlier one.
class RssSampler {
public:
    explicit RssSampler(std::chrono::milliseconds period = std::chrono::milliseconds(10))
        : before_(residentMib()), peak_(before_), thread_([this, period] {
              while (!stop_.load()) {
                  const double now = residentMib();
                  if (now > peak_.load())
                      peak_.store(now);
                  std::this_thread::sleep_for(period);
              }
          })
    {
    }
    ~RssSampler() { stop(); }
    RssSampler(const RssSampler &) = delete;
    RssSampler &operator=(const RssSampler &) = delete;

    void stop()
    {
        if (thread_.joinable()) {
            stop_.store(true);
            thread_.join();
        }
    }
    double beforeMib() const { return before_; }
    double peakMib() const { return peak_.load(); }

    static double residentMib()
    {
        std::FILE *file = std::fopen("/proc/self/statm", "r");
        if (!file)
            return 0;
        long size = 0;
        long resident = 0;
        const int read = std::fscanf(file, "%ld %ld", &size, &resident);
        std::fclose(file);
        return read == 2 ? double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
    }

private:
    const double before_;
    std::atomic<double> peak_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace glimora::bench
