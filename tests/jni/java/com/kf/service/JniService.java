package com.kf.service;

import com.kf.engine.Messages;
import com.kf.engine.Recorder;

/** The project's shell class, recording. */
public class JniService {
    public JniService() { Recorder.note(); }

    public static void initSdk(int type) { Recorder.note(type); }
    public static void hideLogo() { Recorder.note(); }
    public static void vibrate(int time) { Recorder.note(time); }
    public static void onLogin(int type) { Recorder.note(type); }
    public static boolean isVisitor() { Recorder.note(); return true; }
    public static void toShare(String title, String content, String url) { Recorder.note(title, content, url); }
    public static void rate(int stars) { Recorder.note(stars); }
    public static void downloadApp(String url) { Recorder.note(url); }
    public static void OnCheckHotfix() { Recorder.note(); }
    private static int versionCode = 57;
    public static void setVersionCode(int code) { versionCode = code; }
    public static int getVersionCode() { Recorder.note(); return versionCode; }
    public static void OnLoginOut() { Recorder.note(); }
    public static String getAlbumPath() { Recorder.note(); return null; }
    public static void subscribeState(String product) { Recorder.note(product); }
    public static void buylyCatchException(String content) { Recorder.note(content); }
    public static void ChangeOrientation(int orientation) { Recorder.note(orientation); }
    public static void StatOpenAppTime(String key, String network) { Recorder.note(key, network); }
    public static void tell(String text) { Recorder.note(text); }
    public static String ask(String text) { Recorder.note(text); return "yes"; }

    public static void fail(String reason) { throw new IllegalStateException(reason); }

    /** Answers from a thread of its own, as a shell does. */
    public static void logIn(String account) throws InterruptedException {
        Thread thread = new Thread(() -> Messages.send("Builtin/Platform", "LoginData", account));
        thread.start();
        thread.join();
    }
}
