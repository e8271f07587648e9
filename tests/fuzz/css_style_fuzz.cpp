/* libFuzzer target for the style-sheet reader: any bytes must give a
   sheet or a syntax error with its place, never a crash or a hang; a
   sheet that was read styles nested spans on a terminal stream.  */
#include "catalog/catalog-style.h"
#include "support/css-style.h"
#include "support/styled-ostream.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  std::string_view text (reinterpret_cast<const char *> (data), size);
  css_style_sheet sheet;
  css_syntax_error error;
  if (!css_parse (text, catalog_class_names, catalog_class_count, sheet, error))
    {
      if (error.reason == nullptr || error.line == 0 || error.column == 0)
        abort ();
      return 0;
    }
  ostream *mem = memory_ostream_create ();
  ostream *term = term_styled_ostream_create (mem, &sheet, term_colors_256);
  /* Spans nested as the writers nest them, with the first input bytes
     choosing the classes.  */
  for (size_t i = 0; i + 1 < size && i < 64; i += 2)
    {
      styled_ostream_begin_span (term, uint64_t (1) << (data[i] % catalog_class_count));
      ostream_write_mem (term, data + i, 2);
      if (data[i + 1] & 1)
        styled_ostream_end_span (term);
    }
  ostream_free (term);
  ostream_free (mem);
  return 0;
}
