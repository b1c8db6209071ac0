# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# A Debian package of the installed program: `cpack -G DEB` in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karubo-tumal)
set(CPACK_PACKAGE_VERSION 4.0.0)
set(CPACK_PACKAGE_VENDOR "Das KARUBO-Tumal-Team")
set(CPACK_PACKAGE_CONTACT "Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multiplizieren und Dividieren lernen und üben")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://karubo-tumal.example.org/")
# The libraries come from dpkg-shlibdeps; what the program loads or reads
# at run time is named here: Qt's platform plugins and German dialog texts,
# the sound font for the music, and the fonts its windows and printouts use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window scale step is set through one call of Qt's private API
# (app/ScreenScale), which holds only for the Qt release built against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, qt6-base-abi (= ${Qt6_VERSION})")
# The summary line comes from CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Mit dem Kater KARUBO lernen und üben Kinder in der Grundschule das
Einmaleins und das Dividieren: Sie füttern Elefanten mit Äpfeln, verteilen
Bananen an Affen, spielen Memory, suchen Teiler im Teilerwald und rechnen
das Einmaleins auf einem Rechner. Nach einem Spiel dürfen sie einen Tresor
knacken; die acht besten Ergebnisse jedes Spiels werden gespeichert.

Lehrerinnen, Lehrer und Eltern schreiben Tests und Übungen, sehen
Arbeitsprotokolle an und drucken Arbeitsblätter mit Lösungszeilen.")

# The copyright in Debian's machine-readable form, the changelog and the
# manual page, where Debian keeps them for every package (compressed without
# a time stamp, so that the same sources give the same package).
set(TUMAL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/karubo-tumal")
set(tumal_packaged_docs "")
foreach(doc IN ITEMS changelog karubo-tumal.1)
    set(gz "${CMAKE_BINARY_DIR}/debian/${doc}.gz")
    add_custom_command(OUTPUT "${gz}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/debian"
        COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh "${CMAKE_CURRENT_LIST_DIR}/debian/${doc}" "${gz}"
        DEPENDS "${CMAKE_CURRENT_LIST_DIR}/debian/${doc}"
        COMMENT "Compressing ${doc} for the package" VERBATIM)
    list(APPEND tumal_packaged_docs "${gz}")
endforeach()
add_custom_target(tumal_packaged_docs ALL DEPENDS ${tumal_packaged_docs})
add_dependencies(karubo-tumal tumal_packaged_docs)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/debian/copyright" "${CMAKE_BINARY_DIR}/debian/changelog.gz"
        DESTINATION "${TUMAL_DOC_DIR}")
install(FILES "${CMAKE_BINARY_DIR}/debian/karubo-tumal.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# (CPack gives the package maintainer scripts that run ldconfig, because the
# modules lie under /usr/lib; they are loaded by their path, so ldconfig has
# nothing to do for them, and lintian's warning about it is harmless.)

# A package without `file` or dpkg-shlibdeps would be incomplete: cpack
# refuses to make it (PackagingCheck.cmake); configuring only warns, so
# that the program can be built without them.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackagingCheck.cmake")
foreach(tool IN ITEMS file dpkg-shlibdeps)
    find_program(TUMAL_PACKAGING_${tool} ${tool})
    if(NOT TUMAL_PACKAGING_${tool})
        message(WARNING "${tool} is missing: the program builds, but `cpack -G DEB` will refuse to make "
                        "the Debian package until it is installed (`sudo apt install file dpkg-dev`).")
    endif()
endforeach()

include(CPack)
