#pragma once

#include "model/capture.h"
#include "model/capture_metadata.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace glimora {

// The texts a search looks in, in order: the file name, the project name
// (empty outside projects), the stored source URL as typed, the host of the
// download source (empty without one), then each tag. Notes, the viewport
// and what the browser extension embedded are not searched.
QStringList captureSearchFields(const Capture &capture, const CaptureMetadata &metadata);
// The first part of that list, which depends only on the file, and the part
// from the stored metadata.
QStringList fileSearchFields(const Capture &capture);
QStringList metadataSearchFields(const CaptureMetadata &metadata);

// The text with each character case-folded on its own (no expansion to
// several characters), the folding that case-insensitive comparisons of
// QString use: a folded text contains a folded needle exactly when the
// original contains the needle ignoring case.
QString caseFoldedForSearch(QStringView text);
// Appends caseFoldedForSearch(text) to `out`.
void appendCaseFoldedForSearch(QString &out, QStringView text);

} // namespace glimora
