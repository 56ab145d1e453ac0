find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Mpg123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Microhttpd REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

find_file(ZORVANEK_HEADING_FONT Manrope-Regular.ttf PATHS /usr/share/fonts/truetype/manrope REQUIRED)
find_file(ZORVANEK_BODY_FONT RobotoCondensed-Regular.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted REQUIRED)
# For the Chinese, Japanese and Korean letters that the two lack. Of the package's two files this one has the Hangul
# syllables, and it is the smaller.
find_file(ZORVANEK_FALLBACK_FONT DroidSansFallback.ttf PATHS /usr/share/fonts-droid-fallback/truetype REQUIRED)

if(ZORVANEK_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
