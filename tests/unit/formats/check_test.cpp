/* The catalog checks over small message lists, with the diagnostics
   captured from the po_xerror hook.  */
#include "catalog/check.h"
#include "catalog/xerror.h"
#include "intl/plural-exp.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A global, because the hook gets no pointer to data of the test. It grows until someone clears
// it.
std::string captured;

// Only warnings get a prefix, so a line without one is an error. A missing file name, or a line
// number of (size_t) -1, is written as "?".
void
capture_xerror (int severity, const message *, const char *filename, size_t lineno, size_t,
                int, const char *text)
{
  captured += std::string (filename ? filename : "?") + ":"
              + (lineno == (size_t) -1 ? std::string ("?") : std::to_string (lineno)) + ": "
              + (severity == PO_SEVERITY_WARNING ? "warning: " : "") + text + "\n";
}

/* A list built from entries; "|" in the translation of a plural entry
   separates its forms.  */
struct entry
{
  const char *msgid;
  const char *msgid_plural;
  const char *msgstr;
  format_type format = format_c;
  // When false, no format flag is set on the message, and even a translation with swapped
  // directives passes.
  bool is_format = false;
  const char *msgctxt = nullptr;
};

message *
make (const entry &e, size_t line)
{
  // For a plural entry "a|b" becomes "a", NUL, "b": three bytes, and a stored length of 4 with the
  // final NUL. Without a msgid_plural a "|" stays ordinary text.
  std::string t = e.msgstr;
  if (e.msgid_plural != nullptr)
    for (char &c : t)
      if (c == '|')
        c = '\0';
  // Copied by length, as a string copy would stop after the first plural form.
  char *msgstr = static_cast<char *> (xmemdup (t.c_str (), t.size () + 1));
  filepos pos { "de.po", line };
  message *mp = message_alloc (e.msgctxt ? xstrdup (e.msgctxt) : nullptr, xstrdup (e.msgid),
                               e.msgid_plural ? xstrdup (e.msgid_plural) : nullptr,
                               msgstr, t.size () + 1, &pos);
  if (e.is_format)
    mp->format_flags[e.format] = yes;
  return mp;
}

// Owns the message list and holds the diagnostics hook for its lifetime. Constructing it empties
// the captured text; destroying it puts the previous hook back, so two of them must be nested or
// follow one another.
struct check_run
{
  message_list *mlp;
  po_xerror_fn *saved;

  explicit check_run (std::initializer_list<entry> entries)
  {
    mlp = message_list_alloc (false);
    // Entries are numbered from 10 in the order given, so "de.po:12" in an expected text is the
    // third entry.
    size_t line = 10;
    for (const entry &e : entries)
      message_list_append (mlp, make (e, line++));
    saved = po_xerror;
    po_xerror = capture_xerror;
    captured.clear ();
  }

  ~check_run ()
  {
    po_xerror = saved;
    message_list_free (mlp, 0);
  }

  // Returns the number of errors; warnings are captured but not counted. By default only the
  // format checks are switched on. The captured text is not cleared here, so a test that runs
  // twice clears it in between.
  int run (int check_format = 1, int check_header = 0, int check_compat = 0,
           int check_accel = 0, char accel = '&')
  {
    return check_message_list (mlp, 0, 0, 1, check_format, check_header, check_compat,
                               check_accel, accel);
  }
};

// A header that passes the header checks with neither error nor warning, used where the header
// itself must not add diagnostics.
const char *const header2 =
  "Project-Id-Version: demo 1.0\nPO-Revision-Date: 2024-01-01 10:00+0100\n"
  "Last-Translator: A B <a@b.c>\nLanguage-Team: German <de@b.c>\nLanguage: de\n"
  "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\n"
  "Content-Transfer-Encoding: 8bit\nPlural-Forms: nplurals=2; plural=(n != 1);\n";

TEST (CheckMessageList, FormatMismatchesAtTheirLines)
{
  check_run r { { "", nullptr, header2 },
                { "%d files", nullptr, "%d Dateien", format_c, true },
                { "%d of %s", nullptr, "%s von %d", format_c, true },
                { "%s", nullptr, "%y", format_c, true },
                { "%d of %s", nullptr, "%s von %d", format_c, false },
                { "{0} {1}", nullptr, "{0}", format_java, true } };
  EXPECT_EQ (r.run (), 3);
  EXPECT_EQ (captured,
             "de.po:12: format specifications in 'msgid' and 'msgstr' for argument 1 are not the same\n"
             "de.po:13: 'msgstr' is not a valid C format string, unlike 'msgid'. Reason: In the directive number 1, the character 'y' is not a valid conversion specifier.\n"
             "de.po:15: a format specification for argument 1, as in 'msgid', doesn't exist in 'msgstr'\n");
  captured.clear ();
  EXPECT_EQ (r.run (0), 0);
  EXPECT_EQ (captured, "");
}

TEST (CheckMessageList, PluralFormsAndTheirDistribution)
{
  /* Polish-like rule: form 0 only for n == 1, so it may drop %d; forms
     1 and 2 are reached often and may not.  */
  const char *header3 =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";
  check_run r { { "", nullptr, header3 },
                { "one file", "%d files", "jeden plik|%d pliki|%d plików", format_c, true },
                { "one file", "%d files", "jeden plik|pliki|%d plików", format_c, true },
                { "one dir", "%d dirs", "a|b", format_c, false } };
  EXPECT_EQ (r.run (), 2);
  EXPECT_EQ (captured,
             "de.po:13: this message has 2 plural forms, but the header's nplurals is 3\n"
             "de.po:12: a format specification for argument 1, as in 'msgid_plural', doesn't exist in 'msgstr[1]'\n");
}

TEST (CheckMessageList, GermanicDefaultWithoutPluralForms)
{
  /* Without Plural-Forms the n != 1 rule applies: form 0 serves n == 1.  */
  check_run r { { "", nullptr, "Content-Type: text/plain; charset=UTF-8\n" },
                { "one file", "%d files", "eine Datei|%d Dateien", format_c, true },
                { "one file", "%d files", "%d Datei|Dateien", format_c, true } };
  EXPECT_EQ (r.run (), 2);
  EXPECT_EQ (captured,
             "de.po:10: message catalog has plural form translations, but lacks a header entry with \"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\"\n"
             "de.po:12: a format specification for argument 1, as in 'msgid_plural', doesn't exist in 'msgstr[1]'\n");
}

TEST (CheckMessageList, BadPluralHeaders)
{
  // An empty expectation means that the header is accepted. In the last two rows the expression
  // parses but fails on evaluation: n%3 reaches 2 while two forms allow only 0 and 1, and n/(n-5)
  // divides by zero at n = 5.
  struct { const char *plural_forms; const char *expected; } table[] = {
    { "nplurals=2; plural=n>1;", "" },
    { "nplurals=INTEGER; plural=EXPRESSION;", "header field 'Plural-Forms' still has the initial default value" },
    { "nplurals=x; plural=n>1;", "invalid nplurals value" },
    { "nplurals=0; plural=0;", "invalid nplurals value" },
    { "nplurals=2; plural=n>>1;", "invalid plural expression" },
    { "plural=n>1;", "the header's Plural-Forms field lacks 'nplurals='" },
    { "nplurals=2;", "the header's Plural-Forms field lacks 'plural='" },
    { "nplurals=2; plural=n%3;", "nplurals = 2 but plural expression can produce values as large as 2" },
    { "nplurals=2; plural=n/(n-5);", "plural expression can produce arithmetic exceptions, possibly division by zero" },
  };
  for (const auto &t : table)
    {
      std::string header = std::string ("Plural-Forms: ") + t.plural_forms + "\n";
      // Two forms match nplurals=2, so the valid row gives no complaint about the number of forms.
      check_run r { { "", nullptr, header.c_str () },
                    { "a file", "files", "eine|viele" } };
      int errors = r.run ();
      std::string expected = *t.expected ? std::string ("de.po:10: ") + t.expected + "\n" : "";
      EXPECT_EQ (captured, expected) << t.plural_forms;
      EXPECT_EQ (errors, *t.expected ? 1 : 0) << t.plural_forms;
    }
}

TEST (CheckMessageList, LeadingAndTrailingNewlines)
{
  check_run r { { "\nhello\n", nullptr, "\nhallo\n" },
                { "\nhello", nullptr, "hallo" },
                { "bye\n", nullptr, "tschuess" },
                { "x\n", "xs\n", "a\n|b" },
                { "\nuntranslated", nullptr, "" } };
  // The newline checks have no switch of their own: they run here with each optional check off.
  EXPECT_EQ (r.run (0), 3);
  EXPECT_EQ (captured,
             "de.po:11: 'msgid' and 'msgstr' entries do not both begin with '\\n'\n"
             "de.po:12: 'msgid' and 'msgstr' entries do not both end with '\\n'\n"
             "de.po:13: 'msgid' and 'msgstr[1]' entries do not both end with '\\n'\n");
}

TEST (CheckMessageList, HeaderFields)
{
  const char *template_header =
    "Project-Id-Version: PACKAGE VERSION\nReport-Msgid-Bugs-To: \n"
    "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\nLast-Translator: FULL NAME <EMAIL@ADDRESS>\n"
    "Language-Team: LANGUAGE <LL@li.org>\nLanguage: \nMIME-Version: 1.0\n"
    "Content-Type: text/plain; charset=CHARSET\nContent-Transfer-Encoding: 8bit\n";
  {
    check_run r { { "", nullptr, template_header } };
    // Six lines are captured but five are counted, since the one about Language is a warning. The
    // empty Report-Msgid-Bugs-To and the 8bit encoding raise nothing.
    EXPECT_EQ (r.run (0, 1), 5);
    EXPECT_EQ (captured,
               "de.po:10: header field 'Project-Id-Version' still has the initial default value\n"
               "de.po:10: header field 'PO-Revision-Date' still has the initial default value\n"
               "de.po:10: header field 'Last-Translator' still has the initial default value\n"
               "de.po:10: header field 'Language-Team' still has the initial default value\n"
               "de.po:10: header field 'Content-Type' still has the initial default value\n"
               "de.po:10: warning: header field 'Language' still has the initial default value\n");
  }
  {
    // The space before PO-Revision-Date makes it a misplaced field rather than a missing one. With
    // the five missing fields that makes six errors; the missing Language again only warns.
    check_run r { { "", nullptr, "Project-Id-Version: x\n PO-Revision-Date: y\n" } };
    EXPECT_EQ (r.run (0, 1), 6);
    EXPECT_EQ (captured,
               "de.po:10: header field 'PO-Revision-Date' should start at beginning of line\n"
               "de.po:10: header field 'Last-Translator' missing in header\n"
               "de.po:10: header field 'Language-Team' missing in header\n"
               "de.po:10: header field 'MIME-Version' missing in header\n"
               "de.po:10: header field 'Content-Type' missing in header\n"
               "de.po:10: header field 'Content-Transfer-Encoding' missing in header\n"
               "de.po:10: warning: header field 'Language' missing in header\n");
  }
  {
    check_run r { { "", nullptr, header2 } };
    EXPECT_EQ (r.run (0, 1), 0);
    EXPECT_EQ (captured, "");
  }
}

TEST (CheckMessageList, Compatibility)
{
  check_run r { { "file", "files", "Datei|Dateien" },
                { "Open", nullptr, "Oeffnen", format_c, false, "menu" },
                { "plain", nullptr, "schlicht" } };
  EXPECT_EQ (r.run (0, 0, 1), 2);
  EXPECT_EQ (captured,
             "de.po:10: plural handling is a BRENX voxlate extension\n"
             "de.po:11: message context is a BRENX voxlate extension\n");
}

TEST (CheckMessageList, Accelerators)
{
  check_run r { { "&Open", nullptr, "Ö&ffnen" },
                { "&Save", nullptr, "Speichern" },
                { "&Quit", nullptr, "&Be&enden" },
                { "Fish && Chips", nullptr, "Fisch" },
                { "_Edit", nullptr, "Bearbeiten" },
                { "Save & quit", nullptr, "Sichern" } };
  EXPECT_EQ (r.run (0, 0, 0, 1, '&'), 2);
  EXPECT_EQ (captured,
             "de.po:11: msgstr lacks the keyboard accelerator mark '&'\n"
             "de.po:12: msgstr has too many keyboard accelerator marks '&'\n");
  captured.clear ();
  EXPECT_EQ (r.run (0, 0, 0, 1, '_'), 1);
  EXPECT_EQ (captured, "de.po:14: msgstr lacks the keyboard accelerator mark '_'\n");
}

TEST (CheckMsgidMsgstrFormat, MergeUseWithSilentLogger)
{
  // Both bounds at -1 stand for a message without a known range.
  argument_range none { -1, -1 };
  // The length counts the final NUL: nine characters and one more make 10. With no logger the
  // error count is the only result.
  EXPECT_EQ (check_msgid_msgstr_format_i ("%d of %s", nullptr, "%s von %d", 10, format_c, none,
                                          nullptr, nullptr), 1);
  // sizeof also counts the NUL after the last form, so the length is 8 + 1 + 10 + 1 = 20.
  const char two[] = "%d Datei\0%d Dateien";
  EXPECT_EQ (check_msgid_msgstr_format_i ("%d file", "%d files", two, sizeof two, format_c, none,
                                          nullptr, nullptr), 0);
  /* A zeroed distribution knows nothing: every form is strict.  */
  plural_distribution zero {};
  const char dropped[] = "eine Datei\0%d Dateien";
  EXPECT_EQ (check_msgid_msgstr_format_i ("one file", "%d files", dropped, sizeof dropped,
                                          format_c, none, &zero, nullptr), 1);
  plural_distribution germanic {};
  // Fills the distribution for the n != 1 rule, after which form 0 is known to serve a single
  // number and may drop its %d.
  ASSERT_EQ (check_plural_eval (&germanic_plural, 2, nullptr, &germanic), 0);
  EXPECT_EQ (check_msgid_msgstr_format_i ("one file", "%d files", dropped, sizeof dropped,
                                          format_c, none, &germanic, nullptr), 0);
  /* A range of 0..5 reaches form 0 once too; 1..1 only form 0.  */
  EXPECT_EQ (check_msgid_msgstr_format_i ("one file", "%d files", dropped, sizeof dropped,
                                          format_c, argument_range { 0, 5 }, &germanic, nullptr), 0);
  const char dropped1[] = "%d Datei\0Dateien";
  EXPECT_EQ (check_msgid_msgstr_format_i ("one file", "%d files", dropped1, sizeof dropped1,
                                          format_c, argument_range { 1, 1 }, &germanic, nullptr), 0);
  // From 1 to 3, form 1 is reached by 2 and 3, so it may no longer drop the directive; in the
  // range 1 to 1 above it was not reached at all.
  EXPECT_EQ (check_msgid_msgstr_format_i ("one file", "%d files", dropped1, sizeof dropped1,
                                          format_c, argument_range { 1, 3 }, &germanic, nullptr), 1);
  // The array was allocated by check_plural_eval and belongs to the caller.
  free (germanic.often);
}

TEST (CheckPluralEval, Distribution)
{
  expression *e = parse_plural_expression ("n==1 ? 0 : n==2 ? 1 : 2");
  ASSERT_NE (e, nullptr);
  plural_distribution d {};
  ASSERT_EQ (check_plural_eval (e, 3, nullptr, &d), 0);
  ASSERT_EQ (d.often_length, 3u);
  // Only n = 1 gives form 0 and only n = 2 gives form 1, and a single number is not "often"; the
  // other numbers all give form 2.
  EXPECT_FALSE (d.often[0]);
  EXPECT_FALSE (d.often[1]);
  EXPECT_TRUE (d.often[2]);
  // The arguments are the smallest n, the largest n and the form. Nine numbers from 0 to 10 give
  // form 2 (0 and 3 to 10), yet the answer is 2: the count stops there, which is enough to tell
  // one from several.
  EXPECT_EQ (d.histogram (&d, 0, 10, 2), 2u);
  EXPECT_EQ (d.histogram (&d, 0, 10, 1), 1u);
  EXPECT_EQ (d.histogram (&d, 3, 10, 1), 0u);
  free (d.often);
  free_plural_expression (e);
}

}
