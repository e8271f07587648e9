/* Translation of the suite's own messages through the message-catalog
   runtime.  */
#ifndef VOX_SUPPORT_NLS_H
#define VOX_SUPPORT_NLS_H

#include "intl/libvoxintl.h"

#define _(msgid) voxlate (msgid)
#define N_(msgid) msgid

#endif
