# Writes the game's help text from the README, so the two never drift:
#   cmake -DREADME=README.md -DOUT=helptext.cpp -P helptext.cmake
# The section "## How to play" (with the keys' paragraph in it), up to the
# next heading of its level or the rule before the developers' part, becomes
# mv::howToPlay(). A README without that section fails the build.
file(READ "${README}" readme)
string(FIND "${readme}" "\n## How to play\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"## How to play\" for the game's help")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(LENGTH "## How to play\n" skip)
string(SUBSTRING "${rest}" ${skip} -1 body)
set(end -1)
foreach(mark "\n## " "\n---")
  string(FIND "${body}" "${mark}" at)
  if(NOT at EQUAL -1 AND (end EQUAL -1 OR at LESS end))
    set(end ${at})
  endif()
endforeach()
if(NOT end EQUAL -1)
  string(SUBSTRING "${body}" 0 ${end} body)
endif()
string(STRIP "${body}" body)
if(body MATCHES "\\)help\"")
  message(FATAL_ERROR "the README's \"How to play\" holds the text )help\" that ends the embedded string")
endif()
set(code "// Made at build time from the README (cmake/helptext.cmake): do not edit.
#include \"core/help.h\"

namespace mv {

std::string_view howToPlay() {
    return R\"help(## How to play

${body}
)help\";
}

}  // namespace mv
")
file(WRITE "${OUT}.new" "${code}")
configure_file("${OUT}.new" "${OUT}" COPYONLY)
file(REMOVE "${OUT}.new")
