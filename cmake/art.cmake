# The pictures and the music, with the outlines of every icon and flag that a source file names.
file(GLOB_RECURSE icon_users CONFIGURE_DEPENDS src/*.cpp src/*.hpp)
add_custom_command(
    OUTPUT ${GENERATED}/art/icon_data.inc
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/generate_icons.py ${GENERATED}/art/icon_data.inc
    DEPENDS tools/generate_icons.py ${icon_users}
    COMMENT "Extracting the icons and flags in use")

add_folder_library(art src/art)
target_sources(art PRIVATE ${GENERATED}/art/icon_data.inc)
target_link_libraries(art PUBLIC engine)
