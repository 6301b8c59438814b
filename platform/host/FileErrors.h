#pragma once
// Run-time error numbers of file input and output, and the one mapping from errno.
#include <cstdint>
#include <filesystem>

namespace host {

enum FileErrorNumber : int32_t {
    kErrFileNotFound = 53,
    kErrBadFileMode = 54,
    kErrDeviceIO = 57,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrPermissionDenied = 70,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
};

// Raises the numbered error for a failed system call on path (errno given).
[[noreturn]] void RaiseFileError(int err, const std::filesystem::path& path);

} // namespace host
