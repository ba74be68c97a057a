# Writes the help page that lists every built-in function, from the built-in table itself (names and argument
# counts) and the family files (which family registers each name), so the page never falls behind the engine.
# Usage: cmake -DSCRIPT_DIR=<src/script> -DOUT=<builtins.html> -P make_builtin_page.cmake
set(families
    "builtins_mouse|Mouse"
    "builtins_keys_waits|Keys and waits"
    "builtins_send|Sending keys"
    "builtins_screen|Screen colours"
    "builtins_window|Windows"
    "builtins_control|Controls"
    "builtins_main_window|Windows"
    "builtins_files|Files"
    "builtins_file_ops|Files and folders"
    "builtins_drives|Drives"
    "builtins_registry|Registry"
    "builtins_processes|Processes"
    "builtins_timer_env|Time and environment"
    "builtins_string|Strings"
    "builtins_math|Numbers"
    "builtins_dialogs|Dialogs"
    "builtins_dialogs_media|Sound and media"
    "builtins_dialogs_windows|Dialogs and windows"
    "builtins_engine|The engine"
    "builtins_background|Background work"
    "options|Options")

# Which family registers a name: rows {"NAME", min, max, handler} of the family files.
foreach(pair IN LISTS families)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 file)
  list(GET parts 1 title)
  set(path "${SCRIPT_DIR}/builtins/${file}.cpp")
  if(NOT EXISTS "${path}")
    set(path "${SCRIPT_DIR}/${file}.cpp")
  endif()
  if(EXISTS "${path}")
    file(READ "${path}" text)
    string(REGEX MATCHALL "{\"[A-Z0-9_]+\", *[0-9a-zA-Z]+, *[0-9a-zA-Z]+, " rows "${text}")
    foreach(row IN LISTS rows)
      string(REGEX REPLACE "^{\"([A-Z0-9_]+)\".*" "\\1" name "${row}")
      set(family_${name} "${title}")
    endforeach()
  endif()
endforeach()

file(STRINGS "${SCRIPT_DIR}/builtin_table.cpp" rows REGEX "^[ ]*{\"[A-Z0-9_]+\", *[0-9a-zA-Z]+, *[0-9a-zA-Z]+},")
set(body "")
set(count 0)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^[ ]*{\"([A-Z0-9_]+)\", *([0-9a-zA-Z]+), *([0-9a-zA-Z]+)}.*" "\\1;\\2;\\3" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 low)
  list(GET fields 2 high)
  if(high STREQUAL "kAnyArgCount" OR high STREQUAL "255")
    set(arguments "${low} or more")
  elseif(low STREQUAL high)
    set(arguments "${low}")
  else()
    set(arguments "${low} to ${high}")
  endif()
  if(DEFINED family_${name})
    set(family "${family_${name}}")
  else()
    set(family "")
  endif()
  string(APPEND body "<TR><TD><CODE>${name}</CODE></TD><TD>${arguments}</TD><TD>${family}</TD></TR>\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUT}" "<HTML>\n<HEAD>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\n"
"<TITLE>Built-in functions</TITLE>\n<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"tavrix.css\">\n</HEAD>\n<BODY>\n"
"<H1>Built-in functions</H1>\n<P>The ${count} functions of the <A HREF=\"language.html\">script language</A>, in the "
"language's order, with the number of arguments each takes and the kind of work it does. Names are the same in "
"upper and lower case: <CODE>MouseClick(\"left\", 1)</CODE> calls <CODE>MOUSECLICK</CODE>.</P>\n"
"<TABLE>\n<TR><TH>Function</TH><TH>Arguments</TH><TH>Kind</TH></TR>\n${body}</TABLE>\n</BODY>\n</HTML>\n")
