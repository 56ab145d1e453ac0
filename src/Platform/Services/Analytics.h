#pragma once

#include <map>
#include <string>

namespace zorvanek {

/// Usage statistics. This base is the service of a device that has none: callers need not ask first.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    struct Session {
        std::string key;
        std::string appVersion;
        bool secureTransport = true;
    };

    virtual ~Analytics() = default;

    virtual bool isSupported() const { return false; }
    virtual void start(const Session&) {}
    virtual void setUserId(const std::string&) {}

    void logEvent(const std::string& name, const Parameters& parameters = {})
    {
        report(Event::Plain, name, parameters);
    }
    void startTimedEvent(const std::string& name, const Parameters& parameters = {})
    {
        report(Event::TimedStart, name, parameters);
    }
    void endTimedEvent(const std::string& name, const Parameters& parameters = {})
    {
        report(Event::TimedEnd, name, parameters);
    }

protected:
    enum class Event { Plain, TimedStart, TimedEnd };

    virtual void report(Event, const std::string& /*name*/, const Parameters&) {}
};

}  // namespace zorvanek
