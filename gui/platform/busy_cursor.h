#pragma once

namespace veska::platform {

// The busy cursor over every window of the program while an object lives;
// the cursor shown before comes back when it ends. Without a graphical
// application it does nothing.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    bool shown_ = false;
};

} // namespace veska::platform
