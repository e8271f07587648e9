/* voxdecompile.net: prints a .NET resource as a PO catalog on standard
   output, for voxdecompile.  With the arguments BASE_DIRECTORY RESOURCE
   CULTURE it loads the satellite assembly
   BASE_DIRECTORY/CULTURE/RESOURCE.resources.dll written by voxcompile
   --csharp and reads its VoxlateResourceSet class (loading the assembly
   runs its code); with the single argument FILE it reads the .resources
   file FILE ("-": standard input), whose resources must all be strings.  Exit status 0: printed; 1: failure.  */
using System;
using System.Collections;
using System.IO;
using System.Reflection;
using System.Text;
using BRENX.Voxlate;

internal static class DumpResource {

  /* The class name voxcompile gives the resource RESOURCE: itself when it
     is a plain identifier, else escaped character by character.  */
  private static string ConstructClassName (string resource) {
    bool plain = resource.Length > 0;
    for (int i = 0; i < resource.Length; i++) {
      char c = resource[i];
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'
            || (i > 0 && c >= '0' && c <= '9')))
        plain = false;
    }
    if (plain)
      return resource;
    StringBuilder b = new StringBuilder ("__UESCAPED__");
    for (int i = 0; i < resource.Length; i++) {
      int uc = char.ConvertToUtf32 (resource, i);
      if (uc >= 0x10000)
        i++;
      if ((uc >= 'A' && uc <= 'Z') || (uc >= 'a' && uc <= 'z') || (uc >= '0' && uc <= '9'))
        b.Append ((char) uc);
      else if (uc >= 0x10000)
        b.Append ("_U").Append (uc.ToString ("x8"));
      else
        b.Append ("_u").Append (uc.ToString ("x4"));
    }
    return b.ToString ();
  }

  private static void DumpAssembly (string baseDirectory, string resource, string culture) {
    string path = Path.Combine (Path.Combine (baseDirectory, culture), resource + ".resources.dll");
    if (!File.Exists (path))
      throw new Exception (path + ": no such file");
    Assembly assembly;
    try {
      assembly = Assembly.LoadFrom (path);
    } catch (BadImageFormatException) {
      throw new Exception (path + ": not a .NET assembly");
    }
    string className = ConstructClassName (resource) + "_" + culture.Replace ('-', '_');
    Type type = assembly.GetType (className, true);
    VoxlateResourceSet set = Activator.CreateInstance (type) as VoxlateResourceSet;
    if (set == null)
      throw new Exception (className + " is not a VoxlateResourceSet");
    Hashtable table = new Hashtable ();
    foreach (object key in set.Keys)
      table[key] = set.LookupValue ((string) key);
    IDictionary plurals = null;
    MethodInfo pluralTable = type.GetMethod ("GetMsgidPluralTable", BindingFlags.Public | BindingFlags.Static);
    if (pluralTable != null)
      plurals = pluralTable.Invoke (null, null) as IDictionary;
    Write (table, plurals);
  }

  /* The file is read by ResourcesFile, which refuses values other than
     strings without deserializing them (that could run code of the
     file's choosing).  */
  private static void DumpResourcesFile (string fileName) {
    MemoryStream data = new MemoryStream ();
    using (Stream input = fileName == "-" ? Console.OpenStandardInput () : File.OpenRead (fileName))
      input.CopyTo (data);
    data.Position = 0;
    Write (ResourcesFile.ReadStrings (data), null);
  }

  private static void Write (Hashtable table, IDictionary plurals) {
    TextWriter output = PoOutput.OpenStandardOutput ();
    new PoOutput (output).WriteAll (table, plurals);
    output.Flush ();
  }

  public static int Main (string[] args) {
    try {
      if (args.Length == 3)
        DumpAssembly (args[0], args[1], args[2]);
      else if (args.Length == 1)
        DumpResourcesFile (args[0]);
      else {
        Console.Error.WriteLine ("voxdecompile.net: usage: voxdecompile.net FILE | BASEDIR RESOURCE CULTURE");
        return 1;
      }
    } catch (Exception e) {
      Exception cause = e is TargetInvocationException && e.InnerException != null ? e.InnerException : e;
      Console.Error.WriteLine ("voxdecompile.net: " + cause.Message);
      return 1;
    }
    return 0;
  }
}
