/* A small program whose messages are translated at run time through the
   suite's message-catalog runtime: the end-to-end example.  */
#include "intl/libvoxintl.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#define _(msgid) voxlate (msgid)

int
main (int argc, char **argv)
{
  setlocale (LC_ALL, "");
  /* The catalogs live in LOCALEDIR, or where HELLO_LOCALEDIR says.  */
  const char *dir = getenv ("HELLO_LOCALEDIR");
  voxintl::bindtextdomain ("hello", dir ? dir : "locale");
  voxintl::textdomain ("hello");

  printf ("%s\n", _("Hello, world!"));
  int count = argc > 1 ? atoi (argv[1]) : 3;
  for (int n : { 1, 2, 5, count })
    {
      printf (nvoxlate ("There is %d apple.", "There are %d apples.", n), n);
      putchar ('\n');
    }
  return 0;
}
