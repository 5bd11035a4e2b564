package org.spindrift.host;

// Stand-in for the phone's host activity in the JNI host tests: it counts and records what
// the game calls, and sends messages back through the native method the host registers.
public class HostActivity {
  public static HostActivity hostActivity;

  public static int chapingCalls;
  public static String received = "";

  public static void reset() {
    hostActivity = new HostActivity();
    chapingCalls = 0;
    received = "";
  }

  public static void useDerived() {
    hostActivity = new Derived();
  }

  public void chaping() {
    chapingCalls++;
  }

  public void showText(String text, int count) {
    received = text + "|" + count;
  }

  public void allKinds(boolean z, int i, long j, float f, double d, String s) {
    received = z + "|" + i + "|" + j + "|" + f + "|" + d + "|" + s + "|"
        + s.codePointCount(0, s.length());
  }

  public void refuse() {
    throw new IllegalStateException("no advert loaded");
  }

  public void refuseBadly() {
    throw new Unprintable();
  }

  // An exception that cannot even describe itself.
  public static class Unprintable extends RuntimeException {
    @Override
    public String toString() {
      throw new IllegalArgumentException("cannot describe");
    }
  }

  // The real activity is a subclass with methods of its own.
  public static class Derived extends HostActivity {
    public void onlyDerived() {
      received = "derived";
    }
  }

  public static native void nativeSendMessage(String object, String step, String text);

  public void rewardNow(String text) {
    nativeSendMessage("Garage", "OnWatchVideo", text);
  }

  // As an advert network's callback would: from a thread of its own.
  public void rewardFromThread(String text) throws InterruptedException {
    Thread thread = new Thread(() -> nativeSendMessage("Garage", "OnWatchVideo", text));
    thread.start();
    thread.join();
  }
}
