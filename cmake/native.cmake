# What is built for this machine: the desktop game, the developer's tools and the tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2>=2.26 libcurl>=7.85 gdk-pixbuf-2.0)
find_package(Threads REQUIRED)

# Clang blames the game for what libstdc++ 12 uses inside std::stable_sort. GCC keeps the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    string(APPEND CMAKE_CXX_FLAGS " -Wno-deprecated-declarations")
endif()

add_folder_library(cairo_graphics src/platform/cairo)
target_link_libraries(cairo_graphics PUBLIC engine PkgConfig::PANGO)

add_folder_library(desktop src/platform/desktop)
target_link_libraries(desktop PUBLIC cairo_graphics PkgConfig::DESKTOP Threads::Threads)

add_executable(coin-cabinet src/app/desktop_main.cpp)
target_link_libraries(coin-cabinet PRIVATE game desktop)

add_folder_library(player src/platform/headless tools/player)
target_include_directories(player PUBLIC tools)
target_link_libraries(player PUBLIC game cairo_graphics)

add_executable(cabinet-driver tools/driver.cpp)
target_link_libraries(cabinet-driver PRIVATE player)

add_executable(cabinet-soak tools/soak.cpp)
target_link_libraries(cabinet-soak PRIVATE player)

if(FUZZING)
    add_executable(cabinet-fuzz tools/fuzz_store.cpp)
    target_link_libraries(cabinet-fuzz PRIVATE player)
    target_link_options(cabinet-fuzz PRIVATE -fsanitize=fuzzer)
    # Counting the branches taken is enough to guide it, and costs the other tests next to nothing.
    set(coverage -fsanitize-coverage=inline-8bit-counters,pc-table)
    target_compile_options(game PRIVATE ${coverage})
    set_source_files_properties(src/engine/json.cpp src/engine/settings.cpp PROPERTIES COMPILE_OPTIONS ${coverage})
endif()

add_executable(cabinet-sheets tools/contact_sheets.cpp)
target_link_libraries(cabinet-sheets PRIVATE art cairo_graphics)

# What ./benchmark needs besides the game and the driver.
add_executable(cabinet-day tools/benchmark/day.cpp)
target_link_libraries(cabinet-day PRIVATE player)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
add_executable(empty-window tools/benchmark/empty_window.cpp)
target_link_libraries(empty-window PRIVATE PkgConfig::SDL)
add_library(frame-timer MODULE tools/benchmark/frame_timer.cpp)
target_link_libraries(frame-timer PRIVATE PkgConfig::SDL ${CMAKE_DL_LIBS})

# Whoever only plays needs no test library.
find_package(GTest QUIET)
if(GTest_FOUND)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
    add_executable(cabinet-tests ${test_sources})
    target_include_directories(cabinet-tests PRIVATE tests)
    set_source_files_properties(tests/game/playthrough_test.cpp PROPERTIES
        COMPILE_DEFINITIONS STORES_FOLDER="${CMAKE_SOURCE_DIR}/tests/stores")
    target_link_libraries(cabinet-tests PRIVATE player desktop GTest::gmock GTest::gtest_main)
endif()
