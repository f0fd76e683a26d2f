# Runs cmake/content_ids.cmake on small lists: a good one must give both macros in the file's order, and each bad
# one must stop with the row and what is wrong, since a repeated number would otherwise compile into two names for
# one id.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})

# A fourth argument names the key of the rows' labels.
function(generate rows result_var error_var)
    file(WRITE ${WORK}/content/ids.json "{\"ids\": [${rows}]}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DCONTENT=content/ids.json -DLIST=ids -DNAME=name
                            -DLABEL=${ARGV3} -DMACRO=TEST -DOUTPUT=${WORK}/ids.h -P ${SCRIPT}
                    RESULT_VARIABLE result ERROR_VARIABLE error)
    set(${result_var} ${result} PARENT_SCOPE)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

generate([[{"name": "Zed", "number": -2147483648}, {"name": "Amber", "number": 7}]] result error)
file(READ ${WORK}/ids.h header)
string(REGEX REPLACE "[ \\\n]+" " " header "${header}")
if(NOT result EQUAL 0 OR NOT header MATCHES "TEST_ENUMERATORS Zed = -2147483648, Amber = 7, #define TEST_NAMES Zed, Amber,")
    message(FATAL_ERROR "a good list gave: ${error}${header}")
endif()

generate([[{"name": "Zed", "label": "Last.Zed", "number": 1}, {"name": "Amber", "label": "First.Amber", "number": 7}]]
         result error label)
file(READ ${WORK}/ids.h header)
string(REGEX REPLACE "[ \\\n]+" " " header "${header}")
if(NOT result EQUAL 0 OR NOT header MATCHES "#define TEST_LABELS \"Last.Zed\", \"First.Amber\",")
    message(FATAL_ERROR "a good list with labels gave: ${error}${header}")
endif()
foreach(labelCase
        "[{\"name\": \"A\", \"number\": 1}];A needs a label"
        "[{\"name\": \"A\", \"label\": \"NoDot\", \"number\": 1}];A needs a label"
        "[{\"name\": \"A\", \"label\": \"G.X\", \"number\": 1}, {\"name\": \"B\", \"label\": \"G.X\", \"number\": 2}];G.X stands twice")
    string(REGEX MATCH "^\\[(.*)\\];(.*)$" matched "${labelCase}")
    generate("${CMAKE_MATCH_1}" result error label)
    string(FIND "${error}" "${CMAKE_MATCH_2}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "[${CMAKE_MATCH_1}] should stop with \"${CMAKE_MATCH_2}\", but gave: ${error}")
    endif()
endforeach()

set(cases
    [[{"name": "A", "number": 1}, {"name": "B", "number": 1}]] "ids[1].number: 1 stands twice"
    [[{"name": "A", "number": 1}, {"name": "A", "number": 2}]] "ids[1].name: A stands twice"
    [[{"name": "A"}]] "ids[0].number: A needs a whole number"
    [[{"name": "A", "number": 2147483648}]] "ids[0].number: A needs a whole number"
    [[{"name": "A", "number": 1.5}]] "ids[0].number: A needs a whole number"
    [[{"name": "Two words", "number": 1}]] "ids[0].name: a name of letters"
    [[]] "ids: the list is empty")
while(cases)
    list(POP_FRONT cases rows expected)
    generate("${rows}" result error)
    string(FIND "${error}" "content/ids.json: ${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "[${rows}] should stop with \"${expected}\", but gave: ${error}")
    endif()
endwhile()
