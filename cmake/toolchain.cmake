# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CURBHOP_FLAGS
    -std=c++20 -pthread -gline-tables-only -ffile-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp"
    -Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers
    -Wno-range-loop-construct # takes small GLM vectors for costly copies
    -Wno-deprecated-declarations # the standard library trips it in stable_sort
    -ffp-contract=off # the same sums on every processor
    -DFMT_SHARED -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)
if(CURBHOP_SANITIZE)
    list(APPEND CURBHOP_FLAGS -O1 -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
         -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    list(APPEND CURBHOP_FLAGS -O2 -DNDEBUG)
endif()
add_compile_options(${CURBHOP_FLAGS})
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

# Thin archives only list their objects, so relinking after one change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles cmake/NAME.h into NAME.pch. A precompiled header records the path of its source, which would keep
# two checkouts from ever sharing a cached object; so it is compiled from a copy that is named after its contents.
function(curbhop_precompile name)
    set(cache $ENV{XDG_CACHE_HOME})
    if(NOT cache)
        set(cache $ENV{HOME}/.cache)
    endif()
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
    file(SHA1 ${header} hash)
    set(copy ${cache}/curbhop/${hash}.h)
    configure_file(${header} ${copy} COPYONLY)

    list(JOIN CURBHOP_FLAGS " " flags)
    string(REPLACE "SHELL:" "" flags ${flags})
    separate_arguments(flags UNIX_COMMAND ${flags})
    add_custom_command(
        OUTPUT ${name}.pch
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -MD -MF ${name}.d -x c++-header ${copy}
                -o ${name}.pch
        DEPENDS ${copy}
        DEPFILE ${name}.d)
    add_custom_target(${name} DEPENDS ${name}.pch)
endfunction()

curbhop_precompile(precompiled)
curbhop_precompile(precompiled_tests)
