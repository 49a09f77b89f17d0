# Writes strings/textids.h: a name for every text id of the string tables, so the code reads
# Txt(T::DataHasBeenChangedSave) rather than Txt(1378). A name comes from the English text of
# the first table that has the id; two texts that come to the same name both carry their id.
# strings/textidnames.h lists the same names with their ids, for the test that reads sources.

set(_textids_digits Zero One Two Three Four Five Six Seven Eight Nine)
set(_textids_max_length 32)

# The identifier for one English text: its words run together, each with a capital letter.
function(_textids_name text out)
    string(REPLACE "&" "" text "${text}")
    string(REGEX REPLACE "%[0-9]" "" text "${text}")
    string(REPLACE "'" "" text "${text}")
    string(REGEX MATCHALL "[A-Za-z0-9]+" words "${text}")
    set(name "")
    foreach(word IN LISTS words)
        string(SUBSTRING "${word}" 0 1 first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(LENGTH "${word}" length)
        # Shouting words read as words; short ones are abbreviations (TX, DTMF, VOX) and stay.
        if(length GREATER 4 AND word MATCHES "^[A-Z0-9]+$")
            string(TOLOWER "${rest}" rest)
        endif()
        string(TOUPPER "${first}" first)
        string(LENGTH "${name}${first}${rest}" total)
        if(NOT name STREQUAL "" AND total GREATER _textids_max_length)
            break()
        endif()
        string(APPEND name "${first}${rest}")
    endforeach()
    if(name MATCHES "^([0-9])(.*)$")
        list(GET _textids_digits ${CMAKE_MATCH_1} digit)
        set(name "${digit}${CMAKE_MATCH_2}")
    endif()
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# textids_generate(<dir> <table>...): strings/textids.h and strings/textidnames.h under <dir>
# for the ids of every table, the earlier table naming an id.
function(textids_generate dir)
    set(ids "")
    foreach(table IN LISTS ARGN)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
        file(READ "${table}" json)
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON id GET "${json}" ${i} n)
            if(id IN_LIST ids)
                continue()
            endif()
            string(JSON english GET "${json}" ${i} en)
            _textids_name("${english}" name)
            if(name STREQUAL "")
                set(name "Text")
            endif()
            list(APPEND ids ${id})
            set(name_${id} ${name})
            if(NOT DEFINED uses_${name})
                set(uses_${name} 0)
            endif()
            math(EXPR uses_${name} "${uses_${name}} + 1")
        endforeach()
    endforeach()

    list(SORT ids COMPARE NATURAL)
    set(constants "")
    set(pairs "")
    foreach(id IN LISTS ids)
        set(name ${name_${id}})
        if(uses_${name} GREATER 1 OR name STREQUAL "Text")
            string(APPEND name ${id})
        endif()
        string(APPEND constants "inline constexpr int ${name} = ${id};\n")
        string(APPEND pairs "    {\"${name}\", ${name}},\n")
    endforeach()

    set(generated "// Generated from the string tables at configure time; do not edit.\n#pragma once\n\n")
    _textids_write("${dir}/strings/textids.h" "${generated}\
// Text ids by name, for Txt(): T::DataHasBeenChangedSave is text 1378.
namespace T {
${constants}}  // namespace T
")
    _textids_write("${dir}/strings/textidnames.h" "${generated}\
#include \"strings/textids.h\"

#include <utility>

// Every name with its id, for the checks that read names in the sources.
namespace T {
inline constexpr std::pair<const char*, int> names[] = {
${pairs}};
}  // namespace T
")
endfunction()

# Rewrites `path` only when its content changes, so a table edit rebuilds only what it must.
function(_textids_write path content)
    set(old "")
    if(EXISTS "${path}")
        file(READ "${path}" old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${path}" "${content}")
    endif()
endfunction()
