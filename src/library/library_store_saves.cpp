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

} // namespace glimora
