/* msgdomain_write_java: generates the ResourceBundle class of a domain and
   compiles it.  Generated sources are pure ASCII (everything else is a
   \u escape), so the Java compiler's own source charset never matters.  */
#include "compiler/write-java.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "compiler/helper-programs.h"
#include "compiler/message-key.h"
#include "support/closeout.h"
#include "support/c-ctype.h"
#include "support/error.h"
#include "support/javacomp.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/tmpdir.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/* The hash code of a message's lookup key.  */
unsigned int
msgid_hashcode (const message *mp)
{
  // The hashed text comes from message_lookup_key, just as the emitted literal of write_java_msgid
  // does. Both must stay the same string, or the generated lookup would start from the wrong slot.
  // The temporary string lives until the call returns, so its c_str stays valid long enough.
  return string_hashcode (message_lookup_key (mp).c_str ());
}

// A message paired with the slot that compute_table_items found for it. MP is borrowed from the
// message list, which must outlive the item.
struct java_table_item
{
  // Counts slots, not array elements: slot 7 becomes t[14] for the key and t[15] for the value.
  unsigned int index;
  const message *mp;
};

// Orders items by slot. No two items share a slot, so there are no ties to break.
bool
compare_index (const java_table_item &a, const java_table_item &b)
{
  return a.index < b.index;
}

/* Places the messages into SIZE slots with the probing of the generated
   lookup code.  */
std::vector<java_table_item>
compute_table_items (const message_list *mlp, unsigned int size)
{
  // SIZE must come from compute_hashsize for the same messages in the same order: that function
  // simulated exactly this insertion sequence and rejected sizes at which a probe would not end.
  // Inserting in another order could fill different slots and void that check.
  std::vector<bool> used (size);
  std::vector<java_table_item> items;
  items.reserve (mlp->nitems);
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      unsigned int h = msgid_hashcode (mlp->item[j]);
      unsigned int idx = h % size;
      if (used[idx])
        {
          // Reached only for odd sizes of at least 3, because compute_hashsize accepts an even
          // size only without collisions, so size - 2 cannot be zero. Example with size 5 and h =
          // 7: slot 2 is taken, the step is 1 + 7 % 3 = 2, and the probe goes on to 4, 1, 3, 0.
          unsigned int incr = 1 + h % (size - 2);
          do
            {
              idx += incr;
              // The step is at most size - 2, so a single subtraction brings the index back into
              // range.
              if (idx >= size)
                idx -= size;
            }
          while (used[idx]);
        }
      used[idx] = true;
      items.push_back ({ idx, mlp->item[j] });
    }
  // Slot order makes the generated assignments run upwards through the array and fixes the order
  // of the plural table written from the same items.
  std::stable_sort (items.begin (), items.end (), compare_index);
  return items;
}

/* A Java string literal of the UTF-8 string STR.  */
void
write_java_string (FILE *stream, const char *str)
{
  const uint8_t *s = reinterpret_cast<const uint8_t *> (str);
  size_t n = strlen (str);
  putc ('"', stream);
  while (n > 0)
    {
      // STR must already be UTF-8; msgdomain_write_java converts the list before anything is
      // written.
      ucs4_t uc;
      int len = u8_mbtouc (&uc, s, n);
      s += len;
      n -= len;
      if (uc >= 0x10000)
        fprintf (stream, "\\u%04x\\u%04x",
                 static_cast<unsigned int> (0xd800 + ((uc - 0x10000) >> 10)),
                 static_cast<unsigned int> (0xdc00 + (uc & 0x3ff)));
      else if (uc == '\n')
        fputs ("\\n", stream);
      else if (uc == '\r')
        fputs ("\\r", stream);
      else if (uc == '"' || uc == '\\')
        fprintf (stream, "\\%c", static_cast<char> (uc));
      else if (uc < 0x20 || uc > 0x7e)
        fprintf (stream, "\\u%04x", static_cast<unsigned int> (uc));
      else
        putc (static_cast<int> (uc), stream);
    }
  putc ('"', stream);
}

// Writes the key under which the generated class stores and finds the message; it has to match
// what msgid_hashcode hashes.
void
write_java_msgid (FILE *stream, const message *mp)
{
  write_java_string (stream, message_lookup_key (mp).c_str ());
}

// Writes the value of a table entry: a plain string literal, or for a plural message an array with
// one literal per form. Its type decides the element type of the table and the instanceof test in
// the generated handleGetObject.
void
write_java_msgstr (FILE *stream, const message *mp)
{
  if (mp->msgid_plural == nullptr)
    {
      write_java_string (stream, mp->msgstr);
      return;
    }
  fputs ("new java.lang.String[] { ", stream);
  const char *end = mp->msgstr + mp->msgstr_len;
  // The forms lie one after the other in msgstr, each ended by a NUL, and msgstr_len bounds them
  // all. "file\0files\0" with length 11 gives two literals, the second starting at offset 5.
  for (const char *p = mp->msgstr; p < end; p += strlen (p) + 1)
    {
      if (p != mp->msgstr)
        fputs (", ", stream);
      write_java_string (stream, p);
    }
  fputs (" }", stream);
}

// Emits the body of a Java method with a parameter named msgid. It must repeat the arithmetic of
// string_hashcode, compute_table_items and compute_hashsize step for step; a change in one of them
// alone makes stored keys unfindable. The emitted code returns null for an absent key, which lets
// ResourceBundle go on to the parent bundle.
void
write_lookup_code (FILE *stream, unsigned int hashsize, bool collisions)
{
  fputs ("    int hash_val = msgid.hashCode() & 0x7fffffff;\n", stream);
  // The index is doubled because keys sit at even positions with their value right behind them.
  fprintf (stream, "    int idx = (hash_val %% %u) << 1;\n", hashsize);
  // Without collisions each key sits in its first slot, so one comparison settles the lookup and
  // no probing loop is needed.
  if (!collisions)
    {
      fputs ("    java.lang.Object found = table[idx];\n", stream);
      fputs ("    if (found != null && msgid.equals(found))\n", stream);
      fputs ("      return table[idx + 1];\n", stream);
      fputs ("    return null;\n", stream);
      return;
    }
  // The first test gets a block of its own because the loop below declares "found" again, and Java
  // does not let a local variable be redeclared while an earlier one is in scope.
  fputs ("    {\n", stream);
  fputs ("      java.lang.Object found = table[idx];\n", stream);
  fputs ("      if (found == null)\n", stream);
  fputs ("        return null;\n", stream);
  fputs ("      if (msgid.equals(found))\n", stream);
  fputs ("        return table[idx + 1];\n", stream);
  fputs ("    }\n", stream);
  // The step is computed only after the first slot missed, which saves the second division for
  // keys found at once. It is doubled like the index, so probing stays on key positions.
  fprintf (stream, "    int incr = ((hash_val %% %u) + 1) << 1;\n", hashsize - 2);
  // The loop has no exit of its own for an absent key; it relies on reaching an empty slot.
  // compute_hashsize guarantees one on every probe path by rejecting sizes that have a full
  // residue class.
  fputs ("    for (;;) {\n", stream);
  fputs ("      idx += incr;\n", stream);
  fprintf (stream, "      if (idx >= %u)\n", 2 * hashsize);
  fprintf (stream, "        idx -= %u;\n", 2 * hashsize);
  fputs ("      java.lang.Object found = table[idx];\n", stream);
  fputs ("      if (found == null)\n", stream);
  fputs ("        return null;\n", stream);
  fputs ("      if (msgid.equals(found))\n", stream);
  fputs ("        return table[idx + 1];\n", stream);
  fputs ("    }\n", stream);
}

// Tells whether E can be written directly as a Java boolean, which write_java_expression needs to
// know for a conditional. The constants 0 and 1 count, as they can become false and true; a
// conditional qualifies only when both its branches do, so "n ? 1 : 0" does and "n ? 1 : 2" does
// not.
bool
is_expression_boolean (const expression *e)
{
  switch (e->operation)
    {
    case plural_var:
    case plural_mult:
    case plural_divide:
    case plural_module:
    case plural_plus:
    case plural_minus:
      return false;
    case plural_num:
      return e->val.num == 0 || e->val.num == 1;
    case plural_not:
    case plural_less_than:
    case plural_greater_than:
    case plural_less_or_equal:
    case plural_greater_or_equal:
    case plural_equal:
    case plural_not_equal:
    case plural_land:
    case plural_lor:
      return true;
    case plural_qmop:
      return is_expression_boolean (e->val.args[1]) && is_expression_boolean (e->val.args[2]);
    }
  // Reached only for an operation outside the enumerators handled above; a new operator must be
  // added to the switch here and in write_java_expression.
  abort ();
}

/* The put statement of the Hashtable layout.  */
void
write_put (FILE *stream, const message *mp)
{
  fputs ("    t.put(", stream);
  write_java_msgid (stream, mp);
  putc (',', stream);
  write_java_msgstr (stream, mp);
  fputs (");\n", stream);
}

// Writes the messages from START up to but not including END, so that the caller can spread them
// over several methods.
void
write_java1_init_statements (FILE *stream, const message_list *mlp, size_t start, size_t end)
{
  for (size_t j = start; j < end; j++)
    write_put (stream, mlp->item[j]);
}

// The range is counted in items, not slots; empty slots get no statement and keep the null that
// Java gives new array elements, which the lookup takes as "not present".
void
write_java2_init_statements (FILE *stream, const std::vector<java_table_item> &items,
                             size_t start, size_t end)
{
  for (size_t j = start; j < end; j++)
    {
      fprintf (stream, "    t[%u] = ", 2 * items[j].index);
      write_java_msgid (stream, items[j].mp);
      fputs (";\n", stream);
      fprintf (stream, "    t[%u] = ", 2 * items[j].index + 1);
      write_java_msgstr (stream, items[j].mp);
      fputs (";\n", stream);
    }
}

// Writes the whole class: the table with its static initializer, the lookup methods, and the
// plural methods only if some message has a plural. MLP must be UTF-8 and CLASS_NAME already
// validated, since it goes into the source unescaped. Write errors are not looked at here; the
// callers learn of them when they close or commit the stream.
void
write_java_code (FILE *stream, const char *class_name, message_list *mlp, bool assume_java2)
{
  fputs ("/* Automatically generated by BRENX voxcompile.  Do not modify!  */\n", stream);
  // "a.b.Messages_de" splits into package "a.b" and class "Messages_de". Without a dot the class
  // goes into the unnamed package.
  const char *last_dot = strrchr (class_name, '.');
  if (last_dot != nullptr)
    {
      fputs ("package ", stream);
      fwrite (class_name, 1, last_dot - class_name, stream);
      fprintf (stream, ";\npublic class %s", last_dot + 1);
    }
  else
    fprintf (stream, "public class %s", class_name);
  fputs (" extends java.util.ResourceBundle {\n", stream);

  // A single plural message changes the shape of the class: it turns the values into a mix of
  // strings and string arrays and brings in lookup, get_msgid_plural_table and pluralEval.
  size_t plurals = 0;
  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgid_plural != nullptr)
      plurals++;

  if (!assume_java2)
    {
      // The JVM limits the bytecode of one method to 64 KB, and the static initializer counts as a
      // method. Longer lists are therefore split: 3200 messages give parts of 1500, 1500 and 200.
      const size_t part = 1500;
      size_t n = mlp->nitems;
      fputs ("  private static final java.util.Hashtable table;\n", stream);
      if (n > part)
        for (size_t k = 0; k * part < n; k++)
          {
            fprintf (stream, "  static void clinit_part_%u (java.util.Hashtable t) {\n",
                     static_cast<unsigned int> (k));
            write_java1_init_statements (stream, mlp, k * part, std::min (n, (k + 1) * part));
            fputs ("  }\n", stream);
          }
      fputs ("  static {\n", stream);
      // The table is filled through the local t because a static final field can be assigned only
      // in the static initializer itself, not in the clinit_part methods.
      fputs ("    java.util.Hashtable t = new java.util.Hashtable();\n", stream);
      if (n > part)
        for (size_t k = 0; k * part < n; k++)
          fprintf (stream, "    clinit_part_%u(t);\n", static_cast<unsigned int> (k));
      else
        write_java1_init_statements (stream, mlp, 0, n);
      fputs ("    table = t;\n", stream);
      fputs ("  }\n", stream);
      if (plurals > 0)
        {
          fputs ("  public static final java.util.Hashtable get_msgid_plural_table () {\n", stream);
          fputs ("    java.util.Hashtable p = new java.util.Hashtable();\n", stream);
          // Maps each plural message's key to its msgid_plural, which the main table does not
          // hold.
          for (size_t j = 0; j < n; j++)
            if (mlp->item[j]->msgid_plural != nullptr)
              {
                fputs ("    p.put(", stream);
                write_java_msgid (stream, mlp->item[j]);
                putc (',', stream);
                write_java_string (stream, mlp->item[j]->msgid_plural);
                fputs (");\n", stream);
              }
          fputs ("    return p;\n", stream);
          fputs ("  }\n", stream);
          // Gives access to the unreduced value, that is the array of all plural forms, which
          // handleGetObject cuts down to the first.
          fputs ("  public java.lang.Object lookup (java.lang.String msgid) {\n", stream);
          fputs ("    return table.get(msgid);\n", stream);
          fputs ("  }\n", stream);
        }
      fputs ("  public java.lang.Object handleGetObject (java.lang.String msgid) throws java.util.MissingResourceException {\n", stream);
      if (plurals > 0)
        {
          fputs ("    java.lang.Object value = table.get(msgid);\n", stream);
          // Code that asks the bundle for a plain string cannot use an array, so it gets the first
          // form. For an absent key the value is null, instanceof is false and null is passed on.
          fputs ("    return (value instanceof java.lang.String[] ? ((java.lang.String[])value)[0] : value);\n", stream);
        }
      else
        fputs ("    return table.get(msgid);\n", stream);
      fputs ("  }\n", stream);
      fputs ("  public java.util.Enumeration getKeys () {\n", stream);
      fputs ("    return table.keys();\n", stream);
      fputs ("  }\n", stream);
    }
  else
    {
      std::vector<unsigned int> codes;
      codes.reserve (mlp->nitems);
      // Collected in list order, the order in which compute_table_items inserts later; the chosen
      // size is verified for that order only.
      for (size_t j = 0; j < mlp->nitems; j++)
        codes.push_back (msgid_hashcode (mlp->item[j]));
      bool collisions;
      unsigned int hashsize = compute_hashsize (codes, &collisions);
      std::vector<java_table_item> items = compute_table_items (mlp, hashsize);
      // With plain messages only, a String array is enough; plural values are arrays themselves
      // and need Object.
      const char *elem = plurals > 0 ? "java.lang.Object" : "java.lang.String";
      // Same method size limit as in the Hashtable layout, with smaller parts, as each message
      // takes two array assignments here.
      const size_t part = 1000;
      size_t n = items.size ();

      fprintf (stream, "  private static final %s[] table;\n", elem);
      if (n > part)
        for (size_t k = 0; k * part < n; k++)
          {
            fprintf (stream, "  static void clinit_part_%u (%s[] t) {\n",
                     static_cast<unsigned int> (k), elem);
            write_java2_init_statements (stream, items, k * part, std::min (n, (k + 1) * part));
            fputs ("  }\n", stream);
          }
      fputs ("  static {\n", stream);
      fprintf (stream, "    %s[] t = new %s[%u];\n", elem, elem, 2 * hashsize);
      if (n > part)
        for (size_t k = 0; k * part < n; k++)
          fprintf (stream, "    clinit_part_%u(t);\n", static_cast<unsigned int> (k));
      else
        write_java2_init_statements (stream, items, 0, n);
      fputs ("    table = t;\n", stream);
      fputs ("  }\n", stream);
      if (plurals > 0)
        {
          fputs ("  public static final java.lang.String[] get_msgid_plural_table () {\n", stream);
          fputs ("    return new java.lang.String[] { ", stream);
          bool first = true;
          // Follows slot order, so the k-th entry belongs to the k-th array value met when walking
          // the table upwards. No keys are written, which makes this order the only link between
          // the two.
          for (const java_table_item &item : items)
            if (item.mp->msgid_plural != nullptr)
              {
                if (!first)
                  fputs (", ", stream);
                first = false;
                write_java_string (stream, item.mp->msgid_plural);
              }
          fputs (" };\n", stream);
          fputs ("  }\n", stream);
          fputs ("  public java.lang.Object lookup (java.lang.String msgid) {\n", stream);
          write_lookup_code (stream, hashsize, collisions);
          fputs ("  }\n", stream);
        }
      fputs ("  public java.lang.Object handleGetObject (java.lang.String msgid) throws java.util.MissingResourceException {\n", stream);
      if (plurals > 0)
        {
          fputs ("    java.lang.Object value = lookup(msgid);\n", stream);
          fputs ("    return (value instanceof java.lang.String[] ? ((java.lang.String[])value)[0] : value);\n", stream);
        }
      else
        write_lookup_code (stream, hashsize, collisions);
      fputs ("  }\n", stream);
      unsigned int n2 = 2 * hashsize;
      fputs ("  public java.util.Enumeration getKeys () {\n", stream);
      fputs ("    return\n", stream);
      fputs ("      new java.util.Enumeration() {\n", stream);
      fputs ("        private int idx = 0;\n", stream);
      // An initializer block of the anonymous class: it moves idx to the first occupied key
      // position, or to the end of the table, before the first hasMoreElements call.
      fprintf (stream, "        { while (idx < %u && table[idx] == null) idx += 2; }\n", n2);
      fputs ("        public boolean hasMoreElements () {\n", stream);
      fprintf (stream, "          return (idx < %u);\n", n2);
      fputs ("        }\n", stream);
      fputs ("        public java.lang.Object nextElement () {\n", stream);
      fputs ("          java.lang.Object key = table[idx];\n", stream);
      // Moves on to the next occupied key after fetching the current one, so idx rests on a key or
      // at the end between calls and hasMoreElements needs only a comparison.
      fprintf (stream, "          do idx += 2; while (idx < %u && table[idx] == null);\n", n2);
      fputs ("          return key;\n", stream);
      fputs ("        }\n", stream);
      fputs ("      };\n", stream);
      fputs ("  }\n", stream);
    }

  if (plurals > 0)
    {
      // The header is the message with the empty msgid and no context; its text holds the plural
      // formula. A missing header is passed on as a null pointer.
      const message *header = message_list_search (mlp, nullptr, "");
      const expression *plural;
      unsigned long nplurals;
      extract_plural_expression (header != nullptr ? header->msgstr : nullptr, &plural, &nplurals);
      fputs ("  public static long pluralEval (long n) {\n", stream);
      fputs ("    return ", stream);
      // Requested as an integer because pluralEval returns the index of a form. "n != 1" becomes
      // "((n != 1) ? 1 : 0)", as Java does not convert a boolean to a number.
      write_java_expression (stream, plural, false);
      fputs (";\n", stream);
      fputs ("  }\n", stream);
      free_plural_expression (plural);
    }

  // The parent field of ResourceBundle is protected; this method makes it readable from outside
  // the class.
  fputs ("  public java.util.ResourceBundle getParent () {\n", stream);
  fputs ("    return parent;\n", stream);
  fputs ("  }\n", stream);
  fputs ("}\n", stream);
}

/* The source file of --source: the package directories are made one by
   one (an existing one is an error, so that no older class is mixed in);
   whatever this call made is removed again when it fails.  */
bool
write_java_source (const char *class_name, message_list *mlp, bool assume_java2,
                   const std::vector<std::string> &dirs, const std::string &file_name)
{
  // Counts the directories really created. A failing mkdir leaves the loop before the increment,
  // so the clean-up never touches a directory that was there before.
  size_t made = 0;
  bool ok = true;
  for (; made < dirs.size (); made++)
    if (mkdir (dirs[made].c_str (), S_IRWXU) < 0)
      {
        error (0, errno, _("failed to create \"%s\""), dirs[made].c_str ());
        ok = false;
        break;
      }
  if (ok)
    {
      safe_output *out = safe_output_open (file_name.c_str ());
      if (out == nullptr)
        {
          error (0, errno, _("failed to create \"%s\""), file_name.c_str ());
          ok = false;
        }
      else
        {
          write_java_code (out->fp, class_name, mlp, assume_java2);
          if (safe_output_commit (out) < 0)
            {
              error (0, errno, _("error while writing \"%s\" file"), file_name.c_str ());
              ok = false;
            }
        }
    }
  // Innermost first, since rmdir removes only empty directories.
  if (!ok)
    while (made > 0)
      rmdir (dirs[--made].c_str ());
  return ok;
}

/* Without --source: the source goes to a temporary directory and the
   class files to DIRECTORY.  */
bool
compile_java_source (const char *class_name, message_list *mlp, bool assume_java2,
                     temp_dir *tmpdir, const std::vector<std::string> &dirs,
                     const std::string &file_name, const char *directory)
{
  for (const std::string &dir : dirs)
    {
      // Registered before it is made, so that there is no moment at which the directory exists but
      // the clean-up does not know of it. If mkdir fails, the entry is taken back.
      register_temp_subdir (tmpdir, dir.c_str ());
      if (mkdir (dir.c_str (), S_IRWXU) < 0)
        {
          error (0, errno, _("failed to create \"%s\""), dir.c_str ());
          unregister_temp_subdir (tmpdir, dir.c_str ());
          return false;
        }
    }
  register_temp_file (tmpdir, file_name.c_str ());
  FILE *fp = fopen_temp (file_name.c_str (), "w");
  if (fp == nullptr)
    {
      error (0, errno, _("failed to create \"%s\""), file_name.c_str ());
      unregister_temp_file (tmpdir, file_name.c_str ());
      return false;
    }
  write_java_code (fp, class_name, mlp, assume_java2);
  // The stream has to be flushed and closed before the compiler reads the file. On failure the
  // file stays registered and goes away with the temporary directory.
  if (fwriteerror_temp (fp) < 0)
    {
      error (0, errno, _("error while writing \"%s\" file"), file_name.c_str ());
      return false;
    }
  const char *sources[1] = { file_name.c_str () };
  // A true result means that the compilation failed.
  if (compile_java_class (sources, 1, nullptr, 0, "8", directory, true, false, true,
                          verbose > 0))
    {
      if (!verbose)
        error (0, 0, _("compilation of Java class failed, please try --verbose or set $JAVAC"));
      else
        error (0, 0, _("compilation of Java class failed, please try to set $JAVAC"));
      return false;
    }
  return true;
}

}

// Walks the name one identifier per round. "a.b.C" gives 2, "Messages" gives 0. An empty name, a
// leading or trailing dot and "a..b" give -1, because each leaves a round without a valid first
// character. The caller uses the count as the number of package directories.
int
check_resource_name (const char *name)
{
  int dots = 0;
  const char *p = name;
  for (;;)
    {
      if (!(c_isalpha (*p) || *p == '$' || *p == '_'))
        return -1;
      p++;
      while (c_isalnum (*p) || *p == '$' || *p == '_')
        p++;
      if (*p == '\0')
        return dots;
      if (*p != '.')
        return -1;
      dots++;
      p++;
    }
}

// Has to agree with the generated "msgid.hashCode() & 0x7fffffff", as slots are computed here and
// looked up there. Unsigned arithmetic wraps modulo 2^32 just as Java's int does. "ab" gives 31 *
// 97 + 98 = 3105.
unsigned int
string_hashcode (const char *str)
{
  const uint8_t *s = reinterpret_cast<const uint8_t *> (str);
  size_t n = strlen (str);
  unsigned int h = 0;
  while (n > 0)
    {
      ucs4_t uc;
      int len = u8_mbtouc (&uc, s, n);
      s += len;
      n -= len;
      // Java hashes UTF-16 units, not characters, so a character beyond the BMP enters as two
      // units, the high surrogate first.
      if (uc < 0x10000)
        h = 31 * h + uc;
      else
        {
          h = 31 * h + (0xd800 + ((uc - 0x10000) >> 10));
          h = 31 * h + (0xdc00 + (uc & 0x3ff));
        }
    }
  // Clearing the sign bit keeps the remainder operations of the Java code non-negative.
  return h & 0x7fffffff;
}

// Tries the sizes from n to 3n, simulating the insertion at each, and keeps the one with the
// lowest score. For the codes 0, 1, 3, size 3 makes the third code collide and fills the table, so
// it is rejected; size 4 has no collision and scores 4, which ends the search.
unsigned int
compute_hashsize (const std::vector<unsigned int> &codes, bool *collisionsp)
{
  size_t n = codes.size ();
  unsigned long long best_score = ~0ULL;
  unsigned int best_size = 0;
  // A score is never below its size, so once the size reaches the best score no later one can win.
  for (unsigned long long size = n; size <= 3 * n && size < best_score; size++)
    {
      std::vector<bool> used (size);
      unsigned long long cost = 0;
      bool rejected = false;
      for (unsigned int h : codes)
        {
          unsigned int idx = h % size;
          if (used[idx])
            {
              // Even sizes are accepted only when free of collisions. This also keeps size - 2
              // below from being zero.
              if (size % 2 == 0)
                {
                  rejected = true;
                  break;
                }
              unsigned int start = idx;
              unsigned int incr = 1 + h % (size - 2);
              unsigned long long steps = 0;
              do
                {
                  idx = (idx + incr) % size;
                  steps++;
                }
              while (idx != start && used[idx]);
              // Back at the starting slot: the whole cycle of this step is occupied and the key
              // has no place at this size.
              if (idx == start)
                {
                  rejected = true;
                  break;
                }
              // The 2 stands for the extra division of a probing lookup, the steps for its loop
              // rounds.
              cost += 2 + steps;
            }
          used[idx] = true;
        }
      /* A probe sequence whose step shares a divisor with the size stays
         in one residue class; a full class would make it loop.  */
      if (!rejected && cost > 0)
        for (unsigned long long d = 1; d <= size / 2 && !rejected; d++)
          if (size % d == 0)
            for (unsigned long long r = 0; r < d && !rejected; r++)
              {
                bool full = true;
                for (unsigned long long i = r; i < size; i += d)
                  if (!used[i])
                    {
                      full = false;
                      break;
                    }
                rejected = full;
              }
      if (rejected)
        continue;
      // Weighs speed against space. A single collision solved in one step costs 3 * 3 = 9, so size
      // 11 then scores 20 and loses to any collision-free size up to 19.
      unsigned long long score = 3 * cost + size;
      if (score < best_score)
        {
          best_score = score;
          best_size = size;
        }
    }
  // No size was accepted, or CODES was empty.
  if (best_size == 0)
    abort ();
  *collisionsp = best_score > best_size;
  return best_size;
}

// C lets numbers and truth values stand for each other, Java does not. AS_BOOLEAN says which kind
// the surrounding text needs, and a node of the other kind is wrapped: " != 0" makes a condition,
// " ? 1 : 0" a number. So "1 + (n > 2)" becomes "(1 + ((n > 2) ? 1 : 0))". Each compound node
// brings its own parentheses, so precedence never matters.
void
write_java_expression (FILE *stream, const expression *e, bool as_boolean)
{
  switch (e->operation)
    {
    case plural_var:
      fputs (as_boolean ? "(n != 0)" : "n", stream);
      return;
    case plural_num:
      if (as_boolean)
        fputs (e->val.num != 0 ? "true" : "false", stream);
      else
        fprintf (stream, "%lu", e->val.num);
      return;
    case plural_not:
      if (as_boolean)
        {
          fputs ("(!", stream);
          write_java_expression (stream, e->val.args[0], true);
          putc (')', stream);
        }
      else
        {
          putc ('(', stream);
          // Calls itself on the same node with the other flag, which takes the other branch and so
          // ends after one extra level.
          write_java_expression (stream, e, true);
          fputs (" ? 1 : 0)", stream);
        }
      return;
    case plural_mult:
    case plural_divide:
    case plural_module:
    case plural_plus:
    case plural_minus:
      if (as_boolean)
        {
          putc ('(', stream);
          write_java_expression (stream, e, false);
          fputs (" != 0)", stream);
        }
      else
        {
          putc ('(', stream);
          write_java_expression (stream, e->val.args[0], false);
          fprintf (stream, " %s ", plural_operator_text[e->operation]);
          write_java_expression (stream, e->val.args[1], false);
          putc (')', stream);
        }
      return;
    case plural_less_than:
    case plural_greater_than:
    case plural_less_or_equal:
    case plural_greater_or_equal:
    case plural_equal:
    case plural_not_equal:
    case plural_land:
    case plural_lor:
      if (as_boolean)
        {
          /* The operands of && and || are conditions themselves.  */
          bool logical = e->operation == plural_land || e->operation == plural_lor;
          putc ('(', stream);
          write_java_expression (stream, e->val.args[0], logical);
          fprintf (stream, " %s ", plural_operator_text[e->operation]);
          write_java_expression (stream, e->val.args[1], logical);
          putc (')', stream);
        }
      else
        {
          putc ('(', stream);
          write_java_expression (stream, e, true);
          fputs (" ? 1 : 0)", stream);
        }
      return;
    case plural_qmop:
      // With a branch that is not boolean, the conditional is written as a number and compared as
      // a whole: "n ? 1 : 2" gives "(((n != 0) ? 1 : 2) != 0)". Otherwise both branches can be
      // written as booleans.
      if (as_boolean && !is_expression_boolean (e))
        {
          putc ('(', stream);
          write_java_expression (stream, e, false);
          fputs (" != 0)", stream);
        }
      else
        {
          putc ('(', stream);
          write_java_expression (stream, e->val.args[0], true);
          fputs (" ? ", stream);
          write_java_expression (stream, e->val.args[1], as_boolean);
          fputs (" : ", stream);
          write_java_expression (stream, e->val.args[2], as_boolean);
          putc (')', stream);
        }
      return;
    }
  abort ();
}

// Checks the names, converts the texts, lays out the paths and hands over to write_java_source or
// compile_java_source. The checks come first, so a bad name is reported before a directory is
// made.
int
msgdomain_write_java (message_list *mlp, const char *canon_encoding,
                      const char *resource_name, const char *locale_name,
                      const char *directory, bool assume_java2, bool output_source)
{
  // Comes before the name checks, so an empty list succeeds whatever the names are.
  if (mlp->nitems == 0)
    return 0;

  if (resource_name == nullptr)
    resource_name = "Messages";
  int ndots = check_resource_name (resource_name);
  if (ndots < 0)
    {
      error (0, 0, _("not a valid Java class name: %s"), resource_name);
      return 1;
    }
  /* The locale name ends the class name, written into the source, and the
     file name: only identifier characters may go there.  */
  if (locale_name != nullptr && !is_class_name_locale (locale_name, false))
    {
      error (0, 0, _("not a valid Java class name: %s"),
             (std::string (resource_name) + "_" + locale_name).c_str ());
      return 1;
    }

  // Has to precede all hashing and writing, as string_hashcode and write_java_string decode UTF-8.
  iconv_message_list (mlp, canon_encoding, po_charset_utf8, nullptr);

  temp_dir *tmpdir = nullptr;
  if (!output_source)
    {
      tmpdir = create_temp_dir ("msg", nullptr, false);
      if (tmpdir == nullptr)
        return 1;
    }
  const char *source_dir = output_source ? directory : tmpdir->dir_name;

  std::string class_name = locale_name != nullptr
                           ? std::string (resource_name) + "_" + locale_name
                           : std::string (resource_name);

  /* One directory per package component.  */
  std::vector<std::string> dirs;
  // For "a.b.Messages" with locale "de" under "out", the loop collects "out/a" and "out/a/b",
  // parents first as mkdir needs them. COMPONENT is left at "Messages", and the file is
  // "out/a/b/Messages_de.java", named after its public class as Java compilers expect.
  std::string last_dir = source_dir;
  const char *component = resource_name;
  for (int k = 0; k < ndots; k++)
    {
      const char *dot = strchr (component, '.');
      last_dir = last_dir + "/" + std::string (component, dot);
      dirs.push_back (last_dir);
      component = dot + 1;
    }
  std::string file_name = last_dir + "/" + component
                          + (locale_name != nullptr ? std::string ("_") + locale_name + ".java"
                                                    : std::string (".java"));

  bool ok = output_source
            ? write_java_source (class_name.c_str (), mlp, assume_java2, dirs, file_name)
            : compile_java_source (class_name.c_str (), mlp, assume_java2, tmpdir, dirs,
                                   file_name, directory);
  // Runs after success and failure alike, and only now, because the compiler reads the source from
  // this directory.
  if (tmpdir != nullptr)
    cleanup_temp_dir (tmpdir);
  return ok ? 0 : 1;
}
