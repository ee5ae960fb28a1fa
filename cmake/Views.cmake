# Makes the views layer the QML module "Kelvaro", with the fonts that it draws with.

set(folder ${CMAKE_CURRENT_SOURCE_DIR}/views)
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.qml)
foreach(file IN LISTS qml_files)
    file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    if(singleton)
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
endforeach()

if(NOT KELVARO_COMPILE_QML)
    set(cachegen NO_CACHEGEN)
endif()
qt_add_qml_module(kelvaro_views
    URI Kelvaro
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Kelvaro
    DEPENDENCIES QtQuick
    QML_FILES ${qml_files}
    ${cachegen})

# The QML tools follow a mediator down to QObject through the framework's base class.
qt_extract_metatypes(kelvaro_framework)

# The generated type registration includes each header by its bare name.
file(GLOB features LIST_DIRECTORIES true CONFIGURE_DEPENDS ${folder}/*)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kelvaro_views_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${features}")

foreach(name Inter-Regular.otf Inter-Italic.otf Inter-SemiBold.otf Inter-Bold.otf
        MaterialIcons-Regular.ttf)
    find_file(KELVARO_FONT_${name} ${name} REQUIRED NO_CMAKE_FIND_ROOT_PATH
        PATHS /usr/share/fonts/opentype/inter /usr/share/fonts/truetype/material-design-icons-iconfont)
    set_source_files_properties(${KELVARO_FONT_${name}} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND fonts ${KELVARO_FONT_${name}})
endforeach()
qt_add_resources(kelvaro_views fonts PREFIX /fonts FILES ${fonts} OPTIONS --no-compress)
