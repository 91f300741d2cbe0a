#include <benchmark/benchmark.h>

#include <memory>

#include "ui/LayoutModel.h"

namespace {

struct Box : LayoutControl {
  bool CurrentSize(std::int32_t& w, std::int32_t& h) override {
    w = 1200;
    h = 330;
    return true;
  }
  bool Move(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return true; }
};

// A grid far larger than any window of the program: tracks of every measure,
// one centred control per cell, laid out at a new size each time.
void BM_LayoutPass(benchmark::State& state) {
  const int tracks = static_cast<int>(state.range(0));
  LayoutModel model;
  for (int i = 0; i < tracks; ++i) {
    const auto measure = static_cast<LayoutMeasure>(i % 3);
    model.AddRow(measure, measure == LayoutMeasure::Percent ? 2 : 400, true, 100);
    model.AddColumn(measure, measure == LayoutMeasure::Percent ? 2 : 900, true, 100);
  }
  auto box = std::make_shared<Box>();
  for (int r = 0; r < tracks; ++r)
    for (int c = 0; c < tracks; ++c) model.Link(box, r, c, LayoutAlign::Center, LayoutAlign::Center);
  double size = 30000;
  for (auto _ : state) {
    size = size > 60000 ? 30000 : size + 15;
    model.Resized(size, size);
  }
  state.SetItemsProcessed(state.iterations() * tracks * tracks);
}
BENCHMARK(BM_LayoutPass)->Arg(4)->Arg(32);

}  // namespace
