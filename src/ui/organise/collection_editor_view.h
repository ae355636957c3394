#pragma once

#include "model/collection.h"

#include <QStringList>
#include <QWidget>
#include <optional>

namespace glimora {

class LibraryViewModel;

// The collection editor shown in the window's modal. Still empty: the
// editor arrives separately; Escape closes it through the modal host.
class CollectionEditorView : public QWidget {
    Q_OBJECT
public:
    // `create` a collection whose first members are `captureIDs`, or
    // `rename` an existing one.
    struct Mode {
        enum class Case { create, rename };
        static Mode create(QStringList captureIDs) { return Mode{Case::create, std::move(captureIDs), std::nullopt}; }
        static Mode rename(CaptureCollection collection) { return Mode{Case::rename, {}, std::move(collection)}; }

        Case kind;
        QStringList captureIDs;
        std::optional<CaptureCollection> collection;
    };

    CollectionEditorView(LibraryViewModel &library, Mode mode, QWidget *parent = nullptr);

    const Mode &mode() const { return mode_; }

private:
    LibraryViewModel &library_;
    Mode mode_;
};

} // namespace glimora
