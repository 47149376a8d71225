#pragma once
// Change notifications: the object that holds shared state (a program's session) announces a
// change, and whoever shows that state (a window) subscribes for as long as it exists.
//
//   class Form1 ... {
//       core::Subscription seatsShown_ = session.SeatsChanged.subscribe([this] { ShowSeats(); });
//   };
//
// A subscription ends when its Subscription object is destroyed, so a window that keeps it as a
// member is never called after it is gone. A handler may end subscriptions (its own included) or
// add new ones while the notification runs; a subscription ended meanwhile is not called, one
// added meanwhile is called from the next notification on.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& o) noexcept : end_(std::exchange(o.end_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            end_ = std::exchange(o.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Ends the subscription now.
    void reset() {
        if (auto end = std::exchange(end_, nullptr)) end();
    }

private:
    std::function<void()> end_;
};

template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // Calls `handler` at every notification until the returned subscription ends. The subscription
    // may outlive the notification.
    [[nodiscard]] Subscription subscribe(Handler handler) {
        const int id = ++lastId_;
        entries_->push_back({id, std::move(handler)});
        return Subscription([list = std::weak_ptr<List>(entries_), id] {
            if (auto entries = list.lock()) std::erase_if(*entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    // Calls the handlers in the order they subscribed.
    void notify(Args... args) const {
        std::vector<int> ids;
        for (const Entry& e : *entries_) ids.push_back(e.id);
        for (int id : ids) {
            Handler handler;
            for (const Entry& e : *entries_)
                if (e.id == id) handler = e.handler;   // a copy: the handler may end its own subscription
            if (handler) handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<List> entries_ = std::make_shared<List>();
    int lastId_ = 0;
};

}  // namespace core
