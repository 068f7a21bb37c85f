#include "ResumeLog.h"

#include "OnlineFrames.h"

namespace corvane::lan {

ResumeLog::ResumeLog(int seat)
    : seat_(seat)
{
}

bool ResumeLog::Own(std::string_view frame) const
{
    return frame.size() == kOnlineFrameLength && frame.back() == static_cast<char>('0' + seat_);
}

void ResumeLog::Record(std::string_view frame)
{
    if (frame.starts_with('b')) dealAsked_.clear();
    frames_.emplace_back(frame);
}

void ResumeLog::AskedForDeal(std::string_view frame)
{
    dealAsked_ = std::string(frame);
}

void ResumeLog::BeginReplay()
{
    replayed_ = 0;
    inStep_ = true;
}

Replayed ResumeLog::Take(std::string_view frame)
{
    if (!inStep_) return Replayed::OutOfStep;
    if (replayed_ < frames_.size()) {
        if (frames_[replayed_] != frame) {
            inStep_ = false;
            return Replayed::OutOfStep;
        }
        ++replayed_;
        return Replayed::Known;
    }
    // This seat remembers every frame it sent: one of its own that it does not know is not its game.
    if (Own(frame)) {
        inStep_ = false;
        return Replayed::OutOfStep;
    }
    Record(frame);
    replayed_ = frames_.size();
    return Replayed::New;
}

ReplayEnd ResumeLog::EndReplay()
{
    ReplayEnd end;
    end.inStep = inStep_;
    for (std::size_t i = replayed_; end.inStep && i < frames_.size(); ++i) {
        // Only this seat's own decisions can be missing at the server: it applied nothing else unsent.
        if (!Own(frames_[i])) end.inStep = false;
        end.resend.push_back(frames_[i]);
    }
    if (!end.inStep) {
        inStep_ = false;
        end.resend.clear();
        return end;
    }
    if (!dealAsked_.empty()) end.resend.push_back(dealAsked_);
    replayed_ = frames_.size();
    return end;
}

} // namespace corvane::lan
