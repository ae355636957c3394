#pragma once

#include "library/folder_picker.h"

#include <QList>
#include <deque>

namespace glimora::test {

// A folder chooser that answers from a queue: each call takes the next queued
// answer (a folder, or nothing for "cancelled"); with the queue empty it
// answers "cancelled". Every request is kept for inspection.
class FakeFolderPicker final : public FolderPicker {
public:
    void willChoose(const QUrl &folder) { answers_.push_back(folder); }
    void willCancel() { answers_.push_back(std::nullopt); }

    std::optional<QUrl> chooseFolder(const FolderPickerRequest &request) override;

    const QList<FolderPickerRequest> &requests() const { return requests_; }

private:
    std::deque<std::optional<QUrl>> answers_;
    QList<FolderPickerRequest> requests_;
};

} // namespace glimora::test
