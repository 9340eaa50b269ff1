# The layer check refuses exactly the includes that break the layers in a small tree, and
# passes the program's own sources.
#
#   cmake -DCHECKER=<CheckLayers.cmake> -DFIXTURE=<tree> -DSRC=<src> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DORVANE_SRC=${FIXTURE} -P ${CHECKER}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "an upward include passed the check:\n${out}${err}")
endif()
string(REGEX MATCHALL "[a-z/]+/[A-Za-z]+\\.(h|cpp) includes [^\n]*" found "${err}")
set(expected
  "geometry/cMaths.h includes <QString> (only platform/qt and main() include Qt)"
  "engines/cUpward.cpp includes processing/frmSheet.h (processing is above engines)"
  "engines/cUpward.h includes engines/../processing/frmSheet.h (a relative path out of its folder)"
  "processing/frmSheet.h includes platform/qt/QtBackend.h (the Qt backend is wired in by main() only)")
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " f)
  list(JOIN expected "\n  " e)
  message(FATAL_ERROR "faults found:\n  ${f}\nfaults expected:\n  ${e}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DORVANE_SRC=${SRC} -P ${CHECKER}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program's sources break the layers:\n${err}")
endif()
