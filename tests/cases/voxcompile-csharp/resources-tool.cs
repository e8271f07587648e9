/* The platform's view of a .resources file, for the cases.
     resources-tool read FILE       every name and value, read by
                                    System.Resources.ResourceReader, one
                                    "name=value" line each (\n, \t and \\
                                    escaped) in ordinal order; each name is
                                    also looked up and must give its value
     resources-tool rewrite IN OUT  the resources of IN written again by
                                    System.Resources.ResourceWriter
     resources-tool write OUT NAME:KIND[:VALUE]...
                                    a file written by ResourceWriter: KIND
                                    string (VALUE), int (VALUE), null, or
                                    list (a serialized ArrayList of VALUE)  */
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Resources;
using System.Text;

internal static class ResourcesTool {

  private static string Escape (string s) {
    return s.Replace ("\\", "\\\\").Replace ("\n", "\\n").Replace ("\t", "\\t");
  }

  private static SortedDictionary<string, string> Read (string file) {
    SortedDictionary<string, string> all = new SortedDictionary<string, string> (StringComparer.Ordinal);
    using (ResourceReader reader = new ResourceReader (new MemoryStream (File.ReadAllBytes (file)))) {
      IDictionaryEnumerator e = reader.GetEnumerator ();
      while (e.MoveNext ())
        all.Add ((string) e.Key, (string) e.Value);
      foreach (KeyValuePair<string, string> p in all) {
        string type;
        byte[] data;
        reader.GetResourceData (p.Key, out type, out data);
        /* A string's data: its length in bytes (7 bits a byte), then UTF-8.  */
        int length = 0, shift = 0, i = 0;
        for (; (data[i] & 0x80) != 0; i++, shift += 7)
          length |= (data[i] & 0x7f) << shift;
        length |= data[i++] << shift;
        string value = Encoding.UTF8.GetString (data, i, length);
        if (type != "ResourceTypeCode.String" || value != p.Value)
          throw new Exception ("looking up \"" + p.Key + "\" gives " + type + " \"" + value + "\"");
      }
    }
    return all;
  }

  public static int Main (string[] args) {
    if (args.Length == 2 && args[0] == "read") {
      using (StreamWriter output = new StreamWriter (Console.OpenStandardOutput (), new UTF8Encoding (false)))
        foreach (KeyValuePair<string, string> p in Read (args[1]))
          output.Write (Escape (p.Key) + "=" + Escape (p.Value) + "\n");
    } else if (args.Length == 3 && args[0] == "rewrite") {
      using (ResourceWriter writer = new ResourceWriter (args[2]))
        foreach (KeyValuePair<string, string> p in Read (args[1]))
          writer.AddResource (p.Key, p.Value);
    } else if (args.Length >= 2 && args[0] == "write") {
      using (ResourceWriter writer = new ResourceWriter (args[1]))
        for (int i = 2; i < args.Length; i++) {
          string[] parts = args[i].Split (new char[] { ':' }, 3);
          string value = parts.Length > 2 ? parts[2] : "";
          if (parts[1] == "string")
            writer.AddResource (parts[0], value);
          else if (parts[1] == "int")
            writer.AddResource (parts[0], int.Parse (value));
          else if (parts[1] == "null")
            writer.AddResource (parts[0], (object) null);
          else
            writer.AddResource (parts[0], new ArrayList { value });
        }
    } else {
      Console.Error.WriteLine ("usage: resources-tool read FILE | rewrite IN OUT | write OUT NAME:KIND[:VALUE]...");
      return 2;
    }
    return 0;
  }
}
