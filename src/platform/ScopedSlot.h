// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// Puts a pointer into one of the platform's slots (its printer, print dialog, progress
// display) for as long as the scope lasts and puts the previous one back however the scope is
// left, so that a form's own device never outlives the command it was lent to.
template <class T> class ScopedSlot {
  public:
    ScopedSlot(T*& slot, T* value) : slot_(slot), previous_(slot) { slot_ = value; }
    ~ScopedSlot() { slot_ = previous_; }
    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;

  private:
    T*& slot_;
    T* previous_;
};

} // namespace tabrix
