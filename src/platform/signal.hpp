#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// An observer list with synchronous delivery: emit calls every connected slot, in connection order, before
// it returns. A slot may connect or disconnect slots (itself included) while being called; slots connected
// during an emit are first called by the next one.
template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

 private:
  struct Slots {
    struct Entry {
      uint64_t id;
      Slot slot;  // empty once disconnected
    };
    std::vector<Entry> entries;
    uint64_t next_id = 1;
    int emitting = 0;  // nested emits in progress; entries are only erased when none is

    uint64_t add(Slot slot) {
      entries.push_back({next_id, std::move(slot)});
      return next_id++;
    }
    // Disconnected entries stay in place until no emit is in progress, so indices do not shift under one.
    void remove(uint64_t id) {
      for (Entry& entry : entries) {
        if (entry.id == id) entry.slot = nullptr;
      }
      if (emitting == 0) compact();
    }
    bool holds(uint64_t id) const {
      for (const Entry& entry : entries) {
        if (entry.id == id && entry.slot) return true;
      }
      return false;
    }
    size_t live() const {
      size_t count = 0;
      for (const Entry& entry : entries) count += entry.slot ? 1 : 0;
      return count;
    }
    void compact() {
      std::erase_if(entries, [](const Entry& entry) { return !entry.slot; });
    }
  };

 public:
  // Ends one connection; harmless when the signal or the connection is already gone.
  class Connection {
   public:
    Connection() = default;
    void disconnect() {
      if (std::shared_ptr<Slots> slots = slots_.lock()) slots->remove(id_);
      slots_.reset();
    }
    bool connected() const {
      std::shared_ptr<Slots> slots = slots_.lock();
      return slots && slots->holds(id_);
    }

   private:
    friend class Signal;
    Connection(std::weak_ptr<Slots> slots, uint64_t id) : slots_(std::move(slots)), id_(id) {}
    std::weak_ptr<Slots> slots_;
    uint64_t id_ = 0;
  };

  // A connection that ends when it is destroyed: a listener holds one per signal it listens to, so that
  // discarding the listener disconnects it.
  class ScopedConnection {
   public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
      if (this != &other) {
        connection_.disconnect();
        connection_ = std::exchange(other.connection_, {});
      }
      return *this;
    }
    ~ScopedConnection() { connection_.disconnect(); }
    bool connected() const { return connection_.connected(); }

   private:
    Connection connection_;
  };

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Slot slot) {
    const uint64_t id = slots_->add(std::move(slot));
    return Connection(slots_, id);
  }

  void emit(Args... args) const {
    // Hold the list: a slot may destroy the object that owns this signal.
    std::shared_ptr<Slots> slots = slots_;
    const size_t count = slots->entries.size();
    ++slots->emitting;
    for (size_t i = 0; i < count; ++i) {
      // A copy: the slot may disconnect itself, which would destroy the function while it runs.
      if (Slot slot = slots->entries[i].slot) slot(args...);
    }
    if (--slots->emitting == 0) slots->compact();
  }

  size_t connection_count() const { return slots_->live(); }

 private:
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace game
