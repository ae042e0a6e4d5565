# Every outside library the client calls, as an imported target named dep::NAME.
# All come from Debian packages that scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(tovan_pkg name)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::${name})
endfunction()

tovan_pkg(simdjson simdjson)
tovan_pkg(pugixml pugixml)
tovan_pkg(zlib zlib)
tovan_pkg(deflate libdeflate)
tovan_pkg(isal libisal)
tovan_pkg(lzma liblzma)
tovan_pkg(png libpng)
tovan_pkg(sqlite sqlite3)
tovan_pkg(curl libcurl)
tovan_pkg(sodium libsodium)
tovan_pkg(cairo cairo)
tovan_pkg(pango pangocairo pangoft2 fontconfig)
tovan_pkg(sdl2 sdl2)
tovan_pkg(sdl2_mixer SDL2_mixer)
tovan_pkg(epoxy epoxy)

# Asio is header-only; the standalone form needs no Boost.
add_library(dep_asio INTERFACE)
target_compile_definitions(dep_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED ASIO_DISABLE_STD_ALIGNED_ALLOC)
target_link_libraries(dep_asio INTERFACE Threads::Threads)
add_library(dep::asio ALIAS dep_asio)
