# Writes INPUT as a C++ byte array behind shell::Photograph() into OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.
#include \"shell/photograph.h\"

namespace {
const unsigned char kBytes[${size}] = {
${bytes}
};
}  // namespace

std::span<const unsigned char> shell::Photograph() { return kBytes; }
")
