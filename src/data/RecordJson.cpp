/*
 * Converts records to and from JSON by handing a field visitor to the record's own Reflect.
 * Reading uses the engine's JSON reader, while writing builds an ordered tree in OrderedWriter and
 * dumps it once Reflect returns. The writer keeps a stack of open containers, so each value lands
 * in the innermost one, or in the root object when none is open.
 */
#include "data/RecordJson.h"

#include <stdexcept>
#include <vector>

#include "engine/content/JsonFields.h"

namespace {

using ordered_json = nlohmann::ordered_json;

// The engine's field writer keeps names sorted; source files keep declaration order.
class OrderedWriter final : public engine::Fields {
public:
    // Moves the tree out, so a writer serves one record only.
    ordered_json Take() { return std::move(root_); }

    void operator()(const char* name, bool& v) override { Put(name, v); }
    void operator()(const char* name, int& v) override { Put(name, v); }
    void operator()(const char* name, float& v) override { Put(name, v); }
    void operator()(const char* name, std::string& v) override { Put(name, v); }
    void operator()(const char* name, engine::Vec2& v) override { Put(name, {v.x, v.y}); }
    void operator()(const char* name, engine::Vec3& v) override { Put(name, {v.x, v.y, v.z}); }
    void operator()(const char* name, engine::Color& v) override {
        Put(name, {v.r, v.g, v.b, v.a});
    }
    using Fields::operator();

protected:
    void RefField(const char* name, engine::RefSlot&) override { Unsupported(name); }
    void AssetField(const char* name, engine::AssetSlot&) override { Unsupported(name); }
    std::size_t BeginArray(const char* name, std::size_t currentSize) override {
        // The stored pointer stays valid because a parent gains no further elements until this
        // child is closed and popped.
        stack_.push_back(&Put(name, ordered_json::array()));
        return currentSize;
    }
    void EndArray() override { stack_.pop_back(); }
    bool BeginObject(const char* name) override {
        stack_.push_back(&Put(name, ordered_json::object()));
        return true;
    }
    void EndObject() override { stack_.pop_back(); }

private:
    ordered_json& Put(const char* name, ordered_json value) {
        ordered_json& top = stack_.empty() ? root_ : *stack_.back();
        // Array elements arrive without a name and are appended. Named fields are set by key, so a
        // repeated name overwrites the earlier value in place.
        if (!name) {
            top.push_back(std::move(value));
            return top.back();
        }
        return top[name] = std::move(value);
    }
    [[noreturn]] static void Unsupported(const char* name) {
        throw std::logic_error(std::string("records hold no references or assets: ") + name);
    }

    ordered_json root_ = ordered_json::object();
    std::vector<ordered_json*> stack_;
};

}  // namespace

void ReadRecord(const nlohmann::json& source, ObjectData& record) {
    // The reader calls this to resolve an object reference, and a record has none to resolve.
    engine::JsonFieldReader reader(source, [](const nlohmann::json&) -> engine::Object* {
        throw std::runtime_error("records hold no references");
    });
    record.Reflect(reader);
}

std::string WriteRecord(ObjectData& record) {
    OrderedWriter writer;
    record.Reflect(writer);
    return writer.Take().dump();
}
