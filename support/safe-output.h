/* Output files that are never left half-written.  Output to a regular
   file (or to a name that does not exist yet) goes to a new temporary file
   in the same directory, which replaces the file only when everything was
   written: it is flushed to the disk first and the directory after the
   rename, so that a crash leaves the old file or the new one.  A failed
   write, an abort, an exit before the commit or a fatal signal removes
   the temporary and leaves the old file as it was.  A symbolic link is
   followed and its target replaced, so the link stays a link; the
   replacement keeps the old file's permissions (and owner, when allowed).
   A file that may not be written is not replaced.  An existing file that
   may be written in a directory that may not (no temporary can be made
   beside it, or a sticky directory forbids renaming over another user's
   file) is rewritten in place once the whole
   output is there (it collects in memory until the commit); its old
   content is put back when the rewrite fails, on a full disk say.
   Anything else (standard output as "-", /dev/null, a FIFO, a device) is
   written directly, and a failure is only reported.  Writes beyond the
   file size limit fail with EFBIG instead of killing the program.  */
#ifndef VOX_SUPPORT_SAFE_OUTPUT_H
#define VOX_SUPPORT_SAFE_OUTPUT_H

#include <cstdio>

struct safe_output
{
  /* The stream to write to.  */
  FILE *fp;
  /* The name given to safe_output_open.  */
  char *name;
  /* The file the temporary replaces (the final target of a link), and the
     temporary itself; both none when writing directly.  */
  char *final_name;
  char *temp_name;
  /* Rewriting FINAL_NAME in place (TEMP_NAME none): the stream writes
     into this memory until the commit.  */
  bool in_place;
  char *buffer;
  size_t buffer_size;
};

/* Opens NAME for writing ("-" is standard output).  None, with errno set,
   when it cannot be opened.  */
safe_output *safe_output_open (const char *name);

/* Finishes the output: flushes and closes the stream and puts the
   temporary (or the collected output) in place.  0, or -1 with errno set when anything failed (the
   old file is then intact and the temporary gone).  A broken pipe on
   standard output is not a failure.  Frees OUT.  */
int safe_output_commit (safe_output *out);

/* Gives up the output: closes the stream and removes the temporary (a
   direct output keeps what was written).  Frees OUT.  */
void safe_output_abort (safe_output *out);

#endif
