/* The NeXTstep strings parser: a small tokenizer over the decoded text
   (strings, '=', ';', comments), then entries of the form KEY [= VALUE] ;.
   After a syntax error the parser resumes after the next ';'.  */
#include "catalog/read-stringtable.h"
#include "catalog/syntax-text.h"
#include "support/c-ctype.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

/* The file's text in UTF-8.  */
std::string
decode_file (std::string data)
{
  // The casts matter where char is signed: a byte 0xFE would then compare as a negative number and
  // the mark would be missed.
  bool be = data.size () >= 2 && (unsigned char) data[0] == 0xFE && (unsigned char) data[1] == 0xFF;
  bool le = data.size () >= 2 && (unsigned char) data[0] == 0xFF && (unsigned char) data[1] == 0xFE;
  if (be || le)
    {
      std::string out;
      unsigned int pending_high = 0;
      // Starts after the two-byte mark and takes whole units only; a single byte left over at the
      // end is ignored.
      for (size_t i = 2; i + 1 < data.size (); i += 2)
        {
          unsigned int b0 = (unsigned char) data[i], b1 = (unsigned char) data[i + 1];
          // The bytes 00 41 in a big-endian file and 41 00 in a little-endian one both give 0x41.
          unsigned int unit = be ? (b0 << 8) | b1 : (b1 << 8) | b0;
          // A surrogate pair becomes one character; a high half followed by anything else, or by
          // the end of the data, becomes U+FFFD.
          if (unit >= 0xDC00 && unit < 0xE000 && pending_high)
            {
              syntax_append_utf8 (out, 0x10000 + ((pending_high - 0xD800) << 10) + (unit - 0xDC00));
              pending_high = 0;
              continue;
            }
          if (pending_high)
            syntax_append_utf8 (out, 0xFFFD);
          pending_high = 0;
          if (unit >= 0xD800 && unit < 0xDC00)
            pending_high = unit;
          else
            syntax_append_utf8 (out, unit);
        }
      if (pending_high)
        syntax_append_utf8 (out, 0xFFFD);
      return out;
    }
  if (data.compare (0, 3, "\xEF\xBB\xBF") == 0)
    data.erase (0, 3);
  if (!syntax_is_valid_utf8 (data))
    return syntax_latin1_to_utf8 (data);
  return data;
}

// The characters that can stand in a string without quotes. Bytes from 0x80 up are not among them,
// so non-ASCII text has to be quoted.
bool
is_word_char (char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
         || strchr ("_$+/:.-", c) != nullptr;
}

// The state of one run over the text. POS is a byte offset and LINE the number, from 1, of the
// line it lies in. The two stay in step as long as text that may hold a newline is passed with
// advance. TEXT is only a view, so the string behind it must outlive the parser.
struct parser
{
  catalog_reader *reader;
  std::string_view text;
  size_t pos = 0;
  size_t line = 1;
  const char *file_name;

  filepos here () const { return { file_name, line }; }

  // POS must be before the end of the text.
  void advance ()
  {
    if (text[pos] == '\n')
      line++;
    pos++;
  }

  /* Hands one comment line over; TEXT has no end of line.  */
  void comment_line (std::string_view t, bool first)
  {
    while (!t.empty () && (t.back () == ' ' || t.back () == '\t' || t.back () == '\r'))
      t.remove_suffix (1);
    std::string s;
    // The first line keeps its own beginning, so that a leading '.' or ',' still stands at the
    // front. Each later line gets exactly one space in place of its indentation.
    if (!first)
      {
        while (!t.empty () && (t.front () == ' ' || t.front () == '\t'))
          t.remove_prefix (1);
        s.push_back (' ');
      }
    s.append (t);
    catalog_reader_seen_generic_comment (reader, s.c_str ());
  }

  /* Skips white space and comments; false at an unterminated comment
     (reported).  */
  bool skip_space ()
  {
    for (;;)
      {
        while (pos < text.size () && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n'
                                      || text[pos] == '\r' || text[pos] == '\f' || text[pos] == '\v'))
          advance ();
        if (text.compare (pos, 2, "//") == 0)
          {
            size_t eol = text.find ('\n', pos);
            if (eol == std::string_view::npos)
              eol = text.size ();
            gram_pos = here ();
            comment_line (text.substr (pos + 2, eol - pos - 2), true);
            // Setting POS directly is fine because no newline is passed; the one at EOL is left
            // for the white space loop, which counts it.
            pos = eol;
            continue;
          }
        if (text.compare (pos, 2, "/*") == 0)
          {
            filepos start = here ();
            // The search starts behind the opening mark, so its star cannot also serve as the star
            // of the closing one.
            size_t end = text.find ("*/", pos + 2);
            if (end == std::string_view::npos)
              {
                po_gram_error_at_line (&start, _("unterminated comment"));
                // With POS at the end there is nothing left to parse, and run stops on the false
                // result.
                pos = text.size ();
                return false;
              }
            std::string_view body = text.substr (pos + 2, end - pos - 2);
            gram_pos = start;
            /* In a block of several lines, blank lines are decoration.  */
            bool several = body.find ('\n') != std::string_view::npos;
            bool first = true;
            for (;;)
              {
                size_t nl = body.find ('\n');
                std::string_view l = body.substr (0, nl);
                if (!(several && l.find_first_not_of (" \t\r") == std::string_view::npos))
                  comment_line (l, first);
                first = false;
                if (nl == std::string_view::npos)
                  break;
                body.remove_prefix (nl + 1);
              }
            // Goes through the comment again one character at a time, so that its newlines are
            // counted.
            while (pos < end + 2)
              advance ();
            continue;
          }
        return true;
      }
  }

  /* A quoted string or a word at POS; false after reporting an error.  */
  bool read_string (std::string &out)
  {
    out.clear ();
    if (pos < text.size () && is_word_char (text[pos]))
      {
        // No word character is a newline, so POS can move without advance.
        while (pos < text.size () && is_word_char (text[pos]))
          out.push_back (text[pos++]);
        return true;
      }
    // False without a message: the caller reports this case, except at the end of the text.
    if (pos >= text.size () || text[pos] != '"')
      return false;
    filepos start = here ();
    advance ();
    // A string may run over several lines; advance keeps the line number right.
    while (pos < text.size () && text[pos] != '"')
      {
        char c = text[pos];
        advance ();
        if (c != '\\')
          {
            out.push_back (c);
            continue;
          }
        // A backslash as the last character of the file leaves the loop and is reported below as
        // an unterminated string.
        if (pos >= text.size ())
          break;
        c = text[pos];
        advance ();
        switch (c)
          {
          case 'n': out.push_back ('\n'); break;
          case 't': out.push_back ('\t'); break;
          case 'r': out.push_back ('\r'); break;
          case 'b': out.push_back ('\b'); break;
          case 'f': out.push_back ('\f'); break;
          case 'v': out.push_back ('\v'); break;
          case 'a': out.push_back ('\a'); break;
          case 'U':
          case 'u':
            {
              // Takes up to four digits and accepts fewer: \U41 before a quote gives "A". With no
              // digit at all the letter itself is kept.
              unsigned int uc = 0;
              int digits = 0;
              while (digits < 4 && pos < text.size () && c_hex_value (text[pos]) >= 0)
                uc = uc * 16 + c_hex_value (text[pos]), advance (), digits++;
              if (digits == 0)
                out.push_back (c);
              else
                syntax_append_utf8 (out, uc);
              break;
            }
          default:
            // One to three octal digits name a code point, not a byte: \351 is 3*64 + 5*8 + 1 =
            // 233, U+00E9, which is stored as two bytes of UTF-8.
            if (c >= '0' && c <= '7')
              {
                unsigned int v = c - '0';
                for (int k = 0; k < 2 && pos < text.size () && text[pos] >= '0' && text[pos] <= '7'; k++)
                  v = v * 8 + (text[pos] - '0'), advance ();
                syntax_append_utf8 (out, v);
              }
            else
              out.push_back (c);
          }
      }
    // The error is placed at the opening quote, since the text is used up by now. Callers see POS
    // at the end and do not report a second time.
    if (pos >= text.size ())
      {
        po_gram_error_at_line (&start, _("unterminated string"));
        return false;
      }
    advance ();
    return true;
  }

  /* After an error: past the next ';'.  */
  void recover ()
  {
    while (pos < text.size () && text[pos] != ';')
      advance ();
    if (pos < text.size ())
      advance ();
  }

  // Each round takes one entry up to its ';' or calls recover, which also moves past a ';' or to
  // the end, so the loop always gets forward. Comments met by skip_space reach the reader at once,
  // thus those inside an entry come before its message.
  void run ()
  {
    std::string key, value;
    while (skip_space () && pos < text.size ())
      {
        filepos where = here ();
        gram_pos = where;
        if (!read_string (key))
          {
            // At the end of the text read_string has already reported the unterminated string.
            if (pos < text.size ())
              po_gram_error_at_line (&where, _("syntax error: a quoted string was expected"));
            recover ();
            continue;
          }
        if (!skip_space ())
          break;
        if (pos < text.size () && text[pos] == '=')
          {
            advance ();
            if (!skip_space ())
              break;
            // Taken after the white space, so an error names the line where the value should
            // stand, which may be below the key.
            filepos vpos = here ();
            if (pos >= text.size ())
              {
                /* The file ends after the '=': report at the entry.  */
                po_gram_error_at_line (&where, _("syntax error: a quoted string was expected after '='"));
                break;
              }
            if (!read_string (value))
              {
                if (pos < text.size ())
                  po_gram_error_at_line (&vpos, _("syntax error: a quoted string was expected after '='"));
                recover ();
                continue;
              }
            if (!skip_space ())
              break;
          }
        else
          value = key;
        // Reached with both strings read; nothing is delivered for an entry that lacks its ';'.
        if (pos >= text.size () || text[pos] != ';')
          {
            filepos epos = here ();
            po_gram_error_at_line (&epos, _("syntax error: ';' expected after the entry"));
            recover ();
            continue;
          }
        advance ();
        char *msgid = xstrdup (key.c_str ());
        char *msgstr = xstrdup (value.c_str ());
        catalog_reader_seen_message (reader, nullptr, msgid, &where, nullptr, msgstr,
                                     strlen (msgstr) + 1, &where, nullptr, nullptr, nullptr,
                                     false, false);
      }
  }
};

void
parse_stringtable (catalog_reader *reader, FILE *fp, const char *real_filename,
                   const char *logical_filename)
{
  // Decoding has to come before the NUL check, because ASCII characters in UTF-16 contain zero
  // bytes. Line numbers are therefore counted in the decoded text as well.
  std::string data = decode_file (syntax_read_stream (fp, real_filename));
  if (syntax_has_nul_byte (data, logical_filename))
    return;
  parser p;
  p.reader = reader;
  // DATA lives until this function returns, which covers the whole run.
  p.text = data;
  p.file_name = logical_filename;
  p.run ();
}

} // namespace

const catalog_input_format input_format_stringtable = { parse_stringtable, true };
