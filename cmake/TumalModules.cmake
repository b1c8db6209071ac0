# tumal_module(NAME DIR DEPENDS ...): a static library of every .cpp in DIR.
# A folder without sources yet gives an empty interface library, so that
# the modules can grow one by one.
set(TUMAL_MODULES "" CACHE INTERNAL "")

function(tumal_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/${dir}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
        target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
    set(TUMAL_MODULES ${TUMAL_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# tumal_tests(DIR LIBS ...): one test program for every tst_*.cpp in DIR,
# run headlessly on Qt's offscreen platform.
# Qt wants a private runtime folder; the tests share one in the build tree.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/xdg-runtime")
file(CHMOD "${CMAKE_BINARY_DIR}/xdg-runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tumal_tests dir)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tst_*.cpp")
    foreach(src IN LISTS tests)
        get_filename_component(name "${src}" NAME_WE)
        add_executable(${name} "${src}")
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
        target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/support")
        target_compile_definitions(${name} PRIVATE
            TUMAL_DATA_DIR="${TUMAL_DATA_BUILD_DIR}"
            TUMAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TUMAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
        add_dependencies(${name} tumal_data)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;QT_LOGGING_RULES=qt.multimedia*=false"
            LABELS "${ARG_LABELS}"
            TIMEOUT 600)
    endforeach()
endfunction()
