# Writes a header from a list in content/ whose rows each give an id's name and its `number`, so that the game and
# the server, which may not include each other, share one enumeration of the wire built from one statement of them.
#
#   cmake -DROOT=source-folder -DCONTENT=content/file.json -DLIST=key -DNAME=key -DLABEL=key -DMACRO=PREFIX
#         -DOUTPUT=header.h -P content_ids.cmake
#
# LIST is the key of the rows in the file, or empty when the file is the list. The header defines
# PREFIX_ENUMERATORS (`Name = number, ...`) and PREFIX_NAMES (`Name, ...`), in the order of the file. With LABEL,
# each row also gives a dotted label, `Group.Name`, and the header defines PREFIX_LABELS (`"Group.Name", ...`).

cmake_minimum_required(VERSION 3.25)

function(refuse what)
    message(FATAL_ERROR "${CONTENT}: ${what}")
endfunction()

file(READ ${ROOT}/${CONTENT} json)
if(LIST)
    string(JSON rows ERROR_VARIABLE problem GET "${json}" ${LIST})
else()
    set(rows "${json}")
endif()
string(JSON count ERROR_VARIABLE problem LENGTH "${rows}")
if(problem)
    refuse("${LIST}: ${problem}")
elseif(count EQUAL 0)
    refuse("${LIST}: the list is empty")
endif()

set(names "")
set(numbers "")
set(enumerators "")
set(plain "")
set(labels "")
set(quoted "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name ERROR_VARIABLE problem GET "${rows}" ${index} ${NAME})
    if(problem OR NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        refuse("${LIST}[${index}].${NAME}: a name of letters, digits and underscores is needed")
    endif()
    string(JSON number ERROR_VARIABLE problem GET "${rows}" ${index} number)
    if(problem OR NOT number MATCHES "^-?[0-9]+$" OR number LESS -2147483648 OR number GREATER 2147483647)
        refuse("${LIST}[${index}].number: ${name} needs a whole number that fits in 32 bits")
    endif()
    if(name IN_LIST names)
        refuse("${LIST}[${index}].${NAME}: ${name} stands twice")
    endif()
    if(number IN_LIST numbers)
        refuse("${LIST}[${index}].number: ${number} stands twice")
    endif()
    if(LABEL)
        string(JSON label ERROR_VARIABLE problem GET "${rows}" ${index} ${LABEL})
        if(problem OR NOT label MATCHES "^[A-Za-z]+\\.[A-Za-z0-9]+$")
            refuse("${LIST}[${index}].${LABEL}: ${name} needs a label such as Group.Name")
        endif()
        if(label IN_LIST labels)
            refuse("${LIST}[${index}].${LABEL}: ${label} stands twice")
        endif()
        list(APPEND labels ${label})
        string(APPEND quoted " \\\n    \"${label}\",")
    endif()
    list(APPEND names ${name})
    list(APPEND numbers ${number})
    string(APPEND enumerators " \\\n    ${name} = ${number},")
    string(APPEND plain " \\\n    ${name},")
endforeach()

file(WRITE ${OUTPUT}.new "// Made from ${CONTENT} when building: change that file, not this one.
#pragma once

#define ${MACRO}_ENUMERATORS${enumerators}

#define ${MACRO}_NAMES${plain}
")
if(LABEL)
    file(APPEND ${OUTPUT}.new "
#define ${MACRO}_LABELS${quoted}
")
endif()
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
