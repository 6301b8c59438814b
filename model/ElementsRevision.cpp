#include "model/ElementsRevision.h"

namespace model {
namespace {

uint64_t g_revision = 0; // one thread: every change comes through the message loop's

} // namespace

uint64_t ElementsRevision() {
    return g_revision;
}

void NoteElementsChange() {
    ++g_revision;
}

} // namespace model
