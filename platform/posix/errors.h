#pragma once

#include <QString>

// What the POSIX files of this room share: the reason of an error in words.
namespace platform::posix {

// Errors of our own, beside errno's.
inline constexpr int kDanglingLink = -1;
// EACCES or EPERM met while making the new file in the folder, where the
// file itself may well be writable.
inline constexpr int kFolderNotWritable = -2;
// A FIFO nobody opened for reading within kFifoReaderWaitSeconds.
inline constexpr int kNoReader = -3;
inline constexpr int kFifoReaderWaitSeconds = 5;
// A link someone else planted in a shared folder (see file_output.cpp).
inline constexpr int kPlantedLink = -4;

// An errno value (or one of ours) as a few words for the user, in the
// language spoken.
QString reason(int error);

}  // namespace platform::posix
