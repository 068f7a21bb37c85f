// The attention window's size: its client width grows with its widest line, the button spans it.
#pragma once

namespace corvane::windows {

constexpr int AttentionClientWidth(int widestText)
{
    const int w = 59 + widestText;
    return w >= 350 ? w + 50 : 400;
}

constexpr int AttentionButtonWidth(int clientWidth)
{
    return clientWidth - 10;
}

} // namespace corvane::windows
