# The game for a browser. The files to publish, and no others, are put into SITE.
set(SITE ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the files to publish go")
set(HOST_ORIGIN "" CACHE STRING "The origin of the page that may embed the game and call it; empty for the game's own")

# The two header-only libraries are linked into the build, since the rest of this machine's headers must stay unseen.
file(MAKE_DIRECTORY ${GENERATED})
foreach(header fmt/format.h nlohmann/json.hpp)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_ROOT_FOLDER ${header} PATHS /usr/include /usr/local/include REQUIRED)
    file(CREATE_LINK ${${library}_ROOT_FOLDER}/${library} ${GENERATED}/${library} SYMBOLIC)
endforeach()
target_compile_options(engine PUBLIC --system-header-prefix=fmt/ --system-header-prefix=nlohmann/)

add_folder_library(browser src/platform/browser)
target_link_libraries(browser PUBLIC engine)

add_executable(coin-cabinet src/app/browser_main.cpp)
set_target_properties(coin-cabinet PROPERTIES SUFFIX .wasm)
target_link_libraries(coin-cabinet PRIVATE game browser)
# With the stack below the data, an overflow stops the game instead of corrupting what it will save.
target_link_options(coin-cabinet PRIVATE -mexec-model=reactor LINKER:--stack-first,-z,stack-size=1048576,--strip-debug)

find_program(WASM_OPT wasm-opt REQUIRED)
set(published ${SITE}/game.wasm)
add_custom_command(
    OUTPUT ${SITE}/game.wasm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}
    COMMAND ${WASM_OPT} -Oz --strip-producers $<TARGET_FILE:coin-cabinet> -o ${SITE}/game.wasm
    DEPENDS coin-cabinet
    COMMENT "Shrinking the WebAssembly")

# The game's page, once for each variant. It asks for all its scripts at once.
file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web web/*.js)
list(TRANSFORM scripts REPLACE ".+" "<link rel=\"modulepreload\" href=\"\\0\">")
list(JOIN scripts "\n" PRELOADS)
set(VARIANT mobile)
configure_file(web/game.html.in index.html @ONLY)
set(VARIANT web)
configure_file(web/game.html.in embedded.html @ONLY)

file(GLOB page_files CONFIGURE_DEPENDS web/*.js web/*.html web/*.svg)
foreach(source ${page_files} ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/embedded.html
               ${PROJECT_SOURCE_DIR}/CREDITS.txt)
    cmake_path(GET source FILENAME name)
    add_custom_command(OUTPUT ${SITE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${SITE}/${name} DEPENDS ${source})
    list(APPEND published ${SITE}/${name})
endforeach()
add_custom_target(site ALL DEPENDS ${published})
