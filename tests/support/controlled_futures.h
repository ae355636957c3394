#pragma once

#include <QFuture>
#include <QList>
#include <QPromise>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace glimora::test {

// Background work whose end the test decides. Each start hands out a future
// and remembers its argument; the test later ends it with a result or an
// error from another thread, as a real worker does, so the code under test
// hears of it through its event loop.
template <typename T, typename Argument>
class ControlledFutures {
public:
    std::function<QFuture<T>(const Argument &)> function()
    {
        return [this](const Argument &argument) {
            auto promise = std::make_shared<QPromise<T>>();
            promise->start();
            promises_.append(promise);
            arguments_.append(argument);
            return promise->future();
        };
    }

    qsizetype started() const { return promises_.size(); }
    const Argument &argument(qsizetype index) const { return arguments_.at(index); }
    bool isCancelled(qsizetype index) const { return promises_.at(index)->isCanceled(); }

    void succeed(qsizetype index, const T &result)
    {
        auto promise = promises_.at(index);
        std::thread([promise, result] {
            promise->addResult(result);
            promise->finish();
        }).join();
    }

    template <typename Error>
    void fail(qsizetype index, const Error &error)
    {
        auto promise = promises_.at(index);
        std::thread([promise, error] {
            promise->setException(std::make_exception_ptr(error));
            promise->finish();
        }).join();
    }

private:
    QList<std::shared_ptr<QPromise<T>>> promises_;
    QList<Argument> arguments_;
};

} // namespace glimora::test
