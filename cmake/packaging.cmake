# Packages made by cpack from the install rules. A package's root is /opt/tolvabasic; beside
# it the package carries the system integration: links in /usr/bin, manual pages, its
# documentation folder, and with the editor its menu entry, icon, project file type and
# AppStream data. Those files are the component "system", left out of a plain cmake
# --install, which lays out the root alone.
# cpack -G DEB builds the Debian package (armhf for the Raspberry Pi cross build); a Windows
# build packs the translator into a ZIP.
set(TOLVA_PACKAGE_ROOT /opt/tolvabasic)
set(TOLVA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(TOLVA_APP_ID org.tolvabasic.TolvaEditor)

# The translator alone makes a package of its own name.
if(TARGET TolvaEditor)
    set(TOLVA_DEBIAN_PACKAGE tolvabasic)
else()
    set(TOLVA_DEBIAN_PACKAGE tolvabasic-translator)
endif()

function(tolva_install_system_files destination)
    install(FILES ${ARGN} DESTINATION ${destination} COMPONENT system EXCLUDE_FROM_ALL)
endfunction()

# A link in /usr/bin to a program below the root, made in the build tree and installed as it
# is.
function(tolva_install_link name target)
    set(link ${CMAKE_BINARY_DIR}/links/${name})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
    file(CREATE_LINK ${TOLVA_PACKAGE_ROOT}/${target} ${link} SYMBOLIC)
    tolva_install_system_files(/usr/bin ${link})
endfunction()

# Files that go into the package gzip-compressed, as Debian wants manual pages, changelogs and
# documents above 4 kB: target builds the compressed copies, which install into destination.
# gzip -n leaves the name and time out, so the same sources give the same bytes.
function(tolva_install_compressed target destination)
    find_program(GZIP gzip REQUIRED)
    set(folder ${CMAKE_BINARY_DIR}/compressed/${target})
    foreach(file ${ARGN})
        get_filename_component(name ${file} NAME)
        add_custom_command(OUTPUT ${folder}/${name}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name}
            COMMAND ${GZIP} -9nf ${folder}/${name}
            DEPENDS ${file} VERBATIM)
        list(APPEND compressed ${folder}/${name}.gz)
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${compressed})
    tolva_install_system_files(${destination} ${compressed})
endfunction()

# The documentation folder that Debian asks of every package, named after the package: the
# copyright, the changelog and the guides (the editor's notes only beside the editor).
function(tolva_install_package_documents)
    set(folder /usr/share/doc/${TOLVA_DEBIAN_PACKAGE})
    tolva_install_system_files(${folder} ${TOLVA_PACKAGING_DIR}/copyright)
    set(documents ${TOLVA_PACKAGING_DIR}/changelog ${CMAKE_SOURCE_DIR}/docs/language.md
                  ${CMAKE_SOURCE_DIR}/docs/library.md)
    if(TARGET TolvaEditor)
        list(APPEND documents ${CMAKE_SOURCE_DIR}/docs/editor.md)
    endif()
    tolva_install_compressed(package_documents ${folder} ${documents})
endfunction()

function(tolva_install_editor_desktop_data)
    set(data ${TOLVA_PACKAGING_DIR})
    tolva_install_system_files(/usr/share/applications ${data}/${TOLVA_APP_ID}.desktop)
    tolva_install_system_files(/usr/share/metainfo ${data}/${TOLVA_APP_ID}.metainfo.xml)
    tolva_install_system_files(/usr/share/mime/packages ${data}/tolvabasic.xml)
    set(icons /usr/share/icons/hicolor)
    tolva_install_system_files(${icons}/scalable/apps ${data}/icons/${TOLVA_APP_ID}.svg)
    foreach(size 16 24 32 48 64 128 256)
        tolva_install_system_files(${icons}/${size}x${size}/apps
                                   ${data}/icons/${size}x${size}/${TOLVA_APP_ID}.png)
    endforeach()
endfunction()

function(tolva_describe_debian_package)
    # cpack indents the lines after the summary itself.
    set(about "TolvaBasic is a line-oriented BASIC dialect for writing web pages. The\n")
    string(APPEND about "translator tsg turns a TolvaBasic project into a PHP site")
    set(CPACK_DEBIAN_PACKAGE_NAME ${TOLVA_DEBIAN_PACKAGE} PARENT_SCOPE)
    if(TARGET TolvaEditor)
        set(summary "TolvaBasic toolchain: translator to PHP sites and editor")
        string(APPEND about ";\nthe desktop editor TolvaEditor edits, builds and runs projects.")
    else()
        set(summary "TolvaBasic translator to PHP sites")
        string(APPEND about ".")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${summary}\n${about}" PARENT_SCOPE)
endfunction()

# The translator's plain-named copy is installed as a file, which the stripping of installed
# programs (cmake --install --strip, and every package) passes by.
if(CMAKE_STRIP)
    set(plain_tsg "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tsg${CMAKE_EXECUTABLE_SUFFIX}")
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"${plain_tsg}\")
    endif()")
endif()

if(NOT WIN32)
    set(manual_pages ${TOLVA_PACKAGING_DIR}/tsg.1)
    tolva_install_link(tsg bin/tsg)
    if(TARGET TolvaEditor)
        list(APPEND manual_pages ${TOLVA_PACKAGING_DIR}/TolvaEditor.1)
        tolva_install_link(TolvaEditor TolvaEditor)
        tolva_install_editor_desktop_data()
    endif()
    tolva_install_compressed(manual_pages /usr/share/man/man1 ${manual_pages})
    tolva_install_package_documents()
endif()

set(CPACK_PACKAGE_VENDOR "The TolvaBasic developers")
set(CPACK_PACKAGE_CONTACT "The TolvaBasic developers <maintainers@tolvabasic.invalid>")
set(CPACK_STRIP_FILES ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME tolvabasic-translator-${PROJECT_VERSION}-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
    set(CPACK_GENERATOR DEB)
    # Both components, installed through DESTDIR so that the files in /usr land in the
    # package as well as the root.
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
        "${CMAKE_BINARY_DIR};${PROJECT_NAME};system;/")
    set(CPACK_SET_DESTDIR ON)
    set(CPACK_INSTALL_PREFIX ${TOLVA_PACKAGE_ROOT})
    set(CPACK_PACKAGING_INSTALL_PREFIX ${TOLVA_PACKAGE_ROOT})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION devel)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "php-cli, xdg-utils")
    tolva_describe_debian_package()
    if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "arm")
        # dpkg-shlibdeps knows only the libraries of this machine's architecture.
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1, libstdc++6 (>= 12)")
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
endif()
include(CPack)
