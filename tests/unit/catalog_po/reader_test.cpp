/* The reader framework and the PO grammar: the calls a reader sees, the
   default reader's filing of entries and pending comments, duplicates,
   special comments, previous ids, obsolete entries, domains and strings
   in multibyte charsets.  */
#include "catalog/read-catalog.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include <unistd.h>

using namespace test_util;

namespace {

/* A reader that logs every call and then does what the default does.  */
struct logging_reader : default_catalog_reader
{
  // Both fields get their values in log_constructor, which the method table names as constructor;
  // nothing here initializes them.
  std::vector<std::string> *log;
  // Counts the calls of log_frob. parse_logged compares it with the number of messages filed.
  int frobbed;
};

// Shared by all logging readers and emptied at the start of parse_logged, so after a parse it
// holds the calls of that parse alone.
std::vector<std::string> call_log;

// The cast is unchecked. It holds only for readers allocated from logging_methods, whose size
// entry is sizeof (logging_reader).
logging_reader *
as_logging (catalog_reader *r)
{
  return static_cast<logging_reader *> (r);
}

void
log_constructor (catalog_reader *r)
{
  default_constructor (r);
  as_logging (r)->log = &call_log;
  as_logging (r)->frobbed = 0;
}

// Logs and nothing more: unlike the directive and comment methods, this one and log_parse_debrief
// pass nothing on to a default.
void
log_parse_brief (catalog_reader *r)
{
  as_logging (r)->log->push_back ("brief");
}

void
log_parse_debrief (catalog_reader *r)
{
  as_logging (r)->log->push_back ("debrief");
}

void
log_directive_domain (catalog_reader *r, char *name)
{
  as_logging (r)->log->push_back (std::string ("domain ") + name);
  default_directive_domain (r, name);
}

// Renders one entry as a single line, such as "message gone@16/17 str=weg", with the msgid's line
// before the slash and the msgstr's after it. Optional parts appear only when their pointer is not
// null, so an empty context would still show as "[]".
void
log_directive_message (catalog_reader *r, char *msgctxt, char *msgid, filepos *msgid_pos,
                       char *msgid_plural, char *msgstr, size_t msgstr_len,
                       filepos *msgstr_pos, char *prev_msgctxt, char *prev_msgid,
                       char *prev_msgid_plural, bool force_fuzzy, bool obsolete)
{
  std::string s = "message ";
  if (msgctxt)
    s += std::string ("[") + msgctxt + "]";
  s += msgid;
  s += "@" + std::to_string (msgid_pos->line_number) + "/"
       + std::to_string (msgstr_pos->line_number);
  if (msgid_plural)
    s += std::string (" plural=") + msgid_plural;
  // The length is passed because plural forms are separated by NUL bytes and the last NUL is
  // counted too: "eins" and "viele" make 5 + 6 = 11 bytes. Built from the pointer alone, the
  // string would end after "eins".
  s += " str=" + std::string (msgstr, msgstr_len);
  if (prev_msgctxt)
    s += std::string (" prevctxt=") + prev_msgctxt;
  if (prev_msgid)
    s += std::string (" prev=") + prev_msgid;
  if (prev_msgid_plural)
    s += std::string (" prevplural=") + prev_msgid_plural;
  if (obsolete)
    s += " obsolete";
  // Logged before the default runs, because filing the entry leads to log_frob; the "message" line
  // thus stands before its "frob fuzzy" line.
  as_logging (r)->log->push_back (s);
  default_directive_message (r, msgctxt, msgid, msgid_pos, msgid_plural, msgstr, msgstr_len,
                             msgstr_pos, prev_msgctxt, prev_msgid, prev_msgid_plural,
                             force_fuzzy, obsolete);
}

void
log_comment (catalog_reader *r, const char *s)
{
  as_logging (r)->log->push_back (std::string ("comment ") + s);
  default_comment (r, s);
}

void
log_comment_dot (catalog_reader *r, const char *s)
{
  as_logging (r)->log->push_back (std::string ("dot ") + s);
  default_comment_dot (r, s);
}

void
log_comment_filepos (catalog_reader *r, const char *name, size_t line)
{
  // A line of (size_t) -1 marks a reference without a number, as for "b.c" in "#: a.c:12 b.c", and
  // is logged as "-".
  as_logging (r)->log->push_back (std::string ("filepos ") + name + " "
                                  + (line == (size_t) -1 ? "-" : std::to_string (line)));
  default_comment_filepos (r, name, line);
}

void
log_comment_special (catalog_reader *r, const char *s)
{
  as_logging (r)->log->push_back (std::string ("special ") + s);
  default_comment_special (r, s);
}

// Counts each message it is called for but logs only the fuzzy ones, so an entry that is not fuzzy
// leaves no "frob" line in the expected logs.
void
log_frob (default_catalog_reader *r, message *mp, const filepos *, const filepos *)
{
  as_logging (r)->frobbed++;
  /* The pending state is already on the message.  */
  if (mp->fuzzy)
    as_logging (r)->log->push_back ("frob fuzzy");
}

// The initializers are positional and must follow the order of the class's members. The inner
// braces hold the size to allocate and the general reader methods; the three entries after them
// belong to the default reader.
const default_catalog_reader_class logging_methods = {
  {
    sizeof (logging_reader),
    log_constructor,
    default_destructor,
    log_parse_brief,
    log_parse_debrief,
    log_directive_domain,
    log_directive_message,
    log_comment,
    log_comment_dot,
    log_comment_filepos,
    log_comment_special
  },
  default_set_domain,
  default_add_message,
  log_frob
};

/* Parses CONTENT with a logging reader filing into a new catalog.  */
msgdomain_list *
parse_logged (const std::string &content, bool pass_obsolete = true,
              bool domains_allowed = true)
{
  // Only the call log is emptied here. The diagnostics are emptied by the recording object, which
  // the calling test must create first.
  call_log.clear ();
  std::string path = write_file ("logged.po", content);
  FILE *fp = fopen (path.c_str (), "r");
  logging_reader *reader
    = static_cast<logging_reader *> (default_catalog_reader_alloc (&logging_methods));
  reader->domain_directives_allowed = domains_allowed;
  reader->file_name = "logged.po";
  reader->target_catalog = msgdomain_list_alloc (true);
  // Creates the default domain's list before parsing, so item[0] exists even when the input files
  // nothing in that domain.
  reader->current_messages = msgdomain_list_sublist (reader->target_catalog,
                                                     MESSAGE_DOMAIN_DEFAULT, true);
  // The call names no reader, so the setting is not tied to this one. It is made for every parse,
  // so that a false from one call does not carry over into the next.
  po_lex_pass_obsolete_entries (pass_obsolete);
  catalog_reader_parse (reader, fp, path.c_str (), "logged.po", &input_format_po);
  msgdomain_list *mdlp = reader->target_catalog;
  // Every filed message must have passed through log_frob exactly once. The sum looks at the first
  // two domains, so inputs given to this function should not use more. The count lives in the
  // reader and has to be read before the reader is freed.
  EXPECT_EQ (reader->frobbed, (int) mdlp->item[0]->messages->nitems
                              + (mdlp->nitems > 1 ? (int) mdlp->item[1]->messages->nitems : 0));
  catalog_reader_free (reader);
  fclose (fp);
  return mdlp;
}

// Goes through read_catalog_file and so uses the library's own reader setup, without the log.
// Diagnostics then name the full path in the temporary directory, not just NAME. A second call
// with the same NAME overwrites the file.
msgdomain_list *
read_string (const std::string &content, const char *name = "in.po")
{
  std::string path = write_file (name, content);
  return read_catalog_file (path.c_str (), &input_format_po);
}

} // namespace

TEST (ReaderTest, MethodsSeeEveryLineInFileOrder)
{
  recording rec;
  parse_logged ("# translator\n"
                "#\n"
                "#. extracted\n"
                "#: a.c:12 b.c lib/x.c:7\n"
                "#, fuzzy, c-format\n"
                "#| msgctxt \"old ctx\"\n"
                "#| msgid \"old\"\n"
                "#| \" id\"\n"
                "msgctxt \"ctx\"\n"
                "msgid \"one\"\n"
                "msgid_plural \"many\"\n"
                "msgstr[0] \"eins\"\n"
                "msgstr[1] \"viele\"\n"
                "\n"
                "domain \"other\"\n"
                "#~ msgid \"gone\"\n"
                "#~ msgstr \"weg\"\n");
  std::vector<std::string> expected = {
    "brief",
    "comment translator",
    "comment ",
    "dot extracted",
    "filepos a.c 12",
    "filepos b.c -",
    "filepos lib/x.c 7",
    "special  fuzzy, c-format",
    std::string ("message [ctx]one@10/12 plural=many str=eins") + '\0' + "viele" + '\0'
      + " prevctxt=old ctx prev=old id",
    "frob fuzzy",
    "domain other",
    std::string ("message gone@16/17 str=weg") + '\0' + " obsolete",
    "debrief",
  };
  EXPECT_EQ (call_log, expected);
  EXPECT_TRUE (diagnostics.empty ());
}

TEST (ReaderTest, ObsoleteEntriesAreSkippedUnlessPassed)
{
  recording rec;
  // With false for pass_obsolete the "#~" pair is not filed, and only "a" remains.
  msgdomain_list *mdlp = parse_logged ("msgid \"a\"\nmsgstr \"b\"\n\n"
                                       "#~ msgid \"gone\"\n#~ msgstr \"weg\"\n",
                                       false);
  EXPECT_EQ (mdlp->item[0]->messages->nitems, 1u);
  mdlp = parse_logged ("#~ msgid \"gone\"\n#~ msgstr \"weg\"\n", true);
  ASSERT_EQ (mdlp->item[0]->messages->nitems, 1u);
  EXPECT_TRUE (mdlp->item[0]->messages->item[0]->obsolete);
}

TEST (ReaderTest, DefaultReaderAttachesPendingStateToTheNextEntryOnly)
{
  recording rec;
  msgdomain_list *mdlp = read_string ("# tc1\n# tc2\n#. ec\n#: f.c:3 g.c\n"
                                      "#, fuzzy, no-c-format, python-format, range: 2..9, no-wrap\n"
                                      "#| msgid \"prev\"\n"
                                      "msgid \"a\"\nmsgstr \"b\"\n\n"
                                      "msgid \"c\"\nmsgstr \"d\"\n");
  ASSERT_TRUE (diagnostics.empty ());
  message_list *mlp = mdlp->item[0]->messages;
  ASSERT_EQ (mlp->nitems, 2u);
  message *mp = mlp->item[0];
  ASSERT_NE (mp->translator_comments, nullptr);
  EXPECT_EQ (mp->translator_comments->nitems, 2u);
  EXPECT_STREQ (mp->translator_comments->item[1], "tc2");
  EXPECT_STREQ (mp->comment_dot->item[0], "ec");
  ASSERT_EQ (mp->filepos_count, 2u);
  EXPECT_STREQ (mp->filepos_list[0].file_name, "f.c");
  EXPECT_EQ (mp->filepos_list[0].line_number, 3u);
  // "g.c" was written without a line number.
  EXPECT_EQ (mp->filepos_list[1].line_number, (size_t) -1);
  EXPECT_TRUE (mp->fuzzy);
  // "no-c-format" gives an explicit no, which differs from the undecided that the second entry
  // shows for the same format.
  EXPECT_EQ (mp->format_flags[format_c], no);
  EXPECT_EQ (mp->format_flags[format_python], yes);
  EXPECT_EQ (mp->range.min, 2);
  EXPECT_EQ (mp->range.max, 9);
  EXPECT_EQ (mp->wrap, wrap_no);
  EXPECT_STREQ (mp->previous_msgid, "prev");
  // An entry's position is the line of its msgid, here after six comment lines, and not the line
  // where its comments begin.
  EXPECT_EQ (mp->position.line_number, 7u);
  message *mp2 = mlp->item[1];
  EXPECT_EQ (mp2->translator_comments, nullptr);
  EXPECT_EQ (mp2->filepos_count, 0u);
  EXPECT_FALSE (mp2->fuzzy);
  EXPECT_EQ (mp2->format_flags[format_c], undecided);
  EXPECT_FALSE (has_range_p (mp2->range));
  EXPECT_EQ (mp2->previous_msgid, nullptr);
}

TEST (ReaderTest, DomainDirectivesMakeDomains)
{
  recording rec;
  // The msgid "a" occurs in two domains without being a duplicate, and naming "messages" again
  // adds to the existing first domain: it ends with "a" and "b", while "second" keeps one entry.
  msgdomain_list *mdlp = read_string ("msgid \"a\"\nmsgstr \"1\"\n\n"
                                      "domain \"second\"\n\nmsgid \"a\"\nmsgstr \"2\"\n\n"
                                      "domain \"messages\"\n\nmsgid \"b\"\nmsgstr \"3\"\n");
  EXPECT_TRUE (diagnostics.empty ());
  ASSERT_EQ (mdlp->nitems, 2u);
  EXPECT_STREQ (mdlp->item[0]->domain, "messages");
  EXPECT_EQ (mdlp->item[0]->messages->nitems, 2u);
  EXPECT_STREQ (mdlp->item[1]->domain, "second");
  EXPECT_EQ (mdlp->item[1]->messages->nitems, 1u);
}

TEST (ReaderTest, DomainDirectiveRefusedWhenNotAllowed)
{
  recording rec;
  parse_logged ("domain \"x\"\nmsgid \"a\"\nmsgstr \"b\"\n", true, false);
  // Only the first diagnostic is fixed; others, such as a closing error count, may follow. The
  // recording hook returns instead of ending the program, so the parse comes back even after
  // errors.
  ASSERT_GE (diagnostics.size (), 1u);
  EXPECT_EQ (diagnostics[0], "1|logged.po:1|this file may not contain domain directives");
}

struct duplicate_case
{
  // The two flags are copied to the reader fields duplicates_allowed and
  // same_translation_duplicates_allowed.
  bool allowed, same_allowed;
  const char *second_msgstr;
  // Counts the entries "a" without context; the entry with context "k" is added in the comparison.
  size_t expected_items;
  // Counts diagnostics of severity 1. One duplicate gives two of them, one for each place.
  size_t expected_errors;
};

TEST (ReaderTest, Duplicates)
{
  const duplicate_case cases[] = {
    { false, false, "b", 1, 2 },  /* reported, at both places */
    { false, true, "b", 1, 0 },   /* same translation: dropped silently */
    { false, true, "c", 1, 2 },   /* another translation: still an error */
    { true, false, "c", 2, 0 },   /* allowed: both kept */
  };
  for (const duplicate_case &c : cases)
    {
      recording rec;
      std::string path = write_file ("dup.po", std::string ("msgid \"a\"\nmsgstr \"b\"\n\n"
                                                            "msgctxt \"k\"\nmsgid \"a\"\nmsgstr \"b\"\n\n"
                                                            "msgid \"a\"\nmsgstr \"")
                                                 + c.second_msgstr + "\"\n");
      FILE *fp = fopen (path.c_str (), "r");
      default_catalog_reader *reader = default_catalog_reader_alloc (&default_methods);
      reader->duplicates_allowed = c.allowed;
      reader->same_translation_duplicates_allowed = c.same_allowed;
      reader->target_catalog = msgdomain_list_alloc (!c.allowed);
      catalog_reader_parse (reader, fp, path.c_str (), "dup.po", &input_format_po);
      fclose (fp);
      EXPECT_EQ (reader->target_catalog->item[0]->messages->nitems, c.expected_items + 1);
      size_t errors = 0;
      // Records begin with the severity digit, so this leaves out the closing "2||found ..." line.
      for (const std::string &d : diagnostics)
        if (d[0] == '1')
          errors++;
      EXPECT_EQ (errors, c.expected_errors) << c.allowed << c.same_allowed << c.second_msgstr;
      if (c.expected_errors == 2)
        {
          EXPECT_EQ (diagnostics[0], "1|dup.po:8|duplicate message definition");
          EXPECT_EQ (diagnostics[1], "1|dup.po:1|...this is the location of the first definition");
          // Two lines were recorded but one error is counted: record_xerror2 calls record_xerror
          // twice, adding 2 to the error count, and then takes 1 off.
          EXPECT_EQ (diagnostics.back (), "2||found 1 fatal error");
        }
      catalog_reader_free (reader);
    }
}

struct special_case
{
  const char *text;
  bool fuzzy;
  // Index into the formats array, or -1 when the text must leave every format undecided.
  int format;
  format_status status;
  // Both are -1 when the range must stay as it was initialized, which includes malformed ranges
  // such as "5..3" and "x..3".
  int range_min, range_max;
  wrap_status wrap;
};

TEST (ReaderTest, SpecialCommentWords)
{
  const special_case cases[] = {
    { " fuzzy", true, -1, undecided, -1, -1, wrap_undecided },
    { " c-format", false, format_c, yes, -1, -1, wrap_undecided },
    { " no-c-format", false, format_c, no, -1, -1, wrap_undecided },
    { " possible-python-brace-format", false, format_python_brace, possible, -1, -1, wrap_undecided },
    { " impossible-javascript-format", false, format_javascript, impossible, -1, -1, wrap_undecided },
    { " fuzzy, qt-plural-format", true, format_qt_plural, yes, -1, -1, wrap_undecided },
    { "perl-brace-format,fuzzy", true, format_perl_brace, yes, -1, -1, wrap_undecided },
    { " range: 0..10", false, -1, undecided, 0, 10, wrap_undecided },
    { " range: 5..3", false, -1, undecided, -1, -1, wrap_undecided },
    { " range: x..3", false, -1, undecided, -1, -1, wrap_undecided },
    { " wrap", false, -1, undecided, -1, -1, wrap_yes },
    { " no-wrap, fuzzy", true, -1, undecided, -1, -1, wrap_no },
    { " unknown-format, bogus", false, -1, undecided, -1, -1, wrap_undecided },
    { " fuzzyness", false, -1, undecided, -1, -1, wrap_undecided },
  };
  for (const special_case &c : cases)
    {
      bool fuzzy = false;
      // Zero-filled, while the checks expect untouched elements to equal undecided; the test
      // relies on undecided being the enumerator with value 0.
      format_status formats[NFORMATS] = {};
      argument_range range = { -1, -1 };
      wrap_status wrap = wrap_undecided;
      po_parse_comment_special (c.text, &fuzzy, formats, &range, &wrap);
      EXPECT_EQ (fuzzy, c.fuzzy) << c.text;
      // Looks at all formats, not just the named one, so a word that also sets a neighbour is
      // caught: "python-brace-format" must not touch format_python. With c.format at -1 no index
      // matches and all must be undecided.
      for (int i = 0; i < NFORMATS; i++)
        EXPECT_EQ (formats[i], i == c.format ? c.status : undecided) << c.text << " " << i;
      EXPECT_EQ (range.min, c.range_min) << c.text;
      EXPECT_EQ (range.max, c.range_max) << c.text;
      EXPECT_EQ (wrap, c.wrap) << c.text;
    }
  /* Every format language has its words.  */
  for (int i = 0; i < NFORMATS; i++)
    {
      bool fuzzy = false;
      format_status formats[NFORMATS] = {};
      argument_range range = { -1, -1 };
      wrap_status wrap = wrap_undecided;
      // The "no-" form is used because its result differs from the initial undecided, so a word
      // that is not recognized shows up as a failure.
      std::string word = std::string (" no-") + format_language[i] + "-format";
      po_parse_comment_special (word.c_str (), &fuzzy, formats, &range, &wrap);
      EXPECT_EQ (formats[i], no) << word;
    }
}

struct charset_case
{
  const char *charset;
  std::string text;             /* a string that holds 0x5C or '"' as second bytes */
};

TEST (ReaderTest, MultibyteCharsetsDoNotSplitCharacters)
{
  const charset_case cases[] = {
    { "SHIFT_JIS", "\x95\x5C\x83\x5C" },       /* two characters ending in 0x5C */
    { "BIG5", "\xB3\x5C\xA5\x5C" },
    { "GBK", "\x81\x5C" },
    { "GB18030", "\x81\x30\x81\x30\x81\x5C" },
    { "EUC-JP", "\xA4\xA2\x8E\xB1\x8F\xB0\xA1" },
    { "UTF-8", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80" },
  };
  for (const charset_case &c : cases)
    {
      recording rec;
      // The header entry comes first because it declares the charset for the strings after it. The
      // text is followed directly by an escaped newline: where it ends in the byte 0x5C, a reader
      // going byte by byte would pair that byte with the backslash of "\n" and leave a plain "n".
      std::string content = std::string ("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=")
                            + c.charset + "\\n\"\n\nmsgid \"x\"\nmsgstr \"" + c.text + "\\n\"\n";
      msgdomain_list *mdlp = read_string (content);
      // The operands after the check are evaluated only when it fails, which is when diagnostics
      // has a first element.
      EXPECT_TRUE (diagnostics.empty ()) << c.charset << ": " << diagnostics[0];
      message_list *mlp = mdlp->item[0]->messages;
      // The header counts as an entry, so "x" is item 1.
      ASSERT_EQ (mlp->nitems, 2u) << c.charset;
      EXPECT_EQ (std::string (mlp->item[1]->msgstr), c.text + "\n") << c.charset;
    }
}

TEST (ReaderTest, InvalidSequencesInTheDeclaredCharset)
{
  // In the first row the lead byte is followed at once by the closing quote of the string, which
  // cannot continue the character.
  const charset_case cases[] = {
    { "UTF-8", "\xC3" },
    { "UTF-8", "\xED\xA0\x80" },        /* a surrogate */
    { "UTF-8", "\xC0\xAF" },            /* overlong */
    { "SHIFT_JIS", "\x81\x20" },
    { "EUC-JP", "\xA4\x41" },
  };
  for (const charset_case &c : cases)
    {
      recording rec;
      std::string content = std::string ("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=")
                            + c.charset + "\\n\"\n\nmsgid \"x\"\nmsgstr \"" + c.text + "\"\n";
      read_string (content, "bad.po");
      // Two is the least possible, the error itself and the closing count. Anything recorded
      // between them is not checked.
      ASSERT_GE (diagnostics.size (), 2u) << c.charset;
      EXPECT_EQ (diagnostics[0], "1|" + temp_dir () + "/bad.po:5|invalid multibyte sequence")
        << c.charset;
      EXPECT_EQ (diagnostics.back (), "2||found 1 fatal error");
    }
}

TEST (ReaderTest, EscapesInStrings)
{
  recording rec;
  // After the C++ compiler has taken its share of the backslashes, the catalog holds \101, \x42
  // and \7x. The octal escape \7 ends before the "x", as that is no octal digit, so the msgid ends
  // in "AB", byte 7 and "x". The msgstr is three adjacent strings over two lines, joined to "Jk".
  msgdomain_list *mdlp = read_string ("msgid \"a\\\\b\\\"c\\a\\b\\f\\n\\r\\t\\v\\101\\x42\\7x\"\n"
                                      "msgstr \"\"\n\"\\x4a\" \"k\"\n");
  EXPECT_TRUE (diagnostics.empty ());
  message *mp = mdlp->item[0]->messages->item[0];
  EXPECT_STREQ (mp->msgid, "a\\b\"c\a\b\f\n\r\t\vAB\007x");
  EXPECT_STREQ (mp->msgstr, "Jk");
  // Two characters and the terminating NUL.
  EXPECT_EQ (mp->msgstr_len, 3u);
}

namespace {

/* A catalog of several megabytes, beyond the point where the lexer gives
   back what it has read: short entries, then one string longer than that
   on a line of its own, more entries, a NUL byte and an unknown keyword
   near the end.  Its diagnostics must name the lines they are on.  */
struct large_catalog
{
  std::string text;
  // Leaves out the header, so the list read back holds entries + 1 messages.
  size_t entries = 0;
  size_t nul_line = 0;
  size_t keyword_line = 0;
  size_t long_line = 0;

  large_catalog ()
  {
    // The number of the line on which the next added text begins or continues. It is right only
    // while all text goes through add, which counts the newlines.
    size_t line = 1;
    auto add = [&] (const std::string &s) {
      text += s;
      line += std::count (s.begin (), s.end (), '\n');
    };
    add ("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
    for (int half = 0; half < 2; half++)
      {
        for (int i = 0; i < 60000; i++)
          {
            // The halves number their entries without a gap: 0 to 59999, then 60000 to 119999.
            std::string n = std::to_string (half * 60000 + i);
            add ("msgid \"id " + n + " \xc3\xa9\"\nmsgstr \"str " + n + "\"\n\n");
            entries++;
          }
        if (half == 0)
          {
            // Added in two steps so that the line can be noted in between: the newline after the
            // msgid is already counted, so long_line is the msgstr's line and the msgid stands one
            // above.
            add ("msgid \"long\"\nmsgstr \"");
            long_line = line;
            add (std::string (3000000, 'x') + "\"\n\n");
            entries++;
          }
      }
    nul_line = line;
    // The length must be given, because the literal contains a NUL. Without it the string would
    // stop after "# a", losing the newline too, and keyword_line would be one too small.
    add (std::string ("# a\0b\n", 6));
    keyword_line = line;
    add ("garbage \"x\"\n");
  }
};

// Used for both ways of reading, so file and pipe must give the same messages and diagnostics. A
// recording must be active during the read and still be alive here. A failing ASSERT leaves only
// this function, not the calling test.
void
expect_large_catalog (const large_catalog &big, msgdomain_list *mdlp, const std::string &name)
{
  message_list *mlp = mdlp->item[0]->messages;
  ASSERT_EQ (mlp->nitems, big.entries + 1);
  EXPECT_STREQ (mlp->item[1]->msgid, "id 0 \xc3\xa9");
  // Index 0 is the header and 1 to 60000 are the first half, so the long entry is 60001.
  EXPECT_STREQ (mlp->item[60001]->msgid, "long");
  EXPECT_EQ (strlen (mlp->item[60001]->msgstr), 3000000u);
  EXPECT_EQ (mlp->item[60001]->msgstr_len, 3000001u);
  EXPECT_EQ (mlp->item[60001]->position.line_number, big.long_line - 1);
  const message *last = mlp->item[mlp->nitems - 1];
  EXPECT_STREQ (last->msgid, "id 119999 \xc3\xa9");
  EXPECT_STREQ (last->msgstr, "str 119999");
  // Each short entry takes three lines, its blank line included, and the NUL line follows the last
  // one directly.
  EXPECT_EQ (last->position.line_number, big.nul_line - 3);
  // The whole list is compared: the parse must go on after the NUL byte to reach the bad keyword,
  // and the long string must not shift the line numbers.
  std::vector<std::string> want = {
    "1|" + name + ":" + std::to_string (big.nul_line) + "|invalid NUL byte in input",
    "1|" + name + ":" + std::to_string (big.keyword_line) + "|keyword \"garbage\" unknown",
    "2||found 2 fatal errors",
  };
  EXPECT_EQ (diagnostics, want);
}

} // namespace

TEST (ReaderTest, LargeCatalogsFromFilesAndPipes)
{
  large_catalog big;
  {
    // Each way of reading has its own recording in its own scope, so the second starts with empty
    // diagnostics.
    recording rec;
    std::string path = write_file ("large.po", big.text);
    expect_large_catalog (big, read_catalog_file (path.c_str (), &input_format_po), path);
  }
  {
    /* A pipe has no size to read at once: the buffer grows.  */
    recording rec;
    int fds[2];
    ASSERT_EQ (pipe (fds), 0);
    // The catalog is far larger than a pipe holds, so writing it all before reading would block
    // forever. A second thread writes while this one parses.
    std::thread writer ([&] {
      size_t done = 0;
      while (done < big.text.size ())
        {
          // A write to a pipe may take only part of the data, so the loop goes on from what was
          // accepted.
          ssize_t n = write (fds[1], big.text.data () + done, big.text.size () - done);
          if (n <= 0)
            break;
          done += n;
        }
      // The reader sees the end of its input only once the writing end is closed.
      close (fds[1]);
    });
    FILE *fp = fdopen (fds[0], "r");
    msgdomain_list *mdlp = read_catalog_stream (fp, "pipe", "pipe", &input_format_po);
    // Must come before the end of the scope: the thread uses fds and big by reference, and
    // destroying a std::thread that was not joined ends the program.
    writer.join ();
    fclose (fp);
    expect_large_catalog (big, mdlp, "pipe");
  }
}

TEST (ReaderTest, AStreamIsReadFromWhereItStands)
{
  /* What the caller has read already, stdio's buffer included, is not
     part of the catalog; the rest is, however long.  */
  recording rec;
  std::string rest;
  // Makes several hundred kilobytes, so that the input goes well beyond what stdio has buffered
  // when the catalog reader takes over.
  for (int i = 0; i < 20000; i++)
    rest += "msgid \"m" + std::to_string (i) + "\"\nmsgstr \"t\"\n\n";
  std::string path = write_file ("skip.po", "skipped line\n" + rest);
  FILE *fp = fopen (path.c_str (), "r");
  // Reading one line makes stdio fetch a whole block, so the descriptor stands far beyond the
  // line's end. Reading on from the descriptor would lose the first entries, and starting again at
  // the top of the file would bring in the skipped line.
  while (fgetc (fp) != '\n')
    ;
  msgdomain_list *mdlp = read_catalog_stream (fp, path.c_str (), "skip.po", &input_format_po);
  fclose (fp);
  EXPECT_TRUE (diagnostics.empty ()) << diagnostics[0];
  message_list *mlp = mdlp->item[0]->messages;
  // There is no header entry here, so the count is exact and the last index is 19999.
  ASSERT_EQ (mlp->nitems, 20000u);
  EXPECT_STREQ (mlp->item[19999]->msgid, "m19999");
}
