# Cross-building for 64-bit Windows on Debian with MinGW-w64. The posix
# thread model's compilers, since Qt needs std::thread and std::mutex.
# Qt, libjpeg-turbo, GoogleTest and Google Benchmark for the target come from
# scripts/build-windows-deps, installed in a prefix of their own: name it in
# CMAKE_PREFIX_PATH (or LUMORA_WINDOWS_PREFIXES) so it becomes a find root.
# Qt's moc, rcc and uic stay the build machine's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# try_compile projects run this file again without the caller's cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMORA_WINDOWS_PREFIXES)

# With the find modes below, a prefix outside every find root is never
# searched, so the extra prefixes are roots themselves.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LUMORA_WINDOWS_PREFIXES} ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)

# Libraries, headers and packages of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools run on the host.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
