/*
 * Turns the errno of a failed system call into a numbered run-time error. RaiseFileError picks the
 * number, takes the general text for it, and adds the path and the system's own message before
 * raising.
 */
#include "platform/host/FileErrors.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"

#include <cerrno>
#include <cstring>

namespace host {

namespace {

std::u16string_view Message(int32_t number) {
    switch (number) {
    case kErrFileNotFound:
        return u"File not found";
    case kErrDeviceIO:
        return u"Device I/O error";
    case kErrDiskFull:
        return u"Disk full";
    case kErrPermissionDenied:
        return u"Permission denied";
    case kErrPathNotFound:
        return u"Path not found";
    // Covers number 75 and whatever else has no text above.
    default:
        return u"Path/File access error";
    }
}

int32_t NumberFor(int err, const std::filesystem::path& path) {
    switch (err) {
    case ENOENT: {
        // ENOENT does not tell a missing file from a missing folder, so the parent is looked up:
        // for "a/b.txt" the result is 53 when folder a exists and 76 when it does not. The
        // error_code overload makes a failed lookup count as no folder instead of throwing.
        std::error_code ec;
        bool folderThere =
            path.parent_path().empty() || std::filesystem::is_directory(path.parent_path(), ec);
        return folderThere ? kErrFileNotFound : kErrPathNotFound;
    }
    case ENOTDIR:
        return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return kErrDiskFull;
    case EIO:
        return kErrDeviceIO;
    default:
        return kErrPathFileAccess;
    }
}

} // namespace

void RaiseFileError(int err, const std::filesystem::path& path) {
    int32_t number = NumberFor(err, path);
    std::u16string description(Message(number));
    description +=
        u": " + core::Utf8ToWide(path.string()) + u" (" + core::Utf8ToWide(std::strerror(err)) + u")";
    core::Raise(number, u"host", std::move(description));
}

} // namespace host
