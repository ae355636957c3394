#pragma once

#include "library/library_view_model.h"
#include "model/collection.h"
#include "model/container_appearance.h"
#include "services/scan_result.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"
#include "support/controlled_futures.h"
#include "support/library_fixture.h"

#include <QUrl>
#include <memory>

namespace glimora::test {

// A capture that exists only in the model's list.
inline Capture listedCapture(const QString &name, Date createdAt)
{
    Capture capture;
    capture.id = QStringLiteral("/nowhere/") + name;
    capture.filename = name;
    capture.fileSize = 1000;
    capture.pixelWidth = 40;
    capture.pixelHeight = 30;
    capture.createdAt = createdAt;
    capture.modifiedAt = createdAt;
    return capture;
}

inline CaptureRule makeRule(const QString &name, const CaptureRule::Condition &condition,
                            const CaptureRule::Action &action, bool enabled = true)
{
    CaptureRule rule;
    rule.id = QUuid::createUuid();
    rule.name = name;
    rule.isEnabled = enabled;
    rule.condition = condition;
    rule.action = action;
    rule.createdAt = Date::fromUnixSeconds(1'740'000'000);
    rule.activeFrom = rule.createdAt;
    return rule;
}

// A model whose rule and collection stores start empty (their files are
// shared by every model of the test process) and whose library scans end
// when the test says so.
class RulesFixture {
public:
    using Scans = ControlledFutures<ScanResult, QUrl>;

    RulesFixture()
    {
        auto dependencies = fixture.dependencies();
        dependencies.scanFolder = scans.function();
        model = std::make_unique<LibraryViewModel>(dependencies);
        clearStores();
    }

    ~RulesFixture()
    {
        clearStores();
        model->ruleStore().save();
        model->collectionStore().save();
    }

    // Pretends one scan has finished over `captures`, with no library open.
    void listCaptures(const QList<Capture> &captures)
    {
        model->setCaptures(captures);
        model->setLastScanDate(fixture.clock().now());
    }

    // Opens the library folder; its first scan runs until finishScan().
    void startScanning()
    {
        fixture.storeCompletedSetup();
        model->launch();
    }

    void finishScan(const QList<Capture> &captures = {})
    {
        ScanResult result;
        result.rootURL = scans.argument(scans.started() - 1);
        result.scannedAt = fixture.clock().now();
        result.captures = captures;
        scans.succeed(scans.started() - 1, result);
        waitUntil([&] { return !model->isScanning(); });
    }

    CaptureRule store(const CaptureRule &rule) { return model->ruleStore().upsert(rule); }
    QUuid addCollection(const QString &name)
    {
        return model->collectionStore().createCollection(name, ContainerAppearance()).id;
    }

    LibraryFixture fixture;
    Scans scans;
    std::unique_ptr<LibraryViewModel> model;

private:
    void clearStores()
    {
        model->ruleStore().setRules({});
        const QList<CaptureCollection> collections = model->collectionStore().collections();
        for (const CaptureCollection &collection : collections)
            model->collectionStore().deleteCollection(collection.id);
    }
};

} // namespace glimora::test
