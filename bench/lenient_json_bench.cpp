/*
 * Times the lenient JSON reader on one generated table in two spellings, with bare and with quoted
 * member names, and sets nlohmann's parser beside it on the quoted one. A fourth benchmark times
 * writing the parsed value back to text. The table is built from loop counters alone, so each run
 * measures the same input.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/LenientJson.h"

namespace {

// A data table shaped like the game's integrated data file: arrays of records with bare
// names, strings, ints and floats, no whitespace. About 100 KB.
std::string DataTable(bool quoteNames) {
    std::string text;
    // Appends only: GCC 12 at -O3 warns falsely (-Wrestrict) on chains of string operator+.
    auto name = [&](const char* n) {
        // The flag changes only the names, giving id: or "id":, so both spellings hold the same
        // data.
        if (quoteNames) text += '"';
        text += n;
        if (quoteNames) text += '"';
        text += ':';
    };
    // Ints print plainly, while doubles get six decimals: 60.5 becomes 60.500000.
    auto number = [&](auto value) { text += std::to_string(value); };
    const char* flavours[] = {"Mint", "Strawberry", "Chocolate", "Vanilla", "Melon", "Grape"};
    text += '{';
    name("version");
    text += "3,";
    name("stages");
    text += '[';
    for (int stage = 0; stage < 160; ++stage) {
        if (stage > 0) text += ',';
        text += '{';
        name("id");
        number(stage);
        text += ',';
        name("title");
        text += "\"Stage ";
        number(stage);
        text += "\",";
        name("timeLimit");
        number(60.5 + stage);
        text += ',';
        name("customers");
        text += '[';
        for (int customer = 0; customer < 8; ++customer) {
            if (customer > 0) text += ',';
            // A running index over all 160 * 8 = 1,280 customers, from which the fields vary.
            // Stage 2, customer 3 gives n = 19: kind 5, patience 0.25 * 6 + 4 = 5.5, order
            // Strawberry and Vanilla, tip 40, vip false.
            int n = stage * 8 + customer;
            text += '{';
            name("kind");
            number(n % 7);
            text += ',';
            name("patience");
            number(0.25 * (n % 13) + 4.0);
            text += ',';
            name("order");
            text += "[\"";
            text += flavours[n % 6];
            text += "\",\"";
            // The offset of 2 in a list of six means the two flavours of an order always differ.
            text += flavours[(n + 2) % 6];
            text += "\"],";
            name("tip");
            number(n % 5 * 10);
            text += ',';
            name("vip");
            text += n % 9 == 0 ? "true" : "false";
            text += '}';
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

const std::string& LenientText() {
    // Built on first use and then kept, outside the timed loops, so generation is not measured.
    static const std::string text = DataTable(false);
    return text;
}

const std::string& QuotedText() {
    static const std::string text = DataTable(true);
    return text;
}

void RunLenient(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::LenientJson::Parse(text));
    // Gives throughput as well as time, which matters when comparing spellings: the quoted text is
    // longer by two characters per name.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_LenientJson_BareNames(benchmark::State& state) { RunLenient(state, LenientText()); }
void BM_LenientJson_QuotedNames(benchmark::State& state) { RunLenient(state, QuotedText()); }

void BM_Nlohmann_QuotedNames(benchmark::State& state) {
    // Standard JSON requires quoted names, so this parser can only be given the quoted table.
    const std::string& text = QuotedText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_LenientJson_Write(benchmark::State& state) {
    // Parsed once before the loop, leaving only the writing to be timed.
    const nlohmann::json value = engine::LenientJson::Parse(LenientText());
    for (auto _ : state) benchmark::DoNotOptimize(engine::LenientJson::Write(value));
}

BENCHMARK(BM_LenientJson_BareNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LenientJson_QuotedNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nlohmann_QuotedNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LenientJson_Write)->Unit(benchmark::kMicrosecond);

}  // namespace
