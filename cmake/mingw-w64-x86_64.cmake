# 64-bit Windows from Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): the posix thread model,
# which std::thread and Qt need. Used for Qt's own cross-build and for the console's
# (scripts/windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MENDORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MENDORA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MENDORA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MENDORA_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree and the prefixes given (the cross-built Qt);
# programs run during the build are the build machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MENDORA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
