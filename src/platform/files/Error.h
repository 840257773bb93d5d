#pragma once
// Errors of file operations, numbered and described as the original runtime
// numbered and described them, so that messages show the texts users know.
#include <string>

namespace files {

enum ErrorNumber : int {
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kTooManyFiles = 67,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kRenameAcrossDisks = 74,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kBadFileFormat = 321,
};

struct Error {
  int number = 0;
  std::string description;

  bool failed() const { return number != 0; }
  bool ok() const { return number == 0; }
};

// The Dutch description of an error number.
std::string Description(int number);
Error MakeError(int number);
inline Error Ok() { return {}; }

// Maps a system error (errno) met on a path to the runtime's number.
int NumberOfSystemError(int systemError, const std::string& path);

}  // namespace files
