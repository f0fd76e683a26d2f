# How a folder becomes a target. Sources are found, never listed: a new file needs no edit here.

# Adds every subfolder of `folder` that has a CMakeLists.txt.
function(curbhop_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(subfolder ${list} DIRECTORY)
        add_subdirectory(${subfolder})
    endforeach()
endfunction()

# Gives `target` the files that match the patterns, compiled with the precompiled header `pch`.
function(curbhop_sources target pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${pch}.pch")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${pch}.pch)
    add_dependencies(${target} ${pch} content_headers)
endfunction()

# curbhop_content_ids(HEADER content/file.json LIST key NAME key [LABEL key] MACRO PREFIX)
# Makes "content/HEADER" from the rows of a content file that give ids their numbers (cmake/content_ids.cmake).
function(curbhop_content_ids header content)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "LIST;NAME;LABEL;MACRO" "")
    set(output ${PROJECT_BINARY_DIR}/generated/content/${header})
    set(script ${PROJECT_SOURCE_DIR}/cmake/content_ids.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DCONTENT=${content} -DLIST=${arg_LIST}
                -DNAME=${arg_NAME} -DLABEL=${arg_LABEL} -DMACRO=${arg_MACRO} -DOUTPUT=${output} -P ${script}
        DEPENDS ${PROJECT_SOURCE_DIR}/${content} ${script}
        COMMENT "Writing content/${header}")
    set_property(GLOBAL APPEND PROPERTY curbhop_content_headers ${output})
endfunction()

# curbhop_library(NAME [USES target...] [PACKAGES pkg-config-name...])
# A library of every source in the current folder and below. It is linked whole, because templates register
# themselves and nothing else refers to their files.
function(curbhop_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
    add_library(${name}_code STATIC)
    curbhop_sources(${name}_code precompiled *.cpp)
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(${name}_code PRIVATE PkgConfig::${name}_packages)
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code> ${arg_USES})
endfunction()

# curbhop_program(NAME SOURCES pattern... USES target...)
function(curbhop_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name})
    curbhop_sources(${name} precompiled ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(programs ${name})
endfunction()

# curbhop_tests(NAME USES target...)
# A program of every test in the current folder and below. Each test runs in a process of its own.
function(curbhop_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name})
    curbhop_sources(${name} precompiled_tests *.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE test_support ${arg_USES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    curbhop_label_gtests(${name})
endfunction()

# The tests of a program are found only when ctest runs, so their labels are given then, by a script that knows
# which folder of tests/ declares each suite (tests/areas.cmake).
function(curbhop_label_gtests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(script "include(${PROJECT_SOURCE_DIR}/tests/areas.cmake)\n")
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${folder})
        file(STRINGS ${source} declarations REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
        foreach(declaration IN LISTS declarations)
            string(REGEX REPLACE "^[A-Z_]+\\(([A-Za-z0-9_]+),.*" "\\1" suite "${declaration}")
            string(APPEND script "set(folder_of_${suite} ${folder})\n")
        endforeach()
    endforeach()
    string(APPEND script [=[
foreach(test IN LISTS @name@_TESTS)
    string(REGEX REPLACE "^([^.]*/)?([A-Za-z0-9_]+)\\..*$" "\\2" suite "${test}")
    curbhop_test_areas_of(areas "${folder_of_${suite}}" "${test}")
    set_tests_properties("${test}" PROPERTIES LABELS "${areas}")
endforeach()
]=])
    string(CONFIGURE "${script}" script @ONLY)
    set(labels ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${labels} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
endfunction()
