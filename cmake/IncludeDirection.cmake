cmake_minimum_required(VERSION 3.25)
# Checks that every file under SOURCE_DIR (its build files aside), in every
# subfolder, includes only headers of its own layer and of the layers its library may
# use. RULES_FILE holds one line per layer folder: "<folder>=<allowed
# folder>;<allowed folder>;...". A file belongs to the nearest folder above it
# that has a line (src/records/extra/Hulp.h to records); a file that belongs
# to none is refused, as it would be checked against nothing. A header-only
# include against the direction of the layers builds and links without a
# word, so the link check of the layers cannot see it; this check can.
#
# What it reads as an include, in every branch of every #if: with continued
# lines (backslash-newline) joined and then comments blanked, a line whose
# first token is "#" or its digraph "%:", then include, include_next or
# import, with any blanks (spaces, tabs, vertical tabs, form feeds) around
# them. String and character literals are passed over whole when comments are
# blanked (raw string literals are not recognised). A name in quotes is
# looked up beside the file, then, as one in angle brackets, under
# SOURCE_DIR; a name found in neither is the system's or the toolkit's and
# passes. An include of a macro's value (a computed include) is refused
# whatever it names, as the header it reaches is not seen.
# Writes STAMP when every include is allowed.
file(STRINGS ${RULES_FILE} rules)
set(layers)
foreach(rule ${rules})
  string(FIND "${rule}" "=" at)
  string(SUBSTRING "${rule}" 0 ${at} folder)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${rule}" ${at} -1 allowed_${folder})
  list(APPEND layers ${folder})
endforeach()

# The layer folder FILE (relative to SOURCE_DIR) belongs to, or "".
function(layer_of file result)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder STREQUAL "" AND NOT folder IN_LIST layers)
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  set(${result} "${folder}" PARENT_SCOPE)
endfunction()

string(ASCII 11 12 vertical_blanks)
set(blank "[ \t${vertical_blanks}]")
set(literal "\"[^\"\\\n]*(\\\\.[^\"\\\n]*)*\"|'[^'\\\n]*(\\\\.[^'\\\n]*)*'")
set(comment "/\\*[^*]*\\*+([^*/][^*]*\\*+)*/|//[^\n]*")
string(ASCII 1 token_start)
string(ASCII 2 token_end)
# The directive lines of FILE as the preprocessor reads them: continued lines
# joined before comments are blanked, so that a line comment continued onto
# the next line takes that line with it, as in the compiler.
function(read_directives file result)
  file(READ ${file} text)
  string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
  # Each literal and comment is marked out, in one pass from the left, and the
  # comments then blanked by their marks.
  string(REGEX REPLACE "(${literal}|${comment})" "${token_start}\\1${token_end}" text "${text}")
  string(REGEX REPLACE "${token_start}/[^${token_end}]*${token_end}" " " text "${text}")
  string(REPLACE "${token_start}" "" text "${text}")
  string(REPLACE "${token_end}" "" text "${text}")
  # Each line that starts with a directive, up to a character that would
  # break it up as a list, without the blanks around it.
  string(REGEX MATCHALL "\n${blank}*(#|%:)[^]\n;[]*" lines "\n${text}")
  set(directives)
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND directives "${line}")
  endforeach()
  set(${result} "${directives}" PARENT_SCOPE)
endfunction()

set(directive "^(#|%:)${blank}*(include_next|include|import)")

set(faults)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(source ${sources})
  if(source MATCHES "(^|/)CMakeLists.txt$|\\.cmake$")
    continue()
  endif()
  layer_of(${source} layer)
  if(layer STREQUAL "")
    list(APPEND faults "  src/${source} lies in no folder of a layer")
    continue()
  endif()
  get_filename_component(source_folder ${SOURCE_DIR}/${source} DIRECTORY)
  read_directives(${SOURCE_DIR}/${source} lines)
  foreach(line ${lines})
    if(NOT line MATCHES "${directive}([^A-Za-z0-9_]|$)")
      continue()
    endif()
    if(NOT line MATCHES "${directive}${blank}*([\"<])([^\">]*)")
      list(APPEND faults "  src/${source}: ${line} (a computed include)")
      continue()
    endif()
    set(quoted "${CMAKE_MATCH_3}")
    set(header "${CMAKE_MATCH_4}")
    # The compiler looks for a quoted name beside the including file first,
    # then, as for angle brackets, on the include path (SOURCE_DIR); a name
    # found on neither is the system's or the toolkit's.
    set(found "")
    if(quoted STREQUAL "\"" AND EXISTS ${source_folder}/${header} AND NOT IS_DIRECTORY ${source_folder}/${header})
      set(found ${source_folder}/${header})
    elseif(EXISTS ${SOURCE_DIR}/${header} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${header})
      set(found ${SOURCE_DIR}/${header})
    endif()
    if(found STREQUAL "")
      continue()
    endif()
    get_filename_component(found ${found} ABSOLUTE)
    file(RELATIVE_PATH found ${SOURCE_DIR} ${found})
    layer_of(${found} header_layer)
    if(NOT header_layer STREQUAL layer AND NOT header_layer IN_LIST allowed_${layer})
      list(APPEND faults "  src/${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the direction of the layers (docs/layout.md):\n${text}")
endif()
file(TOUCH ${STAMP})
