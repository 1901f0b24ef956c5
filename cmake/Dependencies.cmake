# Libraries from Debian packages (installed by tools/setup.sh; the test
# packages only with --tests).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(LibXml2 REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
if(GLIMMER_TESTS)
  find_package(GTest REQUIRED)
  # The probe of the window's protocols reads them through Xlib (libx11-dev
  # comes with libsdl2-dev).
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  if(GLIMMER_BENCHMARKS)
    find_package(benchmark REQUIRED)
  endif()
endif()
