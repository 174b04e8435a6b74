#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// The operations of a class that content may call by name: delayed calls, animation
// events and UI buttons. A class lists them once:
//   void Methods(MethodTable& m) override { Base::Methods(m); m("OnClick", &Door::OnClick); }
class MethodTable {
public:
    using Call = std::function<void(Component&)>;

    template <class C>
    void operator()(const char* name, void (C::*method)()) {
        calls_[name] = [method](Component& c) { (dynamic_cast<C&>(c).*method)(); };
    }

    const Call* Find(std::string_view name) const {
        auto it = calls_.find(std::string(name));
        return it == calls_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& [name, call] : calls_) out.push_back(name);
        return out;
    }

private:
    std::unordered_map<std::string, Call> calls_;
};

}  // namespace engine
