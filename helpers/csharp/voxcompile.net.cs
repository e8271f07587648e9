/* voxcompile.net: writes a .NET .resources file for voxcompile
   --csharp-resources.  The one argument is the output file ("-": standard
   output); standard input holds msgid and translation pairs, each string
   in UTF-8 followed by a NUL byte.  The file is laid out in memory and
   written only once all input was read.  Exit status 0: written; 1:
   failure (nothing written).  */
using System;
using System.Collections.Generic;
using System.IO;
using System.Resources;
using System.Text;

internal static class WriteResource {

  private static List<string> ReadStrings (Stream input) {
    MemoryStream data = new MemoryStream ();
    input.CopyTo (data);
    byte[] bytes = data.ToArray ();
    UTF8Encoding utf8 = new UTF8Encoding (false, true);
    List<string> strings = new List<string> ();
    int start = 0;
    for (int i = 0; i < bytes.Length; i++)
      if (bytes[i] == 0) {
        strings.Add (utf8.GetString (bytes, start, i - start));
        start = i + 1;
      }
    if (start != bytes.Length || strings.Count % 2 != 0)
      throw new Exception ("the input does not end with a complete pair of strings");
    return strings;
  }

  public static int Main (string[] args) {
    if (args.Length != 1) {
      Console.Error.WriteLine ("voxcompile.net: usage: voxcompile.net FILE");
      return 1;
    }
    try {
      List<string> strings = ReadStrings (Console.OpenStandardInput ());
      MemoryStream output = new MemoryStream ();
      ResourceWriter writer = new ResourceWriter (output);
      for (int i = 0; i < strings.Count; i += 2)
        writer.AddResource (strings[i], strings[i + 1]);
      writer.Generate ();
      byte[] bytes = output.ToArray ();
      if (args[0] == "-") {
        using (Stream stdout = Console.OpenStandardOutput ())
          stdout.Write (bytes, 0, bytes.Length);
      } else
        File.WriteAllBytes (args[0], bytes);
    } catch (Exception e) {
      Console.Error.WriteLine ("voxcompile.net: " + e.Message);
      return 1;
    }
    return 0;
  }
}
