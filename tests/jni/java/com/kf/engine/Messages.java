package com.kf.engine;

/** The way back to the game. */
public final class Messages {
    public static native void send(String node, String method, String text);
}
