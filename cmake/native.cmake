# What is built for this machine: the desktop game, the developer's tools and the tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)

add_folder_library(cairo_graphics src/platform/cairo)
target_link_libraries(cairo_graphics PUBLIC engine PkgConfig::PANGO)

add_folder_library(player src/platform/headless tools/player)
target_include_directories(player PUBLIC tools)
target_link_libraries(player PUBLIC game cairo_graphics)

add_executable(cabinet-driver tools/driver.cpp)
target_link_libraries(cabinet-driver PRIVATE player)

add_executable(cabinet-sheets tools/contact_sheets.cpp)
target_link_libraries(cabinet-sheets PRIVATE art cairo_graphics)

find_package(GTest REQUIRED)
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(cabinet-tests ${test_sources})
target_include_directories(cabinet-tests PRIVATE tests)
target_link_libraries(cabinet-tests PRIVATE player GTest::gtest_main)
