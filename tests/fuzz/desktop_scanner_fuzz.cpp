/* libFuzzer target for the desktop entry scanner: any bytes without a NUL
   and in valid UTF-8 (the two inputs that end the run by design, with a
   fatal diagnostic) must give messages or warnings, never a crash, a hang
   or an out-of-bounds access.  The first byte chooses whether -k adds a
   key of its own to the standard ones.  */
#include "extractor/x-desktop.h"
#include "extractor/xvoxlate.h"
#include "support/unistr.h"
#include "tests/fuzz/fuzz-scanner.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool
acceptable (const uint8_t *s, size_t n)
{
  if (memchr (s, '\0', n) != nullptr)
    return false;
  while (n > 0)
    {
      ucs4_t uc;
      int len = *s < 0x80 ? 1 : u8_mbtoucr (&uc, s, n);
      if (len < 0)
        return false;
      s += len;
      n -= len;
    }
  return true;
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  if (size < 2 || !acceptable (data + 1, size - 1))
    return 0;
  static bool key_added = false;
  if ((data[0] & 1) && !key_added)
    {
      x_desktop_keyword ("X-Fuzz");
      key_added = true;
    }
  fuzz_scan (extract_desktop, data + 1, size - 1, "fuzz.desktop", nullptr);
  return 0;
}
