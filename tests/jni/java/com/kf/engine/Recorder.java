package com.kf.engine;

import java.util.StringJoiner;

/** Notes the calls that the shell classes get, as "jni.toPay(101, 2)" with texts in quotes. */
public final class Recorder {
    private static StringJoiner calls = new StringJoiner("\n");

    public static void note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String shell = caller.getClassName().split("\\.")[2];
        StringJoiner call = new StringJoiner(", ", shell + "." + caller.getMethodName() + "(", ")");
        for (Object argument : arguments) {
            call.add(argument instanceof String ? "'" + argument + "'" : String.valueOf(argument));
        }
        calls.add(call.toString());
    }

    public static String take() {
        String noted = calls.toString();
        calls = new StringJoiner("\n");
        return noted;
    }

    /** The object's class and text; for a map, those of its values in the order of their keys. */
    public static String describe(Object object) {
        if (!(object instanceof java.util.HashMap)) return object.getClass().getSimpleName() + " " + object;
        StringJoiner entries = new StringJoiner(", ", "HashMap {", "}");
        new java.util.TreeMap<Object, Object>((java.util.Map<?, ?>) object)
                .forEach((key, value) -> entries.add(key + "=" + describe(value)));
        return entries.toString();
    }
}
