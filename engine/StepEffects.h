// Short forms for the effects that the rules steps emit.
#pragma once

#include "Effects.h"

namespace corvane::fx {

// Sets only the kind and the byte argument a, leaving every other field at the default of Effect;
// a is converted to a Byte, so only values that fit a byte come through unchanged.
inline void Simple(Effects& out, EffectKind kind, int a = 0)
{
    Effect e;
    e.kind = kind;
    e.a = static_cast<Byte>(a);
    out.Emit(e);
}

inline void Sound(Effects& out, const char* name)
{
    Effect e;
    e.kind = EffectKind::Sound;
    e.sound = name;
    out.Emit(e);
}

inline void MainButton(Effects& out, Caption caption, bool enabled)
{
    Effect e;
    e.kind = EffectKind::MainButton;
    e.caption = caption;
    e.enabled = enabled;
    out.Emit(e);
}

inline void SecondButton(Effects& out, Caption caption, bool enabled)
{
    Effect e;
    e.kind = EffectKind::SecondButton;
    e.caption = caption;
    e.enabled = enabled;
    out.Emit(e);
}

// The position travels in the same general byte a that Simple uses.
inline void BidBar(Effects& out, int position, BarText text, BarColour colour)
{
    Effect e;
    e.kind = EffectKind::BidBar;
    e.a = static_cast<Byte>(position);
    e.bar = text;
    e.colour = colour;
    out.Emit(e);
}

inline void Announce(Effects& out, Message m, int param = 0)
{
    Effect e;
    e.kind = EffectKind::Announce;
    e.message = m;
    e.a = static_cast<Byte>(param);
    out.Emit(e);
}

// The pause is given in milliseconds, and onlyAnimated is false unless a caller sets it.
inline void Pause(Effects& out, int ms, bool onlyAnimated = false)
{
    Effect e;
    e.kind = EffectKind::Pause;
    e.ms = ms;
    e.onlyAnimated = onlyAnimated;
    out.Emit(e);
}

// The arguments come in the order source spot, its number a, slot index, target spot, its number
// b. The index is stored after b, so calls must follow the parameter order and not the field
// order.
inline void Fly(Effects& out, Card card, Spot from, int a, int index, Spot to, int b, bool faceDown = false)
{
    Effect e;
    e.kind = EffectKind::FlyCard;
    e.card = card;
    e.from = from;
    e.a = static_cast<Byte>(a);
    e.to = to;
    e.b = static_cast<Byte>(b);
    e.index = static_cast<Byte>(index);
    e.faceDown = faceDown;
    out.Emit(e);
}

} // namespace corvane::fx
