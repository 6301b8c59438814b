// The shared library is made of the static parts of platform/; this file only
// gives the target a source of its own.
