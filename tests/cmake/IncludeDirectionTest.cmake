cmake_minimum_required(VERSION 3.25)
# Runs the include check (CHECK) on a small tree of its own under WORK_DIR:
# three layers, records below browse below shell, and one file per way of
# writing an include, of hiding one in a comment or a continued line, and of
# a literal that looks like a comment. Each case: the file, whether the check
# must refuse it, and its text.
set(cases
  "records/Goed.h|no|#include \"records/Ander.h\"\n#include <string>\n"
  "records/Ander.h|no|// #include \"browse/ToonPersoon.h\" in a comment\n"
  "browse/ToonPersoon.h|no|#include \"records/Goed.h\"\n"
  "browse/Naast.h|no|#include \"ToonPersoon.h\"\n"
  "shell/MenuWindow.h|no|#include <browse/ToonPersoon.h>\n"
  "records/extra/Buur.h|no|#include \"../Goed.h\"\n#include \"records/extra/Hulp.h\"\n"
  "records/Recht.h|yes|#include \"browse/ToonPersoon.h\"\n"
  "records/Ingesprongen.h|yes|#if 1\n  #include \"browse/ToonPersoon.h\"\n#endif\n"
  "records/Spatie.cpp|yes|# include \"browse/ToonPersoon.h\"\n"
  "records/Hoek.h|yes|#include <shell/MenuWindow.h>\n"
  "records/extra/Hulp.h|yes|#include \"browse/ToonPersoon.h\"\n"
  "records/Omweg.h|yes|#include \"../browse/ToonPersoon.h\"\n"
  "records/Digraaf.h|yes|%:include \"browse/ToonPersoon.h\"\n"
  "records/Commentaar.h|yes|#/**/include \"browse/ToonPersoon.h\"\n"
  "records/NaCommentaar.h|yes|/* over\ntwee regels */ #include \"browse/ToonPersoon.h\"\n"
  "records/Vervolg.h|yes|#include \\\n\"browse/ToonPersoon.h\"\n"
  "records/Voortgezet.h|no|// a comment \\\n#include \"browse/ToonPersoon.h\"\n"
  "records/Macro.h|yes|#define H \"browse/ToonPersoon.h\"\n#include H\n"
  "records/MacroEigen.h|yes|#define H \"records/Goed.h\"\n#include H\n"
  "records/Opening.h|yes|#define OPENING \"/*\"\n#include \"browse/ToonPersoon.h\"\n/* closing */\n"
  "records/Ontsnapt.h|yes|#define E \"\\\" /*\"\n#include \"browse/ToonPersoon.h\"\n/* closing */\n"
  "records/Teken.h|yes|#define Q '\"' \" /*\"\n#include \"browse/ToonPersoon.h\"\n/* closing */\n"
  "records/Strepen.h|no|#define SLASHES \"//\" /*\n#include \"browse/ToonPersoon.h\"\n*/\n#include \"records/Goed.h\"\n"
  "Los.h|yes|\n")

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/rules.txt "records=\nbrowse=records\nshell=records;browse\n")
foreach(case ${cases})
  string(FIND "${case}" "|" at)
  string(SUBSTRING "${case}" 0 ${at} file)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${case}" ${at} -1 rest)
  string(FIND "${rest}" "|" at)
  string(SUBSTRING "${rest}" 0 ${at} refused_${file})
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${rest}" ${at} -1 text)
  file(WRITE ${WORK_DIR}/src/${file} "${text}")
  list(APPEND files ${file})
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/src -DRULES_FILE=${WORK_DIR}/rules.txt
  -DSTAMP=${WORK_DIR}/stamp -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE output)
set(wrong)
foreach(file ${files})
  string(REGEX MATCH "src/${file}[: ]" reported "${output}")
  if(refused_${file} AND NOT reported)
    list(APPEND wrong "  ${file} was not refused")
  elseif(NOT refused_${file} AND reported)
    list(APPEND wrong "  ${file} was refused")
  endif()
endforeach()
if(result EQUAL 0 OR EXISTS ${WORK_DIR}/stamp)
  list(APPEND wrong "  the check passed")
endif()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}\nThe check said:\n${output}")
endif()
