/* libFuzzer target for the Perl scanner: any bytes must give messages,
   warnings or one of the scanner's fatal diagnostics, never a crash, a
   hang or an out-of-bounds access.  The first byte chooses the source
   encoding (ISO-8859-1, in which every byte is a character, or UTF-8, in
   which invalid text is fatal); the rest is the file.

   Some inputs end the program by design, with status 1: a variable
   interpolated into a msgid, a bad escape in a keyword hash key, text
   that is invalid in the source encoding.  While the scanner runs, exit
   is intercepted and returns to the target, which resets the nesting
   depth that the interrupted run left behind and goes on with the next
   input (what the interrupted frames held is lost).  The scanner
   runs on the large stack that the driver gives it, so that deeply nested
   input reaches the nesting limit before the end of the stack.  Built twice:
   with the default keywords, and with VOX_FUZZ_EXTRACT_ALL, where every
   string is extracted (-a).  */
#include "catalog/po-charset.h"
#include "extractor/x-perl.h"
#include "extractor/xv-arglist.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "support/error.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

jmp_buf scanner_exit;
bool scanner_running = false;

struct scan_job
{
  extractor ex;
  FILE *fp;
};

void
run_scanner (void *arg)
{
  scan_job *job = static_cast<scan_job *> (arg);
  /* Kept in a static, so that it is not lost to the jump.  */
  static msgdomain_list *mdlp;
  mdlp = msgdomain_list_alloc (true);
  if (setjmp (scanner_exit) == 0)
    {
      scanner_running = true;
      job->ex.func (job->fp, "fuzz.pl", "fuzz.pl", job->ex.flag_table, mdlp);
      scanner_running = false;
    }
  else
    {
      error_with_progname = true;
      while (arglist_nesting_depth () > 0)
        arglist_nesting_leave ();
    }
  /* The fatal diagnostics come before a message is filed, so the catalog
     is whole also after a jump.  */
  fuzz_free_catalog (mdlp);
}

} // namespace

/* Replaces the C library's exit for the whole program: inside the
   scanner it goes back to the target; elsewhere it is the real exit.  */
extern "C" void
exit (int status) noexcept
{
  if (scanner_running)
    {
      scanner_running = false;
      longjmp (scanner_exit, 1);
    }
  using exit_function = void (*) (int);
  static exit_function real_exit = (exit_function) dlsym (RTLD_NEXT, "exit");
  if (real_exit == nullptr)
    _Exit (status);
  real_exit (status);
  _Exit (status);
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static bool initialised = false;
  if (!initialised)
    {
      init_flag_table_perl ();
#ifdef VOX_FUZZ_EXTRACT_ALL
      x_perl_extract_all ();
#endif
      initialised = true;
    }
  if (size == 0)
    return 0;
  extractor ex = language_to_extractor ("perl");
  fuzz_select_parsers (ex);
  if (data[0] & 1)
    fuzz_set_source_encoding (po_charset_utf8, (iconv_t) -1, true);
  else
    fuzz_set_source_encoding (po_charset_canonicalize ("ISO-8859-1"), fuzz_latin1_to_utf8 (),
                              true);

  FILE *fp = fmemopen (const_cast<uint8_t *> (data + 1), size - 1, "r");
  if (fp == nullptr)
    return 0;
  scan_job job = { ex, fp };
  xvoxlate_run_on_large_stack (run_scanner, &job);
  fclose (fp);
  return 0;
}
