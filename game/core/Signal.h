// A typed signal: a lower area raises it, a higher one subscribes to it (in the scene builders), so
// the lower one never names the higher. Handlers run synchronously, in subscription order, so the
// frame's order of effects is the order in which the scene was built.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarn {

template <typename... Args>
class Signal;

// Ends one subscription when it goes out of scope (or on Disconnect); safe after the signal is gone.
class SignalConnection {
  public:
    SignalConnection() = default;
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    SignalConnection(SignalConnection&& other) noexcept { *this = std::move(other); }
    SignalConnection& operator=(SignalConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            mDisconnect = std::move(other.mDisconnect);
            other.mDisconnect = nullptr;
        }
        return *this;
    }
    ~SignalConnection() { Disconnect(); }

    void Disconnect() {
        if (mDisconnect) mDisconnect();
        mDisconnect = nullptr;
    }
    bool Connected() const { return static_cast<bool>(mDisconnect); }

  private:
    template <typename... Args>
    friend class Signal;
    explicit SignalConnection(std::function<void()> disconnect) : mDisconnect(std::move(disconnect)) {}

    std::function<void()> mDisconnect;
};

template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() : mSlots(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // The returned connection ends the subscription; keep it as long as the subscriber lives.
    [[nodiscard]] SignalConnection Subscribe(Handler handler) {
        const uint64_t id = ++mSlots->nextId;
        mSlots->entries.push_back({id, std::move(handler)});
        std::weak_ptr<Slots> weak = mSlots;
        return SignalConnection([weak, id] {
            if (auto slots = weak.lock()) slots->Remove(id);
        });
    }

    // A handler may subscribe or unsubscribe while the signal runs: one added now first hears the
    // next raise, one removed now is not called again.
    void Raise(Args... args) const {
        const std::shared_ptr<Slots> slots = mSlots;
        const std::vector<Entry> snapshot = slots->entries;
        for (const Entry& entry : snapshot) {
            if (slots->Contains(entry.id)) entry.handler(args...);
        }
    }

    size_t SubscriberCount() const { return mSlots->entries.size(); }
    void Clear() { mSlots->entries.clear(); }

  private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    struct Slots {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        void Remove(uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(uint64_t id) const {
            return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        }
    };

    std::shared_ptr<Slots> mSlots;
};

}  // namespace tarn
