/* The C-style comments "/" "*" ... "*" "/" and "//" ..., read into a
   comment-line buffer: the C family, Vala, PHP and YCP (block comments)
   share these readers, each over its own character layer.  Leading blanks and
   tabs of every comment line are dropped, a newline ends a comment line,
   and the closing delimiter is cut from the last one.

   LAYER is the scanner's character layer below its comment layer, a type
   with these static members:
     int getc ()            the next character (a byte value or EOF);
     bool direct ()         true while no character is held back above the
                            input block, so that bytes may be taken from it
                            straight;
     int direct_getc ()     the next byte of the input block (or EOF);
     void direct_end (int c)  puts back C, the byte that ended a direct run;
     bool plain (int c)     true when the layer passes the byte C unchanged
                            and without side effects (false for EOF).
   Runs of plain bytes make up most of a comment; they are read with
   direct_getc while direct () holds, the rest through getc.  */
#ifndef VOX_EXTRACTOR_XV_C_COMMENT_H
#define VOX_EXTRACTOR_XV_C_COMMENT_H

#include "extractor/xv-comment-line.h"

#include <cstdio>

/* The next character of a layer for a comment reader (GETC, with UNGETC
   to put one back): a carriage return directly followed by a newline
   reads as that newline, so that the comment lines of a CR LF file end
   as those of an LF file.  */
template <int (*Getc) (), void (*Ungetc) (int)>
inline int
comment_getc_crlf ()
{
  int c = Getc ();
  if (c == '\r')
    {
      int d = Getc ();
      if (d == '\n')
        return d;
      Ungetc (d);
    }
  return c;
}

/* Reads a block comment after its opening "/" "*", up to its closing
   "*" "/" or the end of input.  Every finished line goes to the savable
   comment; at the end of input the unfinished last line is lost.  */
template <class Layer>
void
read_c_block_comment (comment_line_buffer &buffer)
{
  buffer.start ();
  bool last_was_star = false;
  for (;;)
    {
      int c;
      if (Layer::direct ())
        {
          /* Bytes that neither end a line nor can end the comment.  */
          for (;;)
            {
              c = Layer::direct_getc ();
              if (!Layer::plain (c) || c == '*' || c == '/')
                break;
              if (buffer.at_start () && (c == ' ' || c == '\t'))
                continue;
              buffer.add (c);
              last_was_star = false;
            }
          Layer::direct_end (c);
        }
      c = Layer::getc ();
      if (c == EOF)
        return;
      if (buffer.at_start () && (c == ' ' || c == '\t'))
        continue;
      buffer.add (c);
      if (c == '\n')
        {
          buffer.line_end (1);
          buffer.start ();
          last_was_star = false;
        }
      else if (c == '/' && last_was_star)
        {
          buffer.line_end (2);
          return;
        }
      else
        last_was_star = (c == '*');
    }
}

/* Reads a line comment after its opening "//", up to and including the
   newline that ends it (or up to the end of input), and ends its line.  */
template <class Layer>
void
read_c_line_comment (comment_line_buffer &buffer)
{
  buffer.start ();
  for (;;)
    {
      int c;
      if (Layer::direct ())
        {
          for (;;)
            {
              c = Layer::direct_getc ();
              if (!Layer::plain (c))
                break;
              if (buffer.at_start () && (c == ' ' || c == '\t'))
                continue;
              buffer.add (c);
            }
          Layer::direct_end (c);
        }
      c = Layer::getc ();
      if (c == '\n' || c == EOF)
        break;
      if (buffer.at_start () && (c == ' ' || c == '\t'))
        continue;
      buffer.add (c);
    }
  buffer.line_end (0);
}

#endif
