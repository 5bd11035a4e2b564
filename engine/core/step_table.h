// Public steps by name. Each component type lists its public steps once in a table;
// the same table serves scheduled steps, button bindings, messages sent by name
// (host messages included) and animation events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The value a step may take: none, or one plain value.
using StepValue = std::variant<std::monostate, bool, int, float, std::string>;

namespace detail {

template <class Arg>
std::decay_t<Arg> stepArgument(const StepValue& v) {
  using A = std::decay_t<Arg>;
  if constexpr (std::is_same_v<A, std::string_view>) {
    if (auto* s = std::get_if<std::string>(&v)) return A(*s);
    return A{};
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    return A{};
  } else {
    if (auto* i = std::get_if<int>(&v)) return static_cast<A>(*i);
    if (auto* f = std::get_if<float>(&v)) return static_cast<A>(*f);
    if (auto* b = std::get_if<bool>(&v)) return static_cast<A>(*b);
    return A{};
  }
}

}  // namespace detail

template <class T>
class StepTableBuilder;

class StepTable {
 public:
  using Invoker = std::function<void(Component&, const StepValue&)>;

  struct Entry {
    std::string name;
    Invoker call;
    bool takesValue;
  };

  // Starts a table for component type T: StepTable::of<T>().add("Name", &T::Name) ...
  template <class T>
  static StepTableBuilder<T> of();

  const Entry* find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  template <class T>
  friend class StepTableBuilder;
  std::vector<Entry> entries_;
};

template <class T>
class StepTableBuilder {
 public:
  StepTableBuilder&& add(std::string name, void (T::*step)()) && {
    table_.entries_.push_back(
        {std::move(name), [step](Component& c, const StepValue&) { (static_cast<T&>(c).*step)(); },
         false});
    return std::move(*this);
  }
  template <class Arg>
  StepTableBuilder&& add(std::string name, void (T::*step)(Arg)) && {
    table_.entries_.push_back({std::move(name),
                               [step](Component& c, const StepValue& v) {
                                 (static_cast<T&>(c).*step)(detail::stepArgument<Arg>(v));
                               },
                               true});
    return std::move(*this);
  }
  // Takes the steps of a base component type too, so a derived type keeps them.
  StepTableBuilder&& inherit(const StepTable& base) && {
    for (const auto& e : base.entries_) table_.entries_.push_back(e);
    return std::move(*this);
  }
  operator StepTable() && { return std::move(table_); }

 private:
  StepTable table_;
};

template <class T>
StepTableBuilder<T> StepTable::of() {
  return StepTableBuilder<T>{};
}

}  // namespace engine
