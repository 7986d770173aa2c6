# Fails when a file of ROOT/FOLDER includes a folder other than its own and those of USES.
cmake_minimum_required(VERSION 3.22)

list(JOIN USES "|" others)
set(allowed "^#include \"(${FOLDER}|embedded|${others})/")
string(REPLACE "|)" ")" allowed "${allowed}")

file(GLOB_RECURSE files ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "${allowed}")
    if(includes)
        message(FATAL_ERROR "${file}: ${FOLDER} may use only ${USES}, but has ${includes}")
    endif()
endforeach()
file(TOUCH ${STAMP})
