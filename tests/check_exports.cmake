cmake_minimum_required(VERSION 3.25)
# Compares the dynamic symbols that the shared object defines with the
# list of exported names: a name missing and a name leaked both fail.
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
if(NOT nm_rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" nm_lines "${nm_out}")
set(defined "")
foreach(line IN LISTS nm_lines)
  if(line MATCHES "^[0-9a-fA-F]+ [TDBRVWi] ([^ @]+)")
    list(APPEND defined "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(STRINGS ${NAMES} expected)
set(failed FALSE)
foreach(name IN LISTS expected)
  if(NOT name IN_LIST defined)
    message(SEND_ERROR "listed but not exported: ${name}")
    set(failed TRUE)
  endif()
endforeach()
foreach(name IN LISTS defined)
  if(NOT name IN_LIST expected)
    message(SEND_ERROR "exported but not listed: ${name}")
    set(failed TRUE)
  endif()
endforeach()
list(LENGTH expected count)
message(STATUS "${count} names checked")

# The library's state outlives the host's exit handlers, one of which may
# close the generation: a static object with a destructor, which would be
# destroyed among them, makes its object file ask for __cxa_atexit. The
# library itself asks for it through the atexit that it carries (a shared
# object's own, from libc_nonshared), for its one exit handler, in the
# unload layer: it destroys nothing, marks that the process is exiting,
# and keeps the library loaded from then on by opening it again (dlopen,
# which registers nothing at exit). OBJECTS lists the library's object
# files, "|" between them.
string(REPLACE "|" ";" objects "${OBJECTS}")
if(objects STREQUAL "")
  message(FATAL_ERROR "no object files to check")
endif()
foreach(object IN LISTS objects)
  execute_process(COMMAND nm --undefined-only ${object} OUTPUT_VARIABLE nm_out RESULT_VARIABLE nm_rc)
  if(NOT nm_rc EQUAL 0 OR nm_out MATCHES "__cxa_atexit")
    message(FATAL_ERROR "${object} registers destructors to run at exit")
  endif()
  if(nm_out MATCHES "U (atexit|on_exit)(\n|$)" AND NOT object MATCHES "/platform/posix/descarga\\.cpp\\.o$")
    message(FATAL_ERROR "${object} registers a handler to run at exit")
  endif()
endforeach()
