/*
 * Gives each key and button the number of its picture in a glyph clip. The values are plain static
 * variables, so an assignment holds for the whole program, but a number copied out earlier keeps
 * its old value.
 */
#pragma once

namespace qel {

/// The frames of the glyph clips, which show a key or button. A game whose clips differ may assign others.
struct ControlConstants {
    // By default a letter's frame is its place in the alphabet, counted from 1: K is 11 and Z is
    // 26.
    static inline int KEY_A = 1;
    static inline int KEY_B = 2;
    static inline int KEY_C = 3;
    static inline int KEY_D = 4;
    static inline int KEY_E = 5;
    static inline int KEY_F = 6;
    static inline int KEY_G = 7;
    static inline int KEY_H = 8;
    static inline int KEY_I = 9;
    static inline int KEY_J = 10;
    static inline int KEY_K = 11;
    static inline int KEY_L = 12;
    static inline int KEY_M = 13;
    static inline int KEY_N = 14;
    static inline int KEY_O = 15;
    static inline int KEY_P = 16;
    static inline int KEY_Q = 17;
    static inline int KEY_R = 18;
    static inline int KEY_S = 19;
    static inline int KEY_T = 20;
    static inline int KEY_U = 21;
    static inline int KEY_V = 22;
    static inline int KEY_W = 23;
    static inline int KEY_X = 24;
    static inline int KEY_Y = 25;
    static inline int KEY_Z = 26;
    // The arrows follow the letters directly. Frame 0 belongs to no key, as glyphFrame uses it for
    // an unknown control type.
    static inline int KEY_UP = 27;
    static inline int KEY_DOWN = 28;
    static inline int KEY_LEFT = 29;
    static inline int KEY_RIGHT = 30;
    // The same four buttons come twice, in the same order and four frames apart: A is 31 on a
    // plain pad and 35 on an Xbox pad.
    static inline int BUTTON_PLAIN_A = 31;
    static inline int BUTTON_PLAIN_B = 32;
    static inline int BUTTON_PLAIN_X = 33;
    static inline int BUTTON_PLAIN_Y = 34;
    static inline int BUTTON_XBOX_A = 35;
    static inline int BUTTON_XBOX_B = 36;
    static inline int BUTTON_XBOX_X = 37;
    static inline int BUTTON_XBOX_Y = 38;
};

} // namespace qel
