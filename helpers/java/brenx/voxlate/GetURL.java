/* Fetches the contents of a URL for voxfetch and writes them to standard
   output.  Exit status 0: fetched; 2: timed out; 1: any other failure.
   The contents are collected in full before anything is written, so a
   fetch that fails halfway writes nothing at all.  The time limit, 30
   seconds for the whole fetch, can be changed with the system property
   brenx.voxlate.GetURL.timeout (in seconds).  */
package brenx.voxlate;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.SocketTimeoutException;
import java.net.URL;
import java.net.URLConnection;

public final class GetURL {
  private static final int EXIT_FETCHED = 0;
  private static final int EXIT_FAILED = 1;
  private static final int EXIT_TIMED_OUT = 2;

  /* The outcome of the fetching thread.  */
  private static volatile byte[] contents;
  private static volatile int failure = -1;

  private GetURL() {
  }

  private static long timeoutMillis() {
    String value = System.getProperty("brenx.voxlate.GetURL.timeout");
    if (value != null) {
      try {
        long seconds = Long.parseLong(value.trim());
        if (seconds > 0 && seconds < Long.MAX_VALUE / 1000) {
          return seconds * 1000;
        }
      } catch (NumberFormatException e) {
        /* Fall back to the default.  */
      }
    }
    return 30000;
  }

  private static void fetch(String location, int timeout) {
    try {
      URLConnection connection = new URL(location).openConnection();
      connection.setConnectTimeout(timeout);
      connection.setReadTimeout(timeout);
      ByteArrayOutputStream buffer = new ByteArrayOutputStream();
      try (InputStream in = connection.getInputStream()) {
        byte[] block = new byte[4096];
        for (int n; (n = in.read(block)) >= 0; ) {
          buffer.write(block, 0, n);
        }
      }
      contents = buffer.toByteArray();
    } catch (SocketTimeoutException e) {
      failure = EXIT_TIMED_OUT;
    } catch (IOException | RuntimeException e) {
      failure = EXIT_FAILED;
    }
  }

  public static void main(String[] args) {
    if (args.length != 1) {
      System.err.println("Usage: java brenx.voxlate.GetURL URL");
      System.exit(EXIT_FAILED);
    }
    final String location = args[0];
    long limit = timeoutMillis();
    final int timeout = (int) Math.min(limit, Integer.MAX_VALUE);
    Thread worker = new Thread(() -> fetch(location, timeout));
    /* A fetch stuck past the limit must not keep the program alive.  */
    worker.setDaemon(true);
    worker.start();
    try {
      worker.join(limit);
    } catch (InterruptedException e) {
      System.exit(EXIT_FAILED);
    }
    if (worker.isAlive()) {
      System.exit(EXIT_TIMED_OUT);
    }
    if (contents == null) {
      System.exit(failure >= 0 ? failure : EXIT_FAILED);
    }
    System.out.write(contents, 0, contents.length);
    System.out.flush();
    System.exit(System.out.checkError() ? EXIT_FAILED : EXIT_FETCHED);
  }
}
