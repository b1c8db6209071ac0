# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE). A
# Debian package needs `file` to find the binaries and dpkg-shlibdeps to
# name the libraries they link in Depends; without them cpack would stop
# half-way or, worse, make a package that installs without its libraries.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(tumal_missing "")
    foreach(tool IN ITEMS file dpkg-shlibdeps)
        find_program(tumal_tool_${tool} ${tool} NO_CACHE)
        if(NOT tumal_tool_${tool})
            list(APPEND tumal_missing ${tool})
        endif()
    endforeach()
    if(tumal_missing)
        list(LENGTH tumal_missing n)
        list(JOIN tumal_missing " and " tumal_missing_text)
        if(n GREATER 1)
            set(tumal_missing_text "${tumal_missing_text} are")
        else()
            set(tumal_missing_text "${tumal_missing_text} is")
        endif()
        message(FATAL_ERROR
            "The Debian package is not made: ${tumal_missing_text} missing. cpack needs `file` to find "
            "the program's binaries and dpkg-shlibdeps to name the libraries they need (Qt, FluidSynth, "
            "PulseAudio, ...) in the package's Depends. Install them with `sudo apt install file dpkg-dev` "
            "(./start.sh does) and run cpack again.")
    endif()
endif()
