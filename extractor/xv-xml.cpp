/* The shared XML reading loop of the Glade and settings-schema scanners:
   expat handlers over a stack of open elements.  Position 0 of the stack
   is a base entry below the root, so that "the parent" always exists.
   Entries keep their text buffers when their element ends, so a file
   allocates a buffer per depth rather than per element.  Every open
   element counts as one nesting level of the framework's guard, which
   bounds the stack for hostile input the same way as in every other
   scanner.  */
#include "extractor/xv-xml.h"

#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-encoding.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <expat.h>
#include <vector>

namespace {

/* The file being read.  */
XML_Parser parser;
const char *file_name;
const xml_element_rules *rules;
std::vector<xml_element> stack;
size_t depth;

enum { read_chunk_size = 4096 };

void
text_append (xml_element *e, const char *s, size_t len)
{
  size_t needed = e->text_length + len + 1;
  if (needed > e->text_allocated)
    {
      size_t size = 2 * e->text_allocated;
      if (size < needed)
        size = needed;
      e->text = static_cast<char *> (xrealloc (e->text, size));
      e->text_allocated = size;
    }
  memcpy (e->text + e->text_length, s, len);
  e->text_length += len;
}

void
release_texts (xml_element *e)
{
  free (e->extracted_comment);
  e->extracted_comment = nullptr;
  free (e->context);
  e->context = nullptr;
  e->text_length = 0;
}

void XMLCALL
start_element_handler (void *, const XML_Char *name, const XML_Char **attributes)
{
  size_t line = XML_GetCurrentLineNumber (parser);
  arglist_nesting_enter (file_name, line);
  depth++;
  if (depth >= stack.size ())
    {
      size_t size = 2 * stack.size ();
      if (size < depth + 1)
        size = depth + 1;
      stack.resize (size, xml_element {});
    }
  /* An element that holds child elements is never extracted.  */
  stack[depth - 1].extract = false;

  xml_element *e = &stack[depth];
  e->extract = false;
  e->has_context = false;
  e->whitespace_mode = 0;
  e->extracted_comment = nullptr;
  e->context = nullptr;
  rules->start (e, name, attributes);
  e->line_number = line;
  e->text_length = 0;
  /* Comments survive only for an element that is extracted.  */
  if (!e->extract)
    savable_comment_reset ();
}

void XMLCALL
end_element_handler (void *, const XML_Char *name)
{
  xml_element *e = &stack[depth];
  if (e->extract && e->text_length > 0)
    {
      e->text[e->text_length] = '\0';
      rules->end (e, name);
    }
  release_texts (e);
  depth--;
  arglist_nesting_leave ();
  savable_comment_reset ();
}

void XMLCALL
character_data_handler (void *, const XML_Char *s, int len)
{
  xml_element *e = &stack[depth];
  if (e->extract)
    text_append (e, s, len);
}

void XMLCALL
comment_handler (void *, const XML_Char *data)
{
  std::vector<char> line;
  for (const char *p = data;;)
    {
      const char *nl = strchr (p, '\n');
      const char *end = nl != nullptr ? nl : p + strlen (p);
      const char *start = p;
      while (start < end && (*start == ' ' || *start == '\t'))
        start++;
      while (end > start && (end[-1] == ' ' || end[-1] == '\t'))
        end--;
      line.assign (start, end);
      line.push_back ('\0');
      savable_comment_add (line.data ());
      if (nl == nullptr)
        break;
      p = nl + 1;
    }
}

[[noreturn]] void
syntax_error ()
{
  error_with_progname = false;
  error (EXIT_FAILURE, 0, "%s:%lu:%lu: %s", file_name,
         (unsigned long) XML_GetCurrentLineNumber (parser),
         (unsigned long) XML_GetCurrentColumnNumber (parser) + 1,
         XML_ErrorString (XML_GetErrorCode (parser)));
  abort ();
}

} // namespace

void
xml_read_file (FILE *fp, const char *real_filename, const char *logical_filename,
               const xml_element_rules *element_rules)
{
  utf8_source_encoding_scope utf8 (true);
  /* Comments after the root of the previous file belong to nothing.  */
  savable_comment_reset ();

  char *name_copy = xstrdup (logical_filename);
  file_name = name_copy;
  rules = element_rules;
  depth = 0;
  if (stack.empty ())
    stack.resize (16, xml_element {});

  parser = XML_ParserCreate (nullptr);
  if (parser == nullptr)
    xalloc_die ();
  XML_SetElementHandler (parser, start_element_handler, end_element_handler);
  XML_SetCharacterDataHandler (parser, character_data_handler);
  XML_SetCommentHandler (parser, comment_handler);

  for (;;)
    {
      void *buf = XML_GetBuffer (parser, read_chunk_size);
      if (buf == nullptr)
        xalloc_die ();
      size_t n = fread (buf, 1, read_chunk_size, fp);
      if (n == 0)
        {
          if (ferror (fp))
            error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_filename);
          break;
        }
      if (XML_ParseBuffer (parser, (int) n, 0) == XML_STATUS_ERROR)
        syntax_error ();
    }
  if (XML_ParseBuffer (parser, 0, 1) == XML_STATUS_ERROR)
    syntax_error ();

  XML_ParserFree (parser);
  parser = nullptr;
  rules = nullptr;
  file_name = nullptr;
  free (name_copy);
}

const char *
xml_file_name ()
{
  return file_name;
}

size_t
xml_current_line ()
{
  return XML_GetCurrentLineNumber (parser);
}

size_t
xml_depth ()
{
  return depth;
}

const char *
xml_attribute (const char **attributes, const char *name)
{
  for (; attributes[0] != nullptr; attributes += 2)
    if (strcmp (attributes[0], name) == 0)
      return attributes[1];
  return nullptr;
}

void
xml_warning (size_t line, const char *text)
{
  bool saved = error_with_progname;
  error_with_progname = false;
  error_at_line (0, 0, file_name, (unsigned int) line, "%s", text);
  error_with_progname = saved;
}
