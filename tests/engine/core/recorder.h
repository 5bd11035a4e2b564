// A component that writes every hook it receives into a shared journal, so tests can
// check the order the engine calls them in.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace test {

using Journal = std::vector<std::string>;

// Hooks and named steps all end in one private writer, which adds "id:what" to a journal the
// recorder does not own and which must outlive it, since removal writes too. A null journal turns
// writing off, while the two counters keep counting even for muted names.
class Recorder : public engine::ComponentOf<Recorder> {
 public:
  Recorder(Journal* journal, std::string id, int order = 0)
      : journal_(journal), id_(std::move(id)), order_(order) {}

  int executionOrder() const override { return order_; }
  // One table serves every recorder, built on the first call; messages and scheduled steps reach
  // the methods by these names.
  const engine::StepTable& steps() const override {
    static const engine::StepTable table = engine::StepTable::of<Recorder>()
                                               .add("ping", &Recorder::ping)
                                               .add("say", &Recorder::say)
                                               .add("count", &Recorder::count);
    return table;
  }
  void ping() { note("ping"); }
  void say(const std::string& text) { note("say " + text); }
  void count(int n) { note("count " + std::to_string(n)); }

  int updates = 0;
  int fixedSteps = 0;
  engine::GameObject* partner = nullptr;  // remapped on copy

 protected:
  void onCreate() override { note("create"); }
  void onEnabled() override { note("enable"); }
  void onDisabled() override { note("disable"); }
  void onStart() override { note("start"); }
  void fixedStep() override {
    ++fixedSteps;
    note("fixed");
  }
  void frameStep() override {
    ++updates;
    note("update");
  }
  void afterFrameStep() override { note("late"); }
  void onRemove() override { note("destroy"); }
  // Objects inside the copied tree map to their copies, others stay as they are.
  void remapReferences(const engine::CloneMap& map) override { partner = map.map(partner); }

 private:
  void note(const std::string& what) {
    // The mute list is matched against the whole text, so muting "say" still lets "say hi"
    // through.
    if (journal_ && !quiet_.count(what)) journal_->push_back(id_ + ":" + what);
  }
  Journal* journal_;
  std::string id_;
  int order_;

 public:
  std::set<std::string> quiet_;
};

}  // namespace test
