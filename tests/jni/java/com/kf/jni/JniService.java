package com.kf.jni;

import com.kf.engine.Recorder;

/** The framework's shell class, recording. */
public class JniService {
    public JniService() { Recorder.note(); }

    public static boolean isIphoneX() { Recorder.note(); return true; }
    public static String getChannel() { Recorder.note(); return "store"; }
    public static boolean checkAd(int type, String place) { Recorder.note(type, place); return true; }
    public static void showAd(int type, String place, int x, int y) { Recorder.note(type, place, x, y); }
    public static void closeAd(int type) { Recorder.note(type); }
    public static boolean CheckConfigAd(String json) { Recorder.note(json); return false; }
    public static void ShowConfigAd(String json) { Recorder.note(json); }
    public static void CloseConfigAd(String json) { Recorder.note(json); }
    public static void toPay(int id, int type) { Recorder.note(id, type); }
    public static void onEventCount(String name, String json) { Recorder.note(name, json); }
    public static void onEventUserProperty(String name, String value) { Recorder.note(name, value); }
    public static void onUserProperty(String name, String value) { Recorder.note(name, value); }
    public static void customMethod(String name, String text) { Recorder.note(name, text); }
    public static String customMethodByString(String name, String text) { Recorder.note(name, text); return text; }

    public static void logException(Throwable error) {
        Recorder.note(error, java.util.Arrays.toString(error.getStackTrace()));
    }
}
