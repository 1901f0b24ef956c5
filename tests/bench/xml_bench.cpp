// Reading a level file at the size cap: a plain one against the forms whose
// cost to libxml2 grows faster than their length, each as large as the cap
// lets it be (those past their bounds are refused), and a save of the same.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

#include "persist/persist.h"
#include "platform/xml.h"
#include "support/costly_xml.h"

namespace {

// The document of the largest count that `make` gives within the cap.
std::string atTheCap(const std::function<std::string(int)>& make) {
  int low = 1;
  int high = 2;
  while (make(high).size() <= static_cast<size_t>(kXmlMaxFileBytes)) low = high, high *= 2;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (make(middle).size() <= static_cast<size_t>(kXmlMaxFileBytes) ? low : high) = middle;
  }
  return make(low);
}

std::string plainLevel() { return atTheCap([](int n) { return costly_level(CostlyForm::Attributes, 0, n); }); }

void readLevel(benchmark::State& state, const std::string& bytes, bool reads) {
  for (auto _ : state) {
    const auto doc = TxmlDoc::parseBytes(bytes);
    if ((doc != nullptr) != reads) state.SkipWithError(reads ? "not read" : "read");
    benchmark::DoNotOptimize(doc);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_PlainLevel(benchmark::State& state) { readLevel(state, plainLevel(), true); }
BENCHMARK(BM_PlainLevel)->Unit(benchmark::kMillisecond);

void BM_PlainLevelUtf16(benchmark::State& state) {
  const std::string level = atTheCap([](int n) { return utf16_of(costly_level(CostlyForm::Attributes, 0, n)); });
  readLevel(state, level, true);
}
BENCHMARK(BM_PlainLevelUtf16)->Unit(benchmark::kMillisecond);

// UCS-4 and EBCDIC (its declaration naming the code page), converted before
// the scan: a plain level at the cap, and too many attributes refused.
// Named in the declaration but for UCS-4, which its first bytes show.
std::string inEncoding(const std::string& ascii, const char* encoding) {
  return in_encoding(ascii, encoding, std::string_view(encoding) != "UCS-4BE");
}

void BM_PlainLevelIn(benchmark::State& state, const char* encoding) {
  const auto make = [encoding](int n) { return inEncoding(costly_level(CostlyForm::Attributes, 0, n), encoding); };
  readLevel(state, atTheCap(make), true);
}
BENCHMARK_CAPTURE(BM_PlainLevelIn, Ucs4, "UCS-4BE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainLevelIn, Ebcdic, "IBM1047")->Unit(benchmark::kMillisecond);

void BM_RefusedAttributesIn(benchmark::State& state, const char* encoding) {
  const auto make = [encoding](int n) { return inEncoding(costly_level(CostlyForm::Attributes, n), encoding); };
  readLevel(state, atTheCap(make), false);
}
BENCHMARK_CAPTURE(BM_RefusedAttributesIn, Ucs4, "UCS-4BE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedAttributesIn, Ebcdic, "IBM1047")->Unit(benchmark::kMillisecond);

// The most distinct names that are read (32,768, "Level" and "H" among
// them), padded to the cap.
void BM_DistinctNamesAtTheBound(benchmark::State& state) {
  readLevel(state, atTheCap([](int n) { return costly_level(CostlyForm::DistinctNames, 32766, n); }), true);
}
BENCHMARK(BM_DistinctNamesAtTheBound)->Unit(benchmark::kMillisecond);

void BM_DistinctTextsLevel(benchmark::State& state) {
  readLevel(state, atTheCap([](int n) { return costly_level(CostlyForm::DistinctTexts, n); }), true);
}
BENCHMARK(BM_DistinctTextsLevel)->Unit(benchmark::kMillisecond);

// Each refused form: the construct as large as the cap lets it be.
void BM_RefusedLevel(benchmark::State& state, CostlyForm form, bool utf16) {
  const std::string level = atTheCap([form, utf16](int n) {
    const std::string ascii = costly_level(form, n);
    return utf16 ? utf16_of(ascii) : ascii;
  });
  readLevel(state, level, false);
}
BENCHMARK_CAPTURE(BM_RefusedLevel, Attributes, CostlyForm::Attributes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, AttributesUtf16, CostlyForm::Attributes, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, NamespaceAttributes, CostlyForm::NamespaceAttributes, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, Enumeration, CostlyForm::Enumeration, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, EnumerationUtf16, CostlyForm::Enumeration, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, NotationEnumeration, CostlyForm::NotationEnumeration, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, NestedNamespaces, CostlyForm::NestedNamespaces, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, DistinctNames, CostlyForm::DistinctNames, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedLevel, DistinctNamesUtf16, CostlyForm::DistinctNames, true)
    ->Unit(benchmark::kMillisecond);

// The most namespaces in scope that are read (256), over elements that fill
// the cap: the parser walks them for each element.
void BM_NamespacesInScopeAtTheBound(benchmark::State& state) {
  const std::string level = atTheCap([](int n) {
    const std::string nested = costly_level(CostlyForm::NestedNamespaces, 256);
    std::string padding;
    for (int i = 0; i < n; ++i) padding += "<H/>";
    return nested.substr(0, nested.find("<H/>")) + padding + nested.substr(nested.find("<H/>"));
  });
  readLevel(state, level, true);
}
BENCHMARK(BM_NamespacesInScopeAtTheBound)->Unit(benchmark::kMillisecond);

void BM_RefusedSave(benchmark::State& state, CostlyForm form) {
  const std::string save = atTheCap([form](int n) { return costly_save(form, n); });
  for (auto _ : state) {
    TPersist persist;
    if (persist.DeSerializeFromString(save)) state.SkipWithError("read");
    benchmark::DoNotOptimize(persist);
  }
  state.counters["file_bytes"] = static_cast<double>(save.size());
}
BENCHMARK_CAPTURE(BM_RefusedSave, Attributes, CostlyForm::Attributes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusedSave, NestedNamespaces, CostlyForm::NestedNamespaces)->Unit(benchmark::kMillisecond);

}  // namespace
