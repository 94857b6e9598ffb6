#pragma once

// A platform service that tests replace with a recording fake: the program
// uses the installed instance, or its own default when none is installed.
namespace veska::platform {

// The installed instance of `Interface`, or nullptr.
template <class Interface> Interface*& installedService() {
    static Interface* service = nullptr;
    return service;
}

// Installs `service` (not owned) for the lifetime of this object and
// restores the previous one.
template <class Interface> class ScopedService {
  public:
    explicit ScopedService(Interface& service) : previous_(installedService<Interface>()) {
        installedService<Interface>() = &service;
    }
    ~ScopedService() { installedService<Interface>() = previous_; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

  private:
    Interface* previous_;
};

} // namespace veska::platform
