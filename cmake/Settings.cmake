# Service addresses and keys. The game and the server share the defaults, so they work together as built.
set(ZORVANEK_BACKEND_URL "http://127.0.0.1:8470" CACHE STRING "Address of the backend")
set(ZORVANEK_GAME_ID "ZorvanekGame0001" CACHE STRING "Backend game identifier")
set(ZORVANEK_GAME_KEY "ZorvanekLocalKey" CACHE STRING "Backend game key")
set(ZORVANEK_ANALYTICS_KEY "00000000000000000000" CACHE STRING "Analytics service key")
set(ZORVANEK_SOCIAL_APP_KEY "000000000000000" CACHE STRING "Social application key")
set(ZORVANEK_PUSH_PROJECT "000000000000" CACHE STRING "Push project number")
option(ZORVANEK_TEST_PUSH_RELAY "Send pushes for Android devices through the test relay" OFF)
set(ZORVANEK_STORE_ID "zorvanek" CACHE STRING "Identifier of the application in the store")

# The fixed identities of the desktop and Kindle profiles, which only the driver selects.
set(ZORVANEK_DESKTOP_PLAYER "DesktopTester" CACHE STRING "Online id and nickname of the desktop profile")
set(ZORVANEK_DESKTOP_SECRET "DesktopTesterSecret" CACHE STRING "Login secret of the desktop profile")
set(ZORVANEK_DESKTOP_FRIENDS "KindleTester;TestFriend1;TestFriend2;TestFriend3" CACHE STRING "Friends of the desktop profile")
set(ZORVANEK_KINDLE_PLAYER "KindleTester" CACHE STRING "Online id and nickname of the Kindle profiles")
set(ZORVANEK_KINDLE_SECRET "KindleTesterSecret" CACHE STRING "Login secret of the Kindle profiles")
list(JOIN ZORVANEK_DESKTOP_FRIENDS "\", \"" desktopFriends)

# Only the layers that link this see the header: Platform, Server and Game.
set(settings_folder ${PROJECT_BINARY_DIR}/generated/settings)
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in ${settings_folder}/BuildSettings.h @ONLY)
add_library(zorvanek_build_settings INTERFACE)
target_include_directories(zorvanek_build_settings INTERFACE ${settings_folder})
