/* Charset conversion of message lists and catalogs built in memory.  */
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "support/progname.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

using std::string;
using std::vector;

namespace {

// The messages keep the given order, so tests address them as item[0], item[1] and so on, with the
// header, where there is one, in front.
message_list *
list_of (vector<message *> msgs)
{
  message_list *mlp = message_list_alloc (true);
  for (message *mp : msgs)
    message_list_append (mlp, mp);
  return mlp;
}

// The charset goes in exactly as written, so a test can pass an alias, an unknown name or the
// placeholder CHARSET. Expected headers are built by the same function, which means that nothing
// but the charset name may change in a conversion.
string
header (const char *charset)
{
  return string ("Project-Id-Version: p\nContent-Type: text/plain; charset=") + charset
         + "\nContent-Transfer-Encoding: 8bit\n";
}

// These canonical names go to iconv_message_list and conversion_info; iconv_msgdomain_list takes a
// plain spelling such as "utf-8" and resolves it itself.
const char *const latin1 = po_charset_canonicalize ("ISO-8859-1");
const char *const eucjp = po_charset_canonicalize ("EUC-JP");

} // namespace

TEST (Iconv, EveryTextIsConvertedAndTheHeaderRenamed)
{
  // The translation has two plural forms with a NUL between them, so its length, 5, must be given
  // explicitly. In UTF-8 its three accented letters take one more byte each, which makes the 8
  // expected below.
  message *mp = make_message ("Kontext \xe9", "caf\xe9", string ("\xe9t\xe9\0\xe0", 5), "caf\xe9s");
  message_comment_append (mp, "comment \xfc");
  message_comment_dot_append (mp, "dot \xfc");
  mp->previous_msgid = xstrdup ("old \xe9");
  message_list *mlp = list_of ({ make_message (nullptr, "", header ("ISO-8859-1")), mp });
  // True reports that message ids changed, which matters to callers that hold on to old ids.
  EXPECT_TRUE (iconv_message_list (mlp, nullptr, po_charset_utf8, "x.po"));
  EXPECT_EQ (translation_of (mlp->item[0]), header ("UTF-8"));
  // The checks go on through mp: the message object stays the same and its texts are replaced
  // within it.
  EXPECT_STREQ (mp->msgctxt, "Kontext \xc3\xa9");
  EXPECT_STREQ (mp->msgid, "caf\xc3\xa9");
  EXPECT_STREQ (mp->msgid_plural, "caf\xc3\xa9s");
  EXPECT_EQ (translation_of (mp), string ("\xc3\xa9t\xc3\xa9\0\xc3\xa0", 8));
  EXPECT_STREQ (mp->translator_comments->item[0], "comment \xc3\xbc");
  EXPECT_STREQ (mp->comment_dot->item[0], "dot \xc3\xbc");
  EXPECT_STREQ (mp->previous_msgid, "old \xc3\xa9");
  /* The index follows the new msgids.  */
  EXPECT_EQ (message_list_search (mlp, "Kontext \xc3\xa9", "caf\xc3\xa9"), mp);
  // The old key must be gone too, or a lookup in the former charset would still find the converted
  // message.
  EXPECT_EQ (message_list_search (mlp, "Kontext \xe9", "caf\xe9"), nullptr);
  message_list_free (mlp, 0);
}

// The source charset is the given one if there is one, otherwise the header's. The row where the
// two disagree shows it: the text is UTF-8 under a header that says ISO-8859-1, and believing the
// header would make source and target equal and leave the two bytes of the letter unconverted.
TEST (Iconv, SourceAndTargetCharsets)
{
  struct row
  {
    const char *what;
    const char *header_charset;
    const char *given_from;
    const char *to;
    string text;
    string converted;
    const char *new_header_charset;
    // The expected return value: false where the ids stay byte for byte the same, even though the
    // header gets a new charset name.
    bool ids_changed;
  };
  const row rows[] = {
    { "EUC-JP to UTF-8", "EUC-JP", nullptr, po_charset_utf8, "\xc6\xfc\xcb\xdc", "\xe6\x97\xa5\xe6\x9c\xac", "UTF-8", true },
    { "UTF-8 to EUC-JP", "UTF-8", nullptr, eucjp, "\xe6\x97\xa5", "\xc6\xfc", "EUC-JP", true },
    { "alias in the header", "latin1", nullptr, po_charset_utf8, "\xe9", "\xc3\xa9", "UTF-8", true },
    { "given source wins over the header", "ISO-8859-1", po_charset_utf8, latin1, "\xc3\xa9", "\xe9", "ISO-8859-1", true },
    { "same charset: nothing but the header", "UTF-8", nullptr, po_charset_utf8, "\xc3\xa9", "\xc3\xa9", "UTF-8", false },
    { "placeholder of an ASCII template", "CHARSET", nullptr, po_charset_utf8, "plain", "plain", "UTF-8", false },
    { "ASCII", "ASCII", nullptr, latin1, "plain", "plain", "ISO-8859-1", false },
  };
  for (const row &r : rows)
    {
      // The same text serves as msgid and as translation, so one row checks both, and a changed
      // text is also a changed id.
      message_list *mlp = list_of ({ make_message (nullptr, "", header (r.header_charset)),
                                     make_message (nullptr, r.text.c_str (), r.text) });
      EXPECT_EQ (iconv_message_list (mlp, r.given_from, r.to, "x.po"), r.ids_changed) << r.what;
      EXPECT_EQ (translation_of (mlp->item[0]), header (r.new_header_charset)) << r.what;
      EXPECT_STREQ (mlp->item[1]->msgid, r.converted.c_str ()) << r.what;
      EXPECT_EQ (translation_of (mlp->item[1]), r.converted) << r.what;
      message_list_free (mlp, 0);
    }
}

TEST (Iconv, AListWithoutHeader)
{
  /* ASCII: nothing to do.  */
  message_list *mlp = list_of ({ make_message (nullptr, "a", "b") });
  EXPECT_FALSE (iconv_message_list (mlp, nullptr, po_charset_utf8, "x.po"));
  EXPECT_EQ (translation_of (mlp->item[0]), "b");
  message_list_free (mlp, 0);
  // The byte 0xe9 cannot be interpreted without a charset, and neither an argument nor a header
  // supplies one, so the conversion ends the process instead of guessing.
  EXPECT_EXIT (
    {
      message_list *l = list_of ({ make_message (nullptr, "a", "\xe9") });
      iconv_message_list (l, nullptr, po_charset_utf8, "x.po");
    },
    testing::ExitedWithCode (1), "^x.po: the input holds non-ASCII text but no header entry names its charset\n$");
}

// The diagnostics begin with test.po:7, the position of the offending message, and not with the
// "x.po" passed to the conversion. A character the target lacks and a byte sequence invalid in the
// source give the same wording, and charset names are quoted as the header spells them: "latin1"
// stays "latin1".
TEST (Iconv, FailuresNameThePlace)
{
  struct row
  {
    const char *what;
    // A plain function pointer, to which lambdas without captures convert; the messages are then
    // built inside the statement of the death test, in the child process.
    vector<message *> (*make) ();
    const char *to;
    const char *diagnostic;
  };
  const row rows[] = {
    { "character not in the target",
      [] () { return vector<message *>{ make_message (nullptr, "", header ("UTF-8")), make_message (nullptr, "a", "\xe2\x82\xac") }; },
      latin1, "^test.po:7: cannot convert from UTF-8 to ISO-8859-1\n$" },
    { "invalid sequence in the source",
      [] () { return vector<message *>{ make_message (nullptr, "", header ("UTF-8")), make_message (nullptr, "a", "\xff") }; },
      latin1, "^test.po:7: cannot convert from UTF-8 to ISO-8859-1\n$" },
    { "unknown charset in the header",
      [] () { return vector<message *>{ make_message (nullptr, "", header ("X-NOSUCH")) }; },
      po_charset_utf8, "^test.po:7: present charset \"X-NOSUCH\" is not a known encoding name\n$" },
    { "two charsets",
      [] () { return vector<message *>{ make_message (nullptr, "", header ("UTF-8")), make_message (nullptr, "", header ("latin1")) }; },
      latin1, "^test.po:7: two different charsets \"UTF-8\" and \"latin1\" in the header entries\n$" },
  };
  for (const row &r : rows)
    EXPECT_EXIT (
      {
        vector<message *> msgs = r.make ();
        for (message *mp : msgs)
          mp->position.line_number = 7;
        message_list *mlp = list_of (msgs);
        iconv_message_list (mlp, nullptr, r.to, "x.po");
      },
      testing::ExitedWithCode (1), r.diagnostic)
      << r.what;
}

// Conditions that end the process in a conversion merely give false here. An unknown charset is
// refused even for the pure ASCII text "a", while the placeholder CHARSET passes as long as the
// text is ASCII.
TEST (Iconv, IsMessageListIconvable)
{
  struct row
  {
    const char *charset;
    string text;
    const char *to;
    bool iconvable;
  };
  const row rows[] = {
    { "UTF-8", "\xc3\xa9", latin1, true },
    { "UTF-8", "\xe2\x82\xac", latin1, false },
    { "UTF-8", "\xe6\x97\xa5", eucjp, true },
    { "X-NOSUCH", "a", latin1, false },
    { "CHARSET", "a", latin1, true },
    { "CHARSET", "\xc3\xa9", latin1, false },
  };
  for (const row &r : rows)
    {
      message_list *mlp = list_of ({ make_message (nullptr, "", header (r.charset)), make_message (nullptr, "k", r.text) });
      EXPECT_EQ (is_message_list_iconvable (mlp, nullptr, r.to), r.iconvable) << r.charset << " " << r.text;
      /* Nothing changed.  */
      EXPECT_EQ (translation_of (mlp->item[0]), header (r.charset));
      EXPECT_EQ (translation_of (mlp->item[1]), r.text);
      message_list_free (mlp, 0);
    }
}

// Each domain is converted from the charset of its own header, ISO-8859-1 for the first and EUC-JP
// for "other", and both end in the one target.
TEST (Iconv, MsgdomainList)
{
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  message_list_append (mdlp->item[0]->messages, make_message (nullptr, "", header ("ISO-8859-1")));
  message_list_append (mdlp->item[0]->messages, make_message (nullptr, "a", "\xe9"));
  message_list *other = msgdomain_list_sublist (mdlp, "other", true);
  message_list_append (other, make_message (nullptr, "", header ("EUC-JP")));
  // Two characters in five bytes: 0xc6 0xfc is a two-byte one, and 0x8f introduces a three-byte
  // one.
  message_list_append (other, make_message (nullptr, "b", "\xc6\xfc\x8f\xab\xb1"));
  // The list passed in is converted in place and returned.
  EXPECT_EQ (iconv_msgdomain_list (mdlp, "utf-8", true, "x.po"), mdlp);
  EXPECT_EQ (mdlp->encoding, po_charset_utf8);
  EXPECT_EQ (translation_of (mdlp->item[0]->messages->item[0]), header ("UTF-8"));
  EXPECT_EQ (translation_of (mdlp->item[0]->messages->item[1]), "\xc3\xa9");
  EXPECT_EQ (translation_of (other->item[0]), header ("UTF-8"));
  EXPECT_EQ (translation_of (other->item[1]), "\xe6\x97\xa5\xc3\xa9");
  /* Back to a charset that lacks one of the characters.  */
  EXPECT_EXIT (iconv_msgdomain_list (mdlp, "ISO-8859-1", false, "x.po"), testing::ExitedWithCode (1),
               "^test.po:1: cannot convert from UTF-8 to ISO-8859-1\n$");
  // The failed conversion ran in a child process, so this catalog still holds the UTF-8 text. The
  // character that ISO-8859-1 lacks is taken out by hand, because the next conversion runs in the
  // test program itself and would end it.
  free ((void *) other->item[1]->msgstr);
  other->item[1]->msgstr = xstrdup ("\xc3\xa9");
  // The length counts the terminating NUL: two bytes for the letter and one for the end.
  other->item[1]->msgstr_len = 3;

  /* Without header update the texts change, the header names stay.  */
  iconv_msgdomain_list (mdlp, "ISO-8859-1", false, "x.po");
  // From here on the header says UTF-8 while the texts are ISO-8859-1, so the list can no longer
  // be converted by its header. The last check does not depend on that: its diagnostic concerns
  // the name of the target.
  EXPECT_EQ (translation_of (mdlp->item[0]->messages->item[0]), header ("UTF-8"));
  EXPECT_EQ (translation_of (mdlp->item[0]->messages->item[1]), "\xe9");
  EXPECT_EXIT (iconv_msgdomain_list (mdlp, "X-NOSUCH", true, "x.po"), testing::ExitedWithCode (1),
               "target charset \"X-NOSUCH\" is not a known encoding name");
}

TEST (Iconv, ConvertStringDirectly)
{
  // iconv_open takes the target first and the source second, the reverse of the first two members
  // of conversion_info; the two must describe the same conversion, as the names in ci are what a
  // diagnostic prints.
  iconv_t cd = iconv_open ("UTF-8", "ISO-8859-1");
  conversion_info ci = { latin1, po_charset_utf8, "a.c", nullptr };
  char *s = convert_string_directly (cd, "gr\xfc\xdf", &ci);
  EXPECT_STREQ (s, "gr\xc3\xbc\xc3\x9f");
  // The converted text is a new string that the caller frees.
  free (s);
  iconv_close (cd);
  /* A truncated character.  */
  auto truncated = [] () {
    iconv_t cd2 = iconv_open ("UTF-8", "EUC-JP");
    conversion_info ci2 = { eucjp, po_charset_utf8, "b.c", nullptr };
    // 0xc6 opens a two-byte character in EUC-JP and the second byte is missing. With no message in
    // ci2 the diagnostic has a file name but no line number.
    convert_string_directly (cd2, "\xc6", &ci2);
  };
  // The statement is wrapped in a lambda because the commas inside the braces of ci2 would split
  // the arguments of the macro.
  EXPECT_EXIT (truncated (), testing::ExitedWithCode (1), "^b.c: cannot convert from EUC-JP to UTF-8\n$");
}

// ASCII and the placeholder CHARSET agree with a UTF-8 locale, as ASCII text reads the same there.
TEST (Iconv, CompareWithTheLocaleCharset)
{
  struct row
  {
    const char *locale, *charset;
    bool agrees;
  };
  const row rows[] = {
    { "C.UTF-8", "ISO-8859-1", false },
    { "C.UTF-8", "utf-8", true },
    { "C.UTF-8", "ASCII", true },
    { "C.UTF-8", "CHARSET", true },
    /* A locale without a charset of its own compares with nothing.  */
    { "C", "ISO-8859-1", true },
  };
  set_program_name ("unit_catalog_extra");
  for (const row &r : rows)
    {
      // A missing locale skips the test from this row on, since GTEST_SKIP returns from the test
      // body.
      if (setlocale (LC_ALL, r.locale) == nullptr)
        GTEST_SKIP () << r.locale << " is not installed";
      msgdomain_list *mdlp = msgdomain_list_alloc (true);
      message_list_append (mdlp->item[0]->messages, make_message (nullptr, "", header (r.charset)));
      testing::internal::CaptureStderr ();
      EXPECT_EQ (compare_po_locale_charsets (mdlp), r.agrees) << r.locale << " " << r.charset;
      string err = testing::internal::GetCapturedStderr ();
      // The warning must appear exactly when the function returns false, so silence is checked for
      // the agreeing rows as well.
      EXPECT_EQ (err.find ("differs from the") != string::npos, !r.agrees) << err;
      // The locale belongs to the whole process; going back to "C" keeps a row from affecting the
      // tests that follow.
      setlocale (LC_ALL, "C");
    }
}
