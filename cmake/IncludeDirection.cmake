cmake_minimum_required(VERSION 3.25)
# Checks that every file under SOURCE_DIR (its build files aside), in every
# subfolder, includes only headers of its own layer and of the layers its library may
# use. RULES_FILE holds one line per layer folder: "<folder>=<allowed
# folder>;<allowed folder>;...". A file belongs to the nearest folder above it
# that has a line (src/records/extra/Hulp.h to records); a file that belongs
# to none is refused, as it would be checked against nothing. A header-only
# include against the direction of the layers builds and links without a
# word, so the link check of the layers cannot see it; this check can.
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

# Every way of writing an include the preprocessor takes: blanks before and
# after the "#" (or its digraph "%:"), and the extension forms.
set(directive "^[ \t]*(#|%:)[ \t]*(include|include_next|import)[ \t]*")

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
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "${directive}[\"<]")
  foreach(line ${includes})
    string(REGEX MATCH "${directive}([\"<])([^\">]*)" written "${line}")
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
      string(STRIP "${line}" line)
      list(APPEND faults "  src/${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the direction of the layers (docs/layout.md):\n${text}")
endif()
file(TOUCH ${STAMP})
