// Speed of the save file's JSON codec, reading and writing, in bytes of JSON text per second,
// beside RapidJSON (DOM: Document::Parse, Writer<StringBuffer> over the parsed DOM) and
// nlohmann-json (json::parse, dump) on the very same text.
//
// The documents have the save file's shape: one object whose keys are variable asset names and
// whose values are strings holding each variable's own JSON, so most of the text is strings
// thick with \" escapes. "SaveFile" holds 200 variables (what a game really saves); "Large" is
// about 2 MB of the same, to show the cost per byte once the root map is big.
//
// nlohmann's ordered_json keeps keys in order as our map does, but looks every key up by a
// linear search, so it reads in time quadratic in the key count: it runs on the small document
// only.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "storage/Json/JsonCodec.h"

namespace {

// Calls of the global operator new, counted with a relaxed load and store instead of an atomic
// add: the benchmarks run on one thread, and the count must not cost more than malloc itself.
std::atomic<uint64_t> g_allocations{0};

uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace

// Out of line, so that the compiler does not pair the malloc and free inside them with the
// new and delete expressions of the code that it inlines them into.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.store(g_allocations.load(std::memory_order_relaxed) + 1,
                        std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using Trelk::Systems::Storage::JsonCodec;
using Trelk::Systems::Storage::JsonMap;
using Trelk::Systems::Storage::JsonValue;

// The JSON text of variable `i`, in the form the engine writes for each kind.
std::string VariableJson(int i) {
    const std::string n = std::to_string(i % 97);
    switch (i % 7) {
        case 0:
            return "{\"defaultValue\":0,\"val\":" + std::to_string(i * 37 % 5000) + "}";
        case 1:
            return "{\"defaultValue\":1.5,\"val\":0." + n + "}";
        case 2:
            return std::string("{\"defaultValue\":false,\"val\":") + (i % 2 ? "true" : "false") +
                   "}";
        case 3:
            return "{\"defaultValue\":\"\",\"val\":\"Player " + n + "\"}";
        case 4:
            return "{\"defaultValue\":{\"x\":1.5,\"y\":2},\"val\":{\"x\":0.25,\"y\":-" + n + "}}";
        case 5:
            return "{\"defaultValue\":{\"x\":0,\"y\":0,\"z\":0},\"val\":{\"x\":1.5,\"y\":-2.25,"
                   "\"z\":" +
                   n + "}}";
        default:
            return std::to_string(i % 12);  // an upgrade system's level index
    }
}

std::string VariableName(int i) {
    static const char* const kPrefixes[] = {"Coins",    "Level",   "SpeedUpgrade", "Handling",
                                            "CarColor", "MusicOn", "PlayerName",   "Checkpoint"};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%03d", i / 8);
    return kPrefixes[i % 8] + std::string(suffix);
}

// A save file of at least `variables` entries and `minBytes` bytes, written by our own writer.
std::string MakeDocument(int variables, std::size_t minBytes) {
    JsonMap map;
    std::size_t bytes = 2;  // the braces
    for (int i = 0; i < variables || bytes < minBytes; ++i) {
        std::string name = VariableName(i);
        std::string json = VariableJson(i);
        // The member as written, and the ',' before the next one.
        bytes += JsonCodec::Serialize(JsonValue(name)).size() + 1 +
                 JsonCodec::Serialize(JsonValue(json)).size() + 1;
        map.Set(std::move(name), JsonValue(std::move(json)));
    }
    return JsonCodec::Serialize(JsonValue(std::move(map)));
}

const std::string& SaveFile() {
    static const std::string text = MakeDocument(200, 0);
    return text;
}
const std::string& Large() {
    static const std::string text = MakeDocument(0, 2 * 1024 * 1024);
    return text;
}

void Finish(benchmark::State& state, const std::string& text, uint64_t allocationsBefore) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["allocs_per_op"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

// --- reading ---------------------------------------------------------------------------------

void ReadOurs(benchmark::State& state, const std::string* text) {
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        JsonValue tree = JsonCodec::Deserialize(*text);
        benchmark::DoNotOptimize(tree);
    }
    Finish(state, *text, before);
}

void ReadRapidJson(benchmark::State& state, const std::string* text) {
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text->data(), text->size());
        benchmark::DoNotOptimize(document);
        if (document.HasParseError()) state.SkipWithError("RapidJSON could not parse the text");
    }
    Finish(state, *text, before);
}

template <class Json>
void ReadNlohmann(benchmark::State& state, const std::string* text) {
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        Json document = Json::parse(*text);
        benchmark::DoNotOptimize(document);
    }
    Finish(state, *text, before);
}

// --- writing (each library writes the tree it read from the text) -----------------------------

void WriteOurs(benchmark::State& state, const std::string* text) {
    const JsonValue tree = JsonCodec::Deserialize(*text);
    if (JsonCodec::Serialize(tree) != *text) state.SkipWithError("ours: not the same text");
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        std::string written = JsonCodec::Serialize(tree);
        benchmark::DoNotOptimize(written);
    }
    Finish(state, *text, before);
}

void WriteRapidJson(benchmark::State& state, const std::string* text) {
    rapidjson::Document document;
    document.Parse(text->data(), text->size());
    auto write = [&document] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        return buffer;
    };
    if (std::string(write().GetString()) != *text)
        state.SkipWithError("RapidJSON: not the same text");
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        rapidjson::StringBuffer buffer = write();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    Finish(state, *text, before);
}

template <class Json>
void WriteNlohmann(benchmark::State& state, const std::string* text) {
    const Json document = Json::parse(*text);
    // The unordered kind writes its keys sorted: the same bytes in another order.
    if (document.dump().size() != text->size()) state.SkipWithError("nlohmann: other text");
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        std::string written = document.dump();
        benchmark::DoNotOptimize(written);
    }
    Finish(state, *text, before);
}

void Register() {
    struct Document {
        const char* name;
        const std::string* text;
        bool small;
    };
    const Document documents[] = {{"SaveFile200", &SaveFile(), true},
                                  {"Large2MB", &Large(), false}};
    for (const Document& d : documents) {
        const std::string n = d.name;
        benchmark::RegisterBenchmark(("Read/" + n + "/Ours").c_str(), ReadOurs, d.text);
        benchmark::RegisterBenchmark(("Read/" + n + "/RapidJSON").c_str(), ReadRapidJson, d.text);
        benchmark::RegisterBenchmark(("Read/" + n + "/nlohmann").c_str(),
                                     ReadNlohmann<nlohmann::json>, d.text);
        if (d.small) {
            benchmark::RegisterBenchmark(("Read/" + n + "/nlohmann_ordered").c_str(),
                                         ReadNlohmann<nlohmann::ordered_json>, d.text);
        }
        benchmark::RegisterBenchmark(("Write/" + n + "/Ours").c_str(), WriteOurs, d.text);
        benchmark::RegisterBenchmark(("Write/" + n + "/RapidJSON").c_str(), WriteRapidJson, d.text);
        benchmark::RegisterBenchmark(("Write/" + n + "/nlohmann").c_str(),
                                     WriteNlohmann<nlohmann::json>, d.text);
        if (d.small) {
            benchmark::RegisterBenchmark(("Write/" + n + "/nlohmann_ordered").c_str(),
                                         WriteNlohmann<nlohmann::ordered_json>, d.text);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("SaveFile200 bytes", std::to_string(SaveFile().size()));
    benchmark::AddCustomContext("Large2MB bytes", std::to_string(Large().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
