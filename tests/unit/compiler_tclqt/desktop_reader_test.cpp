/* The desktop entry reader: which handler each line reaches, with what
   arguments and position; the escaping of values; the key table; the
   words of LINGUAS lines.  */
#include "catalog/read-desktop.h"
#include "compiler/write-desktop.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

/* A reader that records every call as one line of text.  */
struct recording_reader : desktop_reader
{
  // Points at the vector that parse () owns. It is set between allocating the reader and parsing,
  // because the handlers dereference it without a check.
  std::vector<std::string> *events;
};

std::vector<std::string> &
events_of (desktop_reader *r)
{
  // The downcast is valid only for readers allocated with recording_methods, whose first member
  // gives the size of the derived struct.
  return *static_cast<recording_reader *> (r)->events;
}

void
record_group (desktop_reader *r, const char *group)
{
  events_of (r).push_back (std::string ("group ") + group);
}

void
record_pair (desktop_reader *r, filepos *pos, const char *key, const char *locale,
             const char *value)
{
  // A null locale is recorded as "-", so a key without a locale cannot be confused with one that
  // has brackets. The angle brackets make blanks at the ends of a value visible in the expected
  // text.
  events_of (r).push_back (std::string ("pair ") + pos->file_name + ":"
                           + std::to_string (pos->line_number) + " " + key + " "
                           + (locale ? std::string ("[") + locale + "]" : "-")
                           + " <" + value + ">");
}

void
record_comment (desktop_reader *r, const char *text)
{
  events_of (r).push_back (std::string ("comment <") + text + ">");
}

void
record_text (desktop_reader *r, const char *text)
{
  events_of (r).push_back (std::string ("text <") + text + ">");
}

// The initializer is positional, so the handlers must stay in the order in which
// desktop_reader_class declares them.
const desktop_reader_class recording_methods = {
  sizeof (recording_reader), nullptr, nullptr,
  record_group, record_pair, record_comment, record_text
};

std::vector<std::string>
parse (const std::string &content)
{
  std::vector<std::string> events;
  // The size is passed explicitly, so a NUL inside the content reaches the parser instead of
  // ending it. Mode "r" never writes to the buffer, which is why the const_cast does no harm.
  FILE *fp = fmemopen (const_cast<char *> (content.data ()), content.size (), "r");
  desktop_reader *r = desktop_reader_alloc (&recording_methods);
  static_cast<recording_reader *> (r)->events = &events;
  // The two names differ on purpose: the recorded positions must carry the second one,
  // "shown.desktop", and not the first.
  desktop_parse (r, fp, "real.desktop", "shown.desktop");
  desktop_reader_free (r);
  fclose (fp);
  return events;
}

TEST (DesktopParse, EveryKindOfLine)
{
  std::vector<std::string> expected = {
    "comment < a comment>",
    "group Desktop Entry",
    "pair shown.desktop:3 Name - <Viewer>",
    "pair shown.desktop:4 Name [de_DE@euro] <Betrachter>",
    "pair shown.desktop:5 Comment - <spaced  value >",
    "pair shown.desktop:6 X-Empty - <>",
    "text <>",
    "text <  Name=indented>",
    "text <no equals sign>",
    "text <[open group>",
    "text <[a]b]>",
    "text <[]>",
    "text <Name[]=x>",
    "text <Name[x=y]=z>",
    "text <=value>",
    "text < #not a comment>",
    "pair shown.desktop:17 Last - <no newline>",
  };
  EXPECT_EQ (parse ("# a comment\n"
                    "[Desktop Entry]\n"
                    "Name=Viewer\n"
                    "Name[de_DE@euro]=Betrachter\n"
                    "Comment \t= \tspaced  value \n"
                    "X-Empty=\n"
                    "\n"
                    "  Name=indented\n"
                    "no equals sign\n"
                    "[open group\n"
                    "[a]b]\n"
                    "[]\n"
                    "Name[]=x\n"
                    "Name[x=y]=z\n"
                    "=value\n"
                    " #not a comment\n"
                    "Last=no newline"),
             expected);
}

TEST (DesktopParse, CrLfLineEndsAndByteOrderMark)
{
  std::vector<std::string> expected = {
    "group Desktop Entry",
    "comment < note>",
    "pair shown.desktop:3 Name - <Viewer>",
    "text <>",
    "text <\xEF\xBB\xBF[late mark]>",
    "pair shown.desktop:6 Comment - <only CR\r\\r>",
  };
  EXPECT_EQ (parse ("\xEF\xBB\xBF[Desktop Entry]\r\n"
                    "# note\r\n"
                    "Name=Viewer\r\n"
                    "\r\n"
                    "\xEF\xBB\xBF[late mark]\n"
                    "Comment=only CR\r\\r\r"),
             expected);
}

TEST (DesktopParse, EmptyInputCallsNothing)
{
  EXPECT_TRUE (parse ("").empty ());
}

TEST (DesktopParse, NulByteIsAnError)
{
  // The length 9 is needed because the std::string constructor without a length would stop at the
  // NUL, after "Name=a".
  std::string content ("Name=a\0b\n", 9);
  // The parser ends the process, so the call runs in a child process. The pattern starts at the
  // blank before the position and leaves open what is printed ahead of it.
  EXPECT_EXIT (parse (content), testing::ExitedWithCode (1),
               " shown.desktop:1: invalid NUL byte in desktop entry line\n$");
}

struct escape_case
{
  const char *file_value;
  bool is_list;
  const char *meaning;
};

TEST (DesktopEscape, UnescapeAndEscapeAreInverse)
{
  // Only the first blank of a value needs "\s", as the parser drops blanks after the equals sign;
  // the inner double blank is written as it is. In a list, "\;" keeps its backslash in the
  // meaning, so that a semicolon within an item still differs from the separators around it.
  const escape_case cases[] = {
    { "plain", false, "plain" },
    { "\\sleading and inner  blanks", false, " leading and inner  blanks" },
    { "a\\nb\\tc\\rd\\\\e", false, "a\nb\tc\rd\\e" },
    { "a;b\\;c;", true, "a;b\\;c;" },
    { "x\\\\", true, "x\\" },
    { "", false, "" },
  };
  for (const escape_case &c : cases)
    {
      // Both conversions return heap strings that the caller frees.
      char *meaning = desktop_unescape_string (c.file_value, c.is_list);
      EXPECT_STREQ (meaning, c.meaning) << c.file_value;
      char *back = desktop_escape_string (meaning, c.is_list);
      EXPECT_STREQ (back, c.file_value) << c.file_value;
      free (meaning);
      free (back);
    }
}

TEST (DesktopEscape, OddEscapes)
{
  // Only unescaping is checked here, since these values need not come back unchanged. For example,
  // a single final backslash would be escaped as two, as the "\\" case of the test above shows.
  const escape_case cases[] = {
    /* Not an escape: kept.  */
    { "a\\qb", false, "a\\qb" },
    /* A final backslash.  */
    { "a\\", false, "a\\" },
    /* No list, so no separator to keep apart.  */
    { "a\\;b", false, "a;b" },
  };
  for (const escape_case &c : cases)
    {
      char *meaning = desktop_unescape_string (c.file_value, c.is_list);
      EXPECT_STREQ (meaning, c.meaning) << c.file_value;
      free (meaning);
    }
}

TEST (DesktopKeywords, DefaultsAndAdded)
{
  hash_table table;
  hash_init (&table, 100);
  desktop_add_default_keywords (&table);
  desktop_add_keyword (&table, "X-Title", false);
  // The lookup distinguishes case, so "name" is not found although "Name" is a default. Among
  // these keys only "Keywords" is a list. For keys that are not found, is_list is not checked.
  struct { const char *key; bool found, is_list; } cases[] = {
    { "Name", true, false }, { "GenericName", true, false }, { "Comment", true, false },
    { "Keywords", true, true }, { "X-Title", true, false }, { "Exec", false, false },
    { "name", false, false },
  };
  for (const auto &c : cases)
    {
      bool is_list = false;
      EXPECT_EQ (desktop_keyword_lookup (&table, c.key, &is_list), c.found) << c.key;
      if (c.found)
        {
          EXPECT_EQ (is_list, c.is_list) << c.key;
        }
    }
  hash_destroy (&table);
}

std::vector<std::string>
words (const char *line, const char *filter_line = nullptr)
{
  // A null filter lets every word through, but an empty filter line still allocates a list, and
  // that list lets nothing through. That is the difference between words ("de fr") and words ("de
  // fr", "").
  string_list *filter = nullptr;
  if (filter_line != nullptr)
    {
      filter = string_list_alloc ();
      // add_languages gets a writable buffer, so it works on a copy and not on the literal. This
      // copy is gone before the filter is used below, so the filter must not point into it.
      std::string copy (filter_line);
      add_languages (filter, nullptr, copy.data (), copy.size ());
    }
  string_list *list = string_list_alloc ();
  std::string copy (line);
  add_languages (list, filter, copy.data (), copy.size ());
  // The words are copied into strings before the list that holds them is freed.
  std::vector<std::string> out (list->item, list->item + list->nitems);
  string_list_free (list);
  string_list_free (filter);
  return out;
}

TEST (Linguas, AddLanguages)
{
  // A repeated word is kept once, at its first place. "#x" is a plain word, so no comments are
  // recognized at this level. With a filter the order is still that of the line: "de fr it"
  // filtered by "it de" gives de, it.
  typedef std::vector<std::string> v;
  EXPECT_EQ (words ("de fr"), (v { "de", "fr" }));
  EXPECT_EQ (words ("\t de\t\tfr  de "), (v { "de", "fr" }));
  EXPECT_EQ (words (" #x de"), (v { "#x", "de" }));
  EXPECT_EQ (words ("   "), v {});
  EXPECT_EQ (words ("de fr it", "it de"), (v { "de", "it" }));
  EXPECT_EQ (words ("de fr", ""), v {});
}

}
