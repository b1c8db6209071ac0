# tumal_library(NAME SOURCES ... DEPENDS ...): one static library of the
# program, from the sources listed in its folder's CMakeLists.txt; the folder
# is on the include path of everything that links it.
function(tumal_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
    # the program (app/) links every library of the program
    set_property(GLOBAL APPEND PROPERTY TUMAL_LIBRARIES ${name})
endfunction()

# tumal_module(NAME FOLDER dir SOURCES ... LIBS ...): a module the program
# loads at run time (NAME.so beside the binary, installed under
# lib/karubo-tumal), and its static twin NAME_static that tests link.
function(tumal_module name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
    add_library(${name}_static STATIC ${ARG_SOURCES})
    target_include_directories(${name}_static PUBLIC ${ARG_FOLDER} .)
    target_link_libraries(${name}_static PUBLIC Qt6::Core ${ARG_LIBS})
    set_target_properties(${name}_static PROPERTIES POSITION_INDEPENDENT_CODE ON)
    add_library(${name} MODULE ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${ARG_FOLDER} .)
    target_link_libraries(${name} PRIVATE Qt6::Core ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
    install(TARGETS ${name} LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}/karubo-tumal")
endfunction()

# tumal_tests(DIR TESTS tst_a tst_b ... LIBS ... LABELS ...): one test program
# for each listed DIR/tst_x.cpp, run headlessly on Qt's offscreen platform.
# Qt wants a private runtime folder; the tests share one in the build tree.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/xdg-runtime")
file(CHMOD "${CMAKE_BINARY_DIR}/xdg-runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tumal_tests dir)
    cmake_parse_arguments(ARG "" "" "TESTS;LIBS;LABELS" ${ARGN})
    foreach(name IN LISTS ARG_TESTS)
        add_executable(${name} "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${name}.cpp")
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} tumal_test_support Qt6::Test)
        target_compile_definitions(${name} PRIVATE
            TUMAL_DATA_DIR="${TUMAL_DATA_BUILD_DIR}"
            TUMAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TUMAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
        add_dependencies(${name} tumal_data tumal_svg)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;QT_LOGGING_RULES=qt.multimedia*=false;TUMAL_SVG_MODULE=${CMAKE_BINARY_DIR}/tumal_svg.so"
            LABELS "${ARG_LABELS}"
            TIMEOUT 600)
    endforeach()
endfunction()
