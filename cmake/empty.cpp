// Placeholder so an area library is never empty.
