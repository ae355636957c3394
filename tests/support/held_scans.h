#pragma once

#include "services/library_scanner.h"
#include "services/scan_result.h"

#include <QFuture>
#include <QSemaphore>
#include <QUrl>
#include <QtConcurrent>
#include <atomic>
#include <functional>
#include <memory>

namespace glimora::test {

// Library scans that a test can hold before they deliver their result (for
// LibraryViewModel::Dependencies::scanFolder): once `hold()` is called, each
// scan walks the folder, then waits until `release()` (or ten seconds, so
// that no test can leave a thread waiting for ever).
class HeldScans {
public:
    std::function<QFuture<ScanResult>(const QUrl &)> function()
    {
        return [state = state_](const QUrl &root) {
            QFuture<ScanResult> scan = state->scanner.scan(root);
            if (!state->holding.load())
                return scan;
            return scan.then(QtFuture::Launch::Async, [state](const ScanResult &result) {
                state->held.fetch_add(1);
                state->gate.tryAcquire(1, 10000);
                return result;
            });
        };
    }
    void hold() { state_->holding = true; }
    // Whether a held scan has its result and waits.
    bool isHolding() const { return state_->held.load() > 0; }
    void release()
    {
        state_->holding = false;
        state_->gate.release(1 << 20);
    }
    ~HeldScans() { release(); }

private:
    struct State {
        LibraryScanner scanner;
        std::atomic<bool> holding{false};
        std::atomic<int> held{0};
        QSemaphore gate;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace glimora::test
