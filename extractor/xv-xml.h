/* The XML reading loop that the Glade and the settings-schema scanners
   share.  expat parses the file; the loop keeps a stack of the open
   elements, each with the text it collects, calls the scanner's rules at
   every start and end tag, and turns XML comments into the savable
   comment: every comment line, trimmed of blanks and tabs, is collected,
   and the collected lines stay attached until the start tag of an
   element that is not extracted or the next end tag.  Text reaches the
   rules as UTF-8 (expat converts whatever the document declares), and
   the current source encoding is UTF-8 while a file is read.

   Fatal: a read error ("error while reading"), an XML syntax error
   ("FILE:LINE:COLUMN: expat's text", column counted from 1, without the
   program name), and elements nested deeper than the framework's nesting
   limit.  */
#ifndef VOX_EXTRACTOR_XV_XML_H
#define VOX_EXTRACTOR_XV_XML_H

#include <cstddef>
#include <cstdio>

/* One open element.  The loop clears the entry before the rules' start
   handler fills it and releases the owned texts after the end handler.  */
struct xml_element
{
  bool extract;                 /* its text is filed at its end tag */
  bool has_context;             /* the text is CONTEXT "|" MSGID */
  int whitespace_mode;          /* how the scanner normalises the text */
  char *extracted_comment;      /* owned, or none */
  char *context;                /* owned, or none; an end handler may take it */
  size_t line_number;           /* of the start tag */
  /* The text collected so far (only while EXTRACT is set: an element
     that is not extracted at its start tag never is).  NUL-terminated
     when the end handler runs.  */
  char *text;
  size_t text_length;
  size_t text_allocated;
};

/* What a scanner does with the elements of a file.  */
struct xml_element_rules
{
  /* The start tag of NAME with ATTRIBUTES (name and value, alternately,
     ended by none): fills the cleared entry E.  The line of the start
     tag is recorded after it returns.  */
  void (*start) (xml_element *e, const char *name, const char **attributes);
  /* The end tag of an element E whose extract flag is set and whose
     text is not empty.  */
  void (*end) (xml_element *e, const char *name);
};

/* Reads the XML file FP (opened as REAL_FILENAME; positions and messages
   name LOGICAL_FILENAME) to its end, calling RULES.  */
void xml_read_file (FILE *fp, const char *real_filename, const char *logical_filename,
                    const xml_element_rules *rules);

/* While xml_read_file runs: the logical file name, the parser's current
   line, and the depth of the current element (1 for the root).  */
const char *xml_file_name ();
size_t xml_current_line ();
size_t xml_depth ();

/* The value of the attribute NAME in ATTRIBUTES, or none.  */
const char *xml_attribute (const char **attributes, const char *name);

/* Reports TEXT about LINE of the file being read, without the program
   name; the scan goes on.  */
void xml_warning (size_t line, const char *text);

#endif
