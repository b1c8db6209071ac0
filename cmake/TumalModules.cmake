# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# The program's own code uses Qt without its implicit conversions between
# bytes, text and URLs, without narrowing in connects and without what Qt
# deprecated up to 6.4 (the tests may use QStringBuilder's conveniences).
function(tumal_qt_guards target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_DISABLE_DEPRECATED_BEFORE=0x060400)
endfunction()

# tumal_library(NAME SOURCES ... DEPENDS ...): one static library of the
# program, from the sources listed in its folder's CMakeLists.txt; the folder
# is on the include path of everything that links it.
function(tumal_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    tumal_qt_guards(${name})
    # the program (app/) links every library of the program
    set_property(GLOBAL APPEND PROPERTY TUMAL_LIBRARIES ${name})
endfunction()

# tumal_rules(NAME SOURCES ... DEPENDS ...): the rules of a game (or what
# rules share) as a static library that links Qt Core and other rules
# libraries only. Neither Qt Widgets nor Qt Gui is on its include path, so a
# rules class that includes a window's or widget's header does not compile.
function(tumal_rules name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    get_property(rules GLOBAL PROPERTY TUMAL_RULES_LIBRARIES)
    foreach(dep IN LISTS ARG_DEPENDS)
        if(NOT dep IN_LIST rules)
            message(FATAL_ERROR "${name}: rules link only Qt Core and other rules libraries, not ${dep}")
        endif()
    endforeach()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
    tumal_qt_guards(${name})
    set_property(GLOBAL APPEND PROPERTY TUMAL_RULES_LIBRARIES ${name})
endfunction()

# tumal_module(NAME FOLDER dir SOURCES ... LIBS ... [NO_TWIN]): a module the
# program loads at run time (NAME.so beside the binary, installed under
# lib/karubo-tumal), and its static twin NAME_static that tests link (not
# with NO_TWIN: tests that load the module as the program does).
function(tumal_module name)
    cmake_parse_arguments(ARG "NO_TWIN" "FOLDER" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_NO_TWIN)
        add_library(${name}_static STATIC ${ARG_SOURCES})
        target_include_directories(${name}_static PUBLIC ${ARG_FOLDER} .)
        target_link_libraries(${name}_static PUBLIC Qt6::Core ${ARG_LIBS})
        tumal_qt_guards(${name}_static)
        set_target_properties(${name}_static PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    add_library(${name} MODULE ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${ARG_FOLDER} .)
    target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_LIBS})
    tumal_qt_guards(${name})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
    install(TARGETS ${name} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/karubo-tumal")
endfunction()

# tumal_tests(DIR TESTS tst_a tst_b ... [PATHS tst_c ...] LIBS ... LABELS ... [XVFB]):
# one test program for each listed DIR/tst_x.cpp, run headlessly on Qt's
# offscreen platform; with XVFB, on a virtual X server instead (label "xvfb"),
# for tests of what the offscreen platform lacks, such as the clipboard. The
# tests under PATHS walk a whole path from the main menu (menu, game, safe,
# back) and carry the label "wholepath" besides, so that `ctest -L wholepath`
# runs them alone.
# Qt wants a private runtime folder; the tests share one in the build tree.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/xdg-runtime")
file(CHMOD "${CMAKE_BINARY_DIR}/xdg-runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(tumal_tests dir)
    cmake_parse_arguments(ARG "XVFB" "" "TESTS;PATHS;LIBS;LABELS" ${ARGN})
    foreach(name IN LISTS ARG_TESTS ARG_PATHS)
        set(labels ${ARG_LABELS})
        if(name IN_LIST ARG_PATHS)
            list(APPEND labels wholepath)
        endif()
        add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${name}.cpp")
        # (Qt's print support for the tests that look into the printer they are given)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} tumal_test_support Qt6::Test Qt6::PrintSupport)
        # Qt Test's headers precompiled (tests/CMakeLists.txt), but for the
        # tests that link the sound or music code: their libraries' settings
        # (_REENTRANT) do not fit the precompiled headers.
        if(NOT "tumal_sound_static" IN_LIST ARG_LIBS AND NOT "tumal_midi_static" IN_LIST ARG_LIBS)
            target_precompile_headers(${name} REUSE_FROM tumal_test_pch)
        endif()
        target_compile_definitions(${name} PRIVATE
            TUMAL_DATA_DIR="${TUMAL_DATA_BUILD_DIR}"
            TUMAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TUMAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
        add_dependencies(${name} tumal_data tumal_svg tumal_charts tumal_printer)
        if(ARG_XVFB)
            # (xvfb-run -a picks a free display; two at the same moment could pick the same)
            add_test(NAME ${name} COMMAND xvfb-run -a $<TARGET_FILE:${name}>)
            set_tests_properties(${name} PROPERTIES
                ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;TUMAL_SVG_MODULE=${CMAKE_BINARY_DIR}/tumal_svg.so;TUMAL_CHARTS_MODULE=${CMAKE_BINARY_DIR}/tumal_charts.so;TUMAL_PRINTER_MODULE=${CMAKE_BINARY_DIR}/tumal_printer.so"
                LABELS "${labels};xvfb"
                TIMEOUT 120
                RESOURCE_LOCK xvfb)
        else()
            add_test(NAME ${name} COMMAND ${name})
            set_tests_properties(${name} PROPERTIES
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;QT_LOGGING_RULES=qt.multimedia*=false;TUMAL_SVG_MODULE=${CMAKE_BINARY_DIR}/tumal_svg.so;TUMAL_CHARTS_MODULE=${CMAKE_BINARY_DIR}/tumal_charts.so;TUMAL_PRINTER_MODULE=${CMAKE_BINARY_DIR}/tumal_printer.so"
                LABELS "${labels}"
                TIMEOUT 600)
        endif()
    endforeach()
endfunction()
