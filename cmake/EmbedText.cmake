# Writes OUTPUT, a C++ source defining bundledLexiconText and
# bundledLexiconSize with the bytes of INPUT.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -P EmbedText.cmake
# Hex bytes rather than a raw string literal: no delimiter can clash with
# the text, and the compiler's source character set plays no part.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new
  "// Made at build time from ${INPUT}; do not edit.\n"
  "#include \"lexicon/Lexicon.h\"\n"
  "namespace {\n"
  "const char lexiconBytes[] = {\n${bytes}'\\0'};\n"
  "} // namespace\n"
  "const char* const bundledLexiconText = lexiconBytes;\n"
  "const std::size_t bundledLexiconSize = ${size};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
