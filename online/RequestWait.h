// What the asking window shows while a request of the service client runs (the wait cursor in the game);
// an interface so that the client needs no GUI module.
#pragma once

namespace corvane::online {

class RequestWait {
public:
    virtual ~RequestWait() = default;
    virtual void Began() = 0;
    virtual void Ended() = 0;
};

} // namespace corvane::online
