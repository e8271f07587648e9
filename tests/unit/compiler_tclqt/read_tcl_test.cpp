/* The Tcl message file reader through tclsh and the helper script of the
   source tree, and the writer's file naming that both sides share.  */
#include "compiler/read-tcl.h"
#include "compiler/write-tcl.h"
#include "catalog/message.h"
#include "support/xalloc.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Gives each test a fresh directory for its message files and points the reader at the helper
// script in the source tree.
class ReadTcl : public testing::Test
{
protected:
  std::string dir;

  void SetUp () override
  {
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/read-tcl-XXXXXX";
    ASSERT_NE (mkdtemp (templ), nullptr);
    dir = templ;
    // The last argument makes this override a value already in the environment, so an installed
    // helper is not picked up by accident.
    setenv ("VOXLATEDATADIR", VOX_SOURCE_DIR "/helpers", 1);
  }

  void TearDown () override
  {
    // The single quotes suffice because the name consists of the fixed template and the letters
    // and digits that mkdtemp fills in.
    std::string command = "rm -rf '" + dir + "'";
    ASSERT_EQ (system (command.c_str ()), 0);
  }

  // A failed ASSERT_NE returns only from this function; the calling test is marked as failed but
  // goes on.
  void write_file (const char *name, const char *content)
  {
    FILE *fp = fopen ((dir + "/" + name).c_str (), "w");
    ASSERT_NE (fp, nullptr);
    fputs (content, fp);
    fclose (fp);
  }
};

message *
make_message (const char *msgid, const char *msgstr)
{
  filepos pos = { "test.po", 1 };
  // The length counts the terminating NUL: "h2" is passed with length 3.
  return message_alloc (nullptr, xstrdup (msgid), nullptr, xstrdup (msgstr),
                        strlen (msgstr) + 1, &pos);
}

// Puts a whole list into one string, such as "=h|a=1|", so that a single comparison checks
// contents and order together.
std::string
dump (message_list *mlp)
{
  std::string out;
  for (size_t j = 0; j < mlp->nitems; j++)
    out += std::string (mlp->item[j]->msgid) + "=" + mlp->item[j]->msgstr + "|";
  return out;
}

TEST_F (ReadTcl, WrittenFileComesBack)
{
  message_list *mlp = message_list_alloc (true);
  message_list_append (mlp, make_message ("", "Content-Type: text/plain; charset=UTF-8\n"));
  // The strings hold the characters that Tcl treats specially (dollar, brackets, braces, quotes,
  // backslash), control characters, and UTF-8 sequences of two and four bytes.
  message_list_append (mlp, make_message ("Hello $x [y] \\z\n", "Hallo \"{}\"\t\xc3\xa9 \xf0\x9f\x98\x80\r\n"));
  message_list_append (mlp, make_message ("\x7f", ""));
  // The expected text is taken now because the list is freed before the file is read back.
  std::string expected = dump (mlp);
  // Written as "de_AT.UTF-8" and read as "de_AT": both names fold to "de_at", so writer and reader
  // meet at the same file.
  ASSERT_EQ (msgdomain_write_tcl (mlp, nullptr, "de_AT.UTF-8", dir.c_str ()), 0);
  message_list_free (mlp, 0);

  msgdomain_list *mdlp = msgdomain_read_tcl ("de_AT", dir.c_str (), false);
  ASSERT_EQ (mdlp->nitems, 1u);
  EXPECT_EQ (dump (mdlp->item[0]->messages), expected);
}

TEST_F (ReadTcl, HeaderComesFirst)
{
  write_file ("de.msg",
              "::msgcat::mcset de a 1\n"
              "::msgcat::mcset de b 2\n"
              "::msgcat::mcset de \"\" \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
              "::msgcat::mcset de c 3\n");
  msgdomain_list *mdlp = msgdomain_read_tcl ("de", dir.c_str (), false);
  EXPECT_EQ (dump (mdlp->item[0]->messages),
             "=Content-Type: text/plain; charset=UTF-8\n|a=1|b=2|c=3|");
  // The move shifted "b" from index 1 to index 2; a search by key must still find it.
  EXPECT_NE (message_list_search (mdlp->item[0]->messages, nullptr, "b"), nullptr);
}

TEST (MoveHeaderFirst, OnlyTheFirstHeaderMoves)
{
  // In the first domain the header moves from index 2 to the front and the others keep their
  // order. The second domain already starts with its header and must come out unchanged.
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  msgdomain_list_append (mdlp, msgdomain_alloc ("one", true));
  msgdomain_list_append (mdlp, msgdomain_alloc ("two", true));
  message_list *first = mdlp->item[0]->messages;
  message_list_append (first, make_message ("a", "1"));
  message_list_append (first, make_message ("b", "2"));
  message_list_append (first, make_message ("", "h"));
  message_list_append (first, make_message ("c", "3"));
  message_list *second = mdlp->item[1]->messages;
  message_list_append (second, make_message ("", "h2"));
  message_list_append (second, make_message ("d", "4"));
  tcl_move_header_first (mdlp);
  EXPECT_EQ (dump (first), "=h|a=1|b=2|c=3|");
  EXPECT_EQ (dump (second), "=h2|d=4|");
}

TEST_F (ReadTcl, MissingFileEndsTheProgram)
{
  // The reader exits instead of returning an error, so the call runs in a child process. The
  // pattern allows any directory name that mkdtemp may have produced.
  EXPECT_EXIT (msgdomain_read_tcl ("fr", dir.c_str (), false), testing::ExitedWithCode (1),
               "error while opening \"/tmp/read-tcl-[A-Za-z0-9]+/fr\\.msg\" for reading: "
               "No such file or directory");
}

TEST_F (ReadTcl, FailingHelperEndsTheProgram)
{
  // The helper does not offer "exec" to message files, so the line fails there. Two messages are
  // expected: the complaint about the command, then the reader's report of the subprocess's exit
  // code.
  write_file ("de.msg", "exec true\n");
  EXPECT_EXIT (msgdomain_read_tcl ("de", dir.c_str (), false), testing::ExitedWithCode (1),
               "invalid command name \"exec\".*tclsh subprocess failed with exit code 1");
}

TEST_F (ReadTcl, VerboseShowsTheCommandOnStandardError)
{
  write_file ("de.msg", "::msgcat::mcset de a b\n");
  // Both streams are captured, because the test also requires that nothing reaches standard
  // output.
  testing::internal::CaptureStdout ();
  testing::internal::CaptureStderr ();
  msgdomain_read_tcl ("de", dir.c_str (), true);
  std::string out = testing::internal::GetCapturedStdout ();
  std::string err = testing::internal::GetCapturedStderr ();
  EXPECT_EQ (out, "");
  EXPECT_EQ (err, "tclsh " VOX_SOURCE_DIR "/helpers/voxdecompile.tcl " + dir + "/de.msg\n");
}

TEST (TclLocaleName, Folding)
{
  // The name is cut at the first dot and lowercased: "pt_BR.ISO-8859-1.x" becomes "pt_br". A null
  // result means refused, either because nothing is left before the dot or because a slash, blank,
  // control character or Tcl special character remains. The literal with \x7f is split so that the
  // "b" is not read as another hexadecimal digit.
  struct { const char *given; const char *folded; } cases[] = {
    { "de_AT.UTF-8", "de_at" }, { "DE", "de" }, { "sr_RS@Latin", "sr_rs@latin" },
    { "pt_BR.ISO-8859-1.x", "pt_br" }, { "x-y+z,w=1", "x-y+z,w=1" },
    { "", nullptr }, { ".UTF-8", nullptr }, { "..", nullptr }, { "a..b", "a" },
    { "a/b", nullptr }, { "a..b", "a" }, { "a'b", nullptr }, { "a[b", nullptr },
    { "a]b", nullptr }, { "a{b", nullptr }, { "a}b", nullptr }, { "a$b", nullptr },
    { "a..b", "a" }, { "a;b", nullptr }, { "a b", nullptr }, { "a\nb", nullptr },
    { "a\x7f" "b", nullptr },
  };
  // Anything printed about refused names is captured and dropped; only the results are checked.
  testing::internal::CaptureStderr ();
  for (const auto &c : cases)
    {
      char *folded = tcl_folded_locale_name (c.given);
      if (c.folded == nullptr)
        EXPECT_EQ (folded, nullptr) << c.given;
      else
        EXPECT_STREQ (folded, c.folded) << c.given;
      free (folded);
    }
  testing::internal::GetCapturedStderr ();
}

}
