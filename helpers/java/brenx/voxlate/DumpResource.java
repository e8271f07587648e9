/* Prints a resource bundle class written by voxcompile --java or --java2
   as a PO catalog on standard output, for voxdecompile.  Arguments: the
   resource name, then optionally the locale name; the class is
   RESOURCE_LOCALE (or RESOURCE), found along the class path.  Loading the
   class runs its static initialiser.  Exit status 0: printed; 1: the class
   cannot be loaded or is not a resource bundle.

   Plural messages are those whose value is a string array; their plural
   msgid comes from the class's get_msgid_plural_table, a Hashtable from
   key to plural msgid (--java) or an array of plural msgids in the order
   of getKeys (--java2).  A key holding U+0004 is a context, U+0004 and a
   msgid.  The entries are printed sorted by key, so the header (the empty
   key) comes first.  */
package brenx.voxlate;

import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Hashtable;
import java.util.List;
import java.util.Map;
import java.util.ResourceBundle;

public final class DumpResource {
  private final PrintWriter out;

  private DumpResource(PrintWriter out) {
    this.out = out;
  }

  /* A PO string literal of S on one line.  */
  private void dumpString(String s) {
    StringBuilder b = new StringBuilder("\"");
    for (int i = 0; i < s.length(); i++) {
      char c = s.charAt(i);
      switch (c) {
        case '\\': b.append("\\\\"); break;
        case '"': b.append("\\\""); break;
        case '\n': b.append("\\n"); break;
        case '\t': b.append("\\t"); break;
        case '\r': b.append("\\r"); break;
        case '\b': b.append("\\b"); break;
        case '\f': b.append("\\f"); break;
        case 0x07: b.append("\\a"); break;
        case 0x0b: b.append("\\v"); break;
        default:
          if (c < 0x20 || c == 0x7f) {
            b.append('\\').append((char) ('0' + ((c >> 6) & 7)))
                .append((char) ('0' + ((c >> 3) & 7))).append((char) ('0' + (c & 7)));
          } else {
            b.append(c);
          }
      }
    }
    b.append('"');
    out.print(b);
  }

  private void dumpMessage(String key, String plural, Object value) {
    int ctx = key.indexOf('\u0004');
    if (ctx >= 0) {
      out.print("msgctxt ");
      dumpString(key.substring(0, ctx));
      out.println();
      key = key.substring(ctx + 1);
    }
    out.print("msgid ");
    dumpString(key);
    out.println();
    if (value instanceof String[]) {
      String[] forms = (String[]) value;
      out.print("msgid_plural ");
      dumpString(plural != null ? plural : key);
      out.println();
      for (int i = 0; i < forms.length; i++) {
        out.print("msgstr[" + i + "] ");
        dumpString(forms[i] != null ? forms[i] : "");
        out.println();
      }
    } else {
      out.print("msgstr ");
      dumpString(value != null ? value.toString() : "");
      out.println();
    }
    out.println();
  }

  private static Method findMethod(Class<?> c, String name, Class<?>... types) {
    try {
      Method m = c.getMethod(name, types);
      m.setAccessible(true);
      return m;
    } catch (NoSuchMethodException e) {
      return null;
    }
  }

  private void dump(ResourceBundle bundle) throws Exception {
    Class<?> c = bundle.getClass();
    Method lookup = findMethod(c, "lookup", String.class);
    Method pluralTable = findMethod(c, "get_msgid_plural_table");
    Object plurals = pluralTable != null ? pluralTable.invoke(null) : null;

    List<String> keys = new ArrayList<String>();
    Map<String, String> pluralOf = new HashMap<String, String>();
    int pluralIndex = 0;
    for (Enumeration<String> e = bundle.getKeys(); e.hasMoreElements();) {
      String key = e.nextElement();
      keys.add(key);
      Object value = lookup != null ? lookup.invoke(bundle, key) : bundle.getObject(key);
      if (value instanceof String[]) {
        if (plurals instanceof Hashtable) {
          Object p = ((Hashtable<?, ?>) plurals).get(key);
          if (p instanceof String) {
            pluralOf.put(key, (String) p);
          }
        } else if (plurals instanceof String[]) {
          String[] array = (String[]) plurals;
          if (pluralIndex < array.length) {
            pluralOf.put(key, array[pluralIndex]);
          }
          pluralIndex++;
        }
      }
    }
    Collections.sort(keys);
    for (String key : keys) {
      Object value = lookup != null ? lookup.invoke(bundle, key) : bundle.getObject(key);
      dumpMessage(key, pluralOf.get(key), value);
    }
  }

  public static void main(String[] args) {
    if (args.length < 1 || args.length > 2) {
      System.err.println("DumpResource: usage: DumpResource RESOURCE [LOCALE]");
      System.exit(1);
    }
    String className = args.length == 2 ? args[0] + "_" + args[1] : args[0];
    PrintWriter out = new PrintWriter(new OutputStreamWriter(System.out, StandardCharsets.UTF_8));
    try {
      Object instance = Class.forName(className).getDeclaredConstructor().newInstance();
      if (!(instance instanceof ResourceBundle)) {
        System.err.println("DumpResource: " + className + " is not a resource bundle");
        System.exit(1);
      }
      new DumpResource(out).dump((ResourceBundle) instance);
    } catch (Throwable e) {
      out.flush();
      System.err.println("DumpResource: cannot load " + className + ": " + e);
      System.exit(1);
    }
    out.flush();
    if (out.checkError()) {
      System.exit(1);
    }
  }
}
