// Saves that fail: the stores keep their data in memory and save again at
// the next change and at quit; the user hears of a file that cannot be
// written once, and again only after it was written since.

#include "library/library_view_model.h"

#include "foundation/user_defaults.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"
#include "services/rule_store.h"

#include <type_traits>

namespace glimora {

void LibraryViewModel::watchStoreSaves()
{
    // Preferences are told from their writer's thread: queued to this one.
    const auto watch = [this](auto *store, const QString &filePath) {
        using Store = std::remove_pointer_t<decltype(store)>;
        connect(store, &Store::saved, this, [this, filePath] { saveFailures_.noteSaved(filePath); });
        connect(store, &Store::saveFailed, this, &LibraryViewModel::storeSaveFailed);
    };
    watch(metadata_.get(), metadata_->fileURL());
    watch(collectionStore_.get(), collectionStore_->fileURL());
    watch(ruleStore_.get(), ruleStore_->fileURL());
    watch(defaults_, defaults_->filePath());
}

void LibraryViewModel::storeSaveFailed(const QString &filePath, const QString &reason)
{
    const std::optional<QString> news = saveFailures_.noteFailure(filePath, reason);
    if (!news || savesForQuit_)
        return;
    // Joins what is shown and not yet read: several files failing together
    // (a full disk), or the refusal of the command that found the disk full.
    setErrorMessage(errorMessage_ ? *errorMessage_ + QStringLiteral("\n\n") + *news : *news);
}

void LibraryViewModel::saveStoresForQuit()
{
    // What still fails is for the quit to say, not the window.
    savesForQuit_ = true;
    // A file that holds its store's state already is not written: with the
    // disk full, that write would fail and lose nothing.
    const auto saveUnsaved = [](auto &store) {
        store.cancelPendingSave();
        if (store.hasUnsavedChanges())
            store.save();
    };
    saveUnsaved(*collectionStore_);
    saveUnsaved(*metadata_);
    saveUnsaved(*ruleStore_);
    // Preferences are written at every change; one that failed gets its last try.
    defaults_->retryFailedWrite();

    // A failure heard earlier loses nothing once the file holds the state:
    // a later save succeeded (its word came before a late failure's), or
    // the changes were undone.
    const auto forgetIfHeld = [this](const auto &store, const QString &filePath) {
        if (!store.hasUnsavedChanges())
            saveFailures_.noteSaved(filePath);
    };
    forgetIfHeld(*metadata_, metadata_->fileURL());
    forgetIfHeld(*collectionStore_, collectionStore_->fileURL());
    forgetIfHeld(*ruleStore_, ruleStore_->fileURL());
    forgetIfHeld(*defaults_, defaults_->filePath());
}

} // namespace glimora
