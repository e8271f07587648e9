/* Msgid and translation pairs: which translations each language accepts,
   and the diagnostic for those it refuses.  */
#include "format_test_util.h"

#include <gtest/gtest.h>

namespace {

// One comparison of a msgid with its translation. Both strings have to be valid in the given
// language, since check_outcome otherwise returns an "unparsable" text that no row expects.
struct pair_case
{
  // Selects the parser that reads both strings, and the language name printed when a row fails.
  format_type type;
  const char *msgid;
  const char *msgstr;
  const char *expected;   /* "" when accepted */
  // True asks for the same arguments on both sides; false lets the translation leave some out, as
  // a plural form may. In C, "%d files in %s" with "%d Dateien" is refused under true and accepted
  // under false. False does not permit extra arguments, and a few languages, such as Python with
  // unnamed directives, still insist on equal numbers.
  bool equality = true;
};

// The words "as in 'msgid'" mark an argument that the translation lost. Arguments count from 1
// here; the Java and C# rows count from 0 and the named ones quote the name, so those spell out
// their text.
const char *const MISSING_1 = "a format specification for argument 1, as in 'msgid', doesn't exist in 'msgstr'";
const char *const MISSING_2 = "a format specification for argument 2, as in 'msgid', doesn't exist in 'msgstr'";
// The opposite case, an argument that only the translation uses. It is an error even where
// omissions are allowed, because the program passes no value for it.
const char *const EXTRA_2 = "a format specification for argument 2 doesn't exist in 'msgid'";
// Only the first difference is reported. "%d files in %s" against "%s Dateien in %d" differs in
// both arguments but expects this line alone; a second diagnostic would be joined to it by a
// newline and fail the row.
const char *const TYPE_1 = "format specifications in 'msgid' and 'msgstr' for argument 1 are not the same";
const char *const TYPE_2 = "format specifications in 'msgid' and 'msgstr' for argument 2 are not the same";
// Names no argument, as it comes from comparisons that count directives: Python's unnamed ones and
// the single %n of Qt plurals.
const char *const COUNT = "number of format specifications in 'msgid' and 'msgstr' does not match";

// Numbered directives may change places, so "in %2$s: %1$d Dateien" passes, while swapping plain
// %d and %s changes the type of argument 1. In C "%*d" takes two arguments, the width and the
// value; "%d" therefore lacks argument 2, not argument 1. Some rules work in one direction only:
// Python's %(a)d may become %(a)s, since any value can be shown as a string, but %(a)s may not
// become %(a)d. Likewise Java's {0,number} may become {0}, and not the reverse.
const pair_case cases[] = {
  /* C */
  { format_c, "%d files in %s", "%d Dateien in %s", "" },
  { format_c, "%d files in %s", "in %2$s: %1$d Dateien", "" },
  { format_c, "%d files in %s", "%d Dateien", MISSING_2 },
  { format_c, "%d files in %s", "%d Dateien", "", false },
  { format_c, "%d files", "%d Dateien %s", EXTRA_2, false },
  { format_c, "%d files in %s", "%s Dateien in %d", TYPE_1 },
  { format_c, "%d files in %s", "%d Dateien in %d", TYPE_2 },
  { format_c, "%d files", "%u Dateien", TYPE_1 },
  { format_c, "%x files", "%u Dateien", "" },
  { format_c, "%ld files", "%d Dateien", TYPE_1 },
  { format_c, "%<PRId64> files", "%<PRIi64> Dateien", "" },
  { format_c, "%<PRId64> files", "%<PRId32> Dateien", TYPE_1 },
  { format_c, "%d files", "%Id Dateien", "" },
  { format_c, "%*d", "%d", MISSING_2 },
  { format_c, "%*d", "%d", "", false },
  { format_c, "one file", "%d Datei", "a format specification for argument 1 doesn't exist in 'msgid'" },
  /* objc */
  { format_objc, "%@ items", "%@ Dinge", "" },
  { format_objc, "%@ items", "%s Dinge", TYPE_1 },
  /* sh */
  { format_sh, "$HOME is ${USER}'s", "${USER} hat $HOME", "" },
  { format_sh, "$HOME", "$HOME $PATH", "a format specification for argument 'PATH' doesn't exist in 'msgid'" },
  { format_sh, "$HOME", "$HOMEDIR", "a format specification for argument 'HOME', as in 'msgid', doesn't exist in 'msgstr'" },
  { format_sh, "$A $B", "$A", "a format specification for argument 'B', as in 'msgid', doesn't exist in 'msgstr'" },
  /* python */
  { format_python, "%s of %d", "%s von %d", "" },
  { format_python, "%s of %d", "%d von %s", TYPE_1 },
  { format_python, "%s of %d", "%s", COUNT, false },
  { format_python, "%(a)s %(b)d", "%(b)d %(a)s", "" },
  { format_python, "%(a)s %(b)d", "%(b)d", "", false },
  { format_python, "%(a)d", "%(a)s", "" },
  { format_python, "%(a)s", "%(a)d", "format specifications in 'msgid' and 'msgstr' for argument 'a' are not the same" },
  { format_python, "%(a)s", "%s", "format specifications in 'msgid' expect a mapping, those in 'msgstr' expect a tuple" },
  { format_python, "%s", "%(a)s", "format specifications in 'msgid' expect a tuple, those in 'msgstr' expect a mapping" },
  /* python-brace */
  { format_python_brace, "{name} has {count}", "{count} hat {name}", "" },
  { format_python_brace, "{0} {1}", "{1} {0}", "" },
  { format_python_brace, "{name}", "{nom}", "a format specification for argument 'name', as in 'msgid', doesn't exist in 'msgstr'" },
  { format_python_brace, "{a}", "{a} {b}", "a format specification for argument 'b' doesn't exist in 'msgid'", false },
  /* lisp */
  { format_lisp, "~A has ~D", "~A hat ~D", "" },
  { format_lisp, "~A has ~D", "~A hat ~A", "" },
  { format_lisp, "~A has ~D", "~D hat ~A", TYPE_1 },
  { format_lisp, "~A has ~D", "~A", MISSING_2 },
  { format_lisp, "~A has ~D", "~A", "", false },
  { format_lisp, "~A ~@{~A~}", "~C ~@{~A~}", TYPE_1 },
  { format_lisp, "~A ~@{~A~}", "~A ~D ~@{~A~}", "" },
  /* scheme */
  { format_scheme, "~a and ~s", "~s und ~a", "" },
  { format_scheme, "~a", "~a ~a", EXTRA_2 },
  /* quillisp, librep */
  { format_quillisp, "%s has %d", "%2$d hat %1$s", "" },
  { format_quillisp, "%s has %d", "%d hat %s", TYPE_1 },
  { format_librep, "%s", "%S", "" },
  /* smalltalk, ycp */
  { format_smalltalk, "%1 of %2", "%2 von %1", "" },
  { format_smalltalk, "%1 of %2", "%1 von %2 %3", "a format specification for argument 3 doesn't exist in 'msgid'" },
  { format_ycp, "%1 of %2", "%1", MISSING_2 },
  /* java */
  { format_java, "{0} of {1}", "{1} von {0}", "" },
  { format_java, "{0,number} files", "{0} Dateien", "" },
  { format_java, "{0} files", "{0,number} Dateien", "format specifications in 'msgid' and 'msgstr' for argument 0 are not the same" },
  { format_java, "{0} files", "{0} {1} Dateien", "a format specification for argument 1 doesn't exist in 'msgid'" },
  /* csharp */
  { format_csharp, "{0} of {1}", "{1,5} von {0:X}", "" },
  { format_csharp, "{0} of {1}", "{0}", "a format specification for argument 1, as in 'msgid', doesn't exist in 'msgstr'" },
  /* awk, pascal, tcl, perl, php, lua, javascript */
  { format_awk, "%d of %s", "%2$s: %1$d", "" },
  { format_awk, "%d of %s", "%s of %d", TYPE_1 },
  { format_pascal, "%d of %s", "%1:s: %0:d", "" },
  { format_pascal, "%d of %s", "%s of %d", TYPE_1 },
  { format_tcl, "%d of %s", "%2$s: %1$d", "" },
  { format_perl, "%d of %s", "%2$s: %1$d", "" },
  { format_perl_brace, "{a} and {b}", "{b} und {a}", "" },
  { format_perl_brace, "{a} and {b}", "{a}", "a format specification for argument 'b', as in 'msgid', doesn't exist in 'msgstr'" },
  { format_php, "%d of %s", "%2$s: %1$d", "" },
  { format_php, "%d of %s", "%d", MISSING_2 },
  { format_lua, "%d of %s", "%d von %s", "" },
  { format_lua, "%d of %s", "%s von %d", TYPE_1 },
  { format_javascript, "%d of %s", "%d von %s", "" },
  { format_javascript, "%d of %s", "%s von %d", TYPE_1 },
  { format_korv_internal, "%s: %d", "%s : %d", "" },
  { format_plom_internal, "%s: %d", "%d: %s", TYPE_1 },
  /* qt: arg() fills the lowest marker, so the set must be the same */
  { format_qt, "%1 of %2", "%2 von %1", "" },
  { format_qt, "%1 of %2", "%2", MISSING_1, false },
  { format_qt, "%1 of %L2", "%1 von %2", "" },
  { format_qt_plural, "%n files", "%Ln Dateien", "" },
  { format_qt_plural, "%n files", "Dateien", COUNT },
  { format_qt_plural, "%n files", "eine Datei", "", false },
  { format_qt_plural, "files", "%n Dateien", COUNT, false },
  /* kde: gaps allowed, omissions only where the comparison permits */
  { format_kde, "%1 of %3", "%3 von %1", "" },
  { format_kde, "%1 of %2", "%2", MISSING_1 },
  { format_kde, "%1 of %2", "%2", "", false },
  /* boost: numbers only */
  { format_boost, "%1% of %2%", "%2% von %1%", "" },
  { format_boost, "%d of %s", "%1$s von %2$d", "" },
  { format_boost, "%1% of %2%", "%1%", MISSING_2 },
};

TEST (FormatPairs, Table)
{
  // An empty outcome means both that the check accepted the pair and that it logged nothing;
  // check_outcome turns a disagreement between the two into a text of its own, which fails the
  // row. The message adds "(may omit)" for rows with equality off, as the same pair can appear
  // with both settings.
  for (const pair_case &c : cases)
    EXPECT_EQ (check_outcome (c.type, c.msgid, c.msgstr, c.equality), c.expected)
      << format_language[c.type] << ": \"" << c.msgid << "\" / \"" << c.msgstr << "\""
      << (c.equality ? "" : " (may omit)");
}

}
