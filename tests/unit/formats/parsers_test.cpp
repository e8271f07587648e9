/* Each language's grammar: valid strings with their directive counts,
   invalid ones with their reasons.  */
#include "format_test_util.h"

#include <gtest/gtest.h>

namespace {

// One row of the grammar table. The Table test hands type, string and translated to parse_outcome
// and compares the text it gives back with expected, so valid and invalid strings go through the
// same check. Rows are filled in by position, which makes the field order part of the table's
// format: a new field belongs at the end, with a default like that of translated, or the existing
// rows change meaning.
struct parse_case
{
  format_type type;
  // A plain C string, so a row cannot test an embedded NUL, but other bytes are fine: "caf\xc3\xa9
  // %s \xff\xfe" ends in bytes that are not valid UTF-8 and still counts 1 directive.
  const char *string;
  // The count is of directives, not of arguments: "%*.*f" yields 1 though it takes three. Closers
  // and separators count where the grammar treats them as directives, so the Lisp "~{~A~^, ~}"
  // yields 4 (~{, ~A, ~^ and ~}), and a nested field counts beside its outer one. An escaped "%%"
  // adds nothing in the C rows, while Lisp's "~~" adds one. For an invalid string the full reason
  // is compared, so rewording a message means changing its rows.
  const char *expected;   /* directive count, or "invalid: reason" */
  // Whether the string is parsed as a translation rather than as a msgid. The C string "%Id" has a
  // row for each: refused with the default false, one directive with true.
  bool translated = false;
};

// Shared by the rows whose string stops inside a directive, such as "%5" or "${USER". It carries
// no directive number. Unclosed Lisp groups do not use it: "~[a~;b" and "~{~A" have a reason that
// names the closer still awaited.
const char *const END = "invalid: The string ends in the middle of a directive.";

// Numbers in the reasons need care when rows are added. Directives count from 1 in order of their
// opening, nested ones included: in "{a:{b:{c}}}" the field b is number 2, and it is blamed for
// holding c. Argument numbers differ by language: Java's "{0,number} {0,date}" is reported as
// argument 0, but Pascal's "%0:d %0:s" as argument 1. Two uses of one argument must agree in type,
// not in letter, so C takes "%1$d %1$i" and refuses "%1$d %1$s"; Python's %s goes with %d, but %d
// does not go with %f.
const parse_case cases[] = {
  /* C */
  { format_c, "no directives, 100%% sure", "0" },
  { format_c, "%d of %s files", "2" },
  { format_c, "%-+ #0'10.5ld %hhu %zx %jd %td %Lf %lc %ls %p %n %C %S", "12" },
  { format_c, "%*.*f", "1" },
  { format_c, "%2$s %1$*3$.*4$d", "2" },
  { format_c, "%<PRId64> and %<PRIuMAX> and %<PRIxLEAST16>", "3" },
  { format_c, "%<PRIu128>", "invalid: In the directive number 1, the token after '<' is not the name of a format specifier macro. The valid macro names are listed in ISO C 99 section 7.8.1." },
  { format_c, "%<PRId64", END },
  { format_c, "%5", END },
  { format_c, "%", END },
  { format_c, "%y", "invalid: In the directive number 1, the character 'y' is not a valid conversion specifier." },
  { format_c, "%\x01", "invalid: The character that terminates the directive number 1 is not a valid conversion specifier." },
  { format_c, "%Lc", "invalid: In the directive number 1, the character 'c' is not a valid conversion specifier." },
  { format_c, "%@", "invalid: In the directive number 1, the character '@' is not a valid conversion specifier." },
  { format_c, "%1$d %d", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_c, "%d %1$d", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_c, "%1$*d", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_c, "%0$d", "invalid: In the directive number 1, the argument number 0 is not a positive integer." },
  { format_c, "%1$*0$d", "invalid: In the directive number 1, the width's argument number 0 is not a positive integer." },
  { format_c, "%99999999$d", "invalid: In the directive number 1, the argument number is too large." },
  { format_c, "%2$d", "invalid: The string refers to argument number 2 but ignores argument number 1." },
  { format_c, "%1$d %1$s", "invalid: The string refers to argument number 1 in incompatible ways." },
  { format_c, "%1$d %1$i", "2" },
  { format_c, "%Id", "invalid: In the directive number 1, the character 'I' is not a valid conversion specifier." },
  { format_c, "%Id", "1", true },
  { format_c, "caf\xc3\xa9 %s \xff\xfe", "1" },
  /* Objective C: %@ on top of C */
  { format_objc, "%@ has %d items", "2" },
  { format_objc, "%l@", "invalid: In the directive number 1, the character '@' is not a valid conversion specifier." },
  /* the compiler formats: plain C, no segments */
  { format_korv_internal, "%s: %d", "2" },
  { format_korv_internal, "%<PRId64>", "invalid: In the directive number 1, the character '<' is not a valid conversion specifier." },
  { format_plom_internal, "%2$s %1$d", "2" },
  /* sh */
  { format_sh, "$HOME and ${USER}_x", "2" },
  { format_sh, "${USER", END },
  { format_sh, "${US-ER}", "invalid: In the directive number 1, the variable name is not followed by '}'." },
  { format_sh, "costs $5", "invalid: In the directive number 1, the character '5' is not a valid start of a variable name." },
  { format_sh, "ends in $", END },
  /* python */
  { format_python, "%s and %d%%", "2" },
  { format_python, "%(name)s is %(age)d", "2" },
  { format_python, "%(a(b))s", "1" },
  { format_python, "%(name", END },
  { format_python, "%(a)s %s", "invalid: The string refers to arguments both through argument names and through unnamed argument specifications." },
  { format_python, "%(a)d %(a)f", "invalid: The string refers to the argument named 'a' in incompatible ways." },
  { format_python, "%(a)s %(a)d", "2" },
  { format_python, "%(a)*d", "invalid: In the directive number 1, a '*' width or precision is used together with an argument name." },
  { format_python, "%*.*f", "1" },
  { format_python, "%y", "invalid: In the directive number 1, the character 'y' is not a valid conversion specifier." },
  /* python-brace */
  { format_python_brace, "{name} {0} {0.attr[key]!r:>{width}}", "4" },
  { format_python_brace, "{{literal}} {}", "1" },
  { format_python_brace, "{} {}", "2" },
  { format_python_brace, "{} {0}", "invalid: The string refers to arguments both through explicit numbers and through automatic numbering." },
  { format_python_brace, "{0", END },
  { format_python_brace, "a } b", "invalid: The string starts in the middle of a directive: found '}' without matching '{'." },
  { format_python_brace, "{a} } b", "invalid: The string contains a lone '}' after directive number 1." },
  { format_python_brace, "{a!x}", "invalid: In the directive number 1, the character 'x' is not a valid conversion specifier." },
  { format_python_brace, "{a:{b:{c}}}", "invalid: In the directive number 2, the format specification nests fields too deeply." },
  { format_python_brace, "{a-b}", "invalid: The directive number 1 ends with an invalid character '-' instead of '}'." },
  /* lisp */
  { format_lisp, "~A and ~S: ~D ~5,'0D ~:D ~@R ~,,'.,4:D ~%~&~~", "10" },
  { format_lisp, "~{~A~^, ~}", "4" },
  { format_lisp, "~[zero~;one~:;many~]", "4" },
  { format_lisp, "~:[no~;yes~] ~@[~A~]", "6" },
  { format_lisp, "~(~A~) ~<~A~;~A~>", "8" },
  { format_lisp, "~/pkg:fn/ ~? ~@?", "3" },
  { format_lisp, "~D item~:P", "2" },
  { format_lisp, "~:P", "invalid: In the directive number 1, there is no previous argument." },
  { format_lisp, "~[a~;b", "invalid: The string ends in the middle of a ~] directive." },
  { format_lisp, "~{~A", "invalid: The string ends in the middle of a ~} directive." },
  { format_lisp, "a~]", "invalid: Found '~]' without matching '~['." },
  { format_lisp, "~;", "invalid: In the directive number 1, ~; is not inside a ~[ or ~< directive." },
  { format_lisp, "~Z", "invalid: In the directive number 1, the character 'Z' is not a valid conversion specifier." },
  { format_lisp, "~5", END },
  { format_lisp, "~D ~:*~S", "3" },
  { format_lisp, "~:*", "invalid: In the directive number 1, the argument position moves before the first argument." },
  { format_lisp, "~D ~:*~C", "invalid: The string refers to argument number 1 in incompatible ways." },
  /* scheme */
  { format_scheme, "~a ~s ~% ~~", "4" },
  { format_scheme, "~y ~k ~!", "3" },
  { format_scheme, "~<~a~>", "invalid: In the directive number 1, the character '<' is not a valid conversion specifier." },
  { format_scheme, "~W", "invalid: In the directive number 1, the character 'W' is not a valid conversion specifier." },
  /* quillisp and librep */
  { format_quillisp, "%s %S %d %c %x %5.2f %%", "6" },
  { format_quillisp, "%2$s %s", "2" },
  { format_quillisp, "%1$d %1$c", "invalid: The string refers to argument number 1 in incompatible ways." },
  { format_quillisp, "%0$s", "invalid: In the directive number 1, the argument number 0 is not a positive integer." },
  { format_quillisp, "%q", "invalid: In the directive number 1, the character 'q' is not a valid conversion specifier." },
  { format_librep, "%d %x %s %S %c", "5" },
  { format_librep, "%f", "invalid: In the directive number 1, the character 'f' is not a valid conversion specifier." },
  /* smalltalk, ycp */
  { format_smalltalk, "%1 of %2, 50% done", "2" },
  { format_ycp, "%1 %2 %%1", "2" },
  /* java */
  { format_java, "{0} of {1,number} on {2,date,short}", "3" },
  { format_java, "'{0}' is literal, '' is a quote, {0}", "1" },
  { format_java, "{0,choice,0#no files|1#one file|1<{0,number,integer} files}", "2" },
  { format_java, "{0", END },
  { format_java, "a}", "invalid: The string starts in the middle of a directive: found '}' without matching '{'." },
  { format_java, "{x}", "invalid: In the directive number 1, the argument number is not a non-negative integer." },
  { format_java, "{0,money}", "invalid: In the directive number 1, the format type is not number, date, time or choice." },
  { format_java, "{0,choice,none}", "invalid: In the directive number 1, a choice contains no number." },
  { format_java, "{0,number} {0,date}", "invalid: The string refers to argument number 0 in incompatible ways." },
  /* csharp */
  { format_csharp, "{0} {1,-5} {2:X4} {3,8:N2} {{0}}", "4" },
  { format_csharp, "{0", END },
  { format_csharp, "{a}", "invalid: In the directive number 1, '{' is not followed by an argument number." },
  { format_csharp, "{0,x}", "invalid: In the directive number 1, ',' is not followed by a number." },
  { format_csharp, "} x", "invalid: The string starts in the middle of a directive: found '}' without matching '{'." },
  /* awk */
  { format_awk, "%d %5.2f %s %c %x", "5" },
  { format_awk, "%ld", "invalid: In the directive number 1, the character 'l' is not a valid conversion specifier." },
  { format_awk, "%2$s %1$d", "2" },
  /* pascal */
  { format_pascal, "%d %s %8.2f %x %p %%", "5" },
  { format_pascal, "%1:s %0:d %s", "3" },
  { format_pascal, "%*d", "1" },
  { format_pascal, "%D %S", "2" },
  { format_pascal, "%0:d %0:s", "invalid: The string refers to argument number 1 in incompatible ways." },
  { format_pascal, "%y", "invalid: In the directive number 1, the character 'y' is not a valid conversion specifier." },
  /* tcl */
  { format_tcl, "%d %s %5.2f %c %ld", "5" },
  { format_tcl, "%1$s %2$d", "2" },
  { format_tcl, "%1$*d", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  /* perl */
  { format_perl, "%s %d %vd %2$s", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_perl, "%s %d %vd %b %lld", "5" },
  { format_perl, "%1$s %2$*3$d", "2" },
  /* perl-brace */
  { format_perl_brace, "{name} and {count}, but not { x } or {}", "2" },
  /* php */
  { format_php, "%s %d %'*10s %05.2f %u %b", "6" },
  { format_php, "%1$s %2$s %1$s", "3" },
  { format_php, "%*d", "invalid: In the directive number 1, the character '*' is not a valid conversion specifier." },
  /* qt */
  { format_qt, "%1 of %2, %L3 and %99 and %123 and % and %0", "5" },
  { format_qt_plural, "%n file(s) and %Ln", "2" },
  { format_qt_plural, "%1 files", "0" },
  { format_kde, "%1 of %3", "2" },
  /* boost */
  { format_boost, "%1% and %2%", "2" },
  { format_boost, "%|1$5| %|2$-x| %3$d", "3" },
  { format_boost, "%s %|-10|", "2" },
  { format_boost, "%1% %s", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_boost, "%|1$5", END },
  { format_boost, "%|1$5x-", "invalid: The directive number 1 ends with an invalid character '-' instead of '|'." },
  /* lua */
  { format_lua, "%d %5.2f %s %q %x %c %%", "6" },
  { format_lua, "%100d", "invalid: In the directive number 1, the width or precision has too many digits." },
  { format_lua, "%1$d", "invalid: In the directive number 1, the character '$' is not a valid conversion specifier." },
  /* javascript */
  { format_javascript, "%s %d %j %2$s", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_javascript, "%1$s %2$d %x %%", "invalid: The string refers to arguments both through absolute argument numbers and through unnumbered argument specifications." },
  { format_javascript, "%s %d %j %f", "4" },
};

// Runs the whole table in one test. EXPECT_EQ does not stop at a mismatch, so a change in a parser
// shows the rows it affects together; since the rows have no names, the message adds the language
// and the string to find the row by.
TEST (FormatParsers, Table)
{
  for (const parse_case &c : cases)
    EXPECT_EQ (parse_outcome (c.type, c.string, c.translated), c.expected)
      << format_language[c.type] << ": \"" << c.string << "\"";
}

// Guards the tables indexed by format_type: every index below NFORMATS needs a parser with parse
// and check set. A language added to the enumeration is covered here even before it has rows in
// cases.
TEST (FormatParsers, EveryLanguageHasAParser)
{
  for (size_t i = 0; i < NFORMATS; i++)
    {
      // Fatal, unlike the checks after it, because the next two lines dereference the entry.
      ASSERT_NE (formatstring_parsers[i], nullptr) << i;
      EXPECT_NE (formatstring_parsers[i]->parse, nullptr);
      EXPECT_NE (formatstring_parsers[i]->check, nullptr);
      /* The empty string is valid everywhere and has no directives.  */
      EXPECT_EQ (parse_outcome ((format_type) i, ""), "0") << format_language[i];
    }
}

/* "50% of" reads as "% o" with a space flag: a directive that the
   extractor should not take as intended.  */
TEST (FormatParsers, UnlikelyIntentional)
{
  // Each string is valid, so parse succeeds and only the verdict differs. "100% sure" holds the
  // directive "% s", just as "50% of" holds "% o". The space flag alone does not make a directive
  // unlikely: "% 5d", with a width after the space, is expected to pass as intended.
  struct { format_type type; const char *s; bool unlikely; } table[] = {
    { format_c, "50% of the files", true },
    { format_c, "100% sure", true },
    { format_c, "% 5d", false },
    { format_c, "%d files", false },
    { format_python, "50% off", true },
    { format_python, "%s off", false },
  };
  for (const auto &t : table)
    {
      formatstring_parser *parser = formatstring_parsers[t.type];
      char *reason = nullptr;
      void *d = parser->parse (t.s, false, nullptr, &reason);
      ASSERT_NE (d, nullptr) << t.s << ": " << (reason ? reason : "");
      ASSERT_NE (parser->is_unlikely_intentional, nullptr);
      EXPECT_EQ (parser->is_unlikely_intentional (d), t.unlikely) << t.s;
      // The descriptor belongs to the caller and goes back to the parser that made it, through its
      // own free member rather than the C library's free.
      parser->free (d);
    }
}

// Checks the marks that parse leaves in the array, which has one entry per byte of the string, at
// the same index. In s the directives are "%d" at 2 to 3, "%5s" at 7 to 9 and "%%" at 11 to 12, so
// START lands on the percent sign and END on the last character of the directive itself, not on
// the one after it.
TEST (FormatParsers, DirectivePositions)
{
  const char *s = "a %d b %5s %%";
  // Zeroed, so a mark found later was put there by the parse, and longer than the 13 characters of
  // s, since the parser is not told the array's size.
  char fdi[32] = {};
  char *reason = nullptr;
  void *d = formatstring_c.parse (s, false, fdi, &reason);
  ASSERT_NE (d, nullptr);
  formatstring_c.free (d);
  EXPECT_EQ (fdi[2], FMTDIR_START);
  EXPECT_EQ (fdi[3], FMTDIR_END);
  EXPECT_EQ (fdi[7], FMTDIR_START);
  EXPECT_EQ (fdi[9], FMTDIR_END);
  // The escape gets marks as well, although it is not counted as a directive in the C rows of the
  // table.
  EXPECT_EQ (fdi[11], FMTDIR_START);
  EXPECT_EQ (fdi[12], FMTDIR_END);

  const char *bad = "ok %y";
  char fdi2[8] = {};
  // On failure the result is null, so there is no descriptor to free, but reason now points to a
  // heap string that the caller releases with the C library's free.
  EXPECT_EQ (formatstring_c.parse (bad, false, fdi2, &reason), nullptr);
  free (reason);
  EXPECT_EQ (fdi2[3], FMTDIR_START);
  // The faulty character 'y' at index 4 gets ERROR where a valid directive would have END; START
  // at 3 is kept, so the extent of the bad directive remains known.
  EXPECT_EQ (fdi2[4], FMTDIR_ERROR);
}

TEST (FormatParsers, PythonUnnamedArguments)
{
  EXPECT_EQ (get_python_format_unnamed_arg_count ("%s and %s"), 2u);
  // One directive but two arguments: the '*' takes the width as an argument of its own, before the
  // value.
  EXPECT_EQ (get_python_format_unnamed_arg_count ("%*d"), 2u);
  EXPECT_EQ (get_python_format_unnamed_arg_count ("%(a)s %(b)s"), 0u);
  // An invalid string gives 0, the same as one with only named arguments or with no directives, so
  // the count does not tell these cases apart.
  EXPECT_EQ (get_python_format_unnamed_arg_count ("%y"), 0u);
  EXPECT_EQ (get_python_format_unnamed_arg_count ("none"), 0u);
}

}
