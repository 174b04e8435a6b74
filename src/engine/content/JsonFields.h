#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class Object;

// Reads a component's editor values from a JSON object. Fields missing from the JSON keep
// their defaults; a value of the wrong shape, or a key the class does not have, throws
// std::runtime_error naming the field.
class JsonFieldReader final : public Fields {
public:
    // Turns a reference value (a local id, a template path, ...) into an object; null for
    // the JSON null. Throws with the reason when it cannot.
    using Resolver = std::function<Object*(const nlohmann::json&)>;

    JsonFieldReader(const nlohmann::json& source, Resolver resolver);
    // Throws when the source has keys that no field read.
    void CheckAllKeysUsed() const;

    void operator()(const char* name, bool& v) override;
    void operator()(const char* name, int& v) override;
    void operator()(const char* name, float& v) override;
    void operator()(const char* name, std::string& v) override;
    void operator()(const char* name, Vec2& v) override;
    void operator()(const char* name, Vec3& v) override;
    void operator()(const char* name, Color& v) override;
    using Fields::operator();

protected:
    void RefField(const char* name, RefSlot& slot) override;
    void AssetField(const char* name, AssetSlot& slot) override;
    std::size_t BeginArray(const char* name, std::size_t currentSize) override;
    void EndArray() override;
    bool BeginObject(const char* name) override;
    void EndObject() override;

private:
    struct Level {
        const nlohmann::json* node;
        std::size_t next = 0;  // next array element
        std::vector<std::string> used;
        std::string path;
    };
    const nlohmann::json* Take(const char* name, std::string& where);
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;
    void CheckLevel(const Level& level) const;
    std::vector<float> Numbers(const nlohmann::json& v, const std::string& where, std::size_t min,
                               std::size_t max);

    std::vector<Level> stack_;
    Resolver resolver_;
};

// Writes a component's editor values as JSON. References go through the given encoder.
class JsonFieldWriter final : public Fields {
public:
    using Encoder = std::function<nlohmann::json(Object*)>;
    explicit JsonFieldWriter(Encoder encoder);
    nlohmann::json Take() { return std::move(root_); }

    void operator()(const char* name, bool& v) override { Put(name, v); }
    void operator()(const char* name, int& v) override { Put(name, v); }
    void operator()(const char* name, float& v) override { Put(name, v); }
    void operator()(const char* name, std::string& v) override { Put(name, v); }
    void operator()(const char* name, Vec2& v) override { Put(name, {v.x, v.y}); }
    void operator()(const char* name, Vec3& v) override { Put(name, {v.x, v.y, v.z}); }
    void operator()(const char* name, Color& v) override { Put(name, {v.r, v.g, v.b, v.a}); }
    using Fields::operator();

protected:
    void RefField(const char* name, RefSlot& slot) override;
    void AssetField(const char* name, AssetSlot& slot) override;
    std::size_t BeginArray(const char* name, std::size_t currentSize) override;
    void EndArray() override;
    bool BeginObject(const char* name) override;
    void EndObject() override;

private:
    void Put(const char* name, nlohmann::json value);
    nlohmann::json root_ = nlohmann::json::object();
    std::vector<nlohmann::json*> stack_;
    Encoder encoder_;
};

}  // namespace engine
