/* Small text helpers shared by the readers and writers of the Java
   properties and NeXTstep strings syntaxes: UTF-8 encoding and decoding,
   and reading a whole input stream.  */
#ifndef VOX_CATALOG_SYNTAX_TEXT_H
#define VOX_CATALOG_SYNTAX_TEXT_H

#include <cstdio>
#include <string>
#include <string_view>

/* Appends code point UC as UTF-8 (U+FFFD for surrogates and values above
   U+10FFFF).  */
void syntax_append_utf8 (std::string &out, unsigned int uc);

/* Decodes the UTF-8 character at S[*POS], advancing *POS; false (and one
   byte skipped) for an invalid or truncated sequence.  */
bool syntax_decode_utf8 (std::string_view s, size_t *pos, unsigned int *ucp);

bool syntax_is_valid_utf8 (std::string_view s);

/* S taken as ISO-8859-1, in UTF-8.  */
std::string syntax_latin1_to_utf8 (std::string_view s);

/* The whole contents of FP; a read error ends the program with "error
   while reading" and REAL_FILENAME.  */
std::string syntax_read_stream (FILE *fp, const char *real_filename);

/* Whether TEXT holds a NUL byte, which no entry can carry; the first one
   is reported as a syntax error at its line of LOGICAL_FILENAME.  */
bool syntax_has_nul_byte (std::string_view text, const char *logical_filename);

#endif
