cmake_minimum_required(VERSION 3.25)
# Reads the DLL's PE tables: the export table must hold exactly the listed
# names, undecorated (no "@8"), and the DLL must import only from Windows
# system DLLs, its runtime being linked in. Then its symbols (NM): no code
# of winpthreads may be linked in.
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${dump}")
set(exported "")
set(imported "")
set(in_names FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(in_names TRUE)
  elseif(in_names AND line MATCHES "^[ \t]+\\[ *[0-9]+\\] (.+)$")
    list(APPEND exported "${CMAKE_MATCH_1}")
  elseif(in_names)
    set(in_names FALSE)
  endif()
  if(line MATCHES "DLL Name: (.+)$")
    list(APPEND imported "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(STRINGS ${NAMES} expected)
foreach(name IN LISTS expected)
  if(NOT name IN_LIST exported)
    message(SEND_ERROR "listed but not exported: ${name}")
  endif()
endforeach()
foreach(name IN LISTS exported)
  if(NOT name IN_LIST expected)
    message(SEND_ERROR "exported but not listed: ${name}")
  endif()
endforeach()
list(LENGTH expected count)
list(LENGTH exported count_exported)
if(NOT count EQUAL count_exported)
  message(SEND_ERROR "${count_exported} names exported, ${count} listed")
endif()

set(system kernel32.dll user32.dll msvcrt.dll)
foreach(dll IN LISTS imported)
  string(TOLOWER "${dll}" lower)
  if(NOT lower IN_LIST system)
    message(SEND_ERROR "imports from a DLL a host may lack: ${dll}")
  endif()
endforeach()
message(STATUS "${count} names checked; imports: ${imported}")

# winpthreads, once anything in the DLL locks through it (the 32-bit
# unwinder registers the DLL's unwind tables under such a lock at every
# load), keeps a record of the calling thread with a TLS slot and two
# handles, and the mutex itself, at every unload: a host that reloads the
# DLL about a thousand times runs out of TLS slots and dies at the next
# load. The DLL is linked with the runtime of the win32 thread model, which
# holds none of it; a winpthreads symbol in it means that the link went
# back to the posix-threads runtime. This reads the symbol table, so it
# holds on a machine that cannot run the DLL.
if(NM)
  execute_process(COMMAND ${NM} ${LIBRARY} OUTPUT_VARIABLE symbols ERROR_VARIABLE nm_err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT symbols MATCHES "Inicia_SPED")
    message(FATAL_ERROR "${NM} could not read the symbols of ${LIBRARY}: ${nm_err}")
  endif()
  string(REGEX MATCHALL "[^\n]*pthread[^\n]*" winpthreads "${symbols}")
  if(winpthreads)
    list(LENGTH winpthreads count_pthread)
    list(GET winpthreads 0 first)
    message(SEND_ERROR "winpthreads is linked into the DLL (${count_pthread} symbols, such as '${first}')")
  endif()
endif()
