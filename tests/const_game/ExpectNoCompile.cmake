# SPDX-FileCopyrightText: The WyrmPath developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCXX=... -DINCLUDE=... -DSOURCE=... -DCASES=a;b -P ExpectNoCompile.cmake
# The source must compile as it stands, and each case (a -D macro) must be refused as a write
# to something read-only: a case refused for any other reason is a broken check, not a pass.

function(compile result errors)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -I${INCLUDE} ${ARGN} ${SOURCE}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  set(${result} ${rc} PARENT_SCOPE)
  set(${errors} "${err}" PARENT_SCOPE)
endfunction()

compile(rc err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the reads alone do not compile:\n${err}")
endif()

set(failed "")
foreach(case IN LISTS CASES)
  compile(rc err -D${case})
  if(rc EQUAL 0)
    list(APPEND failed "${case}: compiles")
  # GCC's words and Clang's for a write to something const.
  elseif(NOT err MATCHES "read-only|returns a const value|const-qualified")
    list(APPEND failed "${case}: refused, but not as a write to something read-only:\n${err}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
