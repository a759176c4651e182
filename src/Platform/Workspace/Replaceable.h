#pragma once

// A service behind one replaceable instance: the one installed (tests
// install recording ones), else the desktop's own, made on first use.
template <class Service, class Own>
class Replaceable {
public:
    static Service& instance()
    {
        Service* s = installed();
        return s ? *s : own();
    }
    // Installs `service` (not owned); nullptr puts the desktop's back.
    static void install(Service* service) { installed() = service; }

private:
    static Service*& installed()
    {
        static Service* s = nullptr;
        return s;
    }
    static Own& own()
    {
        static Own o;
        return o;
    }
};

// Keeps `service` installed for its lifetime (tests).
template <class Service>
class ScopedInstall {
public:
    explicit ScopedInstall(Service* service) { Service::setInstance(service); }
    ~ScopedInstall() { Service::setInstance(nullptr); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;
};
