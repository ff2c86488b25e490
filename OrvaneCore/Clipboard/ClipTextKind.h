#pragma once

namespace orvane {

// What a copied text is, decided once when it is recorded or edited; readers never recompute it.
// On its own so the watchers' headers, which Qt's moc reads, need none of the history's.
enum class ClipTextKind { text, link, color };

} // namespace orvane
