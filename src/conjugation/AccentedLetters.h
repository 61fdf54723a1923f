#pragma once
// The Windows-1252 bytes of the Spanish letters beyond ASCII, for the
// engine's own sources.
//
// The string pieces are meant to be joined with ordinary literals by the
// compiler: "env" I_ACUTE "o" is "envío". Keeping each byte in a literal of
// its own means the next letter can never be read as part of a hex escape.

#define A_ACUTE "\xE1"
#define E_ACUTE "\xE9"
#define I_ACUTE "\xED"
#define O_ACUTE "\xF3"
#define U_ACUTE "\xFA"
#define U_DIAERESIS "\xFC"
#define N_TILDE "\xF1"
#define CAPITAL_I_ACUTE "\xCD"
#define CAPITAL_U_ACUTE "\xDA"

namespace letter {
constexpr char aAcute = '\xE1';
constexpr char eAcute = '\xE9';
constexpr char iAcute = '\xED';
constexpr char oAcute = '\xF3';
constexpr char uAcute = '\xFA';
constexpr char uDiaeresis = '\xFC';
} // namespace letter
