/* PO text output of the .NET helper programs: entries in key order, the
   header (the empty key) first, UTF-8 on standard output.  */
using System;
using System.Collections;
using System.IO;
using System.Text;

namespace BRENX.Voxlate {

  internal sealed class PoOutput {
    private readonly TextWriter writer;

    public PoOutput (TextWriter writer) {
      this.writer = writer;
    }

    private void WriteString (string s) {
      StringBuilder b = new StringBuilder ("\"");
      foreach (char c in s) {
        switch (c) {
          case '\\': b.Append ("\\\\"); break;
          case '"': b.Append ("\\\""); break;
          case '\n': b.Append ("\\n"); break;
          case '\t': b.Append ("\\t"); break;
          case '\r': b.Append ("\\r"); break;
          case '\b': b.Append ("\\b"); break;
          case '\f': b.Append ("\\f"); break;
          case '\a': b.Append ("\\a"); break;
          case '\v': b.Append ("\\v"); break;
          default:
            if (c < 0x20 || c == 0x7f)
              b.Append ('\\').Append (Convert.ToString ((int) c, 8).PadLeft (3, '0'));
            else
              b.Append (c);
            break;
        }
      }
      b.Append ('"');
      writer.Write (b.ToString ());
    }

    /* One entry: KEY is the msgid, or the context, U+0004 and the msgid;
       VALUE a string, or the plural forms with PLURAL the plural msgid.  */
    public void WriteMessage (string key, string plural, object value) {
      int ctx = key.IndexOf ('\u0004');
      if (ctx >= 0) {
        writer.Write ("msgctxt ");
        WriteString (key.Substring (0, ctx));
        writer.Write ("\n");
        key = key.Substring (ctx + 1);
      }
      writer.Write ("msgid ");
      WriteString (key);
      writer.Write ("\n");
      string[] forms = value as string[];
      if (forms != null) {
        writer.Write ("msgid_plural ");
        WriteString (plural != null ? plural : key);
        writer.Write ("\n");
        for (int i = 0; i < forms.Length; i++) {
          writer.Write ("msgstr[" + i + "] ");
          WriteString (forms[i] != null ? forms[i] : "");
          writer.Write ("\n");
        }
      } else {
        writer.Write ("msgstr ");
        WriteString (value != null ? value.ToString () : "");
        writer.Write ("\n");
      }
      writer.Write ("\n");
    }

    /* All entries of TABLE (key to value), with the plural msgids of
       PLURALS (key to plural msgid, or null).  */
    public void WriteAll (IDictionary table, IDictionary plurals) {
      ArrayList keys = new ArrayList ();
      foreach (object key in table.Keys)
        keys.Add ((string) key);
      keys.Sort (StringComparer.Ordinal);
      foreach (string key in keys)
        WriteMessage (key, plurals != null ? plurals[key] as string : null, table[key]);
    }

    public static TextWriter OpenStandardOutput () {
      StreamWriter w = new StreamWriter (Console.OpenStandardOutput (), new UTF8Encoding (false));
      w.NewLine = "\n";
      return w;
    }
  }
}
