#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of no-argument handlers. Invoke runs a copy of the list, so handlers may add,
// remove or clear handlers while it runs.
class Callbacks {
public:
    using Handler = std::function<void()>;

    void Add(Handler h) { handlers_.push_back(std::move(h)); }
    Callbacks& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    void Invoke() const {
        const auto copy = handlers_;
        for (const auto& h : copy) h();
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
