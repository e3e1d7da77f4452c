# The text catalogue, compiled from the files of the nine languages, and the choice of language.
file(GLOB_RECURSE text_files CONFIGURE_DEPENDS src/localisation/texts/*.txt)
set(catalogue ${GENERATED}/localisation/translate_data.hpp ${GENERATED}/localisation/translate_data.cpp)
add_custom_command(
    OUTPUT ${catalogue}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/generate_texts.py
            ${PROJECT_SOURCE_DIR}/src/localisation/texts ${GENERATED}
    DEPENDS tools/generate_texts.py ${text_files}
    COMMENT "Compiling the texts")

add_folder_library(localisation src/localisation)
target_sources(localisation PRIVATE ${catalogue})
target_link_libraries(localisation PUBLIC engine)
