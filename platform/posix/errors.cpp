/*
 * Turns an error number into a short translated phrase without a file name or full stop, for a
 * caller to set into its own line. One switch takes both errno values and the codes from errors.h:
 * those are negative and errno's positive, so the two cannot clash.
 */
#include "platform/posix/errors.h"

#include <cerrno>
#include <cstring>

#include "i18n/translation.h"

namespace platform::posix {

QString reason(int error) {
  switch (error) {
    case kDanglingLink:
      return i18n::translate("platform", "dowiązanie symboliczne prowadzi do pliku, którego nie ma");
    case kFolderNotWritable:
      return i18n::translate("platform", "brak uprawnień do zapisu w folderze");
    case kNoReader:
      return i18n::translate("platform", "przez %1 s nikt nie zaczął czytać z tego potoku").arg(kFifoReaderWaitSeconds);
    case kPlantedLink:
      return i18n::translate("platform", "to dowiązanie symboliczne w folderze wspólnym należy do innego użytkownika");
    // Worded for writing: a missing file would simply be made, so what is missing is a folder on
    // the way to it.
    case ENOENT:
      return i18n::translate("platform", "nie ma takiego folderu");
    case ENOTDIR:
      return i18n::translate("platform", "część ścieżki nie jest folderem");
    case EACCES:
    case EPERM:
      return i18n::translate("platform", "brak uprawnień");
    case EROFS:
      return i18n::translate("platform", "system plików jest tylko do odczytu");
    case ENOSPC:
      return i18n::translate("platform", "brak miejsca na dysku");
    case EDQUOT:
      return i18n::translate("platform", "przekroczony przydział miejsca na dysku");
    case EFBIG:
      return i18n::translate("platform", "plik byłby za duży");
    case EISDIR:
      return i18n::translate("platform", "to jest folder");
    case ENAMETOOLONG:
      return i18n::translate("platform", "nazwa jest za długa");
    case ELOOP:
      return i18n::translate("platform", "zbyt wiele dowiązań symbolicznych");
    case ENXIO:
      return i18n::translate("platform", "urządzenie albo gniazdo nie przyjmuje zapisu");
    case EIO:
      return i18n::translate("platform", "błąd wejścia/wyjścia");
    // Reached only where SIGPIPE does not end the process first, as its default action does.
    case EPIPE:
      return i18n::translate("platform", "odbiorca zamknął potok");
    case EBADF:
      return i18n::translate("platform", "nie jest otwarte do zapisu");
    case ETXTBSY:
      return i18n::translate("platform", "plik jest w użyciu");
    default: {
      // A glibc extension that gives the symbol, not a sentence: EMFILE reads "EMFILE" in every
      // language. For a number it does not know it returns null, and the number itself is shown.
      const char* name = strerrorname_np(error);
      return i18n::translate("platform", "błąd systemu %1")
          .arg(name != nullptr ? QString::fromLatin1(name) : QString::number(error));
    }
  }
}

}  // namespace platform::posix
