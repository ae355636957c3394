#pragma once

namespace glimora {

// Registers the bundled artwork (icons, brand marks, sample screenshots).
// They are compiled into a static library, whose resource initialisers the
// linker would otherwise drop; call before the first lookup. Idempotent.
void registerArtworkResources();

} // namespace glimora
