# cmake -DOUT=file.h -DNAME=kName -DSALT=text -DFILES=a|b|c -P hash_sources.cmake
# Writes a header holding one 64-bit constant that changes whenever any of the files or
# the salt (the compiler and its flags) do; the header is left untouched when it would be
# the same, so nothing rebuilds for nothing.
string(REPLACE "|" ";" files "${FILES}")
list(SORT files)
set(all "${SALT}")
foreach(f IN LISTS files)
  file(SHA256 "${f}" h)
  string(APPEND all "${f}:${h}\n")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING "${digest}" 0 16 short)
set(text "// Made by cmake/hash_sources.cmake from the sources that make a track's meshes.\n")
string(APPEND text "#pragma once\n\n#include <cstdint>\n\n")
string(APPEND text "inline constexpr std::uint64_t ${NAME} = 0x${short}ull;\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
