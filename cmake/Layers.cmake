# kelvaro_add_layer(<name> [USES <library>...] [PRECOMPILE <header>...])
#
# Makes the library kelvaro_<name> of the folder <name> below the current one. Its .sql, .html and
# .txt files are embedded as ":/<name>/<path>".
#
# Headers are included as "<name>/<path>". The folder that holds the layers is on no include path:
# each layer exports a folder with a link to itself alone, so a layer that is not in USES, directly
# or through another, cannot be included.
function(kelvaro_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRECOMPILE")
    set(target kelvaro_${name})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    qt_add_library(${target} STATIC ${sources})
    # Autogen here does not notice a header that the glob has just added, and so leaves it
    # without its moc: have it look at every file again after each configuration.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
    target_precompile_headers(${target} PRIVATE ${KELVARO_COMMON_HEADERS} ${arg_PRECOMPILE})

    set(exported ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${folder} ${exported}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${exported})

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${folder}/*.sql ${folder}/*.html ${folder}/*.txt)
    if(texts)
        qt_add_resources(${target} ${name}_texts PREFIX /${name} BASE ${folder} FILES ${texts})
    endif()
endfunction()
