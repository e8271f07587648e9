/* Catenation of catalogs read from files: occurrence counts, merged
   translations and comments, headers, charsets.  */
#include "catalog/catenate.h"
#include "catalog/po-charset.h"
#include "catalog/read-properties.h"
#include "test-util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using std::string;
using std::vector;

namespace {

// Each test writes small property files into a directory of its own, catenates them through run
// and compares the resulting messages, flattened to strings, with literals. The settings are
// globals that the catenation reads, not arguments of run, so a test assigns them before calling
// run and each call sees whatever values stand at that moment.
class Catenate : public testing::Test
{
protected:
  string dir;

  void SetUp () override
  {
    char tmpl[] = "/tmp/vox-catenate-XXXXXX";
    // mkdtemp overwrites the X's in place, so the template must be a writable array and not a
    // string literal.
    ASSERT_NE (mkdtemp (tmpl), nullptr);
    dir = tmpl;
    // The settings outlive a test, so they return to neutral values here: a message is kept when
    // its count n satisfies more_than < n < less_than, and 0 with INT_MAX lets through whatever
    // occurs at least once. Without this reset a test would inherit the bounds and modes of the
    // one before it.
    more_than = 0;
    less_than = INT_MAX;
    use_first = false;
    omit_header = false;
    allow_duplicates = false;
    voxshared_mode = false;
  }

  void TearDown () override
  {
    string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ (system (cmd.c_str ()), 0);
  }

  // Opened in binary mode so that the contents reach the disk byte for byte. The returned path is
  // what run takes; its last component shows up again in conflict markers and diagnostics.
  string file (const string &name, const string &contents)
  {
    string path = dir + "/" + name;
    FILE *fp = fopen (path.c_str (), "wb");
    fwrite (contents.data (), 1, contents.size (), fp);
    fclose (fp);
    return path;
  }

  /* Catenates the files; every entry as "[fuzzy]msgid=translation" with
     its comments and positions, the forms separated by '|'.  */
  vector<string> run (const vector<string> &paths, catalog_input_format_ty syntax,
                      const char *to_code = nullptr, msgdomain_list **resultp = nullptr)
  {
    string_list *slp = string_list_alloc ();
    for (const string &p : paths)
      string_list_append (slp, p.c_str ());
    msgdomain_list *mdlp = catenate_msgdomain_list (slp, syntax, to_code);
    string_list_free (slp);
    vector<string> r;
    for (size_t k = 0; k < mdlp->nitems; k++)
      {
        message_list *mlp = mdlp->item[k]->messages;
        for (size_t j = 0; j < mlp->nitems; j++)
          {
            const message *mp = mlp->item[j];
            // The first domain gets no prefix; messages of a further domain would show as
            // "domain/msgid=...".
            string s = k > 0 ? string (mdlp->item[k]->domain) + "/" : "";
            if (mp->translator_comments)
              for (size_t i = 0; i < mp->translator_comments->nitems; i++)
                s += string ("[c:") + mp->translator_comments->item[i] + "]";
            if (mp->comment_dot)
              for (size_t i = 0; i < mp->comment_dot->nitems; i++)
                s += string ("[d:") + mp->comment_dot->item[i] + "]";
            for (size_t i = 0; i < mp->filepos_count; i++)
              s += "[p:" + string (mp->filepos_list[i].file_name) + ":"
                   + std::to_string (mp->filepos_list[i].line_number) + "]";
            if (mp->fuzzy)
              s += "[fuzzy]";
            if (mp->obsolete)
              s += "[obsolete]";
            // The forms of a plural translation are separated by NUL bytes inside one string,
            // hence the walk over the full length of the string and the visible '|' in their
            // place.
            string t = translation_of (mp);
            for (char &c : t)
              if (c == '\0')
                c = '|';
            // The translation is appended before the directory is cut out, because conflict
            // markers inside it carry the full path of the input: "/tmp/.../a.properties" must
            // become "a.properties" there as well as in the positions.
            s += string (mp->msgid) + "=" + t;
            /* Shorten the temporary directory in file names.  */
            for (size_t at; (at = s.find (dir + "/")) != string::npos;)
              s.erase (at, dir.size () + 1);
            r.push_back (s);
          }
      }
    if (resultp)
      *resultp = mdlp;
    return r;
  }
};

} // namespace

// Over the three files x occurs 3 times, y twice and z once, and both bounds are exclusive: { 0, 3
// } keeps y and z, while { 2, 3 } keeps nothing, as no whole number lies between. The result
// follows the order of first appearance, so x precedes y although b.properties has them the other
// way round.
TEST_F (Catenate, OccurrenceBoundsSelectMessages)
{
  vector<string> files = {
    file ("a.properties", "x=1\ny=2\n"),
    file ("b.properties", "y=2\nx=1\n"),
    file ("c.properties", "z=3\nx=1\n"),
  };
  struct row
  {
    int more, less;
    vector<string> kept;
  };
  const row rows[] = {
    { 0, INT_MAX, { "x=1", "y=2", "z=3" } },
    { 1, INT_MAX, { "x=1", "y=2" } },
    { 0, 2, { "z=3" } },
    { 0, 3, { "y=2", "z=3" } },
    { 2, INT_MAX, { "x=1" } },
    { 2, 3, {} },
  };
  for (const row &r : rows)
    {
      more_than = r.more;
      less_than = r.less;
      EXPECT_EQ (run (files, &input_format_properties), r.kept) << r.more << " < n < " << r.less;
    }
}

// Equal translations collapse and differing ones are listed: "one" is Eins, Uno, Eins, which gives
// two blocks and not three, and turns fuzzy. An empty translation gives way to a later non-empty
// one ("open"). A fuzzy copy of a text that is also present without the flag leaves the result not
// fuzzy, whichever comes first in the list of files.
TEST_F (Catenate, DifferingTranslationsAreKeptEachUnderItsFileName)
{
  vector<string> files = {
    file ("a.properties", "one=Eins\nsame=Gleich\nopen=\nfuzzy=Vage\n"),
    file ("b.properties", "one=Uno\nsame=Gleich\nopen=Offen\n#, fuzzy\nfuzzy=Vage\n"),
    file ("c.properties", "one=Eins\n#, fuzzy\nsame=Gleich\n"),
  };
  EXPECT_EQ (run (files, &input_format_properties),
             (vector<string>{ "[fuzzy]one=#=#=#=#  a.properties  #=#=#=#\nEins\n#=#=#=#  "
                                "b.properties  #=#=#=#\nUno",
                              "same=Gleich", "open=Offen", "fuzzy=Vage" }));
}

TEST_F (Catenate, FirstDefinitionModes)
{
  vector<string> files = {
    file ("a.properties", "# from a\nk=\nm=A\n"),
    file ("b.properties", "# from b\nk=B\nm=B\n"),
  };
  // The first translated definition wins: k is empty in a.properties, so its text and its comment
  // both come from b.properties.
  use_first = true;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{ "[c:from b]k=B", "m=A" }));
  use_first = false;
  // Here the first definition wins even when it is untranslated, so k stays empty and keeps the
  // comment of a.properties.
  voxshared_mode = true;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{ "[c:from a]k=", "m=A" }));
}

// Comments and positions are united without repeats, in the order met: "note", "dot one" and a.c:1
// each stand in two files but appear once.
TEST_F (Catenate, CommentsAndPositionsAccumulate)
{
  vector<string> files = {
    file ("a.properties", "# note\n#. dot one\n#: a.c:1\nk=v\n"),
    file ("b.properties", "# note\n#. dot two\n#: b.c:2\n#: a.c:1\nk=v\n"),
    file ("c.properties", "# other\n# lines\n#. dot one\nk=v\n"),
  };
  EXPECT_EQ (run (files, &input_format_properties),
             (vector<string>{ "[c:note][c:other][c:lines][d:dot one][d:dot two][p:a.c:1][p:b.c:2]k=v" }));
  /* Positions accumulate even when the rest comes from one definition.  */
  use_first = true;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{ "[c:note][d:dot one][p:a.c:1][p:b.c:2]k=v" }));
}

// Occurrences are counted per definition, not per file: within this single file a and c count 2
// and b counts 1. The equal definitions of a merge silently, while 3 and 4 for c conflict and are
// both marked with the same file name.
TEST_F (Catenate, DuplicatesInOneFile)
{
  vector<string> files = { file ("d.properties", "a=1\nb=2\na=1\nc=3\nc=4\n") };
  allow_duplicates = true;
  EXPECT_EQ (run (files, &input_format_properties),
             (vector<string>{ "a=1", "b=2", "[fuzzy]c=#=#=#=#  d.properties  #=#=#=#\n3\n#=#=#=#  "
                                "d.properties  #=#=#=#\n4" }));
  more_than = 1;
  EXPECT_EQ (run (files, &input_format_properties).size (), 2u);
  more_than = 0;
  less_than = 2;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{ "b=2" }));
  // With duplicates refused, the repeated a ends the process with status 1; the death test runs
  // the statement in a child, so the test program itself goes on.
  allow_duplicates = false;
  EXPECT_EXIT (run (files, &input_format_properties), testing::ExitedWithCode (1), "duplicate message definition");
}

// The entry with the empty key is the header. Both b and c have one, yet less_than = 2 does not
// remove it as it removes k, which also occurs twice. The first header found is taken unchanged,
// here from b since a has none.
TEST_F (Catenate, HeaderOfTheFirstInput)
{
  vector<string> files = {
    file ("a.properties", "k=a\n"),
    file ("b.properties", "=Project-Id-Version\\: b\\n\nk=a\n"),
    file ("c.properties", "=Project-Id-Version\\: c\\n\n"),
  };
  /* The header is never counted, never merged.  */
  less_than = 2;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{ "=Project-Id-Version: b\n" }));
  omit_header = true;
  EXPECT_EQ (run (files, &input_format_properties), (vector<string>{}));
}

TEST_F (Catenate, TargetCharset)
{
  vector<string> files = { file ("a.properties", "=Content-Type: text/plain; charset=UTF-8\\n\ne=\\u00e9\n") };
  msgdomain_list *mdlp;
  EXPECT_EQ (run (files, &input_format_properties, "ISO-8859-1", &mdlp),
             (vector<string>{ "=Content-Type: text/plain; charset=ISO-8859-1\n", "e=\xe9" }));
  // EXPECT_EQ on two char pointers compares addresses, so this asks for the canonical name object
  // itself and not merely for equal text.
  EXPECT_EQ (mdlp->encoding, po_charset_canonicalize ("ISO-8859-1"));
  // U+20AC has no place in ISO-8859-1, so the conversion stops and names the file and line of the
  // entry.
  files.push_back (file ("b.properties", "euro=\\u20ac\n"));
  EXPECT_EXIT (run (files, &input_format_properties, "ISO-8859-1"), testing::ExitedWithCode (1),
               "b.properties:1: cannot convert from UTF-8 to ISO-8859-1");
  EXPECT_EXIT (run (files, &input_format_properties, "X-NOSUCH"), testing::ExitedWithCode (1),
               "target charset \"X-NOSUCH\" is not a known encoding name");
}

// With no inputs the result is still a catalog that run can walk through, not a null pointer.
TEST_F (Catenate, EmptyListGivesAnEmptyCatalog)
{
  EXPECT_EQ (run ({}, &input_format_properties), (vector<string>{}));
}
