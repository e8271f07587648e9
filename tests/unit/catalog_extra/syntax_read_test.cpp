/* Reading Java properties and NeXTstep strings files.  */
#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using std::string;
using std::vector;

namespace {

/* One entry as "key=value" plus its comments and flags, e.g.
   "[c:note][d:dot][p:a.c:3][fuzzy]key=value".  */
string
describe (const message *mp)
{
  // The parts come in this fixed order whatever their order in the input. Context and plural forms
  // are not shown, so a case cannot notice them.
  string r;
  if (mp->translator_comments)
    for (size_t i = 0; i < mp->translator_comments->nitems; i++)
      r += string ("[c:") + mp->translator_comments->item[i] + "]";
  if (mp->comment_dot)
    for (size_t i = 0; i < mp->comment_dot->nitems; i++)
      r += string ("[d:") + mp->comment_dot->item[i] + "]";
  for (size_t i = 0; i < mp->filepos_count; i++)
    r += "[p:" + string (mp->filepos_list[i].file_name) + ":"
         + std::to_string (mp->filepos_list[i].line_number) + "]";
  if (mp->fuzzy)
    r += "[fuzzy]";
  // Of the format flags only this one is shown; a case that needs another has to add it here.
  if (mp->format_flags[format_java] == yes)
    r += "[java-format]";
  // The number after "@" is the line where the entry starts, which lets the cases check line
  // counting across continuation lines, comments and line breaks inside strings.
  return r + mp->msgid + "=" + translation_of (mp) + "@" + std::to_string (mp->position.line_number);
}

vector<string>
read_text (const string &text, catalog_input_format_ty syntax)
{
  // The size is passed along so that NUL bytes inside the text reach the reader. The stream reads
  // from the string's own memory, so the string has to live until fclose; mode "r" never writes to
  // it, which makes the cast acceptable.
  FILE *fp = fmemopen (const_cast<char *> (text.data ()), text.size (), "r");
  msgdomain_list *mdlp = read_catalog_stream (fp, "in.txt", "in.txt", syntax);
  fclose (fp);
  vector<string> r;
  // Domain 0 is used without a check, so the reader must deliver one even for input with no
  // entries, as in the "empty file" case.
  message_list *mlp = mdlp->item[0]->messages;
  for (size_t j = 0; j < mlp->nitems; j++)
    r.push_back (describe (mlp->item[j]));
  return r;
}

// The field what only labels a failure. The entries are compared as a whole with the output of
// read_text, so order and number count too.
struct read_case
{
  const char *what;
  string input;
  vector<string> entries;
};

} // namespace

TEST (PropertiesRead, Entries)
{
  const read_case cases[] = {
    { "separators", "a=1\nb: 2\nc 3\nd\t=\t4\ne   :five\n",
      { "a=1@1", "b=2@2", "c=3@3", "d=4@4", "e=five@5" } },
    { "empty values and keys", "k=\nk2\n=Header: x\\n\n", { "k=@1", "k2=@2", "=Header: x\n@3" } },
    { "second separator belongs to the value", "a==b\nc:=d\ne = =f\n", { "a==b@1", "c==d@2", "e==f@3" } },
    { "escapes", "t=\\t\\n\\r\\f\\\\\\=\\:\\q\nk\\ e\\=y\\:z=v\n", { "t=\t\n\r\f\\=:q@1", "k e=y:z=v@2" } },
    { "unicode escapes", "u=\\u00e9\\u00C9\\u20ac\nsmile=\\ud83d\\ude00\nlone=\\ud83dx\\ude00\n",
      { "u=\xc3\xa9\xc3\x89\xe2\x82\xac@1", "smile=\xf0\x9f\x98\x80@2", "lone=\xef\xbf\xbdx\xef\xbf\xbd@3" } },
    { "continuation lines", "long=one \\\n     two\\\n\tthree\nnext=\\\\\nlast=x\\\n",
      { "long=one twothree@1", "next=\\@4", "last=x@5" } },
    { "leading blanks and value blanks", "   k = v with  blanks  \n\\ lead=\\ v\n",
      { "k=v with  blanks  @1", " lead= v@2" } },
    { "CRLF line ends", "a=1\r\nb=2\r\n", { "a=1@1", "b=2@2" } },
    { "comments become comments of the next entry",
      "# Greeting\n! old style\n#. extracted\n#: src/a.c:12 b.c\n#, fuzzy, java-format\nhello=Hallo {0}\n\n# lone at end\n",
      { "[c:Greeting][c:old style][d:extracted][p:src/a.c:12][p:b.c:18446744073709551615][fuzzy][java-format]hello=Hallo {0}@6" } },
    { "UTF-8 text kept", "k=\xc3\xa9t\xc3\xa9\n", { "k=\xc3\xa9t\xc3\xa9@1" } },
    { "ISO-8859-1 text converted", "k=\xe9t\xe9\n", { "k=\xc3\xa9t\xc3\xa9@1" } },
    { "byte-order mark", "\xEF\xBB\xBFk=v\n", { "k=v@1" } },
    { "no final newline", "k=v", { "k=v@1" } },
  };
  for (const read_case &c : cases)
    EXPECT_EQ (read_text (c.input, &input_format_properties), c.entries) << c.what;
}

TEST (PropertiesRead, BadUnicodeEscapeIsAnErrorWithItsLine)
{
  EXPECT_EXIT (read_text ("a=1\nb=\\u12x4\n", &input_format_properties), testing::ExitedWithCode (1),
               "in.txt:2: invalid Unicode escape: \\\\u needs four hexadecimal digits\n.*found 1 fatal error");
}

TEST (SyntaxRead, NulByteIsAnErrorWithItsLine)
{
  /* Strings cannot hold it: "a\0b" would silently become "a", and a key
     of one NUL the header.  */
  const string with_nul ("a=1\nb=x\0y\n", 10);
  // The string was built with an explicit length, as a plain literal would end at the NUL and the
  // reader would see valid input.
  EXPECT_EXIT (read_text (with_nul, &input_format_properties), testing::ExitedWithCode (1),
               "in.txt:2: invalid NUL byte in input\n.*found 1 fatal error");
  const string strings_nul ("\"a\" = \"1\";\n\n\"\0\" = \"2\";\n", 20);
  EXPECT_EXIT (read_text (strings_nul, &input_format_stringtable), testing::ExitedWithCode (1),
               "in.txt:3: invalid NUL byte in input\n.*found 1 fatal error");
  /* In UTF-16, a NUL unit on the second line.  */
  const string utf16 ("\xff\xfe\"\0=\0\"\0\n\0\0\0", 12);
  // In UTF-16 every ASCII character has a zero byte, so the check must look at whole units: the
  // zero halves of the first line are fine, the unit 0 after the line break is not.
  EXPECT_EXIT (read_text (utf16, &input_format_stringtable), testing::ExitedWithCode (1),
               "in.txt:2: invalid NUL byte in input\n");
}

TEST (PropertiesRead, DuplicateKeysAreReported)
{
  // The line reported is that of the second definition, 3, not that of the first.
  EXPECT_EXIT (read_text ("a=1\nb=2\na=3\n", &input_format_properties), testing::ExitedWithCode (1),
               "in.txt:3: duplicate message definition");
}

TEST (StringtableRead, Entries)
{
  const read_case cases[] = {
    { "plain", "\"a\" = \"1\";\n\"b\"=\"2\";\"c\" =\n  \"3\" ;\n", { "a=1@1", "b=2@2", "c=3@2" } },
    { "key only and words", "\"same\";\nword = other_word.x;\n", { "same=same@1", "word=other_word.x@2" } },
    { "escapes", "\"e\" = \"\\\"q\\\" \\\\ \\n\\t\\r\\b\\f\\v\\a \\101\\7 \\U00e9\\u20AC \\z\";\n",
      { "e=\"q\" \\ \n\t\r\b\f\v\a A\a \xc3\xa9\xe2\x82\xac z@1" } },
    { "comments", "/* Menu title */\n// Second\n/*. extracted */\n/*: main.m:7 */\n/*, fuzzy */\n\"File\" = \"Datei\";\n",
      { "[c:Menu title][c:Second][d:extracted][p:main.m:7][fuzzy]File=Datei@6" } },
    { "block comment of several lines", "/*\n   First line\n\n   second\n */\n\"k\" = \"v\";\n",
      { "[c:First line][c:second]k=v@6" } },
    { "newline inside a string", "\"a\" = \"x\ny\";\n\"b\" = \"z\";\n", { "a=x\ny@1", "b=z@3" } },
    { "UTF-8 with byte-order mark", "\xEF\xBB\xBF\"k\" = \"\xc3\xa9\";\n", { "k=\xc3\xa9@1" } },
    { "UTF-16 big endian", string ("\xFE\xFF\0\"\0k\0\"\0=\0\"\0\xE9\xD8\x3D\xDE\x00\0\"\0;", 22),
      { "k=\xc3\xa9\xf0\x9f\x98\x80@1" } },
    { "UTF-16 little endian", string ("\xFF\xFE\"\0k\0\"\0=\0\"\0\xE9\0\"\0;\0\n\0", 20), { "k=\xc3\xa9@1" } },
    { "ISO-8859-1 without mark", "\"k\" = \"\xe9\";", { "k=\xc3\xa9@1" } },
    { "empty file", "", {} },
  };
  for (const read_case &c : cases)
    EXPECT_EQ (read_text (c.input, &input_format_stringtable), c.entries) << c.what;
}

TEST (StringtableRead, SyntaxErrors)
{
  struct bad
  {
    string input;
    const char *message;
  };
  const bad cases[] = {
    { "\"a\" = \"1\"\n\"b\" = \"2\";\n", "in.txt:2: syntax error: ';' expected after the entry\n.*found 1 fatal error" },
    { "\"a\" = \"1", "in.txt:1: unterminated string" },
    { "\"a\" = ;\n", "in.txt:1: syntax error: a quoted string was expected after '='" },
    { "\"a\" = \"1\";\n\"b\" =\n", "in.txt:2: syntax error: a quoted string was expected after '='" },
    { "\"a\" = \"1\";\n/* open", "in.txt:2: unterminated comment" },
    { "\"a\" = \"1\";\n= \"x\";\n\"b\" = ;\n", "in.txt:2: syntax error: a quoted string was expected\n.*in.txt:3: .*found 2 fatal errors" },
  };
  // The message is a regular expression searched for anywhere in the child's error output, so a
  // case may give just the part that matters.
  for (const bad &c : cases)
    EXPECT_EXIT (read_text (c.input, &input_format_stringtable), testing::ExitedWithCode (1), c.message)
      << c.input;
}
